// The check's token records as the queries read them, in place of a lexer
// of their own: each token's kind and its offsets in the checked text (a
// byte-order mark counted, which the records leave out).
#pragma once
#include <cstddef>
#include <string_view>

#include "lsp/analysis.h"

struct checked_token {
    std::size_t from = 0;
    std::size_t to = 0;
    token_kind kind = TOKEN_PUNCTUATION;
    std::size_t index = 0; // in the analysis's records
};

// The token of record `i`.
checked_token token_of(const analysis& a, std::size_t i);
// The number of records.
std::size_t token_count(const analysis& a);
// The first token that ends after `offset` (token_count when none does).
std::size_t first_token_after(const analysis& a, std::size_t offset);
// The token that holds `offset`, or ends there where `or_ends` (a word
// that the place ends); false where none does.
bool token_holding(const analysis& a, std::size_t offset, bool or_ends, checked_token& t);
// The token that begins at `offset`; false where none does.
bool token_beginning(const analysis& a, std::size_t offset, checked_token& t);
// The last token that ends at or before `offset`, comments passed over
// where `past_comments`; false where none does.
bool token_before(const analysis& a, std::size_t offset, bool past_comments, checked_token& t);
// The text of a token.
std::string_view token_text(const analysis& a, const checked_token& t);
// Whether the token is a word of the language: a statement keyword, a word
// of a statement or block, or 'end' with its ';'.
bool is_language_word(token_kind kind);
