// A plain equation put as it is scanned; the leads and lags of its
// variables are recorded once it is complete.
#include "scanner/plain_equation.h"

#include <string_view>
#include <vector>

#include "symbols/held_model.h"
#include "symbols/queue.h"

namespace {

// Where the equation stands: the groups open, whether '=' has come,
// whether the side being read (or the group just opened) has no token
// yet, and whether the last token is a variable without a lead/lag,
// after which '(' would open its lead/lag.
int depth = 0;
bool equals_seen = false;
bool side_empty = true;
bool bare_variable = false;

// The variables put so far, whose leads and lags are recorded at the ';'.
struct noted {
    int endo_exo;
    int nbr;
    int lead_lag;
};
std::vector<noted> variables;

// Deeper groups are read token by token, where the parser's stack tells
// how deep they may go.
constexpr int deepest = 64;

void took_token()
{
    side_empty = false;
    bare_variable = false;
}

} // namespace

void plain_begin()
{
    variables.clear();
    depth = 0;
    equals_seen = false;
    side_empty = true;
    bare_variable = false;
}

void plain_text(const char* s, std::size_t length)
{
    put_text(std::string_view(s, length));
    took_token();
}

bool plain_char(char c)
{
    // A NUL in the text is a token of its own kind.
    if (c == '\0')
        return false;
    put_char(c);
    took_token();
    return true;
}

bool plain_variable(const var_ref& found, int lead_lag, bool lead_written)
{
    lead_lag = clamped_lead_lag(lead_lag);
    if (!put_variable(found, lead_lag))
        return false;
    variables.push_back({found.endo_exo, found.nbr, lead_lag});
    took_token();
    bare_variable = !lead_written;
    return true;
}

bool plain_open()
{
    if (bare_variable || depth == deepest)
        return false;
    put_char('(');
    ++depth;
    side_empty = true;
    return true;
}

bool plain_close()
{
    if (depth == 0 || side_empty)
        return false;
    put_char(')');
    --depth;
    took_token();
    return true;
}

bool plain_equals()
{
    if (depth != 0 || equals_seen || side_empty)
        return false;
    static token* const minus_open = fixed_token(" -(");
    put_token(minus_open);
    equals_seen = true;
    side_empty = true;
    bare_variable = false;
    return true;
}

bool plain_end(queue*& equation)
{
    if (depth != 0 || side_empty)
        return false;
    for (const noted& v : variables)
        record_lead_lag(v.endo_exo, v.nbr, v.lead_lag);
    if (equals_seen)
        put_char(')');
    equation = end_put_equation();
    return true;
}

void plain_abandon()
{
    forget_put_equation();
}
