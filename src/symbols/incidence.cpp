// The endogenous incidence table as bits, and the numbers of its marks.
#include "symbols/incidence.h"

incidence_table incidence;

// The 64-bit words that hold `bits` bits.
static std::size_t words_for(unsigned long long bits)
{
    return static_cast<std::size_t>((bits + 63) / 64);
}

void incidence_start(unsigned long long rows, std::size_t columns)
{
    incidence.rows = rows;
    incidence.columns = columns;
    incidence.marks.assign(words_for(rows * columns), 0);
    incidence.before.clear();
    incidence.pending_count = 0;
}

void reset_incidence()
{
    incidence = incidence_table();
}

void settle_incidence()
{
    for (std::size_t i = 0; i < incidence.pending_count; ++i) {
        unsigned long long bit = incidence.pending[i];
        incidence.marks[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
    incidence.pending_count = 0;
}

bool incidence_marked(unsigned long long row, std::size_t column)
{
    settle_incidence();
    unsigned long long bit = incidence_bit(row, column);
    return (incidence.marks[bit >> 6] >> (bit & 63) & 1) != 0;
}

void incidence_add_front(unsigned long long n)
{
    // The pending marks hold bits of the rows as they are.
    settle_incidence();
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
    settle_incidence();
    incidence.rows += n;
    incidence.marks.resize(words_for(incidence.rows * incidence.columns), 0);
}

void number_incidence()
{
    settle_incidence();
    incidence.before.resize(incidence.marks.size());
    std::uint32_t running = 0;
    for (std::size_t i = 0; i < incidence.marks.size(); ++i) {
        incidence.before[i] = running;
        running += bit_count(incidence.marks[i]);
    }
}
