// Writers of the model block: declarations, incidence and the two
// residual procedures.
#pragma once

extern int endo_nbr;
extern int exo_nbr;
extern int recur_nbr;

// Whether print_var has met a model block, and whether print_model has
// written it.
struct model_block_marks {
    bool seen = false;
    bool written = false;
};
extern model_block_marks model_block;

// No model block read: the counts 0, as at the start.
void reset_model_writer();

// model -> MODEL ';' . model_body END
// Numbers the variables and writes their names and counts.
void print_var();
// model -> MODEL ';' model_body END .
// Writes the incidence matrix, the lead/lag bounds, _ff and _fff from the
// held model.
void print_model();
// Writes _ff (flag_steady 0) or _fff (flag_steady 1) from the held model
// and checks the number of equations.
void print_model1(int flag_steady);
