// Checks of tokens that a writer cannot write: loop tokens met outside
// any loop, and variables that have no number.
#pragma once
#include <cstddef>

struct queue;
struct token;

// When token i of q is a loop index, an indexed name or a variable whose
// lead is a loop index, that no loop resolved, returns how many tokens it
// covers (and reports it as an error when `report` is set); returns 0 for
// any other token.
std::size_t unresolved_tokens(const queue* q, std::size_t i, bool report);

// True when t is no variable, or a variable numbered at the head of the
// model block; false, after reporting it, for a variable declared after
// the model block.
bool has_number_or_report(const token* t);
