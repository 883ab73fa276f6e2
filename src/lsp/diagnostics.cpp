// The diagnostics of a check's findings.
#include "lsp/diagnostics.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "lsp/messages.h"
#include "lsp/query_text.h"

namespace {

// Tries three marks in turn: the line when the column is 0, then the text between the message's
// first two single quotes if the document has it at `from`, and last the token at `from`.
text_span mark_of(const analysis& a, const finding_record& f)
{
    std::size_t from = offset_of(a, f.at);
    if (f.at.line > 0 && f.at.column == 0) {
        std::size_t end = line_end(a.text, a.lines, from);
        std::size_t first = next_token_start(a, from);
        // On a line where no token starts, the next token lies further down, so the mark begins at
        // `from` and cannot start behind its own end.
        return {first < end ? first : from, end};
    }
    std::size_t quote = f.text.find('\'');
    if (quote != std::string::npos) {
        std::size_t close = f.text.find('\'', quote + 1);
        if (close != std::string::npos && close > quote + 1) {
            // In "name 'abc' is unknown" the quotes stand at 5 and 9, so the 3 characters from 6
            // on are compared; with `from` at 40 the mark is 40 to 43.
            std::string_view quoted = std::string_view(f.text).substr(quote + 1, close - quote - 1);
            if (a.text.compare(from, quoted.size(), quoted.data(), quoted.size()) == 0)
                return {from, from + quoted.size()};
        }
    }
    return {from, token_end(a, from)};
}

} // namespace

// Keeps `marks` parallel to `findings`, a span at the same index for each, which append_finding
// relies on when it reads `marks[i]`.
void mark_findings(analysis& a)
{
    a.marks.clear();
    a.marks.reserve(a.findings.size());
    for (const finding_record& f : a.findings)
        a.marks.push_back(mark_of(a, f));
}

namespace {

// `s` as json_text writes it: a text of printable ASCII without quotes or
// backslashes, as most messages are, as it stands.
void append_string(std::string& out, const std::string& s)
{
    // Bytes of UTF-8 beyond ASCII fail this test whether char is signed or not (0xC3 is -61 or
    // 195), so such a message goes through json_text.
    bool plain = std::all_of(s.begin(), s.end(),
                             [](char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; });
    if (!plain) {
        out += json_text(s);
        return;
    }
    out += '"';
    out += s;
    out += '"';
}

void append_position(std::string& out, const analysis& a, std::size_t offset, position_encoding encoding)
{
    lsp_position p = position_at(a.text, a.lines, offset, encoding);
    out += "{\"character\":";
    out += std::to_string(p.character);
    out += ",\"line\":";
    out += std::to_string(p.line);
    out += '}';
}

// A Diagnostic, its keys in the order json_text writes them.
void append_diagnostic(std::string& out, const analysis& a, text_span range, int severity,
                       const std::string& message, position_encoding encoding)
{
    out += "{\"message\":";
    append_string(out, message);
    out += ",\"range\":{\"end\":";
    append_position(out, a, range.to, encoding);
    out += ",\"start\":";
    append_position(out, a, range.from, encoding);
    out += "},\"severity\":";
    out += std::to_string(severity);
    out += ",\"source\":\"korvel\"}";
}

void append_finding(std::string& out, const analysis& a, std::size_t i, position_encoding encoding)
{
    const finding_record& f = a.findings[i];
    // In the protocol's severities 1 is an error and 2 a warning.
    append_diagnostic(out, a, a.marks[i], f.error ? 1 : 2, f.text, encoding);
}

} // namespace

// Parses the very text that diagnostics_text writes for this finding, so with the same encoding
// the two cannot differ.
json diagnostic_of(const analysis& a, std::size_t i, position_encoding encoding)
{
    std::string text;
    append_finding(text, a, i, encoding);
    return json::parse(text);
}

std::string diagnostics_text(const analysis& a, position_encoding encoding)
{
    std::string list = "[";
    // Without a completed check there is one error over the first line, and the findings are not
    // read.
    if (!a.checked) {
        append_diagnostic(list, a, {0, line_end(a.text, a.lines, 0)}, 1,
                          "korvel could not check this text: " + a.failure, encoding);
        return list + "]";
    }
    std::size_t shown = std::min(a.findings.size(), diagnostics_limit);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0)
            list += ',';
        append_finding(list, a, i, encoding);
    }
    // With 5003 findings, 5000 are written and this entry, on top of them, reports 3 more:
    // severity 3 (information), with an empty range at the first one left out.
    if (a.findings.size() > shown) {
        std::size_t at = offset_of(a, a.findings[shown].at);
        list += ',';
        append_diagnostic(list, a, {at, at}, 3,
                          std::to_string(a.findings.size() - shown) +
                              " more findings from here on are not shown; korvel_plain --check lists them all",
                          encoding);
    }
    return list + "]";
}
