// A plain equation of the model block read whole by the scanner: names,
// variables with a number or nothing as their lead/lag, numbers,
// operator characters and groups, one '=' at most. Its tokens are kept
// as they are scanned and put into the held model at its ';', in the
// order and with the words the grammar would put them, so that the
// parser takes the whole equation as one token. Anything else ends the
// attempt before anything is put, and the scanner reads the equation
// again token by token.
#pragma once
#include <cstddef>

#include "symbols/var_table.h"

struct queue;

// Forgets the tokens kept so far: an equation begins.
void plain_begin();
// A token of the equation; each returns false when the equation cannot
// be read whole.
bool plain_text(const char* s, std::size_t length);
bool plain_char(char c);
bool plain_variable(const var_ref& found, int lead_lag, bool lead_written);
bool plain_open();
bool plain_close();
bool plain_equals();
// The ';': false when the equation cannot be read whole; otherwise its
// tokens are put into the held model and `equation` is what the grammar's
// end of an equation gives (null when it is held as words).
bool plain_end(queue*& equation);
