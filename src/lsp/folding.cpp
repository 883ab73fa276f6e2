// Folding ranges of blocks and long statements.
#include "lsp/folding.h"

#include "lsp/query_text.h"

namespace {

void add_range(json& ranges, int first, int last, const char* kind)
{
    if (last <= first)
        return;
    json range = json::object();
    range["startLine"] = first;
    range["endLine"] = last;
    if (kind != nullptr)
        range["kind"] = kind;
    ranges.push_back(std::move(range));
}

} // namespace

json folding_ranges(const analysis& a)
{
    json ranges = json::array();
    for (const statement_place& s : a.names.statements) {
        if (s.end.line == 0)
            continue;
        // A block ends with the word 'end'; Sigma_e with its ';'.
        bool block = keyword_at(a, offset_of(a, s.end)) == "end";
        add_range(ranges, s.at.line - 1, s.end.line - (block ? 2 : 1), nullptr);
    }
    return ranges;
}
