// Conversions between byte offsets, positions and places.
#include "lsp/positions.h"

#include <algorithm>

namespace {

// The bytes of the UTF-8 sequence that begins with `lead`, as far as the
// text holds them; a byte that begins none counts as one of its own.
std::size_t sequence_length(unsigned char lead)
{
    // Bytes below 0xC0 are ASCII or continuation bytes, so a stray continuation byte is stepped
    // over by itself.
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF8 ? 4 : 1;
}

// The code units of a sequence of `bytes` bytes.
int units(std::size_t bytes, position_encoding encoding)
{
    switch (encoding) {
    case position_encoding::utf8: return static_cast<int>(bytes);
    // A sequence of four bytes lies outside the basic plane and takes a surrogate pair in UTF-16;
    // shorter ones take one unit.
    case position_encoding::utf16: return bytes == 4 ? 2 : 1;
    case position_encoding::utf32: return 1;
    }
    return 1;
}

// The offset of the `character`th code unit of the line from `offset` to
// `end`; a position inside a character stands before it.
std::size_t in_line(std::string_view text, std::size_t offset, std::size_t end, int character,
                    position_encoding encoding)
{
    // Steps over whole characters only. In UTF-16, with a four-byte character after "a", character
    // 2 would fall inside the pair: 1 + 2 exceeds 2, so the result is offset 1. A count past the
    // line stops at `end`, and a negative one stays at the start.
    int counted = 0;
    while (offset < end && counted < character) {
        // A sequence cut off by the end of the line must not carry the offset beyond it.
        std::size_t bytes = std::min(sequence_length(static_cast<unsigned char>(text[offset])),
                                     end - offset);
        int n = units(bytes, encoding);
        if (counted + n > character)
            break;
        counted += n;
        offset += bytes;
    }
    return offset;
}

} // namespace

std::size_t line_of(const std::vector<std::size_t>& lines, std::size_t offset)
{
    auto after = std::upper_bound(lines.begin(), lines.end(), offset);
    return static_cast<std::size_t>(after - lines.begin()) - 1;
}

// There is always at least one line, and a final newline opens an empty last one: "a\nb\n" gives
// 0, 2 and 4.
std::vector<std::size_t> line_starts(std::string_view text)
{
    std::vector<std::size_t> lines{0};
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        lines.push_back(i + 1);
    return lines;
}

std::size_t line_end(std::string_view text, const std::vector<std::size_t>& lines,
                     std::size_t offset)
{
    std::size_t line = line_of(lines, std::min(offset, text.size()));
    std::size_t end = line + 1 < lines.size() ? lines[line + 1] - 1 : text.size();
    // A carriage return is left out only where a newline follows; on the last line it counts as
    // text. For "ab\r\ncd" the first line ends at 2.
    if (end > lines[line] && line + 1 < lines.size() && text[end - 1] == '\r')
        --end;
    return end;
}

// Lines out of range are clamped to the start or the end of the text, and characters to the end of
// their line.
std::size_t offset_of(std::string_view text, const std::vector<std::size_t>& lines, lsp_position p,
                      position_encoding encoding)
{
    if (p.line < 0)
        return 0;
    if (static_cast<std::size_t>(p.line) >= lines.size())
        return text.size();
    std::size_t offset = lines[static_cast<std::size_t>(p.line)];
    return in_line(text, offset, line_end(text, lines, offset), p.character, encoding);
}

// Gives the same answer as offset_of without a table of line starts, by searching the newlines
// from the beginning; its cost grows with the line number.
std::size_t offset_in_text(std::string_view text, lsp_position p, position_encoding encoding)
{
    if (p.line < 0)
        return 0;
    std::size_t start = 0;
    for (int line = 0; line < p.line; ++line) {
        std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos)
            return text.size();
        start = newline + 1;
    }
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
        end = text.size();
    else if (end > start && text[end - 1] == '\r')
        --end;
    return in_line(text, start, end, p.character, encoding);
}

// The reverse of in_line: it counts the units that a piece of text takes up.
int code_units(std::string_view piece, position_encoding encoding)
{
    std::size_t p = 0;
    int counted = 0;
    while (p < piece.size()) {
        std::size_t bytes = std::min(sequence_length(static_cast<unsigned char>(piece[p])), piece.size() - p);
        counted += units(bytes, encoding);
        p += bytes;
    }
    return counted;
}

lsp_position position_at(std::string_view text, const std::vector<std::size_t>& lines,
                         std::size_t offset, position_encoding encoding)
{
    offset = std::min(offset, text.size());
    std::size_t line = line_of(lines, offset);
    return {static_cast<int>(line), code_units(text.substr(lines[line], offset - lines[line]), encoding)};
}

// Places count lines and columns from 1, unlike the positions of the protocol, and a column is a
// number of bytes.
std::size_t offset_of_place(std::string_view text, const std::vector<std::size_t>& lines,
                            source_position at)
{
    if (at.line <= 0)
        return 0;
    if (static_cast<std::size_t>(at.line) > lines.size())
        return text.size();
    std::size_t start = lines[static_cast<std::size_t>(at.line) - 1];
    // Columns of the first line are counted from after the byte order mark, so its three bytes are
    // added.
    if (at.line == 1 && text.substr(0, 3) == "\xEF\xBB\xBF")
        start += 3;
    // Column 0 means the start of the line, the same as column 1; the outline relies on this for
    // places after a '#' line.
    std::size_t column = at.column > 0 ? static_cast<std::size_t>(at.column) - 1 : 0;
    return std::min(start + column, text.size());
}
