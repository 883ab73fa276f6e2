// Parser-level state that the statement actions set and read.
#pragma once

struct queue;

extern int varlist_flag; // kind given to the names of the declaration being read
extern queue* model;     // the equations of the model block, once it has ended
extern int ms_flag;      // 0 inside shocks, 1 inside mshocks
extern int tr_row;       // finished rows of the Sigma_e matrix
extern int tr_col;       // elements of the Sigma_e row being read
