// What a name of the index stands for: its declarations, the name at a
// place of the text, the occurrences of the same name, and the loop head
// or '#' line that defines a loop index or a local name.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "lsp/query_text.h"

// A declaration of a name: by the name itself, or by a name range.
struct declaration {
    std::size_t offset = 0;   // the name, or the range's first name
    std::size_t end = 0;      // the end of the name, or of the range
    int kind = 0;
    int entry = -1;
    const range_place* range = nullptr;
};

// The declarations of the name `key` (folded), by name or by a name range,
// in the order of the text.
std::vector<declaration> declarations_of(const analysis& a, const std::vector<placed_name>& names,
                                         const std::string& key);

// The name that stands at `offset`, and what it is. A declared name and
// the base of an indexed name (x$i) stand for declared names: `names`, the
// folded names, and `entries`, the entries that declare them, both sorted.
struct target {
    std::size_t offset = 0;
    std::size_t length = 0;
    name_role role = NAME_USED;
    std::string key;            // folded; a loop index as written
    bool in_range = false;      // the first or last name of a range
    std::vector<std::string> names;
    std::vector<int> entries;
};

// The name at `offset` (`names` sorted by offset); false where none is.
// Copied text and the calls of functions are no names of the model here.
bool target_at(const analysis& a, const std::vector<placed_name>& names, std::size_t offset,
               target& t);
// Whether a name of `role` is a declared name.
bool is_declared_role(name_role role);
// Whether the target stands for declared names.
bool stands_for_declared(const target& t);
// The declarations of every name the target stands for, in the order of
// the text, each once.
std::vector<declaration> declarations_of(const analysis& a, const std::vector<placed_name>& names,
                                         const target& t);
// The name that the entry `entry` declares, as its declaration writes it;
// empty where no declaration of the index makes it.
std::string entry_name(const analysis& a, const std::vector<placed_name>& names, int entry);
// The places of the base of indexed names at `offset` (one for each entry
// reached), in `names`.
std::vector<const placed_name*> built_at(const std::vector<placed_name>& names, std::size_t offset);
// Whether the occurrence `n` is of the same name as `t`.
bool same_name(const analysis& a, const placed_name& n, const target& t);

// A place where the name of a target stands: a definition (a declaration, a
// name range, a loop head, a '#' line) or a use.
struct occurrence {
    std::size_t from = 0;
    std::size_t to = 0;
    bool definition = false;
};
// Every occurrence of the target's name, in the order of the text.
std::vector<occurrence> occurrences_of(const analysis& a, const std::vector<placed_name>& names,
                                       const target& t);
// What a name of the kind `kind` is, in words.
const char* kind_words(int kind);

// The nearest loop head of the index `t` at or before it, and the '#' line
// that defines the local name `t`; null where there is none.
const placed_name* loop_head_of(const analysis& a, const std::vector<placed_name>& names,
                                const target& t);
const placed_name* local_definition_of(const analysis& a, const std::vector<placed_name>& names,
                                       const target& t);
