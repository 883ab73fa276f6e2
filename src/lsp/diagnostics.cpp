// The diagnostics of a check's findings.
#include "lsp/diagnostics.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "lsp/query_text.h"

namespace {

text_span mark_of(const analysis& a, const finding_record& f)
{
    std::size_t from = offset_of(a, f.at);
    if (f.at.line > 0 && f.at.column == 0) {
        std::size_t end = line_end(a.text, a.lines, from);
        std::size_t first = next_token_start(a, from);
        return {first < end ? first : from, end};
    }
    std::size_t quote = f.text.find('\'');
    if (quote != std::string::npos) {
        std::size_t close = f.text.find('\'', quote + 1);
        if (close != std::string::npos && close > quote + 1) {
            std::string_view quoted = std::string_view(f.text).substr(quote + 1, close - quote - 1);
            if (a.text.compare(from, quoted.size(), quoted.data(), quoted.size()) == 0)
                return {from, from + quoted.size()};
        }
    }
    return {from, token_end(a, from)};
}

} // namespace

void mark_findings(analysis& a)
{
    a.marks.clear();
    a.marks.reserve(a.findings.size());
    for (const finding_record& f : a.findings)
        a.marks.push_back(mark_of(a, f));
}

json diagnostic_of(const analysis& a, std::size_t i, position_encoding encoding)
{
    const finding_record& f = a.findings[i];
    json d = json::object();
    d["range"] = range_json(a, a.marks[i].from, a.marks[i].to, encoding);
    d["severity"] = f.error ? 1 : 2;
    d["source"] = "korvel";
    d["message"] = f.text;
    return d;
}

json diagnostics_of(const analysis& a, position_encoding encoding)
{
    json list = json::array();
    if (!a.checked) {
        std::size_t end = line_end(a.text, a.lines, 0);
        list.push_back({{"range", range_json(a, 0, end, encoding)},
                        {"severity", 1},
                        {"source", "korvel"},
                        {"message", "korvel could not check this text: " + a.failure}});
        return list;
    }
    std::size_t shown = std::min(a.findings.size(), diagnostics_limit);
    for (std::size_t i = 0; i < shown; ++i)
        list.push_back(diagnostic_of(a, i, encoding));
    if (a.findings.size() > shown) {
        std::size_t at = offset_of(a, a.findings[shown].at);
        list.push_back({{"range", range_json(a, at, at, encoding)},
                        {"severity", 3},
                        {"source", "korvel"},
                        {"message", std::to_string(a.findings.size() - shown) +
                                        " more findings from here on are not shown; "
                                        "korvel_plain --check lists them all"}});
    }
    return list;
}
