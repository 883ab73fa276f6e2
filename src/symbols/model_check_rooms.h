// What the rooms of the model check share: the marks and notes each family
// of checks keeps while a check reads the file, in one record that a reset
// replaces with a fresh one, and the few words and helpers several of them
// use. Only the rooms (model_check.cpp and check_*.cpp) include it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ground/findings.h"

struct var;
struct text_ahead;

// Declarations (check_declarations.cpp): per entry, by its number in
// declaration order, its place and whether it is used; the place of the
// name range being declared, and how many of its names are still to come.
struct declaration_marks {
    std::vector<source_position> declared_at;
    std::vector<char> used;
    source_position range_at;
    long long range_members_left = 0;
};

// The order of the statements (check_order.cpp): whether a solution is
// asked for, the first value block and its kind, the first block of
// deterministic shocks, whether an initval block and a periods statement
// have been read; the line of the last block of deterministic shocks that
// no simul, initval or endval has followed yet.
struct order_marks {
    bool solution_wanted = false;
    const char* first_value_block = nullptr;
    int first_value_block_line = 0;
    int shocks_line = 0;
    bool initval_read = false;
    bool periods_read = false;
    int unsimulated_shocks_line = 0;
};

// The value lines of the open initval or endval block (check_values.cpp):
// whether one is open and which, how many of its lines have been read, the
// value line each variable was first given a value by (by entry id: its
// number in the block and the line of the file it stands on), and the uses
// of variables that had no value yet in the block where they were read:
// the entry's id, the place and the number of the value line.
struct value_set {
    int index;
    int line;
};

struct value_use {
    int id;
    source_position at;
    int line;
};

struct value_marks {
    bool open = false;
    bool endval = false;
    int lines = 0;
    std::unordered_map<int, value_set> first_set;
    std::vector<value_use> uses;
};

// Names read in blocks (check_names.cpp): names defined on '#' lines,
// folded to lower case, the finding about the last undeclared name, while
// it is the last one; the parameter read last and its place, where a lead
// or lag given to it stands, and the place of the last such lead reported
// (check_numbers.cpp), which a loop gives once per pass.
struct name_marks {
    std::unordered_set<std::string> locals;
    std::size_t last_unknown = static_cast<std::size_t>(-1);
    std::string last_unknown_name;
    const var* last_parameter = nullptr;
    source_position last_parameter_at;
    source_position parameter_lead_reported;
};

// Copied statements (check_copied.cpp): whether the first '=' of the one
// being read has been passed, whether a string is open, the word under way,
// whether it is the statement's first and the statement assigns to it; the
// names that copied statements use, folded to lower case. And a copied
// statement that begins name = ..., while it is read, for the index of
// names: the name's place and length, and the value after the '='.
struct copied_marks {
    bool after_equals = false;
    bool in_string = false;
    std::string word;
    bool first_word = false;
    bool assigns_first_word = false;
    std::unordered_set<std::string> uses;
    bool assignment_open = false;
    source_position assignment_at;
    int assignment_length = 0;
    std::string assignment_value;
};

// The statement being read (check_statements.cpp): its keyword as
// written, and whether it is a block whose 'end;' has not been read.
struct statement_marks {
    std::string keyword;
    bool block_open = false;
};

struct model_check_state {
    // Whether the model block is being read.
    bool in_model = false;
    declaration_marks declarations;
    order_marks order;
    name_marks names;
    // The places of leads and lags already reported (check_numbers.cpp): a
    // loop resolves one written lead once per pass.
    std::unordered_set<std::uint64_t> far_leads;
    // The names of the command's name list being read (check_lists.cpp).
    std::vector<const char*> listed;
    copied_marks copied;
    value_marks values;
    statement_marks statement;
};

extern model_check_state checked;

// The words of the findings about a kind of entry: "endogenous", "a ".
const char* kind_name(int endo_exo);
const char* article(int endo_exo);
std::string quoted(std::string_view s);

// The place where entry `v` was declared, and whether it is used.
source_position position_of_entry(const var& v);
void mark_used(const var* v);
bool is_used(const var& v);

// The ends of a copied statement's word and assignment, which the end of
// the file ends too.
void end_copied_word();
void end_assignment();

// Takes back the finding about the undeclared name `name` while it is the
// last finding (check_names.cpp): it was a loop's index, or the parser
// stopped at it, and nothing copies it.
void withdraw_unknown(std::string_view name);

// A statement begins with `keyword`, `ahead` after it; a name of a block
// that is a statement keyword, at `at` in the scanner's buffer: whether it
// is reported as a block left open (check_statements.cpp).
void statement_begins(std::string_view keyword, text_ahead ahead);
bool keyword_in_open_block(std::string_view name, const char* at);

// The model block numbers its variables: names that its lists keep as one
// (check_declarations.cpp).
void names_in_short_lists();

// An initval (or endval) block begins; variable `v` is read at `at` in
// one of its value lines; the block has ended (check_values.cpp).
void begin_value_lines(bool endval);
void note_value_use(const var& v, const char* at);
void end_value_lines();

// Reading the bytes ahead of a match one by one, up to the end of the
// buffer (text_ahead, symbols/model_check.h): `taken` of them are read.
struct ahead_reader {
    char next;
    const char* at;
    std::size_t taken = 0;
    bool ended = false;
};

char peek(const ahead_reader& r);
char take(ahead_reader& r);
void skip_blanks(ahead_reader& r);
// The name characters ahead, taken.
std::string take_name(ahead_reader& r);
