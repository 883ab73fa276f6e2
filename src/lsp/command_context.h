// What a place of a text stands in, read off the check's token records:
// the word being written there, whether a statement begins there, the
// command whose option list (its parentheses) holds it and the option
// written there, and the block around it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "lsp/analysis.h"

struct command_place {
    std::size_t word_start = 0;       // the name characters before the place begin here
    std::string prefix;               // and are these, folded
    bool statement_start = false;     // nothing of a statement stands before the word
    std::string command;              // folded; empty when no command's option list holds the place
    std::string option;               // folded: the word that begins the place's part of the list
};

// The place `offset` of `text`, the text as it is now, which the check `a`
// of an earlier text perhaps helps to read: its records hold where the two
// texts agree, and what was typed after that is read for the marks that
// open and close a list and end a statement only.
command_place command_place_at(const analysis& a, std::string_view text, std::size_t offset);

// The block keyword (folded) of the block of the check `a` that holds
// `offset`, empty where none does.
std::string block_at(const analysis& a, std::size_t offset);
