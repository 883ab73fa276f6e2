// The declared name of a variable or parameter token, for messages.
#pragma once

#include "symbols/queue.h"
#include "symbols/var_table.h"

inline const char* entry_name(const token* t)
{
    return t->var_ptr != nullptr ? t->var_ptr->name.c_str() : t->name;
}
