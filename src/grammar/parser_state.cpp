// Storage of the parser-level state.
#include "grammar/parser_state.h"

int varlist_flag = 0;
