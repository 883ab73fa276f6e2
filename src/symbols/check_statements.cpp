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

void statement_begins(std::string_view keyword, text_ahead ahead)
{
    statement_marks& statement = checked.statement;
    statement.keyword = std::string(keyword);
    statement.block_open = is_block_keyword(name_folded(keyword));
    // A keyword needs no blank after it: whatever follows it is read apart.
    ahead_reader r{ahead.next, ahead.at};
    std::string rest = take_name(r);
    if (rest.empty())
        return;
    std::string written = statement.keyword + rest;
    add_finding(statement_position(), false,
                quoted(written) + " is read as the statement keyword " + quoted(keyword) +
                    " followed by " + quoted(rest) +
                    (rest.size() == 1 ? ": is " + quoted(keyword) + " meant?"
                                      : ", since a keyword needs no blank after it"));
}

bool keyword_in_open_block(std::string_view name, const char* at)
{
    // A statement after a missing 'end;' begins its line.
    if (!checked.statement.block_open || !check_body::is_statement_keyword(name) ||
        !begins_line(at))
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
    // The parser stops at the undeclared name it has just read.
    if (name != nullptr)
        withdraw_unknown(name);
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
