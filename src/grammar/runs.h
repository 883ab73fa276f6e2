// The one place between the scanner and the parser: every token the
// parser reads comes through here. Where the grammar has said that an
// expression it puts straight into the held model may go on with the next
// token (pieces_may_follow), the tokens that such an expression takes as
// they stand (the pieces: a name that is no variable, a number, an
// operator character, a comma, a variable with its lead or lag) are put
// into the held model here, as the grammar's actions would put them, and
// the parser gets one PIECES token for the run, then the token that ended
// it. Everything else the grammar decides.
#pragma once

#include "scanner/scanner.h"

// The most entries that the pieces of a run take on the parser's stack as
// tokens apart: a variable, '(', a sign, a number and ')' (the lead_lag
// rule after VAR_ID). A run, and a variable with its lead as one token,
// take one; they are made only while the stack has room for the tokens
// apart, so that a deep nesting overflows it exactly where those would.
constexpr int entries_apart = 5;

namespace runs_detail {
// Nothing waits and no run may begin: the next token is the scanner's.
extern bool idle;
int next_token(bool stack_has_room);
} // namespace runs_detail

// The parser's next token, with its value in yylval; `stack_has_room`:
// the parser's stack can take entries_apart more entries before it
// overflows. The common case, a token as the scanner makes it, is inline,
// at the parser's one call.
inline int yylex(bool stack_has_room)
{
    if (runs_detail::idle)
        return scan_tokens(nullptr, stack_has_room);
    return runs_detail::next_token(stack_has_room);
}

// The expression put straight into the held model may go on with the next
// token, which the parser has not read: the next call may gather a run.
void pieces_may_follow();

// No run, nothing held or waiting, as at the start.
void reset_runs();
