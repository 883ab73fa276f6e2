// Runs of pieces, gathered between the scanner and the parser.
#include "grammar/runs.h"

#include <array>
#include <string_view>

#include "parser.hpp"
#include "scanner/scanner.h"
#include "symbols/held_model.h"
#include "symbols/pool.h"
#include "symbols/queue.h"

namespace {

// What a token does in a run. The runs rest on one fact of the grammar
// (parser.y, above `expression`): after an expression that goes on, these
// tokens are appended as they stand. A name and a variable without a lead
// wait for the token after them: a name before '$' begins an indexed name
// and a variable before '(' takes a lead or lag, so then they are tokens of
// their own; before anything else they are pieces. Every other token ends
// the run.
enum piece_action : unsigned char {
    ENDS_RUN,
    PUT_TEXT,     // a number: its text
    PUT_VALUE,    // an operator character or a comma: its text
    PUT_VARIABLE, // a variable with its lead or lag
    HOLD_NAME,
    HOLD_VARIABLE,
};

constexpr int kind_count = PIECES + 1;

constexpr std::array<piece_action, kind_count> piece_actions = [] {
    std::array<piece_action, kind_count> actions{};
    actions[INUMBER] = PUT_TEXT;
    actions[DNUMBER] = PUT_TEXT;
    actions[OPERATORS] = PUT_VALUE;
    actions[','] = PUT_VALUE;
    actions[VAR_LEAD] = PUT_VARIABLE;
    actions[NAME] = HOLD_NAME;
    actions[VAR_ID] = HOLD_VARIABLE;
    return actions;
}();

struct waiting_token {
    int kind;
    YYSTYPE value;
};

// What the filter keeps from one call to the next: whether a run may
// begin, whether the run put a piece, the name or variable that waits,
// and the tokens that come after PIECES, returned by the next calls.
struct run_state {
    bool may_begin = false;
    bool put = false;
    int held = 0; // NAME, VAR_ID or 0
    const char* held_name = nullptr;
    var_ref held_variable;
    waiting_token waiting[2] = {};
    int waiting_count = 0;
    int waiting_next = 0;
};

run_state runs;

// The name or variable that waits becomes a piece of the run.
[[gnu::noinline]] void put_waiting(run_state& r)
{
    if (r.held == NAME)
        put_text(r.held_name);
    else
        put_variable(r.held_variable, 0);
    r.held = 0;
    r.put = true;
}

inline void put_held(run_state& r)
{
    if (r.held != 0)
        put_waiting(r);
}

// The run ends at the token `kind`: PIECES for what it put, unless it put
// nothing, then the name or variable that waits if that token makes it a
// token of its own, then that token.
int run_ends(run_state& r, int kind)
{
    r.waiting_count = 0;
    r.waiting_next = 0;
    if (r.held != 0) {
        bool apart = r.held == NAME ? kind == DOLLAR : kind == '(';
        if (!apart) {
            put_held(r);
        } else {
            waiting_token t{r.held, {}};
            if (r.held == NAME)
                t.value.string = r.held_name;
            else
                t.value.p_tok = create_var(r.held_variable);
            r.waiting[r.waiting_count++] = t;
            r.held = 0;
        }
    }
    r.waiting[r.waiting_count++] = {kind, yylval};
    if (r.put) {
        r.put = false;
        return PIECES;
    }
    const waiting_token& first = r.waiting[r.waiting_next++];
    yylval = first.value;
    return first.kind;
}

// The takers of the tokens of a run, one for each action: a piece is put,
// or a name or variable waits, and the next token is scanned (-1); any
// other token ends the run. A piece puts the name or variable that waits
// first.
int ends_run(int kind)
{
    return run_ends(runs, kind);
}

int put_number(int)
{
    run_state& r = runs;
    put_held(r);
    r.put = true;
    put_text(std::string_view(yytext, static_cast<std::size_t>(yyleng)));
    return -1;
}

int put_value(int kind)
{
    run_state& r = runs;
    put_held(r);
    r.put = true;
    put_text(kind == ',' ? "," : yylval.string);
    return -1;
}

int put_lead_variable(int)
{
    run_state& r = runs;
    put_held(r);
    r.put = true;
    put_variable(last_scan.variable, last_scan.lead_lag);
    return -1;
}

int hold_name(int)
{
    run_state& r = runs;
    put_held(r);
    r.held = NAME;
    r.held_name = yylval.string;
    return -1;
}

int hold_variable(int)
{
    run_state& r = runs;
    put_held(r);
    r.held = VAR_ID;
    r.held_variable = last_scan.variable;
    return -1;
}

// The scanner's table of takers: each kind's from its action.
constexpr std::array<token_taker, kind_count> takers = [] {
    std::array<token_taker, kind_count> table{};
    for (std::size_t kind = 0; kind < table.size(); ++kind) {
        switch (piece_actions[kind]) {
        case ENDS_RUN: table[kind] = ends_run; break;
        case PUT_TEXT: table[kind] = put_number; break;
        case PUT_VALUE: table[kind] = put_value; break;
        case PUT_VARIABLE: table[kind] = put_lead_variable; break;
        case HOLD_NAME: table[kind] = hold_name; break;
        case HOLD_VARIABLE: table[kind] = hold_variable; break;
        }
    }
    return table;
}();

} // namespace

bool runs_detail::idle = true;

int runs_detail::next_token(bool room)
{
    run_state& r = runs;
    int kind;
    if (r.waiting_next < r.waiting_count) {
        const waiting_token& next = r.waiting[r.waiting_next++];
        yylval = next.value;
        kind = next.kind;
    } else {
        kind = r.may_begin && room && scanning_model_block() ? scan_tokens(takers.data(), room)
                                                             : scan_tokens(nullptr, room);
    }
    r.may_begin = false;
    idle = r.waiting_next >= r.waiting_count;
    return kind;
}

void pieces_may_follow()
{
    runs.may_begin = true;
    runs_detail::idle = false;
}

void reset_runs()
{
    runs = run_state();
    runs_detail::idle = true;
}
