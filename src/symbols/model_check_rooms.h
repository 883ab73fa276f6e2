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
#include "ground/token_records.h"

struct var;

// Declarations (check_declarations.cpp): per entry, by its number in
// declaration order, its place and whether it is used; the place of the
// name range being declared, and how many of its names are still to come.
// The entries of the program's list of names being written that begin
// alike, and how many names they are apart from those declared twice.
struct declaration_marks {
    std::vector<source_position> declared_at;
    std::vector<char> used;
    source_position range_at;
    long long range_members_left = 0;
    std::vector<const var*> alike_in_list;
    std::size_t alike_names = 0;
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
// whether one is open and which, its number among the blocks, how many of
// its lines have been read, and per entry id the line that first gives
// the variable a value in the block (its number, -1 for none) and the
// first read of it before that (the line's number, -1 for none, and its
// place). An entry belongs to the block whose number it holds.
struct value_entry {
    int block = 0;
    int set_line = -1;
    int read_line = -1;
    source_position read_at;
};

struct value_marks {
    bool open = false;
    bool endval = false;
    int block = 0;
    int lines = 0;
    std::vector<value_entry> entries;
};

constexpr std::size_t no_finding = static_cast<std::size_t>(-1);

// An undeclared name whose meaning the tokens after it decide: a name
// before '$' is the base of an indexed name, a name before '(' may be
// written with a lead (a call, then), a name before '=' on a '#' line is
// defined there. Its finding waits until they are read; its entry in the
// index of names is made at once and changed then.
struct name_ahead {
    enum stage_kind { CLOSED, AFTER_NAME, AFTER_OPEN, AFTER_SIGN, AFTER_INSIDE, AFTER_EQUALS };
    stage_kind stage = CLOSED;
    std::string key;     // the name, folded to lower case
    std::string written; // the name and what is read of its parentheses
    source_position at;
    bool local = false;      // a name defined on a '#' line before
    bool pound_line = false; // read on a '#' line
    // What the scanner had read when it met the name: the tokens after it
    // are looked at up to there. The end of the last token looked at.
    long long seen_end = 0;
    long long last_end = 0;
    std::size_t entry = no_finding; // its entry in the index of names, if any
    // A loop head whose index was read as an undeclared name, reduced while
    // this name waits, and the number of findings then.
    std::string loop_index;
    std::size_t findings_at_loop_index = 0;
};

// Names read in blocks (check_names.cpp): names defined on '#' lines,
// folded to lower case, the finding about the last undeclared name, while
// it is the last one, the name that waits on the tokens after it, and, for
// the index of names, the entry that each base of an indexed name (by the
// text its tokens keep) reached last; the parameter read last and its
// place, where a lead or lag given to it stands, and the place of the last
// such lead reported (check_numbers.cpp), which a loop gives once per pass.
struct name_marks {
    std::unordered_set<std::string> locals;
    std::size_t last_unknown = no_finding;
    std::string last_unknown_name;
    name_ahead ahead;
    std::unordered_map<const char*, int> built_last;
    const var* last_parameter = nullptr;
    source_position last_parameter_at;
    source_position parameter_lead_reported;
};

// A number glued to a name (check_numbers.cpp), while the token after it
// is awaited: its text and place, where that token must begin, and what the
// scanner had read when it met the number.
struct glued_ahead {
    bool open = false;
    std::string number;
    source_position at;
    long long number_end = 0;
    long long seen_end = 0;
    bool exponent_letter = false;
};

// The first word of a copied statement and the character after it and its
// blanks decide what the statement is; while they are read (`open`): the
// word, whether it has ended, the statement's place, what the scanner had
// read when the statement began, and where its next text is to begin.
struct copied_head {
    bool open = false;
    bool word_done = false;
    std::string word;
    source_position at;
    long long seen_end = 0;
    long long next = 0;
};

// Copied statements (check_copied.cpp): the head of the one being read,
// whether its first '=' has been passed, whether a string is open, the
// word under way and its first word; the names that copied statements use,
// folded to lower case. And a copied statement that begins name = ...,
// while it is read, for the index of names: the name's place and length,
// and the value after the '='.
struct copied_marks {
    copied_head head;
    bool after_equals = false;
    bool in_string = false;
    std::string word;
    source_position word_at;
    // The statement's first word, folded, while what follows it tells
    // whether the statement assigns to it: read, then after the word, in an
    // index in brackets, after it; settled once it is known.
    enum first_word_kind {
        FIRST_WORD_SETTLED,
        FIRST_WORD_READ,
        AFTER_FIRST_WORD,
        IN_INDEX,
        AFTER_INDEX
    };
    first_word_kind first_word_stage = FIRST_WORD_SETTLED;
    std::string first_word;
    std::unordered_set<std::string> uses;
    bool assignment_open = false;
    source_position assignment_at;
    int assignment_length = 0;
    std::string assignment_value;
};

// The statement being read (check_statements.cpp): its keyword as
// written, whether it is a block (whose 'end;' is still to come while
// names of blocks are read: the next statement's keyword sets it anew),
// and, while the token after it is awaited, where the keyword ends. The
// place of the last block comment that opened outside another, and
// whether the file ended inside a comment.
struct statement_marks {
    std::string keyword;
    bool block_open = false;
    bool keyword_waits = false;
    long long keyword_end = 0;
    source_position comment_at;
    bool comment_unclosed = false;
};

struct model_check_state {
    // Whether the model block is being read.
    bool in_model = false;
    // The parse has stopped, and the scanner reads on only for the name or
    // number that waits on the tokens after it: nothing else is noted.
    bool past_stop = false;
    // Whether a finding waits on the tokens to come (await_tokens).
    bool awaited = false;
    declaration_marks declarations;
    order_marks order;
    name_marks names;
    // The places of leads and lags already reported (check_numbers.cpp): a
    // loop resolves one written lead once per pass.
    std::unordered_set<std::uint64_t> far_leads;
    glued_ahead glued;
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
bool is_used(const var& v);
inline void mark_used(int id)
{
    auto& used = checked.declarations.used;
    std::size_t at = static_cast<std::size_t>(id);
    if (at >= used.size())
        used.resize(at + 1, 0);
    used[at] = 1;
}

// The ends of a copied statement's word, first word and assignment, which
// the end of the file ends too.
void end_copied_word();
void settle_first_word(bool use);
void end_assignment();

// Takes back the finding about the undeclared name `name` while it is the
// last finding (check_names.cpp): it was a loop's index, or the parser
// stopped at it, and nothing copies it.
void withdraw_unknown(std::string_view name);
// The parser stops at the undeclared name `name`: if it waits on the tokens
// after it, it gets no finding (check_names.cpp).
void name_ahead_stops(std::string_view name);

// A statement begins with `keyword`, which ends `end` bytes into the file;
// a name of a block that is a statement keyword, at `at` in the scanner's
// buffer: whether it is reported as a block left open; a token after the
// keyword, which may be glued to it; a comment opens
// (check_statements.cpp).
void statement_begins(std::string_view keyword, long long end);
bool keyword_in_open_block(std::string_view name, const char* at);
void keyword_ahead_meets(const token_record& record, std::string_view text);
bool keyword_ahead_waits();
void comment_opens(std::string_view text);
// The file ends inside a comment: the checks over the whole file are left
// out.
void comment_unclosed();

// The program's lists of names are written: the names in them that begin
// alike, once the last of them is met (check_declarations.cpp).
void end_alike_in_list();

// An initval (or endval) block begins; variable `v` is read at `at` in
// one of its value lines; the block has ended (check_values.cpp).
void begin_value_lines(bool endval);
void note_value_use(const var& v, const char* at);
void end_value_lines();

// The rooms' part of a token record and its text: the name or the number
// that waits on the tokens after it looks at it; a copied statement
// begins, goes on, or meets a comment.
void name_ahead_meets(const token_record& record, std::string_view text);
void glued_ahead_meets(const token_record& record, std::string_view text);
void copied_begins(std::string_view text, long long offset);
void copied_goes_on(std::string_view text, long long offset);
void copied_meets_comment(long long offset);
// Whether a name or number waits on the tokens after it.
bool name_ahead_waits();
bool glued_ahead_waits();
// The input has ended while they wait.
void name_ahead_ends();
void glued_ahead_ends();
void copied_head_ends();
