// The name lists of commands: names that are not declared, statement
// keywords read as names, and variables where parameters are wanted.
#include <string>
#include <string_view>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/var_table.h"

// Gathers the names of a command's list one by one, then judges them together once the command is
// given. listed_name keeps each pointer in checked.listed and, when names are indexed, enters the
// name at once; listed_names walks that list, makes the findings and empties it for the next
// command. Pointers are kept, not copies, so the texts must stay valid until then.
void check_body::listed_name(const char* name)
{
    checked.listed.push_back(name);
    if (!names_indexed)
        return;
    const var* v = var_search(name);
    int length = static_cast<int>(std::string_view(name).size());
    if (v != nullptr && v->endo_exo != KIND_INDEX)
        index_name(position_of(name), length, v->endo_exo, NAME_USED);
    else
        index_name(position_of(name), length, 0, NAME_UNDECLARED);
}

void check_body::listed_names(const char* command, bool parameters)
{
    auto& listed = checked.listed;
    for (const char* name : listed) {
        const var* v = var_search(name);
        source_position at = position_of(name);
        // A loop index has an entry in the table too, but counts as undeclared here.
        if (v == nullptr || v->endo_exo == KIND_INDEX) {
            if (is_statement_keyword(name))
                add_finding(at, false,
                            quoted(name) + " is a statement keyword, read here as a name of " +
                                command + ": a ';' may be missing before it");
            else
                add_finding(at, false,
                            quoted(name) + " is not declared; " + command +
                                " names it all the same");
        } else if (parameters && v->endo_exo != KIND_PARAM) {
            // Indices and parameters are ruled out by now, so the kind can be worded as a
            // variable.
            add_finding(at, false,
                        quoted(name) + " is " + article(v->endo_exo) + kind_name(v->endo_exo) + " variable, not a parameter for " + command);
        }
    }
    listed.clear();
}
