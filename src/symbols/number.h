// Values of the model file's number literals.
#pragma once

// The value of an integer literal (optional '-', digits) whose value is
// taken: a literal beyond the range of int ends the run with an error.
int int_value(const char* s);
// The same for the literal that begins `s` and ends before `end`.
int int_value(const char* s, const char* end);
// `v` clamped to the range of int.
int saturated_int(long long v);
// The value of a decimal literal; an exponent may be written with d or D
// as well as with e or E (1.5d-3).
double decimal_value(const char* s);
