// Text storage: a bump allocator over blocks that never move.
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

char single_chars[256][2];

} // namespace

const char* keep_text(std::string_view s)
{
    std::size_t need = s.size() + 1;
    if (blocks.empty() || blocks.back().size - used < need) {
        std::size_t size = need > block_size ? need : block_size;
        blocks.push_back({std::make_unique<char[]>(size), size});
        used = 0;
    }
    char* p = blocks.back().data.get() + used;
    std::memcpy(p, s.data(), s.size());
    p[s.size()] = '\0';
    used += need;
    return p;
}

const char* char_text(char c)
{
    char* p = single_chars[static_cast<unsigned char>(c)];
    p[0] = c;
    return p;
}

text_mark texts_now()
{
    return {blocks.size(), used};
}

void release_texts(text_mark mark)
{
    if (mark.blocks < blocks.size()) {
        blocks.resize(mark.blocks);
        used = mark.used;
    } else if (mark.blocks == blocks.size()) {
        used = mark.used;
    }
}
