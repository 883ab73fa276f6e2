// The first lines of the generated program and the option start values.
#pragma once
#include <string>

// Writes the preamble for the model whose base name is `fname` and
// gives the command options their start values.
void korvel_init(const std::string& fname);

// The lines that tell the three programs apart: which graphics library the
// generated program loads and which procedure files it includes. Each
// program links its own definition.
void write_preamble_choice();
