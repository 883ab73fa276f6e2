// The tokens of a model file as a check reads them: each token's kind and
// its extent, recorded by the scanner as it matches the token, including
// what the parser never sees (comments, statements copied as GAUSS text,
// the ';' between statements). The checks read them as they come
// (symbols/model_check.h); a language server's check keeps them all and
// takes them at its end, for the editors' tokens, in place of a lexer of
// its own. A translation records nothing.
#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

// What a token is, as an editor shows it.
enum token_kind : std::uint32_t {
    TOKEN_KEYWORD,     // a keyword that begins a statement: model, var, steady, sigma_e, ...
    TOKEN_WORD,        // a word of a statement or block: an option (order, linear, ...),
                       // do, to, by, endo, sum, prod, and var, periods, values, stderr of shocks
    TOKEN_BLOCK_END,   // 'end' and its ';', with the blanks and line ends between them
    TOKEN_NAME,        // a name that is not declared, where the scanner looks names up (blocks,
                       // '#' lines, Sigma_e), and every name of a one-line statement
    TOKEN_VARIABLE,    // a declared variable or parameter, where the scanner looks names up
    TOKEN_INDEX,       // the index of a loop, met inside it
    TOKEN_NUMBER,      // an integer or decimal literal, its '-' included where it is written
                       // next to its digits (-1 is one number)
    TOKEN_OPERATOR,    // any other character that is a token of its own: + - * / ^ < > . ...
    TOKEN_PUNCTUATION, // ; ( ) , = : $ [ ] and the '#' that begins a line of its own
    TOKEN_COMMENT,     // a block comment, with the comments nested in it, or a line comment
    TOKEN_COPIED,      // a statement copied as GAUSS text, from its first character to its ';'
                       // or its line's end (not included); a comment inside it stands apart
};

// A token at `offset` bytes from the start of the file (a byte-order mark
// not counted, as the columns of the findings do not count it), `length`
// bytes long. Records follow each other in the order of their offsets and
// never overlap; blanks, line ends and carriage returns between tokens have
// none. Plain and trivially copyable, so that it can be sent as bytes.
struct token_record {
    std::int64_t offset;
    std::int32_t length;
    token_kind kind;
};
static_assert(std::is_trivially_copyable<token_record>::value && sizeof(token_record) == 16,
              "a token record is 16 bytes with no padding");

// Whether the check keeps its token records, whether anything reads them
// as they come now (those kept, or a check that waits on the tokens after
// one: symbols/model_check.h), and the records kept.
struct token_record_store {
    bool kept = false;
    bool read = false;
    std::vector<token_record> records;
};
extern token_record_store token_records;

// Makes the check keep its token records, for take_token_records at its end.
void keep_token_records();
inline bool token_records_kept()
{
    return token_records.kept;
}
// Keeps `record`; one that `joins` the last one kept (more text of a
// comment or copied statement, when the last one is of the same kind)
// makes that one reach to its end instead.
void keep_token_record(const token_record& record, bool joins);
std::vector<token_record> take_token_records();
// No records, none kept, as at the start.
void reset_token_records();
