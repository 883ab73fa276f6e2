// Statements that need the numbers fixed by the model block.
#pragma once

// Ends the run with an error when the model block has not been read yet;
// `statement` is the statement's keyword as users write it.
void require_model_block(const char* statement);
