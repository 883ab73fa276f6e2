// Semantic tokens of the names of a checked document.
#include "lsp/semantic_tokens.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

#include "lsp/checked_tokens.h"
#include "lsp/query_text.h"
#include "symbols/model_check.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// The types and modifiers, in the order of the legend.
enum token_type {
    TYPE_VARIABLE,
    TYPE_PARAMETER,
    TYPE_LOOP_INDEX,
    TYPE_LOCAL,
    TYPE_FUNCTION,
    TYPE_KEYWORD,
    TYPE_NUMBER,
    TYPE_COMMENT,
    TYPE_OPERATOR,
};
constexpr const char* type_names[] = {"variable", "parameter", "typeParameter", "macro",   "function",
                                      "keyword",  "number",    "comment",       "operator"};
enum token_modifier {
    MOD_DECLARATION = 1 << 0,
    MOD_ENDOGENOUS = 1 << 1,
    MOD_EXOGENOUS = 1 << 2,
    MOD_RECURSIVE = 1 << 3,
    MOD_UNDECLARED = 1 << 4,
    MOD_LIBRARY = 1 << 5,
};
constexpr const char* modifier_names[] = {"declaration", "endogenous", "exogenous",
                                          "recursive",   "undeclared", "defaultLibrary"};

struct token {
    std::size_t offset;
    std::size_t length;
    int type;
    int modifiers;
};

// The type and modifiers of a declared name of `kind`.
token of_kind(std::size_t offset, std::size_t length, int kind, int modifiers)
{
    switch (kind) {
    case KIND_ENDO: return {offset, length, TYPE_VARIABLE, modifiers | MOD_ENDOGENOUS};
    case KIND_EXO: return {offset, length, TYPE_VARIABLE, modifiers | MOD_EXOGENOUS};
    case KIND_RECUR: return {offset, length, TYPE_VARIABLE, modifiers | MOD_RECURSIVE};
    case KIND_PARAM: return {offset, length, TYPE_PARAMETER, modifiers};
    default: return {offset, length, TYPE_LOOP_INDEX, modifiers};
    }
}

// The token of a name of the index; false for a word of copied text.
bool token_of(const analysis& a, const placed_name& n, token& t)
{
    std::size_t length = static_cast<std::size_t>(n.place->length);
    int kind = n.place->kind;
    switch (n.place->role) {
    case NAME_DECLARED: t = of_kind(n.offset, length, kind, MOD_DECLARATION); return true;
    case NAME_USED:
    case NAME_BUILT: t = of_kind(n.offset, length, kind, 0); return true;
    case NAME_UNDECLARED: t = {n.offset, length, TYPE_VARIABLE, MOD_UNDECLARED}; return true;
    case NAME_LOOP_INDEX: t = {n.offset, length, TYPE_LOOP_INDEX, MOD_DECLARATION}; return true;
    case NAME_INDEX_USED: t = {n.offset, length, TYPE_LOOP_INDEX, 0}; return true;
    case NAME_LOCAL: t = {n.offset, length, TYPE_LOCAL, MOD_DECLARATION}; return true;
    case NAME_LOCAL_USED: t = {n.offset, length, TYPE_LOCAL, 0}; return true;
    case NAME_FUNCTION: {
        bool gauss = check_body::is_gauss_function(name_folded(text_of(a, n.offset, length)));
        t = {n.offset, length, TYPE_FUNCTION, gauss ? MOD_LIBRARY : 0};
        return true;
    }
    case NAME_COPIED: return false;
    }
    return false;
}

// The type of a token of the check's records that is no name: names are
// the index's, which knows what they are. False for punctuation and copied
// text, which have none.
bool lexical_type(token_kind kind, int& type)
{
    switch (kind) {
    case TOKEN_KEYWORD:
    case TOKEN_WORD:
    case TOKEN_BLOCK_END: type = TYPE_KEYWORD; return true;
    case TOKEN_NUMBER: type = TYPE_NUMBER; return true;
    case TOKEN_COMMENT: type = TYPE_COMMENT; return true;
    case TOKEN_OPERATOR: type = TYPE_OPERATOR; return true;
    default: return false;
    }
}

} // namespace

json semantic_tokens_legend()
{
    return {{"tokenTypes", type_names}, {"tokenModifiers", modifier_names}};
}

std::string semantic_tokens_text(const analysis& a, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    // The names that declare a range are no names of the index; they go
    // in among the others by their offsets.
    std::vector<token> ranges;
    for (const range_place& r : a.names.ranges)
        if (r.first_at.line > 0)
            for (auto [at, length] : {std::pair{r.first_at, r.first_length}, {r.last_at, r.last_length}})
                ranges.push_back(of_kind(offset_of(a, at), static_cast<std::size_t>(length), r.kind,
                                         MOD_DECLARATION));
    // The answer's text is written at once: a tree of the million numbers
    // that 1 MB makes would cost far more to build and to free.
    std::string data = "{\"data\":[";
    data.reserve(data.size() + 12 * (names.size() + ranges.size() + token_count(a)));
    position_walk walk{a, encoding};
    lsp_position last;
    std::size_t end = 0; // of the last token: tokens do not overlap
    auto put = [&](const token& t) {
        if (t.offset < end || t.length == 0)
            return;
        lsp_position p = walk_to(walk, t.offset);
        const int numbers[] = {p.line - last.line, p.line == last.line ? p.character - last.character : p.character,
                               code_units(text_of(a, t.offset, t.length), encoding), t.type, t.modifiers};
        // The five numbers of a token, written together.
        char written[5 * 12];
        char* at = written;
        for (int n : numbers) {
            *at++ = ',';
            at = std::to_chars(at, written + sizeof written, n).ptr;
        }
        bool first = data.back() == '[';
        data.append(written + first, static_cast<std::size_t>(at - written) - first);
        last = p;
        end = t.offset + t.length;
    };
    // A token of the records, each line of it apart ('end' of 'end;' alone).
    auto put_lexical = [&](const checked_token& c) {
        int type = 0;
        if (!lexical_type(c.kind, type))
            return;
        std::size_t to = c.kind == TOKEN_BLOCK_END ? std::min(c.to, c.from + 3) : c.to;
        // Only a comment runs over lines.
        if (c.kind != TOKEN_COMMENT) {
            put({c.from, to - c.from, type, 0});
            return;
        }
        for (std::size_t from = c.from; from < to;) {
            std::size_t line_to = std::min(to, line_end(a.text, a.lines, from));
            put({from, line_to - from, type, 0});
            std::size_t next = a.text.find('\n', line_to);
            from = next == std::string_view::npos ? to : next + 1;
        }
    };
    auto range = ranges.begin();
    std::size_t record = 0;
    auto put_before = [&](std::size_t offset) {
        for (; range != ranges.end() && range->offset <= offset; ++range)
            put(*range);
        for (; record < token_count(a) && token_of(a, record).from <= offset; ++record)
            put_lexical(token_of(a, record));
    };
    for (const placed_name& n : names) {
        put_before(n.offset);
        token t;
        if (token_of(a, n, t))
            put(t);
    }
    put_before(a.text.size());
    data += "]}";
    return data;
}
