// The endogenous incidence table: which variable occurs at which lead/lag
// in the model block, and the number each such occurrence is given.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One bit per row and column, the rows one after another without padding:
// the entry of row r and column c is bit r * columns + c. Numbered row by
// row from 1, an entry's number is 1 + the marks before it, that is, the
// marks of the earlier words plus those below its bit in its own word. A
// table of a few bits per entry stays in the cache, where an int per
// entry does not, and a model marks and looks up its entries at random.
struct incidence_table {
    unsigned long long rows = 0;
    std::size_t columns = 0;
    std::vector<std::uint64_t> marks;
    // Once numbered: the number of marks in all earlier words.
    std::vector<std::uint32_t> before;
    // Marks made but not yet set in `marks`, as their bits. Set one at a
    // time, each mark would wait for its word to come from memory, long
    // after the last; set together, their waits overlap.
    static constexpr std::size_t pending_limit = 256;
    unsigned long long pending[pending_limit];
    std::size_t pending_count = 0;
};
extern incidence_table incidence;

// An empty table of `rows` rows and `columns` columns.
void incidence_start(unsigned long long rows, std::size_t columns);
// No table, as at the start, and its memory given back.
void reset_incidence();
// Adds `n` empty rows in front of the first or after the last; the
// entries already marked keep their rows.
void incidence_add_front(unsigned long long n);
void incidence_add_back(unsigned long long n);
// Sets the pending marks in the table.
void settle_incidence();
// Counts the marks for incidence_number, once every mark is made.
void number_incidence();
// Whether an entry is marked; the row and column must exist.
bool incidence_marked(unsigned long long row, std::size_t column);

inline unsigned long long incidence_bit(unsigned long long row, std::size_t column)
{
    return row * incidence.columns + column;
}

// Marks an entry of the table; the row and column must exist.
inline void incidence_mark(unsigned long long row, std::size_t column)
{
    incidence.pending[incidence.pending_count++] = incidence_bit(row, column);
    if (incidence.pending_count == incidence_table::pending_limit)
        settle_incidence();
}

// The number of set bits of w.
inline unsigned bit_count(std::uint64_t w)
{
    w -= w >> 1 & 0x5555555555555555u;
    w = (w & 0x3333333333333333u) + (w >> 2 & 0x3333333333333333u);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<unsigned>(w * 0x0101010101010101u >> 56);
}

// The number of a numbered entry: 0 when it is not marked or lies outside
// the table.
inline std::uint32_t incidence_number(long long row, long long column)
{
    if (row < 0 || static_cast<unsigned long long>(row) >= incidence.rows || column < 0 ||
        static_cast<unsigned long long>(column) >= incidence.columns)
        return 0;
    unsigned long long bit = incidence_bit(static_cast<unsigned long long>(row),
                                           static_cast<std::size_t>(column));
    std::uint64_t word = incidence.marks[bit >> 6];
    if ((word >> (bit & 63) & 1) == 0)
        return 0;
    std::uint64_t below = (std::uint64_t{1} << (bit & 63)) - 1;
    return incidence.before[bit >> 6] + bit_count(word & below) + 1;
}
