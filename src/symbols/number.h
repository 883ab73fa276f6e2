// Integer values of the model file's integer literals.
#pragma once

// The value of an integer literal (optional '-', digits); values beyond
// the range of int are clamped to it.
int int_value(const char* s);
