// What a place of a text stands in: the word being written there, what
// comes before it in its statement, the command whose option list (its
// parentheses) holds it and the option written there, and the block
// around it.
#pragma once
#include <cstddef>
#include <string>

#include "lsp/analysis.h"

struct command_place {
    std::size_t word_start = 0;  // the name characters before the place begin here
    std::string prefix;          // and are these, folded
    std::string before;          // the statement's text before the word, blanks around it dropped
    std::string command;         // folded; empty when no command's parentheses hold the place
    std::string option;          // folded: the word that begins the place's part of the list
};

// The place `offset` of `text` (the text as it is now).
command_place command_place_at(std::string_view text, std::size_t offset);

// The block keyword (folded) of the block of the check `a` that holds
// `offset`, empty where none does.
std::string block_at(const analysis& a, std::size_t offset);
