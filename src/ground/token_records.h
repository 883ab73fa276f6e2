// The tokens of a model file as a check reads them: each token's kind and
// its extent, recorded by the scanner as it matches the token, including
// what the parser never sees (comments, statements copied as GAUSS text,
// the ';' between statements). The checks read them as they come
// (symbols/model_check.h); a language server's check keeps them all and
// takes them at its end, for the editors' tokens, in place of a lexer of
// its own. A translation records nothing.
#pragma once
#include <cstddef>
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

// The token records that a language server's check keeps, 8 bytes each:
// the offset in 32 bits (the server checks no text of 4 GiB or more), the
// kind in the low 4 bits of the second word and the length above them.
// The few tokens of kept_length_limit bytes or more (a long comment or
// copied statement) hold kept_length_limit there and their length in a
// list of their own. Plain numbers, so that they can be sent as bytes; a
// kind out of range, which no scanner makes, is read as it came and
// matches no kind.
constexpr std::uint64_t kept_offset_limit = std::uint64_t{1} << 32;
constexpr std::uint32_t kept_kind_bits = 4;
constexpr std::uint32_t kept_length_limit = (std::uint32_t{1} << (32 - kept_kind_bits)) - 1;
static_assert(TOKEN_COPIED < (1u << kept_kind_bits), "every kind fits in its bits");

struct kept_token {
    std::uint32_t offset;
    std::uint32_t length_kind;
};
static_assert(std::is_trivially_copyable<kept_token>::value && sizeof(kept_token) == 8,
              "a kept token is 8 bytes with no padding");

inline token_kind kind_of(const kept_token& r)
{
    return static_cast<token_kind>(r.length_kind & ((1u << kept_kind_bits) - 1));
}

// A token of kept_length_limit bytes or more: its record's number and its
// length.
struct long_token {
    std::uint64_t index;
    std::uint64_t length;
};

struct kept_tokens {
    std::vector<kept_token> records;
    std::vector<long_token> long_ones; // by index
};

// Record `i`: its kind, offset and length.
struct kept_record {
    token_kind kind;
    std::uint64_t offset;
    std::uint64_t length;
};
kept_record kept_record_at(const kept_tokens& t, std::size_t i);

// Whether the check keeps its token records, whether anything reads them
// as they come now (those kept, or a check that waits on the tokens after
// one: symbols/model_check.h), and the records kept.
struct token_record_store {
    bool kept = false;
    bool read = false;
    kept_tokens tokens;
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
// makes that one reach to its end instead. A record that ends at or past
// kept_offset_limit is not kept. The common case, a short token of its
// own, is inline.
void keep_joined_or_long_record(const token_record& record, bool joins);
inline void keep_token_record(const token_record& record, bool joins)
{
    auto offset = static_cast<std::uint64_t>(record.offset);
    auto length = static_cast<std::uint64_t>(record.length);
    // A negative offset or length, which no scanner makes, is a large one.
    if (__builtin_expect(joins | (length >= kept_length_limit) | (offset + length >= kept_offset_limit), 0)) {
        keep_joined_or_long_record(record, joins);
        return;
    }
    token_records.tokens.records.push_back(
        {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length) << kept_kind_bits | record.kind});
}
kept_tokens take_token_records();
// No records, none kept, as at the start.
void reset_token_records();
