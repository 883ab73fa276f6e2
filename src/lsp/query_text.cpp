// The checked text as the queries read it.
#include "lsp/query_text.h"

#include <algorithm>

#include "lsp/checked_tokens.h"
#include "symbols/name_letters.h"

// Turns byte offsets in the checked text into what the queries answer with: the index's names in
// text order, pieces of lines, token bounds and the protocol's JSON. The analysis is only read;
// the one running state is the caller's position_walk, which walk_to moves on. Offsets count bytes
// from 0 and protocol lines count from 0, while source places and line_number count lines from 1.
// The names placed_names returns point into the analysis, so they must not outlive it.
std::size_t offset_of(const analysis& a, source_position at)
{
    return offset_of_place(a.text, a.lines, at);
}

std::vector<placed_name> placed_names(const analysis& a)
{
    std::vector<placed_name> placed;
    placed.reserve(a.names.names.size());
    for (const name_place& p : a.names.names)
        if (p.at.line > 0 && p.at.column > 0)
            placed.push_back({&p, offset_of(a, p.at)});
    // Stable, so names at the same offset keep the order the index has them in.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const placed_name& x, const placed_name& y) { return x.offset < y.offset; });
    return placed;
}

// A view into the analysis's text: a length past the end is cut, but an offset past it throws
// std::out_of_range.
std::string_view text_of(const analysis& a, std::size_t offset, std::size_t length)
{
    return std::string_view(a.text).substr(offset, length);
}

// Objects are filled key by key: a list of initializers is copied whole,
// which thousands of diagnostics feel.
json position_json(const analysis& a, std::size_t offset, position_encoding encoding)
{
    lsp_position p = position_at(a.text, a.lines, offset, encoding);
    json position = json::object();
    position["line"] = p.line;
    position["character"] = p.character;
    return position;
}

lsp_position walk_to(position_walk& w, std::size_t offset)
{
    const analysis& a = w.a;
    offset = std::min(offset, a.text.size());
    // An offset behind the walk is looked up afresh, and the walk goes on from there.
    if (offset < w.offset) {
        lsp_position p = position_at(a.text, a.lines, offset, w.encoding);
        w.line = static_cast<std::size_t>(p.line);
        w.offset = offset;
        w.character = p.character;
        return p;
    }
    while (w.line + 1 < a.lines.size() && a.lines[w.line + 1] <= offset) {
        ++w.line;
        w.offset = a.lines[w.line];
        w.character = 0;
    }
    // Only the bytes since the last stop are counted, which keeps a whole walk linear.
    w.character += code_units(std::string_view(a.text).substr(w.offset, offset - w.offset), w.encoding);
    w.offset = offset;
    return {static_cast<int>(w.line), w.character};
}

json range_json(const analysis& a, std::size_t from, std::size_t to, position_encoding encoding)
{
    json range = json::object();
    range["start"] = position_json(a, from, encoding);
    range["end"] = position_json(a, to, encoding);
    return range;
}

json location_json(const analysis& a, const std::string& uri, std::size_t from, std::size_t to,
                   position_encoding encoding)
{
    return {{"uri", uri}, {"range", range_json(a, from, to, encoding)}};
}

int line_number(const analysis& a, std::size_t offset)
{
    return static_cast<int>(line_of(a.lines, offset)) + 1;
}

std::string line_text(const analysis& a, std::size_t offset, std::size_t limit)
{
    std::size_t line = a.lines[static_cast<std::size_t>(line_number(a, offset) - 1)];
    std::string_view s = std::string_view(a.text).substr(line, line_end(a.text, a.lines, offset) - line);
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For "  x = 1;\r" first is 2 and the last kept byte is 7, so 6 bytes remain: "x = 1;".
    s = s.substr(first, s.find_last_not_of(" \t\r") + 1 - first);
    std::string t(s.substr(0, limit));
    // The dots come on top of `limit`, so the result may be three bytes longer.
    if (s.size() > limit)
        t += "...";
    return t;
}

std::size_t next_token_start(const analysis& a, std::size_t offset)
{
    for (std::size_t i = first_token_after(a, offset); i < token_count(a); ++i) {
        checked_token t = token_of(a, i);
        // A token beginning exactly at `offset` counts; one begun before it does not.
        if (t.kind != TOKEN_COMMENT && t.from >= offset)
            return t.from;
    }
    return a.text.size();
}

std::size_t token_end(const analysis& a, std::size_t offset)
{
    checked_token t;
    return token_holding(a, offset, false, t) ? t.to : offset;
}

std::string keyword_at(const analysis& a, std::size_t offset)
{
    checked_token t;
    if (!token_beginning(a, offset, t) || t.kind != TOKEN_KEYWORD)
        return {};
    return name_folded(token_text(a, t));
}

bool declares_names(const std::string& word)
{
    return word == "var" || word == "varexo" || word == "varrecur" || word == "parameters";
}

// A backtick inside would close a single-backtick span, so a`b is fenced by two; the inner spaces
// keep a backtick at either edge apart from the fence.
std::string markdown_code(std::string_view s)
{
    return s.find('`') == std::string_view::npos ? "`" + std::string(s) + "`"
                                                 : "`` " + std::string(s) + " ``";
}

json markup(const std::string& text)
{
    return {{"kind", "markdown"}, {"value", text}};
}
