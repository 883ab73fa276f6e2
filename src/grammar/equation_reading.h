// Where the tokens of an expression go as the grammar reduces them. An
// equation of the model block outside loops and '#' lines goes straight
// into the held model, token by token in the order written: no queue is
// built for it, and runs of the tokens such an expression takes as they
// stand are put in before the parser sees them (PIECES, grammar/runs.h).
// Every other expression is read into token queues, which loops expand and
// value statements write.
#pragma once

struct queue;
struct token;

// The value of an expression whose tokens went into the held model.
extern queue* const held_directly;

// The model block's equations are read from its head to its end.
void begin_model_equations();
void end_model_equations();
// No model block being read, as at the start.
void reset_equation_reading();
// An item of the model block may begin: its first tokens may be a run.
void next_model_item();
// A loop head or a '#' line: until its end, expressions are read into
// queues. The two calls pair up; leave_queued returns what was read.
void enter_queued();
queue* leave_queued(queue* read);

// An expression that begins with a run of pieces the scanner put.
queue* held_pieces();
// An expression's first token, or first element (a group, an indexed
// name, a sum or product, as a queue or held_directly).
queue* start_expression(token* t);
queue* start_with_element(queue* element);
// A token, a literal text or a fixed text, or an element after the
// expression q.
queue* add_token(queue* q, token* t);
queue* add_text(queue* q, const char* s);
queue* add_fixed(queue* q, const char* s);
queue* add_element(queue* q, queue* element);
// The '(' and ')' of a group around the expression `inner`.
void open_group();
queue* close_group(queue* inner);
// The '=' of an equation, between its two sides.
void equals_sign();
// The equation left = right (right null for an equation without '='): its
// queue, or null when it went into the held model as words.
queue* end_equation(queue* left, queue* right);
// Holds an equation of the model block (loops excepted) as end_equation
// left it; returns whether it is held as words.
bool hold_read_equation(queue* equation);
