// The held model: equations as runs of 32-bit words in fixed-size chunks.
#include "symbols/held_model.h"

#include <cstring>

bool hold_as_queues = false;

namespace held {

std::vector<chunk> chunks;
std::vector<const queue*> queues;

} // namespace held

namespace {

using namespace held;

constexpr std::uint32_t payload_limit = payload_mask + 1;
constexpr std::size_t chunk_words = 1 << 16;
constexpr std::uint32_t short_limit = payload_limit >> short_shift;

// The word of the last characters put, while more may join it.
std::uint32_t* open_chars = nullptr;

std::uint32_t make_word(tag t, std::uint32_t payload)
{
    return static_cast<std::uint32_t>(t) << tag_shift | payload;
}

// Room for `n` consecutive words in the last chunk.
std::uint32_t* room(std::size_t n)
{
    open_chars = nullptr;
    if (chunks.empty() || chunks.back().size - chunks.back().used < n) {
        if (!chunks.empty() && chunks.back().used < chunks.back().size)
            chunks.back().words[chunks.back().used++] = make_word(W_SKIP, 0);
        std::size_t size = n > chunk_words ? n : chunk_words;
        chunks.push_back({std::unique_ptr<std::uint32_t[]>(new std::uint32_t[size]), size, 0});
    }
    chunk& c = chunks.back();
    std::uint32_t* p = c.words.get() + c.used;
    c.used += n;
    return p;
}

void put(std::uint32_t w)
{
    *room(1) = w;
}

void put_char(char c)
{
    auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
    if (open_chars != nullptr) {
        std::uint32_t n = (*open_chars >> 24) & 3;
        *open_chars = (*open_chars & ~(3u << 24)) | code << (8 * n) | (n + 1) << 24;
        if (n + 1 == 3)
            open_chars = nullptr;
        return;
    }
    std::uint32_t* p = room(1);
    *p = make_word(W_CHARS, code | 1u << 24);
    open_chars = p;
}

void put_text(std::string_view s)
{
    if (s.size() == 2 || s.size() == 3) {
        std::uint32_t payload = static_cast<std::uint32_t>(s.size()) << 24;
        for (std::size_t i = 0; i < s.size(); ++i)
            payload |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) << (8 * i);
        put(make_word(W_SHORT_TEXT, payload));
        return;
    }
    // A text's words stay in one chunk, so that it is read in place.
    std::size_t n = (s.size() + 3) / 4;
    std::uint32_t* p = room(1 + n);
    p[0] = make_word(W_TEXT, static_cast<std::uint32_t>(s.size()));
    if (n > 0) {
        p[n] = 0;
        std::memcpy(p + 1, s.data(), s.size());
    }
}

// The short tag of a variable kind; W_SKIP for kinds that hold no number.
tag variable_tag(int endo_exo)
{
    switch (endo_exo) {
    case KIND_ENDO:
        return W_ENDO;
    case KIND_EXO:
        return W_EXO;
    case KIND_RECUR:
        return W_RECUR;
    default:
        return W_SKIP;
    }
}

// Whether a token can be held as words: a text, or a variable or
// parameter with a number for its lead/lag.
bool holds_as_words(const token* t)
{
    if (t->nbr == NBR_TEXT)
        return std::strlen(t->name) < payload_limit;
    if (t->nbr < 0 || t->lead_index != nullptr)
        return false;
    if (t->endo_exo == KIND_PARAM)
        return t->name != nullptr;
    return variable_tag(t->endo_exo) != W_SKIP && static_cast<std::uint32_t>(t->nbr) < payload_limit;
}

void put_token(const token* t)
{
    if (t->nbr == NBR_TEXT) {
        if (t->piece != 0)
            put(make_word(W_PIECE, t->piece));
        else if (t->name[0] != '\0' && t->name[1] == '\0')
            put_char(t->name[0]);
        else
            put_text(t->name);
        return;
    }
    if (t->endo_exo == KIND_PARAM) {
        put_text(t->name);
        return;
    }
    tag short_tag = variable_tag(t->endo_exo);
    auto nbr = static_cast<std::uint32_t>(t->nbr);
    long long biased = static_cast<long long>(t->lead_lag) + short_bias;
    if (nbr < short_limit && biased >= 0 && biased < (1 << short_shift)) {
        put(make_word(short_tag, nbr << short_shift | static_cast<std::uint32_t>(biased)));
    } else {
        std::uint32_t* p = room(2);
        p[0] = make_word(static_cast<tag>(short_tag + (W_ENDO_LONG - W_ENDO)), nbr);
        p[1] = static_cast<std::uint32_t>(t->lead_lag);
    }
}

} // namespace

bool hold_equation(const queue* equation)
{
    bool words = !hold_as_queues;
    for (std::size_t i = 0; words && i < equation->ptr.size(); ++i)
        words = holds_as_words(token_at(equation, i));
    if (!words) {
        put(make_word(W_QUEUE, static_cast<std::uint32_t>(queues.size())));
        queues.push_back(equation);
        return false;
    }
    put(make_word(W_EQUATION, equation->flag != 0 ? 1 : 0));
    for (void* element : equation->ptr)
        put_token(static_cast<const token*>(element));
    open_chars = nullptr;
    return true;
}

void clear_held_model()
{
    chunks.clear();
    queues.clear();
    open_chars = nullptr;
}

std::size_t held_words()
{
    std::size_t n = 0;
    for (const chunk& c : chunks)
        n += c.used;
    return n;
}
