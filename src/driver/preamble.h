// The first lines of the generated program.
#pragma once
#include <string>

// Writes the preamble for the model whose base name is `fname`. The
// command options have their start values by then: every run begins with
// reset_translation (driver/translation.h), which gives them.
void korvel_init(const std::string& fname);

// The lines that tell the three programs apart: which graphics library the
// generated program loads and which procedure files it includes. Each
// program links its own definition.
void write_preamble_choice();
