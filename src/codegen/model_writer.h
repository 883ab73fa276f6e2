// Writers of the model block: declarations, incidence and the two
// residual procedures.
#pragma once

struct queue;
struct token;

extern int endo_nbr;
extern int exo_nbr;
extern int recur_nbr;
// The equations of the model block, once print_model has been called.
extern queue* model;

// model -> MODEL ';' . equation_list END
// Numbers the variables and writes their names and counts.
void print_var();
// model -> MODEL ';' equation_list END .
// Keeps the equations as `model` and writes the incidence matrix, the
// lead/lag bounds, _ff and _fff.
void print_model(queue* p);
// Writes _ff (flag_steady 0) or _fff (flag_steady 1) and checks the
// number of equations.
void print_model1(queue* p, int flag_steady);
// Writes one variable reference in the form of _ff or _fff.
void var_output(const token* p_t, int flag_steady);
