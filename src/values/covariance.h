// Covariance of the stochastic shocks: the matrix _Sigma_e.
#pragma once

struct queue;
struct token;

// shock_elem -> VAR VAR_ID ';' STDERR expression ';'
// The diagonal element of the shock: the square of its standard error.
void p_stderr(const token* v, const queue* expression);
// shock_elem -> VAR VAR_ID EQUAL expression ';' (v1 = v2)
//             | VAR VAR_ID ',' VAR_ID EQUAL expression ';'
// A variance, or a covariance set in both symmetric places.
void p_variance(const token* v1, const token* v2, const queue* expression);
// sigma_e -> SIGMA_E '=' '[' . triangular_matrix ']' ';'
// Starts the shape test of a new matrix.
void tr_reset();
// triangular_matrix -> ... triangular_row .
// Checks the row just finished (row counted from 1, col elements); a matrix
// that is not a triangle or is larger than exo_nbr ends the run.
void tr_check(int row, int col);
// sigma_e -> SIGMA_E '=' '[' triangular_matrix ']' ';' .
// Writes the matrix, a queue of rows of elements, into _Sigma_e.
void p_sigma_e(const queue* p_q);
