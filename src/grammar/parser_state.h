// Parser-level state that the statement actions set and read.
#pragma once

extern int varlist_flag; // kind given to the names of the declaration being read
