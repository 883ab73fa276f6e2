// The index of names, noted in the order the check reads them.
#include "symbols/name_index.h"

#include <utility>

#include "symbols/var_table.h"

// Appends what a check reads to one global index, so each list keeps the order of the calls. The
// noting functions do not test names_indexed themselves, and starting the index clears nothing;
// only the reset empties it.
bool names_indexed = false;
name_index indexed_names;

void start_name_index()
{
    names_indexed = true;
}

void reset_name_index()
{
    names_indexed = false;
    indexed_names = name_index();
}

void index_name(source_position at, int length, int kind, name_role role, int entry)
{
    indexed_names.names.push_back({at, length, kind, role, entry});
}

void index_loop_head(source_position at, int length)
{
    // The head's name was noted when it was read, a token or two ago.
    auto& names = indexed_names.names;
    // Searches from the newest name back, four at most; the size test keeps the subtraction below
    // from wrapping while fewer are noted.
    for (std::size_t back = 0; back < 4 && back < names.size(); ++back) {
        name_place& p = names[names.size() - 1 - back];
        if (p.at.line == at.line && p.at.column == at.column) {
            p.role = NAME_LOOP_INDEX;
            p.kind = KIND_INDEX;
            return;
        }
    }
    index_name(at, length, KIND_INDEX, NAME_LOOP_INDEX);
}

void index_statement(source_position at)
{
    indexed_names.statements.push_back({at, {}});
}

void index_statement_end(source_position end)
{
    // An end with no statement begun is dropped; a repeated end replaces the earlier one.
    if (!indexed_names.statements.empty())
        indexed_names.statements.back().end = end;
}

void index_assignment(source_position at, int length, std::string value)
{
    indexed_names.assignments.push_back({at, length, std::move(value)});
}

void index_built(int id)
{
    auto& built = indexed_names.built;
    std::size_t at = static_cast<std::size_t>(id);
    // Ids may come in any order: id 5 on an empty list makes six entries, 0 to 4 false.
    if (at >= built.size())
        built.resize(at + 1, false);
    built[at] = true;
}
