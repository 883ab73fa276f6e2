// Names entered by declaration statements, one by one or as name ranges,
// each with the check's note before it enters the table.
#pragma once

// declaration -> VAR varlist ';' and the like: the name, of kind endo_exo.
void declare_name(const char* name, int endo_exo);
// The range first-last (x1-x5), of kind endo_exo; false, declaring
// nothing, when it is malformed.
bool declare_range(const char* first, const char* last, int endo_exo);
