// Deterministic shocks: the shocks and mshocks blocks.
#pragma once

struct queue;
struct token;

// One entry of a periods line: a single period (last 0) or a range.
struct period {
    int first = 0;
    int last = 0;
};

// shocks -> SHOCKS ';' . shock_list END             (block_kind 0)
// mshocks -> MSHOCKS ';' . shock_list END           (block_kind 1)
// Starts a block once the model block has been read: unless the values
// came from a file, every simulation period starts from the exogenous
// values _exe.
void p_i_shocks(int block_kind);
// period_list -> ... INUMBER [':' INUMBER]
// A new period entry, a record of the statement, from the texts of one
// entry; s2 is null for a single period.
period* periods(const char* s1, const char* s2);
// shock_elem -> VAR VAR_ID ';' PERIODS period_list ';' VALUES value_list ';'
// Sets (in shocks) or multiplies (in mshocks) the rows of _ex for the
// periods given, one value per period entry.
void p_shocks(const token* v, const queue* per, const queue* val);

// No block open, as at the start.
void reset_shocks();
