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

struct pool_state {
    std::vector<block> blocks;
    std::size_t used = 0; // bytes used in the last block
    // The last block released, kept for the next one needed: a release
    // near a block's end would otherwise free and allocate a block every
    // statement.
    block spare = {};
};

pool_state pool;

} // namespace

// Room for `size` bytes at a multiple of `align`. A new block starts at
// the allocator's alignment, which covers every record kept here.
static inline char* take(std::size_t size, std::size_t align)
{
    std::size_t start = (pool.used + align - 1) & ~(align - 1);
    if (pool.blocks.empty() || start > pool.blocks.back().size || pool.blocks.back().size - start < size) {
        if (size <= block_size && pool.spare.data) {
            pool.blocks.push_back(std::move(pool.spare));
            pool.spare = {};
        } else {
            // Nothing reads a byte before it is written: no clearing.
            std::size_t new_size = size > block_size ? size : block_size;
            pool.blocks.push_back({std::unique_ptr<char[]>(new char[new_size]), new_size});
        }
        start = 0;
    }
    pool.used = start + size;
    return pool.blocks.back().data.get() + start;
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
    return {pool.blocks.size(), pool.used};
}

void release_texts(text_mark mark)
{
    if (mark.blocks < pool.blocks.size()) {
        if (pool.blocks[mark.blocks].size == block_size)
            pool.spare = std::move(pool.blocks[mark.blocks]);
        pool.blocks.resize(mark.blocks);
        pool.used = mark.used;
    } else if (mark.blocks == pool.blocks.size()) {
        pool.used = mark.used;
    }
}

void reset_pool()
{
    pool = pool_state();
}
