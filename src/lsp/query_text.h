// The checked text as the queries read it: the names of the index at
// their offsets, pieces of the text, and the protocol's JSON of positions,
// ranges and locations in the encoding agreed on.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

inline bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A name of the index with its offset in the checked text.
struct placed_name {
    const name_place* place;
    std::size_t offset;
};

std::size_t offset_of(const analysis& a, source_position at);
// The names of the index that have a place, in the order of the text.
std::vector<placed_name> placed_names(const analysis& a);
std::string_view text_of(const analysis& a, std::size_t offset, std::size_t length);

json position_json(const analysis& a, std::size_t offset, position_encoding encoding);
// The positions of offsets taken in increasing order, each counted on from
// the one before: linear over a whole text, however long its lines.
struct position_walk {
    const analysis& a;
    position_encoding encoding;
    std::size_t line = 0;
    std::size_t offset = 0;
    int character = 0;
};
lsp_position walk_to(position_walk& w, std::size_t offset);
json range_json(const analysis& a, std::size_t from, std::size_t to, position_encoding encoding);
json location_json(const analysis& a, const std::string& uri, std::size_t from, std::size_t to,
                   position_encoding encoding);

// The line of `offset`, from 1.
int line_number(const analysis& a, std::size_t offset);
// The text of the line that holds `offset`, without the blanks around it,
// cut to `limit` bytes.
std::string line_text(const analysis& a, std::size_t offset, std::size_t limit = 100);

// Where the first token after `offset` that is no comment begins (the end
// of the text where none does), as the check read the tokens.
std::size_t next_token_start(const analysis& a, std::size_t offset);
// The end of the token at `offset` (a name, a number, 'end' with its ';',
// a character); `offset` itself where no token stands there.
std::size_t token_end(const analysis& a, std::size_t offset);

// The keyword of the statement that begins at `offset`, folded; empty
// where no statement keyword stands there.
std::string keyword_at(const analysis& a, std::size_t offset);
// Whether a statement of the keyword `word` (folded) declares names: var,
// varexo, varrecur and parameters.
bool declares_names(const std::string& word);

// `s` as code in Markdown, and a text as the protocol's MarkupContent.
std::string markdown_code(std::string_view s);
json markup(const std::string& text);
