// The checks of --check that a translation does not make: undeclared
// names, declarations never used or declared twice, name ranges that do
// not run as written, endogenous variables without a start value.
//
// The check stands beside the translation: the scanner, the loops and the
// writers call the hooks below wherever they meet what a check looks at,
// and each hook returns at once unless the run is a check. A hook is an
// inline test of check_only in front of its body in model_check.cpp, so
// that a translation pays one test of a flag where it meets one. The
// grammar notes each declared name before it enters the table
// (grammar/declarations.h); the table itself calls nothing of the check.
// The findings go through the check mode's store (ground/findings.h).
#pragma once
#include <string>
#include <string_view>

#include "ground/findings.h"

struct var;

struct name_range;

// Begins a check of `file`, whose lines `lines` counts as it is read: the
// hooks run from now on.
void start_check(const std::string& file, const int* lines);
// Forgets the marks and notes of a check, as at the start; the check
// mode itself is the findings' (reset_findings).
void reset_model_check();

// The bodies of the hooks, which only a check runs.
namespace check_body {
void declaration_name(const char* name, int line);
void declaration(std::string_view name, int endo_exo);
void range(std::string_view name1, std::string_view name2, const name_range& range);
void unknown_name(std::string_view name, int line, char next, char after, bool pound_line);
int base_line(const char* name);
void loop_index(std::string_view name);
void use(const var* v);
void model_block(bool open);
void value_block(bool initval);
void value_given(const var* v);
void solution_asked();
void finish();
} // namespace check_body

// A name of a declaration statement and the line it was read on.
inline void check_declaration_name(const char* name, int line)
{
    if (check_only)
        check_body::declaration_name(name, line);
}

// A name about to enter the table with kind `endo_exo`: its line, and
// whether the name is declared already.
inline void check_declaration(std::string_view name, int endo_exo)
{
    if (check_only)
        check_body::declaration(name, endo_exo);
}

// A name range that was read: what it declares when that is not the names
// as written.
inline void check_range(std::string_view name1, std::string_view name2, const name_range& range)
{
    if (check_only)
        check_body::range(name1, name2, range);
}

// A name of a block that is not in the table, in the text the token keeps:
// `next` and `after` are the first two characters after it past blanks;
// `pound_line` tells a '#' line.
inline void check_unknown_name(std::string_view name, int line, char next, char after,
                               bool pound_line)
{
    if (check_only)
        check_body::unknown_name(name, line, next, after, pound_line);
}

// The line of the base of an indexed name (x of x$i), by the token's text;
// 0 when it is not known, and outside a check.
inline int check_base_line(const char* name)
{
    return check_only ? check_body::base_line(name) : 0;
}

// The name just met is the index of a loop head, not an undeclared name.
inline void check_loop_index(std::string_view name)
{
    if (check_only)
        check_body::loop_index(name);
}

// A declared variable met in a block or built from an indexed name.
inline void check_use(const var* v)
{
    if (check_only)
        check_body::use(v);
}

// The model block begins or has ended.
inline void check_model_block(bool open)
{
    if (check_only)
        check_body::model_block(open);
}

// An initval block (or an endval block) begins.
inline void check_value_block(bool initval)
{
    if (check_only)
        check_body::value_block(initval);
}

// A variable given a value in the current value block.
inline void check_value_given(const var* v)
{
    if (check_only)
        check_body::value_given(v);
}

// A steady, simul or resol statement.
inline void check_solution_asked()
{
    if (check_only)
        check_body::solution_asked();
}

// The checks over the whole file, once it has been read to its end.
inline void check_finish()
{
    if (check_only)
        check_body::finish();
}
