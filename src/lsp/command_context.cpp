// Where a place of a text stands: its word, statement, command and block.
#include "lsp/command_context.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "lsp/checked_tokens.h"
#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/model_check.h"
#include "symbols/name_letters.h"

namespace {

bool has_options(const std::string& command)
{
    return std::any_of(std::begin(options_of_commands), std::end(options_of_commands),
                       [&](const command_options& c) { return command == c.command; });
}

// A token of the statement before a place: of the records, or of what was
// typed since the check (a word, or one character).
struct piece {
    bool keyword;
    std::string_view text;
};

bool is_boundary(const checked_token& t, std::string_view written)
{
    return t.kind == TOKEN_BLOCK_END || t.kind == TOKEN_COPIED || written == ";";
}

} // namespace

command_place command_place_at(const analysis& a, std::string_view text, std::size_t offset)
{
    command_place p;
    offset = std::min(offset, text.size());
    p.word_start = offset;
    while (p.word_start > 0 && is_name_char(text[p.word_start - 1]))
        --p.word_start;
    p.prefix = name_folded(text.substr(p.word_start, offset - p.word_start));
    // The records hold as far as the two texts agree: the statement's
    // tokens there, read back to its keyword or the end of the one before.
    std::size_t common = std::min(p.word_start, a.text.size());
    std::size_t agree = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(common), a.text.begin()).first -
        text.begin());
    std::vector<piece> pieces;
    std::size_t read_to = 0;
    for (std::size_t i = first_token_after(a, agree); i > 0;) {
        checked_token t = token_of(a, --i);
        if (t.to > agree)
            continue;
        read_to = std::max(read_to, t.to);
        std::string_view written = token_text(a, t);
        if (t.kind == TOKEN_COMMENT)
            continue;
        if (is_boundary(t, written))
            break;
        pieces.push_back({t.kind == TOKEN_KEYWORD, written});
        if (t.kind == TOKEN_KEYWORD)
            break;
    }
    std::reverse(pieces.begin(), pieces.end());
    // What was typed after that: its words and its other characters.
    std::string_view typed = text.substr(read_to, p.word_start - std::min(read_to, p.word_start));
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i;
        while (end < typed.size() && is_name_char(typed[end]))
            ++end;
        if (end == i && typed[i] != ' ' && typed[i] != '\t' && typed[i] != '\r' && typed[i] != '\n')
            ++end;
        if (end > i) {
            std::string_view word = typed.substr(i, end - i);
            if (word == ";")
                pieces.clear();
            else
                pieces.push_back({pieces.empty() && check_body::is_statement_keyword(word), word});
        }
        i = std::max(end, i + 1);
    }
    p.statement_start = pieces.empty();
    // A command's option list: its keyword, '(' and no ')' yet.
    if (pieces.size() < 2 || !pieces[0].keyword || pieces[1].text != "(")
        return p;
    std::string command = name_folded(pieces[0].text);
    if (!has_options(command) ||
        std::any_of(pieces.begin() + 2, pieces.end(), [](const piece& x) { return x.text == ")"; }))
        return p;
    p.command = command;
    // The option: the first word after the last ',' or the '(', or the
    // word being written where none stands there.
    std::size_t part = pieces.size();
    while (part > 2 && pieces[part - 1].text != ",")
        --part;
    p.option = part < pieces.size() ? name_folded(pieces[part].text) : p.prefix;
    return p;
}

std::string block_at(const analysis& a, std::size_t offset)
{
    std::string block;
    for (const statement_place& s : a.names.statements) {
        std::size_t at = offset_of(a, s.at);
        if (at >= offset)
            break;
        std::string word = keyword_at(a, at);
        bool is_block = std::find(std::begin(block_keywords), std::end(block_keywords), word) !=
                        std::end(block_keywords);
        block = is_block && (s.end.line == 0 || offset_of(a, s.end) >= offset) ? word : "";
    }
    return block;
}
