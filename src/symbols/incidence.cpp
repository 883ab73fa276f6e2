// The endogenous incidence table as bits, and the numbers of its marks.
#include "symbols/incidence.h"

incidence_table incidence;

// The 64-bit words that hold `bits` bits.
static std::size_t words_for(unsigned long long bits)
{
    return static_cast<std::size_t>((bits + 63) / 64);
}

void incidence_reset(unsigned long long rows, std::size_t columns)
{
    incidence.rows = rows;
    incidence.columns = columns;
    incidence.marks.assign(words_for(rows * columns), 0);
    incidence.before.clear();
}

void incidence_add_front(unsigned long long n)
{
    unsigned long long shift = n * incidence.columns;
    incidence.rows += n;
    if (shift == 0)
        return;
    // Every mark moves `shift` bits up: whole words, then the rest of a word.
    std::vector<std::uint64_t> moved(words_for(incidence.rows * incidence.columns), 0);
    std::size_t skip = static_cast<std::size_t>(shift >> 6);
    unsigned offset = static_cast<unsigned>(shift & 63);
    for (std::size_t i = 0; i < incidence.marks.size(); ++i) {
        std::uint64_t w = incidence.marks[i];
        moved[skip + i] |= w << offset;
        // The bits beyond the last row are 0, so nothing is lost past the end.
        if (offset != 0 && skip + i + 1 < moved.size())
            moved[skip + i + 1] |= w >> (64 - offset);
    }
    incidence.marks.swap(moved);
}

void incidence_add_back(unsigned long long n)
{
    incidence.rows += n;
    incidence.marks.resize(words_for(incidence.rows * incidence.columns), 0);
}

void number_incidence()
{
    incidence.before.resize(incidence.marks.size());
    std::uint32_t running = 0;
    for (std::size_t i = 0; i < incidence.marks.size(); ++i) {
        incidence.before[i] = running;
        running += bit_count(incidence.marks[i]);
    }
}
