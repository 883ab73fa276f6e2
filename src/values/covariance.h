// Covariance of the stochastic shocks: the matrix _Sigma_e.
#pragma once

struct queue;
struct token;

// Both entry forms of a stochastic shock switch later simulations to the
// stochastic algorithm (simul_algo 1), even when the entry is refused.

// shock_elem -> VAR VAR_ID ';' STDERR expression ';'
// The diagonal element of the shock: the square of its standard error.
void p_stderr(const token* v, const queue* expression);
// shock_elem -> VAR VAR_ID EQUAL expression ';' (v1 = v2)
//             | VAR VAR_ID ',' VAR_ID EQUAL expression ';'
// A variance, or a covariance set in both symmetric places.
void p_variance(const token* v1, const token* v2, const queue* expression);

// sigma_e -> SIGMA_E '=' '[' . triangular_matrix ']' ';'
// Checks that the model block has been read and starts a new matrix.
void p_sigma_e_init();
// Starts a new matrix: no rows yet, and a fresh shape test.
void tr_reset();
// triangular_matrix -> ... . triangular_row
// A row begins: no elements yet.
void tr_row_start();
// matrix_elem -> '(' expression ')' . | number .
// Counts one element of the row and returns it.
queue* tr_element(queue* element);
// triangular_matrix -> ... triangular_row .
// Checks the row just finished and returns it: a matrix that is not a
// triangle, or is larger than exo_nbr, ends the run.
queue* tr_row_end(queue* row);
// sigma_e -> SIGMA_E '=' '[' triangular_matrix ']' ';' .
// Writes the matrix, a queue of rows of elements, into _Sigma_e.
void p_sigma_e(const queue* p_q);

// No _Sigma_e declared yet and no matrix read, as at the start.
void reset_covariance();
