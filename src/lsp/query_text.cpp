// The checked text as the queries read it.
#include "lsp/query_text.h"

#include <algorithm>

#include "symbols/name_letters.h"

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
    std::stable_sort(placed.begin(), placed.end(),
                     [](const placed_name& x, const placed_name& y) { return x.offset < y.offset; });
    return placed;
}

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
    return position_at(a.text, a.lines, offset, position_encoding::utf8).line + 1;
}

std::string line_text(const analysis& a, std::size_t offset, std::size_t limit)
{
    std::size_t line = a.lines[static_cast<std::size_t>(line_number(a, offset) - 1)];
    std::string_view s = std::string_view(a.text).substr(line, line_end(a.text, a.lines, offset) - line);
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    s = s.substr(first, s.find_last_not_of(" \t\r") + 1 - first);
    std::string t(s.substr(0, limit));
    if (s.size() > limit)
        t += "...";
    return t;
}

std::size_t skip_space(std::string_view text, std::size_t offset)
{
    while (offset < text.size()) {
        char c = text[offset];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++offset;
        } else if (text.compare(offset, 2, "//") == 0) {
            std::size_t end = text.find('\n', offset);
            offset = end == std::string::npos ? text.size() : end;
        } else if (text.compare(offset, 2, "/*") == 0) {
            std::size_t end = text.find("*/", offset + 2);
            offset = end == std::string::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return offset;
}

std::size_t token_length(std::string_view text, std::size_t offset)
{
    if (offset >= text.size() || text[offset] == '\n' || text[offset] == '\r')
        return 0;
    std::size_t end = offset;
    char c = text[offset];
    if (is_digit(c) || ((c == '.' || c == '-') && offset + 1 < text.size() &&
                        (is_digit(text[offset + 1]) || text[offset + 1] == '.'))) {
        ++end;
        while (end < text.size()) {
            char d = name_lower(text[end]);
            bool sign = (d == '+' || d == '-') && (name_lower(text[end - 1]) == 'e' || name_lower(text[end - 1]) == 'd');
            if (!is_digit(d) && d != '.' && d != 'e' && d != 'd' && !sign)
                break;
            ++end;
        }
        return end - offset;
    }
    if (is_name_char(c)) {
        while (end < text.size() && is_name_char(text[end]))
            ++end;
        if (end - offset == 3 && name_folded(text.substr(offset, 3)) == "end") {
            std::size_t semi = end;
            while (semi < text.size() && (text[semi] == ' ' || text[semi] == '\t' ||
                                          text[semi] == '\n' || text[semi] == '\r'))
                ++semi;
            if (semi < text.size() && text[semi] == ';')
                return semi + 1 - offset;
        }
        return end - offset;
    }
    return 1;
}

std::string keyword_at(const analysis& a, std::size_t offset)
{
    std::size_t end = offset;
    while (end < a.text.size() && is_name_char(a.text[end]))
        ++end;
    return name_folded(text_of(a, offset, end - offset));
}

std::pair<std::size_t, std::size_t> word_around(const analysis& a, std::size_t offset)
{
    offset = std::min(offset, a.text.size());
    std::size_t from = offset;
    while (from > 0 && is_name_char(a.text[from - 1]))
        --from;
    std::size_t to = offset;
    while (to < a.text.size() && is_name_char(a.text[to]))
        ++to;
    return {from, to};
}

std::string markdown_code(std::string_view s)
{
    return s.find('`') == std::string_view::npos ? "`" + std::string(s) + "`"
                                                 : "`` " + std::string(s) + " ``";
}

json markup(const std::string& text)
{
    return {{"kind", "markdown"}, {"value", text}};
}
