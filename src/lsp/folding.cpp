// Folding ranges of blocks, loops, comments and long statements.
#include "lsp/folding.h"

#include <string>
#include <vector>

#include "lsp/checked_tokens.h"
#include "lsp/query_text.h"
#include "symbols/name_letters.h"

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
        // A block ends with 'end;'; Sigma_e with its ';'.
        checked_token last;
        bool block = token_beginning(a, offset_of(a, s.end), last) && last.kind == TOKEN_BLOCK_END;
        add_range(ranges, s.at.line - 1, s.end.line - (block ? 2 : 1), nullptr);
    }
    // Loops up to the line before their 'endo', and comments: one over
    // several lines, or line comments on lines one after another.
    auto line_at = [&](std::size_t offset) { return static_cast<int>(line_of(a.lines, offset)); };
    std::vector<int> loops;
    int comment_first = -1;
    int comment_last = -1;
    std::size_t code_end = 0; // of the last token that is no comment
    for (std::size_t i = 0; i < token_count(a); ++i) {
        checked_token t = token_of(a, i);
        if (t.kind == TOKEN_COMMENT) {
            int first = line_at(t.from);
            if (comment_first >= 0 && first == comment_last + 1) {
                comment_last = line_at(t.to);
            } else {
                add_range(ranges, comment_first, comment_last, "comment");
                // A comment after a token on its line begins no range.
                bool after_code = code_end > 0 && line_at(code_end) == first;
                comment_first = after_code ? -1 : first;
                comment_last = after_code ? -1 : line_at(t.to);
            }
            continue;
        }
        add_range(ranges, comment_first, comment_last, "comment");
        comment_first = comment_last = -1;
        code_end = t.to;
        if (t.kind != TOKEN_WORD || t.to - t.from > 4)
            continue;
        std::string word = name_folded(token_text(a, t));
        if (word == "do") {
            loops.push_back(line_at(t.from));
        } else if (word == "endo" && !loops.empty()) {
            add_range(ranges, loops.back(), line_at(t.from) - 1, nullptr);
            loops.pop_back();
        }
    }
    add_range(ranges, comment_first, comment_last, "comment");
    return ranges;
}
