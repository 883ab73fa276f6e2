// A plain equation of the model block read whole by the scanner: names,
// variables with a number or nothing as their lead/lag, numbers,
// operator characters and groups, one '=' at most. Its tokens are put
// into the held model as they are scanned, with the words the grammar
// would put, and the parser takes the whole equation as one token.
// Anything else abandons the attempt: what was put is taken out, nothing
// else has changed yet, and the scanner reads the equation again token by
// token.
#pragma once
#include <cstddef>

#include "symbols/var_table.h"

struct queue;

// An equation begins.
void plain_begin();
// A token of the equation: a text (name or number) always joins it; the
// others return false when the equation cannot be read whole.
void plain_text(const char* s, std::size_t length);
bool plain_char(char c);
bool plain_variable(const var_ref& found, int lead_lag, bool lead_written);
bool plain_open();
bool plain_close();
bool plain_equals();
// The ';': false when the equation cannot be read whole; otherwise the
// leads and lags are recorded, the equation ends and `equation` is what
// the grammar's end of an equation gives (null when it is held as words).
bool plain_end(queue*& equation);
// Takes out what was put of an equation that cannot be read whole.
void plain_abandon();
