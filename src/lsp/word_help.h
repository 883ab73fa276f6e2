// What each word of the model language does, in a sentence or two, for
// hover and signature help: the statement keywords, the words of blocks
// and the command options.
#pragma once
#include <string>
#include <string_view>

// The help of a word (folded); null where the word has none.
const char* statement_help(std::string_view keyword);
const char* block_word_help(std::string_view word);
const char* option_help(std::string_view option);

// How an option is written, with its start value where it has one
// ("order = 2", "linear", "varexo = name"), and the same in words for
// its help ("A whole number; it starts at 2.").
std::string option_label(std::string_view option);
std::string option_value_words(std::string_view option);
