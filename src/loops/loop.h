// Loop expansion: do loops, sum and prod terms, indexed names.
#pragma once
#include <cstddef>

struct queue;
struct token;

struct loop {
    long long loop_index = 0; // current value, advanced by the expansion
    long long loop_limit = 0; // last value, inclusive
    long long loop_increment = 1;
    const char* loop_index_name = nullptr;
};

// loop_init -> NAME|INDEX EQUAL INUMBER TO INUMBER [BY INUMBER]
// Makes the loop head, a record of the statement, and enters its index in
// the variable table, so that the loop body scans the name as an index.
loop* initial_loop(const char* name, const char* initial, const char* limit,
                   const char* increment);
// Where a do loop puts the equations it expands: the equation list of an
// enclosing loop's body, which that loop expands again, or, for a loop of
// the model block itself, the held model.
struct equation_target {
    queue* list = nullptr; // null: the held model
};
constexpr equation_target held_model_target{};

// do_loop -> DO loop_init ';' equation_list ENDO ';'
// Appends the equations of the body, repeated for each index value, to
// `into`. Into the held model, what each copy was made of is released once
// it is held. Returns false when an equation was held as its queue, which
// must then stay.
bool do_loop(loop* l, const queue* q_eq1, equation_target into);
// sum_exp, prod_exp -> SUM|PROD '(' loop_init ':' expression ')'
// Returns the tokens of ((T1)oper(T2)...), one term per index value.
queue* operator_loop(loop* l, const queue* q1, const char* oper);
// indexed_var_exp -> NAME DOLLAR INDEX
// The first token of an indexed name: its base name.
token* indexed_base(const char* name);
// Appends to q2 a copy of the tokens of `source` with the index
// `index_name` set to `index`.
void copy_update_indexed_var(const queue* source, queue* q2, const char* index_name,
                             long long index);
