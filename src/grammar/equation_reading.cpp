// Expressions read into the held model or into token queues.
#include "grammar/equation_reading.h"

#include "grammar/parser_state.h"
#include "grammar/runs.h"
#include "symbols/held_model.h"
#include "symbols/queue.h"

namespace {

// Never read or written: only its address stands for the held model.
queue held_model_stand_in;

// Whether the model block's equations are read, and how deep in loop
// bodies and '#' lines, which are read into queues.
struct reading_state {
    bool model_equations = false;
    int queued_depth = 0;
};

reading_state reading;

bool direct()
{
    return reading.model_equations && reading.queued_depth == 0 && !hold_as_queues;
}

// The tokens of `element` after what was put so far.
void put_queue(const queue* element)
{
    for (void* p : element->ptr)
        put_token(static_cast<const token*>(p));
}

// The expression put so far may go on with the next token: unless the
// parser has read that token already, it may begin a run.
void may_go_on()
{
    if (!lookahead_read())
        pieces_may_follow();
}

// An expression put into the held model, which may go on.
queue* held_expression()
{
    may_go_on();
    return held_directly;
}

} // namespace

queue* const held_directly = &held_model_stand_in;

void begin_model_equations()
{
    reading.model_equations = true;
    reading.queued_depth = 0;
}

void reset_equation_reading()
{
    reading = reading_state();
}

void next_model_item()
{
    if (direct())
        may_go_on();
}

void end_model_equations()
{
    reading.model_equations = false;
}

void enter_queued()
{
    ++reading.queued_depth;
}

queue* leave_queued(queue* read)
{
    --reading.queued_depth;
    return read;
}

queue* held_pieces()
{
    // The token that ended the run comes next.
    return held_directly;
}

queue* start_expression(token* t)
{
    if (!direct())
        return create_queue(t);
    put_token(t);
    return held_expression();
}

queue* start_with_element(queue* element)
{
    if (element == held_directly)
        return held_expression();
    if (!direct())
        return element;
    put_queue(element);
    return held_expression();
}

queue* add_token(queue* q, token* t)
{
    if (q != held_directly)
        return add_to_queue(q, t);
    put_token(t);
    return held_expression();
}

queue* add_text(queue* q, const char* s)
{
    if (q != held_directly)
        return add_to_queue(q, make_token(s, NBR_TEXT));
    put_text(s);
    return held_expression();
}

queue* add_fixed(queue* q, const char* s)
{
    if (q != held_directly)
        return add_to_queue(q, fixed_token(s));
    put_text(s);
    return held_expression();
}

queue* add_element(queue* q, queue* element)
{
    if (q != held_directly)
        return element == held_directly ? q : copy_queue(q, element);
    if (element != held_directly)
        put_queue(element);
    return held_expression();
}

void open_group()
{
    if (direct()) {
        put_char('(');
        may_go_on();
    }
}

queue* close_group(queue* inner)
{
    if (inner == held_directly) {
        put_char(')');
        return inner;
    }
    return add_to_queue(copy_queue(create_queue(fixed_token("(")), inner), fixed_token(")"));
}

void equals_sign()
{
    if (direct()) {
        put_token(fixed_token(" -("));
        may_go_on();
    }
}

queue* end_equation(queue* left, queue* right)
{
    if (left == held_directly) {
        if (right != nullptr)
            put_char(')');
        return end_put_equation();
    }
    if (right == nullptr)
        return left;
    // The residual left -(right).
    static token* const minus_open = fixed_token(" -(");
    static token* const close = fixed_token(")");
    add_to_queue(left, minus_open);
    return add_to_queue(copy_queue(left, right), close);
}

bool hold_read_equation(queue* equation)
{
    return equation == nullptr || hold_equation(equation);
}
