// The checks of --check that a translation does not make: undeclared
// names, declarations never used or declared twice, name ranges that do
// not run as written, endogenous variables without a start value. The
// scanner, the table, the loops and the writers note what they meet; the
// findings go through the check mode's store.
#pragma once
#include <string_view>

struct var;

// A name of a declaration statement and the line it was read on.
void check_declaration_name(const char* name, int line);
// A name about to enter the table as entry `id` with kind `endo_exo`:
// its line, and whether the name is declared already.
void check_declaration(std::string_view name, int endo_exo, int id);
// A name range that was read: what it declares when that is not the
// names as written.
void check_range(std::string_view name1, std::string_view name2, std::string_view stem, int first,
                 int last);

// A name of a block that is not in the table, in the text the token keeps:
// `next` and `after` are the first two characters after it past blanks;
// `pound_line` tells a '#' line.
void check_unknown_name(std::string_view name, int line, char next, char after, bool pound_line);
// The line of the base of an indexed name (x of x$i), by the token's text;
// 0 when it is not known.
int check_base_line(const char* name);
// The name just met is the index of a loop head, not an undeclared name.
void check_loop_index(std::string_view name);
// A declared variable met in a block or built from an indexed name.
void check_use(const var* v);

// The model block begins or has ended.
void check_model_block(bool open);
// An initval block (or an endval block) begins.
void check_value_block(bool initval);
// A variable given a value in the current value block.
void check_value_given(const var* v);
// A steady, simul or resol statement.
void check_solution_asked();

// The checks over the whole file, once it has been read to its end.
void check_finish();
