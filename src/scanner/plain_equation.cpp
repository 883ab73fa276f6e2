// The tokens of a plain equation, kept until its ';' and then put.
#include "scanner/plain_equation.h"

#include <string_view>
#include <vector>

#include "symbols/held_model.h"
#include "symbols/pool.h"
#include "symbols/queue.h"

namespace {

enum item_kind : unsigned char { TEXT, CHAR, VARIABLE, OPEN, CLOSE, EQUALS };

struct item {
    item_kind kind;
    char c;
    int lead_lag;
    // A text of the scanner's buffer, which stays in place until the ';'.
    const char* text;
    std::size_t length;
    var_ref found;
};

std::vector<item> items;

// Where the equation stands: the groups open, whether '=' has come,
// whether the side being read (or the group just opened) has no token
// yet, and whether the last token is a variable without a lead/lag,
// after which '(' would open its lead/lag.
int depth = 0;
bool equals_seen = false;
bool side_empty = true;
bool bare_variable = false;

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
    items.clear();
    depth = 0;
    equals_seen = false;
    side_empty = true;
    bare_variable = false;
}

bool plain_text(const char* s, std::size_t length)
{
    items.push_back({TEXT, 0, 0, s, length, {}});
    took_token();
    return true;
}

bool plain_char(char c)
{
    // A NUL in the text is a token of its own kind.
    if (c == '\0')
        return false;
    items.push_back({CHAR, c, 0, nullptr, 0, {}});
    took_token();
    return true;
}

bool plain_variable(const var_ref& found, int lead_lag, bool lead_written)
{
    items.push_back({VARIABLE, 0, lead_lag, nullptr, 0, found});
    took_token();
    bare_variable = !lead_written;
    return true;
}

bool plain_open()
{
    if (bare_variable || depth == deepest)
        return false;
    items.push_back({OPEN, '(', 0, nullptr, 0, {}});
    ++depth;
    side_empty = true;
    return true;
}

bool plain_close()
{
    if (depth == 0 || side_empty)
        return false;
    items.push_back({CLOSE, ')', 0, nullptr, 0, {}});
    --depth;
    took_token();
    return true;
}

bool plain_equals()
{
    if (depth != 0 || equals_seen || side_empty)
        return false;
    items.push_back({EQUALS, 0, 0, nullptr, 0, {}});
    equals_seen = true;
    side_empty = true;
    bare_variable = false;
    return true;
}

bool plain_end(queue*& equation)
{
    if (depth != 0 || side_empty)
        return false;
    for (const item& it : items) {
        switch (it.kind) {
        case TEXT:
            put_text(std::string_view(it.text, it.length));
            break;
        case CHAR:
        case OPEN:
        case CLOSE:
            put_char(it.c);
            break;
        case VARIABLE: {
            token* t = create_var(it.found);
            set_ll1(t, it.lead_lag);
            put_token(t);
            break;
        }
        case EQUALS:
            put_token(fixed_token(" -("));
            break;
        }
    }
    if (equals_seen)
        put_char(')');
    equation = end_put_equation();
    return true;
}
