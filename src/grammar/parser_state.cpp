// Storage of the parser-level state.
#include "grammar/parser_state.h"

int varlist_flag = 0;
queue* model = nullptr;
int ms_flag = 0;
int tr_row = 0;
int tr_col = 0;
