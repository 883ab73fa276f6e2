// Statements as the scanner and the parser read them: a keyword glued to
// the name after it, a block whose 'end;' is missing (a statement keyword
// inside it, the end of the file), and the finding about the name a parse
// error stops at, which nothing copies.
#include <string>
#include <string_view>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_letters.h"

namespace {

// The statements that run up to an 'end;'.
bool is_block_keyword(std::string_view folded)
{
    for (std::string_view block :
         {"model", "initval", "endval", "shocks", "mshocks", "optim_weights", "calib_var"})
        if (folded == block)
            return true;
    return false;
}

// "the initval block of line 9"
std::string open_block()
{
    return "the " + name_folded(checked.statement.keyword) + " block of line " +
           std::to_string(statement_position().line);
}

} // namespace

void statement_begins(std::string_view keyword, long long end)
{
    statement_marks& statement = checked.statement;
    statement.keyword = std::string(keyword);
    statement.block_open = is_block_keyword(name_folded(keyword));
    // A keyword needs no blank after it: a name right after it is read
    // apart, which the token after it shows.
    statement.keyword_waits = true;
    statement.keyword_end = end;
    check_body::await_tokens(true);
}

void keyword_ahead_meets(const token_record& record, std::string_view text)
{
    statement_marks& statement = checked.statement;
    if (!statement.keyword_waits)
        return;
    statement.keyword_waits = false;
    char first = text.empty() ? '\0' : name_lower(text[0]);
    bool name = (first >= 'a' && first <= 'z') || first == '_';
    if (record.offset != statement.keyword_end || !name)
        return;
    const std::string& keyword = statement.keyword;
    std::string rest(text);
    add_finding(statement_position(), false,
                quoted(keyword + rest) + " is read as the statement keyword " + quoted(keyword) +
                    " followed by " + quoted(rest) +
                    (rest.size() == 1 ? ": is " + quoted(keyword) + " meant?"
                                      : ", since a keyword needs no blank after it"));
}

bool keyword_ahead_waits()
{
    return checked.statement.keyword_waits;
}

void comment_opens(std::string_view text)
{
    if (text.substr(0, 2) == "/*")
        checked.statement.comment_at = position_here(text.data());
}

void comment_unclosed()
{
    statement_marks& statement = checked.statement;
    statement.comment_unclosed = true;
    add_finding(statement.comment_at, false,
                "this comment is never closed: all that follows it, to the end of the file, is "
                "comment");
}

bool keyword_in_open_block(std::string_view name, const char* at)
{
    // A statement after a missing 'end;' begins its line.
    if (!checked.statement.block_open || !begins_line(at) ||
        !check_body::is_statement_keyword(name))
        return false;
    add_finding(position_here(at), false,
                quoted(name) + " begins a statement, but " + open_block() +
                    " has no 'end;' before it");
    return true;
}

void check_body::parse_error(const char* name, std::string_view block_word, const char* word_at,
                             bool at_end)
{
    const statement_marks& statement = checked.statement;
    // The parser stops at the undeclared name it has just read, which
    // nothing copies.
    if (name != nullptr) {
        name_ahead_stops(name);
        withdraw_unknown(name);
    }
    if (!statement.block_open)
        return;
    std::string block = name_folded(statement.keyword);
    // In a shock block var and periods begin its entries.
    if (!block_word.empty() && block != "shocks" && block != "mshocks")
        keyword_in_open_block(block_word, word_at);
    if (at_end)
        add_finding(statement_position(), false,
                    "this " + block + " block has no 'end;': the file ends inside it");
}
