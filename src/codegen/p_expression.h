// Writer of the expressions of value statements.
#pragma once

struct queue;

// Writes the tokens of q: text as it stands, variables as elements of
// _ys, _exe or _recurs, parameters by name; leads and lags play no part.
void p_expression(const queue* q);
