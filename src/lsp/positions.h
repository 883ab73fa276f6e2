// Places in a document: byte offsets, the protocol's positions (a line from
// 0 and a character counted in the code units of the encoding agreed on,
// UTF-16 unless the client offers another) and the check's places (a line
// from 1 and a byte column from 1).
//
// Lines end at a newline, as the scanner counts them; a carriage return
// before it is part of no position a client can give (a lone carriage
// return ends no line). A check counts the columns of the first line
// without a byte-order mark, which an editor holds apart from the text, so
// a mark at the start of the text is skipped there.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "ground/findings.h"

enum class position_encoding { utf8, utf16, utf32 };

struct lsp_position {
    int line = 0;
    int character = 0;
};

// The offset at which each line begins.
std::vector<std::size_t> line_starts(std::string_view text);
// The line (from 0) that holds `offset`; past the text, its last line.
std::size_t line_of(const std::vector<std::size_t>& lines, std::size_t offset);

// The offset of `p`: past the end of its line, the line's end; past the
// last line, the end of the text.
std::size_t offset_of(std::string_view text, const std::vector<std::size_t>& lines, lsp_position p,
                      position_encoding encoding);
// The same without the table of lines, for a text that changes.
std::size_t offset_in_text(std::string_view text, lsp_position p, position_encoding encoding);
// The code units of `piece` in the encoding: of a piece cut inside a
// character, the bytes it holds of it count as one unit.
int code_units(std::string_view piece, position_encoding encoding);
// The position of the offset `offset` (at most the text's size).
lsp_position position_at(std::string_view text, const std::vector<std::size_t>& lines,
                         std::size_t offset, position_encoding encoding);
// The offset of a check's place; a column of 0 (not known) is the line's
// first byte, and a line of 0 the start of the text.
std::size_t offset_of_place(std::string_view text, const std::vector<std::size_t>& lines,
                            source_position at);
// The offset of the end of the line that holds `offset`, before its
// newline and a carriage return ahead of it.
std::size_t line_end(std::string_view text, const std::vector<std::size_t>& lines,
                     std::size_t offset);
