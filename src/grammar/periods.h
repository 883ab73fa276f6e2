// periods -> PERIODS INUMBER ';' | PERIODS '=' INUMBER ';'
#pragma once

// Writes the number of simulation periods, straight to the output stream.
void print_iter(const char* s);
