// Releasing what a statement made once it is complete, so that value
// blocks, commands and copied text after the model block stream through
// in constant memory.
#pragma once

// The statement being read keeps what it made: the model block, whose
// equation list stays available as `model`.
void keep_statement();
// Called after every statement: empties the name list and releases the
// texts, tokens, queues, loop heads and period entries the statement made
// unless it was kept.
void statement_done();
// Called after each entry of a block after the model block (initval,
// endval, shocks, mshocks, optim_weights, calib_var), once the entry is
// written and before the token after it is read: releases what the block
// has made so far, so that a long block streams through as well.
void entry_done();
// model_body -> model_body equation . (or other_inst, model_loop)
// Called once an equation, or every equation of a loop, is held: releases
// what it was read into, unless `as_words` is false (a part is held as
// its queue and stays).
void equations_held(bool as_words);
// Nothing kept and the mark at the start of the records, as at the start.
void reset_statement_memory();
