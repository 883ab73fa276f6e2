// The outline of a checked document.
#include "lsp/outline.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lsp/name_meaning.h"
#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/var_table.h"

// Makes one symbol for each statement, in the order of the statements, and gives children to
// declarations and model blocks. Both answer forms are built from the same symbols: the tree nests
// the children, the flat list puts them after their parent with the parent's keyword as container.
json document_symbols(const analysis& a, bool hierarchical, const std::string& uri,
                      position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    // The name ranges by the offset of their first name, as the names: a
    // declaration's own are found by a search, not a walk over them all.
    struct placed_range {
        // Points into a.names.ranges, which the const analysis keeps unchanged during the call.
        const range_place* place;
        std::size_t offset;
    };
    std::vector<placed_range> ranges;
    // A range without a first place, its line being 0, cannot be located in the text and is left
    // out.
    for (const range_place& r : a.names.ranges)
        if (r.first_at.line > 0)
            ranges.push_back({&r, offset_of(a, r.first_at)});
    // Generic, so that the one comparison serves lower_bound over both the names and the ranges;
    // each of the two must be sorted by offset.
    auto by_offset = [](const auto& x, std::size_t offset) { return x.offset < offset; };
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const placed_range& x, const placed_range& y) { return x.offset < y.offset; });
    const auto& statements = a.names.statements;
    json symbols = json::array();
    json flat = json::array();
    // The protocol wants a name that is not empty and a selection inside the range; the "?" and
    // the std::min see to these.
    auto symbol = [&](const std::string& name, const std::string& detail, int kind, std::size_t from,
                      std::size_t to, std::size_t select_to) {
        return json{{"name", name.empty() ? std::string("?") : name},
                    {"detail", detail},
                    {"kind", kind},
                    {"range", range_json(a, from, to, encoding)},
                    {"selectionRange", range_json(a, from, std::min(select_to, to), encoding)}};
    };
    auto flat_symbol = [&](const json& s, const std::string& container) {
        json info = {{"name", s["name"]}, {"kind", s["kind"]},
                     {"location", {{"uri", uri}, {"range", s["range"]}}}};
        if (!container.empty())
            info["containerName"] = container;
        flat.push_back(std::move(info));
    };
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const statement_place& s = statements[i];
        std::size_t from = offset_of(a, s.at);
        std::string word = keyword_at(a, from);
        std::size_t to;
        // A statement without a recorded end reaches to the start of the next statement, or to the
        // end of the text if it is the last.
        if (s.end.line > 0) {
            std::size_t last = offset_of(a, s.end);
            to = token_end(a, last);
        } else {
            to = i + 1 < statements.size() ? offset_of(a, statements[i + 1].at) : a.text.size();
        }
        // Keeps the range at least as long as the keyword, which is what the parent's symbol
        // selects.
        to = std::max(to, from + word.size());
        json children = json::array();
        int kind = 24; // Event: a command
        if (declares_names(word)) {
            kind = 3; // Namespace
            // Jumps to the first name at or after the statement's start and stops at its end, so
            // the cost follows the names of this statement.
            for (auto n = std::lower_bound(names.begin(), names.end(), from, by_offset);
                 n != names.end() && n->offset < to; ++n)
                if (n->place->role == NAME_DECLARED) {
                    std::size_t end = n->offset + static_cast<std::size_t>(n->place->length);
                    children.push_back(symbol(std::string(text_of(a, n->offset, end - n->offset)),
                                              kind_words(n->place->kind),
                                              n->place->kind == KIND_PARAM ? 14 : 13, n->offset, end, end));
                }
            for (auto r = std::lower_bound(ranges.begin(), ranges.end(), from, by_offset);
                 r != ranges.end() && r->offset < to; ++r) {
                std::size_t end = offset_of(a, r->place->last_at) + static_cast<std::size_t>(r->place->last_length);
                // The count includes both ends: a range from 1 to 12 gives 12 - 1 + 1 = 12 names.
                // The cast makes the subtraction run in long long.
                children.push_back(symbol(std::string(text_of(a, r->offset, end - r->offset)),
                                          std::to_string(static_cast<long long>(r->place->last) - r->place->first + 1) +
                                              " " + kind_words(r->place->kind) + " names",
                                          r->place->kind == KIND_PARAM ? 14 : 13, r->offset, end, end));
            }
            // Names and ranges were added in two passes, so the children must be put back into the
            // order of the text: by line, then by character within a line.
            std::sort(children.begin(), children.end(), [](const json& x, const json& y) {
                const json& p = x["range"]["start"];
                const json& q = y["range"]["start"];
                return p["line"] != q["line"] ? p["line"] < q["line"] : p["character"] < q["character"];
            });
        } else if (word == "model") {
            kind = 2; // Module
            // The items of this block: its head and the items after it,
            // up to its end (a second block is read too, to report it).
            const auto& items = a.names.model_items;
            // The upper bound is inclusive, unlike the one for names, so an item placed exactly at
            // `to` still belongs to the block.
            auto in_block = [&](std::size_t k) {
                std::size_t at = offset_of(a, items[k]);
                return at >= from && at <= to;
            };
            // Passes over the items of earlier blocks. If this block has none, `head` ends at the
            // size and the loop below does not run.
            std::size_t head = 0;
            while (head < items.size() && !in_block(head))
                ++head;
            // The place stored for an item marks its end, not its start. An item therefore starts
            // at the first token after the item before it, which is why the head is needed but
            // gets no symbol.
            for (std::size_t k = head + 1; k < items.size() && in_block(k); ++k) {
                std::size_t before = offset_of(a, items[k - 1]);
                // Column 0 marks the item before as a '#' line: its place is already the start of
                // the following line, and there is no token to step over.
                before = items[k - 1].column > 0 ? token_end(a, before) : before;
                std::size_t start = next_token_start(a, before);
                std::size_t end;
                if (items[k].column > 0) {
                    std::size_t last = offset_of(a, items[k]);
                    end = token_end(a, last);
                } else {
                    // A '#' line ends with its line.
                    end = line_end(a.text, a.lines, offset_of(a, {items[k].line - 1, 1}));
                }
                // An item with no text between the two places is skipped.
                if (end <= start)
                    continue;
                std::size_t first_line_end = std::min(end, line_end(a.text, a.lines, start));
                std::string name;
                // Drops leading blanks and turns each run of spaces, tabs and carriage returns
                // into one space: "  y =\t a*x" becomes "y = a*x".
                for (char c : text_of(a, start, first_line_end - start)) {
                    bool blank = c == ' ' || c == '\t' || c == '\r';
                    if (!(blank && (name.empty() || name.back() == ' ')))
                        name += blank ? ' ' : c;
                }
                if (name.size() > 80)
                    name = name.substr(0, 80) + "...";
                children.push_back(symbol(name, "", 12, start, end, first_line_end));
            }
        } else if (std::find(std::begin(block_keywords), std::end(block_keywords), word) !=
                   std::end(block_keywords)) {
            kind = 23; // Struct
        }
        // A statement with children is described by them; only one without any carries text of its
        // own line.
        std::string detail = children.empty() ? line_text(a, from, 60) : "";
        json parent = symbol(word, detail, kind, from, to, from + word.size());
        if (!hierarchical) {
            flat_symbol(parent, "");
            for (const json& child : children)
                flat_symbol(child, word);
            continue;
        }
        if (!children.empty())
            parent["children"] = std::move(children);
        symbols.push_back(std::move(parent));
    }
    return hierarchical ? symbols : flat;
}
