// Fixes of findings as code actions.
#include "lsp/code_actions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "lsp/checked_tokens.h"
#include "lsp/diagnostics.h"
#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/model_check.h"

namespace {

// The name or word a finding's message begins with, quoted; empty when it
// begins otherwise.
std::string_view first_quoted(std::string_view message)
{
    if (message.empty() || message[0] != '\'')
        return {};
    std::size_t close = message.find('\'', 1);
    return close == std::string_view::npos ? std::string_view() : message.substr(1, close - 1);
}

// Whether the message goes on with `piece` right after its first quoted
// word.
bool goes_on_with(std::string_view message, std::string_view piece)
{
    std::string_view word = first_quoted(message);
    return !word.empty() && message.substr(word.size() + 2).substr(0, piece.size()) == piece;
}

std::string_view last_quoted(std::string_view message)
{
    std::size_t close = message.rfind('\'');
    std::size_t open = close == 0 || close == std::string_view::npos ? std::string_view::npos
                                                                      : message.rfind('\'', close - 1);
    return open == std::string_view::npos ? std::string_view() : message.substr(open + 1, close - open - 1);
}

// A statement with its offsets and word.
struct statement {
    std::size_t from;
    std::size_t end;  // of its last token, or npos while it is unfinished
    std::string word;
};

std::vector<statement> statements_of(const analysis& a)
{
    std::vector<statement> found;
    for (const statement_place& s : a.names.statements) {
        std::size_t from = offset_of(a, s.at);
        found.push_back({from, s.end.line > 0 ? offset_of(a, s.end) : std::string::npos, keyword_at(a, from)});
    }
    return found;
}

// Where a line of its own goes before the statement `s`: the start of its
// line when no token stands before it there, else the statement itself
// (the line then breaks after the insertion).
std::size_t line_before(const analysis& a, const statement& s, bool& own_line)
{
    std::size_t line = a.lines[static_cast<std::size_t>(line_number(a, s.from) - 1)];
    checked_token before;
    own_line = !token_before(a, s.from, false, before) || before.to <= line;
    return own_line ? line : s.from;
}

struct text_edit {
    std::size_t from;
    std::size_t to;
    std::string text;
};

json action(const analysis& a, std::size_t finding, const std::string& title,
            const text_edit& e, bool preferred, const std::string& uri, position_encoding encoding)
{
    json edit = json::object();
    edit["range"] = range_json(a, e.from, e.to, encoding);
    edit["newText"] = e.text;
    json result = {{"title", title},
                   {"kind", "quickfix"},
                   {"diagnostics", json::array({diagnostic_of(a, finding, encoding)})},
                   {"edit", {{"changes", {{uri, json::array({edit})}}}}}};
    if (preferred)
        result["isPreferred"] = true;
    return result;
}

// The edit that declares `name` by the statement `word`: in the last such
// statement before the model block, else in a statement of its own after
// the last declaration there, else before the first statement.
text_edit declaring(const analysis& a, const std::vector<statement>& statements,
                    const std::string& word, std::string_view name)
{
    const statement* same = nullptr;
    const statement* last_declaration = nullptr;
    for (const statement& s : statements) {
        if (s.word == "model")
            break;
        if (s.word == word && s.end != std::string::npos)
            same = &s;
        if (declares_names(s.word) && s.end != std::string::npos)
            last_declaration = &s;
    }
    if (same != nullptr)
        return {same->end, same->end, " " + std::string(name)};
    std::string line = word + " " + std::string(name) + ";\n";
    if (last_declaration != nullptr) {
        std::size_t next = static_cast<std::size_t>(line_number(a, last_declaration->end));
        std::size_t at = next < a.lines.size() ? a.lines[next] : a.text.size();
        return {at, at, at == a.text.size() && !a.text.empty() && a.text.back() != '\n' ? "\n" + line : line};
    }
    if (statements.empty())
        return {0, 0, line};
    bool own_line = false;
    std::size_t at = line_before(a, statements.front(), own_line);
    return {at, at, own_line ? line : line + "\n"};
}

// Where the ';' goes before the keyword at `at`: right after the token
// the check read before it, comments passed over.
std::size_t semicolon_place(const analysis& a, std::size_t at)
{
    checked_token before;
    return token_before(a, at, true, before) ? before.to : at;
}

constexpr const char* declaring_words[][2] = {
    {"var", "an endogenous variable"},
    {"varexo", "an exogenous variable"},
    {"parameters", "a parameter"},
};

// The number of periods a periods statement that is added sets.
constexpr const char* added_periods = "periods 100;";

void fixes_of(const analysis& a, std::size_t finding, const std::vector<statement>& statements,
              const std::string& uri, position_encoding encoding, json& actions)
{
    const finding_record& f = a.findings[finding];
    std::string_view message = f.text;
    std::size_t at = offset_of(a, f.at);
    std::string_view word = first_quoted(message);
    bool at_word = !word.empty() && f.at.column > 0 && text_of(a, at, word.size()) == word;
    if (at_word && goes_on_with(message, finding_not_a_statement)) {
        std::string keyword(last_quoted(message));
        actions.push_back(action(a, finding, "Write '" + keyword + "'", {at, at + word.size(), keyword},
                                 true, uri, encoding));
    } else if (at_word && goes_on_with(message, finding_not_declared)) {
        for (const auto& [statement_word, what] : declaring_words)
            actions.push_back(action(a, finding,
                                     "Declare '" + std::string(word) + "' as " + what + " (" +
                                         statement_word + ")",
                                     declaring(a, statements, statement_word, word), false, uri, encoding));
    } else if (at_word && message.find(finding_semicolon_missing) != std::string_view::npos) {
        std::size_t place = semicolon_place(a, at);
        actions.push_back(action(a, finding, "Add the ';' before '" + std::string(word) + "'", {place, place, ";"},
                                 true, uri, encoding));
    } else if (message.find(finding_before_periods) != std::string_view::npos) {
        // Before the first value block, which the program writes for the
        // periods set before it, or else before the command.
        auto command = std::find_if(statements.begin(), statements.end(),
                                    [&](const statement& s) { return s.from == at; });
        if (command == statements.end())
            return;
        auto first = std::find_if(statements.begin(), command, [](const statement& s) {
            return s.word == "initval" || s.word == "endval" || s.word == "shocks" || s.word == "mshocks";
        });
        bool own_line = false;
        std::size_t place = line_before(a, *first, own_line);
        std::string text = std::string(added_periods) + (own_line ? "\n" : " ");
        actions.push_back(action(a, finding, "Add '" + std::string(added_periods) + "' before " + first->word,
                                 {place, place, text}, true, uri, encoding));
    }
}

} // namespace

json code_actions_in(const analysis& a, std::size_t from, std::size_t to, const std::string& uri,
                     position_encoding encoding)
{
    json actions = json::array();
    if (!a.checked)
        return actions;
    std::vector<statement> statements = statements_of(a);
    for (std::size_t i = 0; i < a.findings.size(); ++i)
        if (a.marks[i].to >= from && a.marks[i].from <= to)
            fixes_of(a, i, statements, uri, encoding, actions);
    return actions;
}
