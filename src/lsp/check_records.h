// What a worker sends back through its pipe: the findings of its check, the
// index of names, the numbers of the entries and the token records, as records of plain
// numbers (each in its own type's width, as the machine holds them: the
// two ends are one program) and texts with their lengths, between a mark
// at the start and one at the end, so that a report cut short is told from
// a whole one. One description of each record serves the writer and the
// reader.
#pragma once
#include <string>

#include "lsp/analysis.h"

// Writes the report of `a` (not its text) to the descriptor `fd`; false
// when it took no more.
bool send_analysis(int fd, analysis& a);
// Reads a report into `a`; false unless `data` is one whole report.
bool receive_analysis(const std::string& data, analysis& a);
