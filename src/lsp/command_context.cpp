// Where a place of a text stands: its word, statement, command and block.
#include "lsp/command_context.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/name_letters.h"

command_place command_place_at(std::string_view text, std::size_t offset)
{
    command_place p;
    offset = std::min(offset, text.size());
    p.word_start = offset;
    while (p.word_start > 0 && is_name_char(text[p.word_start - 1]))
        --p.word_start;
    p.prefix = name_folded(std::string_view(text).substr(p.word_start, offset - p.word_start));
    // What stands before the word in its statement, from the last ';' on.
    std::size_t start = p.word_start == 0 ? std::string::npos : text.rfind(';', p.word_start - 1);
    start = start == std::string::npos ? 0 : start + 1;
    std::string_view before = std::string_view(text).substr(start, p.word_start - start);
    std::size_t lead = before.find_first_not_of(" \t\r\n");
    before = lead == std::string_view::npos ? std::string_view() : before.substr(lead);
    p.before = std::string(before);
    // In the parentheses of a command: the word before them, and the
    // option after the last '(' or ','.
    std::size_t open = before.find('(');
    if (open == std::string_view::npos || before.find(')') != std::string_view::npos)
        return p;
    std::size_t word_end = 0;
    while (word_end < open && is_name_char(before[word_end]))
        ++word_end;
    if (before.find_first_not_of(" \t", word_end) != open)
        return p;
    std::string command = name_folded(before.substr(0, word_end));
    if (std::none_of(std::begin(options_of_commands), std::end(options_of_commands),
                     [&](const command_options& c) { return command == c.command; }))
        return p;
    p.command = command;
    std::string_view part = std::string_view(text).substr(start, offset - start);
    part = part.substr(part.find_last_of("(,") + 1);
    std::size_t first = part.find_first_not_of(" \t\r\n");
    std::size_t last = first;
    while (last < part.size() && is_name_char(part[last]))
        ++last;
    p.option = first == std::string_view::npos ? "" : name_folded(part.substr(first, last - first));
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
