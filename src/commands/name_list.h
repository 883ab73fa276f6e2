// The name list of a command statement, as in rplot y k; or kor2vec y k=cap;
#pragma once
#include <optional>
#include <string>
#include <vector>

// One name of the list and the alias written after '=', absent when none
// was written.
struct tmpvar {
    std::string name;
    std::optional<std::string> alias;
};

// The list of the statement being read, in the order written. The names
// are kept as written; they are not looked up in the variable table.
extern std::vector<tmpvar> tmpvar_list;
// The number of texts in the list: two per name, the name and its alias.
extern int nbr_tmpvar;

// Empties the list before a new one is read; the storage is reused.
void empty_tmpvar();
// Appends a name and its alias (null when none was written).
void add_tmpvar(const char* name1, const char* name2);
// Empties the list and gives back its storage, as at the start.
void reset_name_list();
