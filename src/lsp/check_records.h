// What a worker sends back through its pipe, in two parts: first the
// findings of its check with what each marks, which are all the
// diagnostics need, then the index of names, the numbers of the entries
// and the token records, which the requests read. Records of plain numbers
// (each in its own type's width, as the machine holds them: the two ends
// are one program) and texts with their lengths; each part with its length
// in bytes, so that a count is checked against what its part holds; a mark
// at the start and one at the end, so that a report cut short is told from
// a whole one. One description of each record serves the writer, the
// reader and the measures.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "lsp/analysis.h"

// Writes the report of `a` (not its text) to the descriptor `fd`, its
// findings handed on before the rest is written; false when it took no
// more.
bool send_analysis(int fd, analysis& a);

// Where a report is read from: `read` takes up to `size` bytes into
// `data` and gives their number, 0 at the end. What was read past a part
// waits in `block` for the next.
struct report_input {
    std::function<std::size_t(char* data, std::size_t size)> read;
    std::vector<char> block = std::vector<char>(std::size_t(1) << 16);
    std::size_t at = 0;   // the first byte in `block` not taken
    std::size_t held = 0; // the bytes in `block`
};

// Reads the report's first part into `a`, whose text is the one checked:
// its findings and what they mark; false unless it came whole, its marks
// within the text.
bool receive_findings(report_input& in, analysis& a);
// Reads the rest and the end of the report into `a`; false unless it came
// whole. Nothing is read past the end.
bool receive_rest(report_input& in, analysis& a);
