// The checks of --check that a translation does not make: undeclared
// names, declarations never used or declared twice, name ranges that do
// not run as written, names a list of the program's cuts to one or that
// the program uses for itself, endogenous variables without a start value,
// value lines that read a variable set later, numbers glued to names,
// leads that drop out of the incidence, run far or are given to
// parameters, words that miss a statement keyword or are glued to one,
// blocks and comments left open, statements in an order the program cannot
// run in, and the places of what the scanner reads.
//
// The check stands beside the translation: the scanner, the loops and the
// writers call the hooks below wherever they meet what a check looks at,
// and each hook returns at once unless the run is a check. A hook is an
// inline test of check_only in front of its body, which lives in the room
// of its family of checks (check_*.cpp; the places and the state of a
// check in model_check.cpp), so that a translation pays one test of a flag
// where it meets one. The
// grammar notes each declared name before it enters the table
// (grammar/declarations.h); the table itself calls nothing of the check.
// The findings go through the check mode's store (ground/findings.h).
#pragma once
#include <string>
#include <string_view>

#include "ground/findings.h"
#include "ground/token_records.h"

struct var;

struct name_range;

// The statements of a check's order findings.
enum check_block { BLOCK_INITVAL, BLOCK_ENDVAL, BLOCK_SHOCKS, BLOCK_MSHOCKS };
enum check_command_kind { COMMAND_STEADY, COMMAND_RESOL, COMMAND_SIMUL };

// The words by which the messages of four findings are known, for a
// language server that offers their fixes: a message of such a finding
// begins with the quoted name or word it is about (the command's word for
// the last) and holds the piece.
constexpr std::string_view finding_not_declared = " is not declared";
constexpr std::string_view finding_not_a_statement = " is no statement of the model language";
constexpr std::string_view finding_semicolon_missing = ": a ';' may be missing before it";
constexpr std::string_view finding_before_periods = " comes before any periods statement";

// Begins a check of `file`, whose lines `lines` counts and whose last match
// `token_text` points to as it is read: the hooks run from now on.
void start_check(const std::string& file, const int* lines, char* const* token_text);
// Forgets the marks and notes of a check, as at the start; the check
// mode itself is the findings' (reset_findings).
void reset_model_check();

// The bodies of the hooks, which only a check runs.
namespace check_body {
// A name, a number or a copied statement waits on the tokens after it, or
// none does (any more).
void await_tokens(bool awaited);
void text_at(const void* key, const char* at);
void text_before(const void* key, const char* at, int back);
void statement_at(const char* at, int length);
void token(token_kind kind, const char* text, int length, bool joins);
void copied_line_end(const char* at);
void input_end(bool in_comment);
void input_stops(token_kind kind, const char* text, int length, long long offset);
bool awaits_tokens();
void past_stop();
void declaration(std::string_view name, int endo_exo);
void range(std::string_view name1, std::string_view name2, const name_range& range, int endo_exo);
void unknown_name(std::string_view name, const char* at, bool pound_line);
void glued_number(const char* at, int length, bool exponent_letter);
void lead_lag(int lead, source_position at);
void loop_index(std::string_view name);
void use(const var* v, const char* at);
void indexed_use(const var* v, const char* base);
void index_use(std::string_view name, const char* at);
void statement_end();
void model_item();
void model_block(bool open);
void list_entry(const var* v, bool first);
void value_block(check_block block);
void value_line(const var* target, const void* written);
void sigma_e();
void parameter_lead();
void periods_statement();
void period_range(int first, int last, bool range, const void* first_text);
void command(check_command_kind command);
void listed_name(const char* name);
void listed_names(const char* command, bool parameters);
void parse_error(const char* name, std::string_view block_word, const char* word_at, bool at_end);
void finish();

// The statement keyword that `word` misses by one letter added, dropped or
// changed, or by two letters next to each other swapped; empty when there
// is none or the word is one of GAUSS's own.
std::string_view near_keyword(std::string_view word);
// Whether `word`, in any letter case, begins a statement of the model
// language.
bool is_statement_keyword(std::string_view word);
// GAUSS's functions that a model may call with a number or a loop index
// (ln(2), exp(i)): before parentheses they are calls, never names with a
// lead. `name` is folded.
bool is_gauss_function(std::string_view name);
// Whether `name` (folded) is GAUSS's own constant pi, which is no
// undeclared name.
bool is_gauss_constant(std::string_view name);
} // namespace check_body

// A token or text that the scanner made (the key), read at `at` in its
// buffer: its place, for the findings about it.
inline void check_text_at(const void* key, const char* at)
{
    if (check_only)
        check_body::text_at(key, at);
}

// The same for a text that begins `back` bytes before `at`, on its line,
// where the buffer may no longer hold it.
inline void check_text_before(const void* key, const char* at, int back)
{
    if (check_only)
        check_body::text_before(key, at, back);
}

// A statement keyword of `length` bytes at `at`, recorded last.
inline void check_statement_at(const char* at, int length)
{
    if (check_only)
        check_body::statement_at(at, length);
}

// A name about to enter the table with kind `endo_exo`: its place, whether
// the name is declared already, and whether it is a statement keyword.
inline void check_declaration(std::string_view name, int endo_exo)
{
    if (check_only)
        check_body::declaration(name, endo_exo);
}

// A name range that was read, of kind `endo_exo`: what it declares when
// that is not the names as written.
inline void check_range(std::string_view name1, std::string_view name2, const name_range& range,
                        int endo_exo)
{
    if (check_only)
        check_body::range(name1, name2, range, endo_exo);
}

// Whether a token of `kind` (that `joins` the one before, or not) has work
// for a check even when nothing waits on it: a copied statement, whose
// checks read its text, and the opener of a comment.
constexpr bool token_has_own_checks(token_kind kind, bool joins)
{
    return kind == TOKEN_COPIED || (kind == TOKEN_COMMENT && !joins);
}

// A token the scanner read: `length` bytes at `text` in its buffer, of
// `kind`; one that `joins` is more text of the comment or copied statement
// read last. The checks that wait on what follows a name or a number read
// the tokens after it here, a copied statement's checks its text, and the
// check of comments where one opens.
inline void check_token(token_kind kind, const char* text, int length, bool joins = false)
{
    // Met at every token: the body runs only where it has work, which
    // only a check's records being read, a copied statement or the opener
    // of a comment give.
    if (__builtin_expect(token_has_own_checks(kind, joins) ? check_only : token_records.read, 0))
        check_body::token(kind, text, length, joins);
}

// A copied statement ends at the line end at `at`.
inline void check_copied_line_end(const char* at)
{
    if (check_only)
        check_body::copied_line_end(at);
}

// The input has ended: no token follows the last one; `in_comment`: it
// ends inside a block comment.
inline void check_input_end(bool in_comment)
{
    if (check_only)
        check_body::input_end(in_comment);
}

// The input stops at a token that fills the scanner's buffer, `length`
// bytes at `text` so far, which begins `offset` bytes into the file.
inline void check_input_stops(token_kind kind, const char* text, int length, long long offset)
{
    if (check_only)
        check_body::input_stops(kind, text, length, offset);
}

// Whether a check waits on tokens after the last one to tell what a name
// or number is; and the parse has stopped: the scanner reads on from what
// it holds only for those, and nothing else is noted.
inline bool check_awaits_tokens()
{
    return check_only && check_body::awaits_tokens();
}

inline void check_past_stop()
{
    if (check_only)
        check_body::past_stop();
}

// A name of a block that is not in the table, in the text the token keeps,
// read at `at` as the token recorded last; `pound_line` tells a '#' line.
// What it is depends on the tokens after it.
inline void check_unknown_name(std::string_view name, const char* at, bool pound_line)
{
    if (check_only)
        check_body::unknown_name(name, at, pound_line);
}

// The number of `length` bytes at `at`, recorded last, is followed by a
// letter with no blank between them: the name that the next token begins
// is glued to it. `exponent_letter`: the number was read up to an exponent
// letter with no digits (1.5e), which alone is no name glued to it.
inline void check_glued_number(const char* at, int length, bool exponent_letter)
{
    if (check_only)
        check_body::glued_number(at, length, exponent_letter);
}

// Leads and lags beyond this many periods are reported.
constexpr int check_lead_limit = 1000;

// A lead or lag given to a variable from the text or token `key` (a number
// written apart, a loop index).
inline void check_lead_lag(int lead, const void* key)
{
    if (check_only && (lead > check_lead_limit || lead < -check_lead_limit))
        check_body::lead_lag(lead, position_of(key));
}

// The name just met is the index of a loop head, not an undeclared name.
inline void check_loop_index(std::string_view name)
{
    if (check_only)
        check_body::loop_index(name);
}

// A declared variable met in a block, written at `at` in the scanner's
// buffer.
inline void check_use(const var* v, const char* at)
{
    if (check_only)
        check_body::use(v, at);
}

// A declared variable built from an indexed name (x$i) whose base is the
// text `base` that its token keeps.
inline void check_indexed_use(const var* v, const char* base)
{
    if (check_only)
        check_body::indexed_use(v, base);
}

// A loop index `name` (the text the token keeps) met in a block at `at`.
inline void check_index_use(std::string_view name, const char* at)
{
    if (check_only)
        check_body::index_use(name, at);
}

// The statement being read has ended with the token read last.
inline void check_statement_end()
{
    if (check_only)
        check_body::statement_end();
}

// An item of the model block (an equation, a '#' line, a loop) has ended
// with the token read last.
inline void check_model_item()
{
    if (check_only)
        check_body::model_item();
}

// The model block writes `v` into the program's list of names of its kind,
// in name order; `first`: as the list's first name.
inline void check_list_entry(const var* v, bool first)
{
    if (check_only)
        check_body::list_entry(v, first);
}

// The model block begins, once its variables are numbered, or has ended.
inline void check_model_block(bool open)
{
    if (check_only)
        check_body::model_block(open);
}

// An initval, endval, shocks or mshocks block begins.
inline void check_value_block(check_block block)
{
    if (check_only)
        check_body::value_block(block);
}

// A value line of an initval or endval block gives `target` (null for a
// parameter) its value; `written` is the token of its name.
inline void check_value_line(const var* target, const void* written)
{
    if (check_only)
        check_body::value_line(target, written);
}

// A Sigma_e statement begins.
inline void check_sigma_e()
{
    if (check_only)
        check_body::sigma_e();
}

// The parameter read last is given a lead or lag other than 0, which the
// program does not write.
inline void check_parameter_lead()
{
    if (check_only)
        check_body::parameter_lead();
}

// A periods statement.
inline void check_periods_statement()
{
    if (check_only)
        check_body::periods_statement();
}

// A period (range false) or a period range first:last of a shock entry,
// with the text of its first number.
inline void check_period_range(int first, int last, bool range, const void* first_text)
{
    if (check_only)
        check_body::period_range(first, last, range, first_text);
}

// A steady, resol or simul statement.
inline void check_command(check_command_kind command)
{
    if (check_only)
        check_body::command(command);
}

// A name of a command's name list, as the scanner kept it.
inline void check_listed_name(const char* name)
{
    if (check_only)
        check_body::listed_name(name);
}

// The names listed since the statement began are those of `command`:
// declared names, parameters where `parameters`.
inline void check_listed_names(const char* command, bool parameters)
{
    if (check_only)
        check_body::listed_names(command, parameters);
}

// The parser stops at the token it read last: the name `name` (null for
// another token), a word of blocks that is also a statement keyword
// (`block_word`: var, periods), read at `word_at`, or the end of the file
// (`at_end`).
inline void check_parse_error(const char* name, std::string_view block_word, const char* word_at,
                              bool at_end)
{
    if (check_only)
        check_body::parse_error(name, block_word, word_at, at_end);
}

// The checks over the whole file, once it has been read to its end.
inline void check_finish()
{
    if (check_only)
        check_body::finish();
}
