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

std::uint32_t make_word(tag t, std::uint32_t payload)
{
    return static_cast<std::uint32_t>(t) << tag_shift | payload;
}

// The last chunk, where words go.
chunk* last = nullptr;

// A new last chunk with room for at least n words; the rest of the old
// one is skipped.
[[gnu::noinline]] void new_chunk(std::size_t n)
{
    if (last != nullptr && last->used < last->size)
        last->words[last->used++] = make_word(W_SKIP, 0);
    std::size_t size = n > chunk_words ? n : chunk_words;
    chunks.push_back({std::unique_ptr<std::uint32_t[]>(new std::uint32_t[size]), size, 0});
    last = &chunks.back();
}

// Room for `n` consecutive words in the last chunk.
inline std::uint32_t* room(std::size_t n)
{
    if (last == nullptr || last->size - last->used < n)
        new_chunk(n);
    std::uint32_t* p = last->words.get() + last->used;
    last->used += n;
    return p;
}

void put(std::uint32_t w)
{
    *room(1) = w;
}

// Up to three characters in a row share a word. Adds c to the word
// `open` while it has room (it is null once it is full), or else begins a
// word at p and returns true.
bool pack_char(std::uint32_t*& open, std::uint32_t* p, char c)
{
    auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
    if (open != nullptr) {
        std::uint32_t n = (*open >> 24) & 3;
        *open = (*open & ~(3u << 24)) | code << (8 * n) | (n + 1) << 24;
        if (n + 1 == 3)
            open = nullptr;
        return false;
    }
    *p = make_word(W_CHARS, code | 1u << 24);
    open = p;
    return true;
}

// Puts a text of other than one character at p; returns the word after it.
std::uint32_t* text_words(std::uint32_t* p, std::string_view s)
{
    if (s.size() == 2 || s.size() == 3) {
        std::uint32_t payload = static_cast<std::uint32_t>(s.size()) << 24;
        for (std::size_t i = 0; i < s.size(); ++i)
            payload |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) << (8 * i);
        *p++ = make_word(W_SHORT_TEXT, payload);
        return p;
    }
    std::size_t n = (s.size() + 3) / 4;
    p[0] = make_word(W_TEXT, static_cast<std::uint32_t>(s.size()));
    if (n > 0) {
        p[n] = 0;
        std::memcpy(p + 1, s.data(), s.size());
    }
    return p + 1 + n;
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

// Puts a variable of the short tag `short_tag` at p; returns the word
// after it.
std::uint32_t* variable_words(std::uint32_t* p, tag short_tag, int number, int lead_lag)
{
    auto nbr = static_cast<std::uint32_t>(number);
    long long biased = static_cast<long long>(lead_lag) + short_bias;
    if (nbr < short_limit && biased >= 0 && biased < (1 << short_shift)) {
        *p++ = make_word(short_tag, nbr << short_shift | static_cast<std::uint32_t>(biased));
    } else {
        *p++ = make_word(static_cast<tag>(short_tag + (W_ENDO_LONG - W_ENDO)), nbr);
        *p++ = static_cast<std::uint32_t>(lead_lag);
    }
    return p;
}

// Puts a token other than a single character at p; returns the word
// after it.
std::uint32_t* token_words(std::uint32_t* p, const token* t)
{
    if (t->piece != 0) {
        *p++ = make_word(W_PIECE, t->piece);
        return p;
    }
    if (t->nbr == NBR_TEXT || t->endo_exo == KIND_PARAM)
        return text_words(p, t->name);
    return variable_words(p, variable_tag(t->endo_exo), t->nbr, t->lead_lag);
}

} // namespace

bool hold_equation(queue* equation)
{
    // The words it takes at most: a tag, and per token one word, or two
    // for a far lead/lag, or a text's length word and its bytes.
    bool words = !hold_as_queues;
    std::size_t need = 1;
    for (std::size_t i = 0; words && i < equation->ptr.size(); ++i) {
        const token* t = token_at(equation, i);
        words = holds_as_words(t);
        if (t->piece != 0)
            need += 1;
        else if (t->nbr == NBR_TEXT || t->endo_exo == KIND_PARAM)
            need += 1 + (std::strlen(t->name) + 3) / 4;
        else
            need += 2;
    }
    if (!words) {
        // Held for the rest of the run: no spare room.
        equation->ptr.shrink_to_fit();
        put(make_word(W_QUEUE, static_cast<std::uint32_t>(queues.size())));
        queues.push_back(equation);
        return false;
    }
    std::uint32_t* start = room(need);
    std::uint32_t* p = start;
    *p++ = make_word(W_EQUATION, equation->flag != 0 ? 1 : 0);
    // The word of the last characters put, while more may join it.
    std::uint32_t* chars = nullptr;
    for (void* element : equation->ptr) {
        const token* t = static_cast<const token*>(element);
        if (t->nbr == NBR_TEXT && t->piece == 0 && t->name[0] != '\0' && t->name[1] == '\0') {
            if (pack_char(chars, p, t->name[0]))
                ++p;
            continue;
        }
        chars = nullptr;
        p = token_words(p, t);
    }
    // Words reserved but not taken go back to the chunk.
    chunks.back().used -= need - static_cast<std::size_t>(p - start);
    return true;
}

// The equation being put in token by token: where its words begin, the
// word of its last characters while more may join it, and its queue
// once a token has come that words cannot hold.
namespace {

bool putting = false;
std::size_t put_chunk = 0;
std::size_t put_start = 0;
std::uint32_t* put_chars = nullptr;
queue* put_queue = nullptr;

// Room for n words of the equation being put, which is begun if none is.
inline std::uint32_t* put_room(std::size_t n)
{
    if (!putting) {
        putting = true;
        put_queue = nullptr;
        *room(1) = make_word(W_EQUATION, 0);
        put_chunk = chunks.size() - 1;
        put_start = chunks.back().used - 1;
    }
    put_chars = nullptr;
    return room(n);
}

// Turns the words put so far into tokens of a queue and takes them out
// of the store: from now on the equation is read into that queue.
struct token_maker {
    queue* q;
    void equation(bool) {}
    void text(std::string_view piece) { add_to_queue(q, make_token(keep_text(piece), NBR_TEXT)); }
    void variable(int endo_exo, int nbr, int lead_lag)
    {
        token* t = make_token(nullptr, nbr);
        t->endo_exo = endo_exo;
        t->lead_lag = lead_lag;
        add_to_queue(q, t);
    }
    void queued(const queue*) {}
};

void put_as_queue()
{
    token_maker maker{new_queue()};
    if (putting) {
        visit_held_words(put_chunk, put_start, maker);
        chunks.resize(put_chunk + 1);
        last = &chunks.back();
        last->used = put_start;
    }
    // An equation whose first token words cannot hold begins here.
    putting = true;
    put_queue = maker.q;
    put_chars = nullptr;
}

} // namespace

void put_token(const token* t)
{
    if (put_queue == nullptr) {
        if (t->nbr == NBR_TEXT && t->piece != 0) {
            *put_room(1) = make_word(W_PIECE, t->piece);
            return;
        }
        if (t->nbr == NBR_TEXT || (t->endo_exo == KIND_PARAM && holds_as_words(t))) {
            put_text(t->name);
            return;
        }
        if (holds_as_words(t)) {
            std::uint32_t* p = put_room(2);
            last->used -= 2 - static_cast<std::size_t>(token_words(p, t) - p);
            return;
        }
        put_as_queue();
    }
    add_to_queue(put_queue, const_cast<token*>(t));
}

void put_char(char c)
{
    if (put_queue != nullptr) {
        add_to_queue(put_queue, fixed_token(char_text(c)));
        return;
    }
    if (put_chars == nullptr)
        pack_char(put_chars, put_room(1), c);
    else
        pack_char(put_chars, nullptr, c);
}

namespace {

// A text put into the equation, as a token of `s` if words cannot hold
// it; `make` gives that token.
template <class Make>
void put_text_as(std::string_view s, Make make)
{
    if (s.size() == 1) {
        put_char(s[0]);
        return;
    }
    if (put_queue != nullptr) {
        add_to_queue(put_queue, make());
        return;
    }
    if (s.size() >= payload_limit) {
        put_as_queue();
        add_to_queue(put_queue, make());
        return;
    }
    std::size_t need = 1 + (s.size() + 3) / 4;
    std::uint32_t* p = put_room(need);
    last->used -= need - static_cast<std::size_t>(text_words(p, s) - p);
}

} // namespace

void put_text(const char* s)
{
    if (s[0] != '\0' && s[1] == '\0') {
        put_char(s[0]);
        return;
    }
    put_text_as(s, [s] { return make_token(s, NBR_TEXT); });
}

void put_text(std::string_view s)
{
    put_text_as(s, [s] { return make_token(keep_text(s), NBR_TEXT); });
}

bool put_variable(const var_ref& found, int lead_lag)
{
    if (put_queue != nullptr || found.nbr < 0)
        return false;
    if (found.endo_exo == KIND_PARAM) {
        put_text(std::string_view(found.entry->name));
        return true;
    }
    tag short_tag = variable_tag(found.endo_exo);
    if (short_tag == W_SKIP || static_cast<std::uint32_t>(found.nbr) >= payload_limit)
        return false;
    std::uint32_t* p = put_room(2);
    last->used -= 2 - static_cast<std::size_t>(variable_words(p, short_tag, found.nbr, lead_lag) - p);
    return true;
}

void forget_put_equation()
{
    if (!putting)
        return;
    chunks.resize(put_chunk + 1);
    last = &chunks.back();
    last->used = put_start;
    putting = false;
    put_chars = nullptr;
    put_queue = nullptr;
}

queue* end_put_equation()
{
    putting = false;
    put_chars = nullptr;
    queue* q = put_queue;
    put_queue = nullptr;
    return q;
}

void clear_held_model()
{
    chunks.clear();
    last = nullptr;
    queues.clear();
    putting = false;
    put_chars = nullptr;
    put_queue = nullptr;
}

std::size_t held_words()
{
    std::size_t n = 0;
    for (const chunk& c : chunks)
        n += c.used;
    return n;
}
