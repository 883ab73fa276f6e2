// Initial and terminal values: the initval and endval blocks.
#pragma once

struct queue;
struct token;

// initval -> INITVAL ';' . initval_list END
// Opens an initval block once the model block has been read: fresh marks,
// the prologue and zeroed vectors.
void p_initval();
// endval -> ENDVAL ';' . initval_list END
// Opens an endval block once the model block has been read: fresh marks;
// the initial values are saved.
void p_endval();
// initval_elem -> VAR_ID EQUAL expression ';'
// One value line of either block: the target element, then the expression.
void p_init(const token* v, const queue* q);
// initval -> INITVAL ';' initval_list END .
// Lists the variables left without a value and spreads _exe over _ex.
void pe_initval();
// endval -> ENDVAL ';' initval_list END .
void pe_endval();

// No block opened yet, and the marks given back, as at the start.
void reset_initval();
