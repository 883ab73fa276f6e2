// Completion of keywords, block words, options and declared names.
#include "lsp/completion.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "lsp/command_context.h"
#include "lsp/name_meaning.h"
#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// The completion items of `words` that begin with `prefix` (folded).
void add_words(json& items, const std::string& prefix, const char* const* words, std::size_t count,
               int kind, const char* detail)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (words[i] == nullptr)
            break;
        std::string word = words[i];
        if (word.compare(0, prefix.size(), prefix) == 0)
            items.push_back({{"label", word}, {"kind", kind}, {"detail", detail}});
    }
}

// Completions of declared names: at most this many.
constexpr std::size_t completion_limit = 500;

} // namespace

json completion_at(const std::string& text, std::size_t offset, const analysis& a)
{
    command_place place = command_place_at(a, text, offset);
    const std::string& prefix = place.prefix;
    json items = json::array();
    // In the parentheses of a command: its options.
    for (const command_options& c : options_of_commands)
        if (place.command == c.command) {
            add_words(items, prefix, c.options, std::size(c.options), 10, "option");
            return {{"isIncomplete", false}, {"items", items}};
        }
    // Inside a block, by the last check's statements.
    if (!block_at(a, place.word_start).empty())
        add_words(items, prefix, block_words, std::size(block_words), 14, "word of a block");
    else if (place.statement_start)
        add_words(items, prefix, statement_keywords, std::size(statement_keywords), 14, "statement");
    // The declared names, each once.
    std::vector<placed_name> names = placed_names(a);
    std::unordered_set<std::string> seen;
    bool incomplete = false;
    auto add_name = [&](std::string_view written, int kind) {
        std::string key = name_folded(written);
        if (key.compare(0, prefix.size(), prefix) != 0 || seen.count(key) > 0)
            return;
        if (seen.size() >= completion_limit) {
            incomplete = true;
            return;
        }
        seen.insert(key);
        items.push_back({{"label", std::string(written)},
                         {"kind", kind == KIND_PARAM ? 21 : 6},
                         {"detail", kind_words(kind)}});
    };
    for (const placed_name& n : names)
        if (n.place->role == NAME_DECLARED)
            add_name(text_of(a, n.offset, static_cast<std::size_t>(n.place->length)), n.place->kind);
    for (const range_place& r : a.names.ranges) {
        if (r.first_at.line == 0)
            continue;
        std::string stem(text_of(a, offset_of(a, r.first_at), static_cast<std::size_t>(r.stem_length)));
        // A range none of whose names can begin with the prefix is passed.
        std::string folded = name_folded(stem);
        std::size_t common = std::min(folded.size(), prefix.size());
        if (folded.compare(0, common, prefix, 0, common) != 0)
            continue;
        for (long long n = r.first; n <= r.last && !incomplete; ++n)
            add_name(stem + std::to_string(n), r.kind);
    }
    return {{"isIncomplete", incomplete}, {"items", items}};
}
