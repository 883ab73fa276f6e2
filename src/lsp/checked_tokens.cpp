// Reading the check's token records by offset.
#include "lsp/checked_tokens.h"

#include <algorithm>

namespace {

// The bytes of a byte-order mark at the start of the text, which the
// records do not count.
std::size_t mark_of(const analysis& a)
{
    return a.text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

} // namespace

checked_token token_of(const analysis& a, std::size_t i)
{
    kept_record r = kept_record_at(a.tokens, i);
    std::size_t from = std::min(static_cast<std::size_t>(r.offset) + mark_of(a), a.text.size());
    std::size_t to = std::min(from + static_cast<std::size_t>(r.length), a.text.size());
    return {from, to, r.kind, i};
}

std::size_t token_count(const analysis& a)
{
    return a.tokens.records.size();
}

std::size_t first_token_after(const analysis& a, std::size_t offset)
{
    std::size_t mark = mark_of(a);
    if (offset < mark)
        return 0;
    std::uint64_t at = offset - mark;
    // Records follow each other and never overlap: their ends rise.
    std::size_t low = 0;
    std::size_t high = token_count(a);
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        kept_record r = kept_record_at(a.tokens, middle);
        if (at < r.offset + r.length)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

bool token_holding(const analysis& a, std::size_t offset, bool or_ends, checked_token& t)
{
    std::size_t i = first_token_after(a, offset);
    if (i < token_count(a)) {
        t = token_of(a, i);
        if (t.from <= offset)
            return true;
    }
    if (or_ends && i > 0) {
        t = token_of(a, i - 1);
        return t.to == offset;
    }
    return false;
}

bool token_beginning(const analysis& a, std::size_t offset, checked_token& t)
{
    std::size_t i = first_token_after(a, offset);
    if (i == token_count(a))
        return false;
    t = token_of(a, i);
    return t.from == offset;
}

bool token_before(const analysis& a, std::size_t offset, bool past_comments, checked_token& t)
{
    std::size_t i = first_token_after(a, offset);
    // The token that ends after `offset` may begin before it.
    while (i > 0) {
        t = token_of(a, --i);
        if (t.to <= offset && !(past_comments && t.kind == TOKEN_COMMENT))
            return true;
    }
    return false;
}

std::string_view token_text(const analysis& a, const checked_token& t)
{
    return a.text.substr(t.from, t.to - t.from);
}

bool is_language_word(token_kind kind)
{
    return kind == TOKEN_KEYWORD || kind == TOKEN_WORD || kind == TOKEN_BLOCK_END;
}
