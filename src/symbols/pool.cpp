// Text and record storage: a bump allocator over blocks that never move.
#include "symbols/pool.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t block_size = 1 << 16;

struct block {
    std::unique_ptr<char[]> data;
    std::size_t size;
};

std::vector<block> blocks;
std::size_t used = 0; // bytes used in the last block
// The last block released, kept for the next one needed: a release near
// a block's end would otherwise free and allocate a block every statement.
block spare;

} // namespace

// Room for `size` bytes at a multiple of `align`. A new block starts at
// the allocator's alignment, which covers every record kept here.
static inline char* take(std::size_t size, std::size_t align)
{
    std::size_t start = (used + align - 1) & ~(align - 1);
    if (blocks.empty() || start > blocks.back().size || blocks.back().size - start < size) {
        if (size <= block_size && spare.data) {
            blocks.push_back(std::move(spare));
            spare = {};
        } else {
            // Nothing reads a byte before it is written: no clearing.
            std::size_t new_size = size > block_size ? size : block_size;
            blocks.push_back({std::unique_ptr<char[]>(new char[new_size]), new_size});
        }
        start = 0;
    }
    used = start + size;
    return blocks.back().data.get() + start;
}

void* keep_bytes(std::size_t size, std::size_t align)
{
    return take(size, align);
}

const char* keep_text(std::string_view s)
{
    char* p = take(s.size() + 1, 1);
    std::memcpy(p, s.data(), s.size());
    p[s.size()] = '\0';
    return p;
}

text_mark texts_now()
{
    return {blocks.size(), used};
}

void release_texts(text_mark mark)
{
    if (mark.blocks < blocks.size()) {
        if (blocks[mark.blocks].size == block_size)
            spare = std::move(blocks[mark.blocks]);
        blocks.resize(mark.blocks);
        used = mark.used;
    } else if (mark.blocks == blocks.size()) {
        used = mark.used;
    }
}

void reset_pool()
{
    std::vector<block>().swap(blocks);
    used = 0;
    spare = {};
}
