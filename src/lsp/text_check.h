// The check of a text in this process, as a worker makes it (lsp/worker.h)
// and the tests do: the findings with what each marks, the index of names,
// the numbers of the entries and the token records.
#pragma once
#include <string>

#include "lsp/analysis.h"

// Checks `text`, as korvel_plain --check would check a file of it named
// `file`, and keeps in `result` what the check found, with `text` as its
// text. The state of the translation is left for the next
// reset_translation.
void check_source(shared_text text, const std::string& file, analysis& result);
// The same for a copy of `text`.
void check_text(const std::string& text, const std::string& file, analysis& result);
