// Parser-level state that the statement actions set and read.
#pragma once

extern int varlist_flag; // kind given to the names of the declaration being read

// Whether the parser has read the token after the rule it is reducing
// (defined with the grammar, which holds the parser's look-ahead).
bool lookahead_read();
// The kind of the token read after it, for the words of a parse error.
int lookahead_kind();

// Puts the parser back as a new run finds it: no look-ahead, no
// declaration being read, and the parse stacks of a run that ended inside
// the parser given back (defined with the grammar).
void reset_parser();
