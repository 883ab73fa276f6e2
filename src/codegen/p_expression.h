// Writer of the expressions of value statements.
#pragma once
#include <string_view>

struct queue;

// The vector of the value statements that holds a variable of the kind:
// _ys, _exe or _recurs; empty for any other kind.
std::string_view value_vector(int endo_exo);

// Writes the tokens of q: text as it stands, variables as elements of
// _ys, _exe or _recurs, parameters by name; leads and lags play no part.
void p_expression(const queue* q);
