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
void put_held(run_state& r)
{
    if (r.held == 0)
        return;
    if (r.held == NAME)
        put_text(r.held_name);
    else
        put_variable(r.held_variable, 0);
    r.held = 0;
    r.put = true;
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

// A token of a run that a name or variable waits in, or that ends it.
[[gnu::noinline]] int take_after_held(int kind, piece_action action);

// A token of a run: a piece is put, and the next token scanned (-1); any
// other token ends the run. The common case, a piece with nothing waiting,
// goes straight through.
int take_in_run(int kind)
{
    run_state& r = runs;
    piece_action action = piece_actions[static_cast<unsigned>(kind)];
    if (__builtin_expect(r.held != 0 || action == ENDS_RUN, 0))
        return take_after_held(kind, action);
    if (action == PUT_VARIABLE) {
        r.put = true;
        put_variable(last_scan.variable, last_scan.lead_lag);
    } else if (action == PUT_VALUE) {
        r.put = true;
        put_text(kind == ',' ? "," : yylval.string);
    } else if (action == HOLD_VARIABLE) {
        r.held = VAR_ID;
        r.held_variable = last_scan.variable;
    } else if (action == HOLD_NAME) {
        r.held = NAME;
        r.held_name = yylval.string;
    } else {
        r.put = true;
        put_text(std::string_view(yytext, static_cast<std::size_t>(yyleng)));
    }
    return -1;
}

int take_after_held(int kind, piece_action action)
{
    run_state& r = runs;
    if (action == ENDS_RUN)
        return run_ends(r, kind);
    put_held(r);
    return take_in_run(kind);
}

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
        kind = r.may_begin && room && scanning_model_block() ? scan_tokens(take_in_run, room)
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
