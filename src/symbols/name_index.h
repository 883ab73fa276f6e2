// The names of a model file with their places, as a check reads them, for a
// language server: what each name is where it stands, the declarations and
// name ranges, the statements, the model block's items and the copied
// assignments of a value to a name. Kept only when asked for: the bodies of
// the check hooks (symbols/model_check.h) feed it, so a translation never
// reaches it and a plain check only tests its flag.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ground/findings.h"

// What a name is where it stands.
enum name_role : std::int32_t {
    NAME_DECLARED,   // declared here by var, varexo, varrecur or parameters
    NAME_USED,       // a declared name read in a block, a '#' line, Sigma_e or a command's list
    NAME_UNDECLARED, // a name that is not declared
    NAME_LOOP_INDEX, // the index of a loop head
    NAME_INDEX_USED, // a loop index in its loop
    NAME_LOCAL,      // defined on a '#' line
    NAME_LOCAL_USED, // a name defined on a '#' line, used after it
    NAME_FUNCTION,   // a name that is not declared, called: exp(z), f(x, y)
    NAME_COPIED,     // a word of a statement copied as GAUSS text
    NAME_BUILT,      // the base of an indexed name (x$i), once for each entry it reaches
};
constexpr name_role last_name_role = NAME_BUILT;

// A name at its place, `length` bytes long; `kind` is the kind code of the
// entry it declares or finds, `entry` the id of the entry a declaration
// makes or an indexed name reaches (-1 for every other role).
struct name_place {
    source_position at;
    int length = 0;
    int kind = 0;
    name_role role = NAME_USED;
    int entry = -1;
};

// A name range as written, first-last: the names that it declares are the
// first `stem_length` bytes of the first name followed by the numbers from
// `first` to `last`, entries first_entry on.
struct range_place {
    source_position first_at;
    int first_length = 0;
    source_position last_at;
    int last_length = 0;
    int stem_length = 0;
    int first = 0;
    int last = 0;
    int kind = 0;
    int first_entry = 0;
};

// A statement: the place of its keyword and of its last token ({0, 0}
// while it is not finished).
struct statement_place {
    source_position at;
    source_position end;
};

// A copied statement that assigns `value` (as written, blanks around it
// dropped) to the name at `at`: alpha = 0.36;
struct assignment_place {
    source_position at;
    int length = 0;
    std::string value;
};

struct name_index {
    std::vector<name_place> names;
    std::vector<range_place> ranges;
    std::vector<statement_place> statements;
    // The last token of the head of the model block, model ';', and of each
    // of its items (an equation, a '#' line, a loop) in order, and its end.
    std::vector<source_position> model_items;
    source_position model_end;
    std::vector<assignment_place> assignments;
    // The entries, by id, that an indexed name (x$i) reaches in a loop.
    std::vector<bool> built;
};

// Whether the names are indexed, and what was indexed.
extern bool names_indexed;
extern name_index indexed_names;

// From now on the check indexes the names it reads.
void start_name_index();
// No index, and none kept.
void reset_name_index();

// What the check bodies note.
void index_name(source_position at, int length, int kind, name_role role, int entry = -1);
// The name at `at`, noted last or nearly so, is the index of a loop head.
void index_loop_head(source_position at, int length);
void index_statement(source_position at);
// The statement begun last has ended at `end`.
void index_statement_end(source_position end);
void index_assignment(source_position at, int length, std::string value);
// The entry `id` was reached through an indexed name.
void index_built(int id);
