// The variable table: every declared name, its kind and its number.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// Kind codes of table entries and of variable tokens.
enum {
    KIND_EXO = 0,
    KIND_ENDO = 1,
    KIND_INDEX = 2,
    KIND_RECUR = 3,
    KIND_PARAM = 4,
};

struct var {
    std::string name;      // as declared, letter case kept
    int nbr = 0;           // number within its kind, in name order (set by print_var)
    int id = 0;            // position in declaration order, for per-entry marks
    // 1 + the id of the older entry whose name ends in the same number
    // (see var_search), 0 for none.
    std::uint32_t same_number = 0;
    signed char endo_exo = 0; // kind code
    bool numbered = false;    // nbr is set: the variable was declared before the model block
};

// Orders names ignoring letter case: A-Z fold to a-z, then character codes
// decide, and a prefix sorts first.
int var_comp(std::string_view a, std::string_view b);

// Entries in declaration order. A deque never moves its elements, so
// references to entries (tokens keep them) stay valid as the table grows.
extern std::deque<var> var_list;
// The same entries ordered by name: this is the table order that numbering
// and every written list use. Entries whose names differ only in letter
// case keep their declaration order among themselves. Entries added since
// the last call are sorted in then; the list is valid until the next
// addition.
const std::vector<var*>& vars_by_name();
extern int var_nbr;
// The number of entries of a kind.
int kind_count(int endo_exo);

void add_var(std::string_view name, int endo_exo);
// Empties the table and gives back its memory: no entries, as at the start.
void reset_var_table();
// A name range such as x1-x5: the common part of its two names and the
// numbers that follow it, from first to last.
struct name_range {
    std::string_view stem;
    int first = 0;
    int last = 0;
};
// Reads the range name1-name2 and returns true; false when it is
// malformed.
bool read_name_range(std::string_view name1, std::string_view name2, name_range& range);
// The member of a range with the number n.
std::string range_member(const name_range& range, long long n);
// Finds a declared name ignoring letter case; null when there is none.
var* var_search(std::string_view key);

// What a lookup finds: the entry with its number and kind, taken from the
// table's index, which for most names holds them beside the name's key so
// that the entry itself need not be read. entry is null when the name is
// not declared.
struct var_ref {
    var* entry = nullptr;
    int nbr = 0;
    int endo_exo = 0;
};
var_ref var_lookup(std::string_view key);
// The index keeps copies of the entries' numbers: once the numbering has
// set nbr, this brings them up to date.
void var_numbers_set();
