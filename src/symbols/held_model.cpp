// The held model: equations as runs of 32-bit words in fixed-size chunks.
#include "symbols/held_model.h"

#include <cstring>
#include <memory>
#include <vector>

#include "symbols/queue.h"
#include "symbols/var_table.h"

bool hold_as_queues = false;

namespace {

// A word: the tag in the top 4 bits, the payload in the other 28.
enum tag : std::uint32_t {
    TAG_EQUATION, // payload 1 for a '#' line
    TAG_CHAR,     // payload: the character
    TAG_PIECE,    // payload: the number of a fixed piece
    TAG_TEXT,     // payload: the length; the bytes follow, 4 to a word
    TAG_ENDO,     // payload: the number; the lead/lag is the next word
    TAG_EXO,
    TAG_RECUR,
    TAG_QUEUE,    // payload: the position among the held queues
    TAG_SKIP,     // the rest of the chunk is unused
};

constexpr unsigned tag_shift = 28;
constexpr std::uint32_t payload_limit = 1u << tag_shift;
constexpr std::size_t chunk_words = 1 << 16;

std::uint32_t word(tag t, std::uint32_t payload)
{
    return static_cast<std::uint32_t>(t) << tag_shift | payload;
}

struct word_chunk {
    std::unique_ptr<std::uint32_t[]> words;
    std::size_t size = 0;
    std::size_t used = 0;
};

// Chunks never move their words, and the store grows without copying.
std::vector<word_chunk> chunks;
std::vector<const queue*> held_queues;

// Room for `n` consecutive words in the last chunk.
std::uint32_t* room(std::size_t n)
{
    if (chunks.empty() || chunks.back().size - chunks.back().used < n) {
        if (!chunks.empty() && chunks.back().used < chunks.back().size)
            chunks.back().words[chunks.back().used++] = word(TAG_SKIP, 0);
        std::size_t size = n > chunk_words ? n : chunk_words;
        chunks.push_back({std::unique_ptr<std::uint32_t[]>(new std::uint32_t[size]), size, 0});
    }
    word_chunk& c = chunks.back();
    std::uint32_t* p = c.words.get() + c.used;
    c.used += n;
    return p;
}

void put(std::uint32_t w)
{
    *room(1) = w;
}

void put_text(std::string_view s)
{
    // A text's words stay in one chunk, so that it is read in place.
    std::size_t n = (s.size() + 3) / 4;
    std::uint32_t* p = room(1 + n);
    p[0] = word(TAG_TEXT, static_cast<std::uint32_t>(s.size()));
    if (n > 0) {
        p[n] = 0;
        std::memcpy(p + 1, s.data(), s.size());
    }
}

tag variable_tag(int endo_exo)
{
    switch (endo_exo) {
    case KIND_ENDO:
        return TAG_ENDO;
    case KIND_EXO:
        return TAG_EXO;
    case KIND_RECUR:
        return TAG_RECUR;
    default:
        return TAG_SKIP;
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
    return variable_tag(t->endo_exo) != TAG_SKIP &&
           static_cast<std::uint32_t>(t->nbr) < payload_limit;
}

void put_token(const token* t)
{
    if (t->nbr == NBR_TEXT) {
        if (t->piece != 0)
            put(word(TAG_PIECE, t->piece));
        else if (t->name[0] != '\0' && t->name[1] == '\0')
            put(word(TAG_CHAR, static_cast<unsigned char>(t->name[0])));
        else
            put_text(t->name);
    } else if (t->endo_exo == KIND_PARAM) {
        put_text(t->name);
    } else {
        std::uint32_t* p = room(2);
        p[0] = word(variable_tag(t->endo_exo), static_cast<std::uint32_t>(t->nbr));
        p[1] = static_cast<std::uint32_t>(t->lead_lag);
    }
}

int variable_kind(tag t)
{
    return t == TAG_ENDO ? KIND_ENDO : t == TAG_EXO ? KIND_EXO : KIND_RECUR;
}

} // namespace

bool hold_equation(const queue* equation)
{
    bool words = !hold_as_queues;
    for (std::size_t i = 0; words && i < equation->ptr.size(); ++i)
        words = holds_as_words(token_at(equation, i));
    if (!words) {
        put(word(TAG_QUEUE, static_cast<std::uint32_t>(held_queues.size())));
        held_queues.push_back(equation);
        return false;
    }
    put(word(TAG_EQUATION, equation->flag != 0 ? 1 : 0));
    for (void* element : equation->ptr)
        put_token(static_cast<const token*>(element));
    return true;
}

void clear_held_model()
{
    chunks.clear();
    held_queues.clear();
}

std::size_t held_words()
{
    std::size_t n = 0;
    for (const word_chunk& c : chunks)
        n += c.used;
    return n;
}

bool held_reader::next(held_item& item)
{
    for (;;) {
        if (chunk >= chunks.size())
            return false;
        const word_chunk& c = chunks[chunk];
        if (pos >= c.used) {
            ++chunk;
            pos = 0;
            continue;
        }
        std::uint32_t w = c.words[pos];
        tag t = static_cast<tag>(w >> tag_shift);
        std::uint32_t payload = w & (payload_limit - 1);
        if (t == TAG_SKIP) {
            ++chunk;
            pos = 0;
            continue;
        }
        ++pos;
        switch (t) {
        case TAG_EQUATION:
            item.kind = HELD_EQUATION;
            item.pound = payload != 0;
            return true;
        case TAG_CHAR:
            item.kind = HELD_TEXT;
            one[0] = static_cast<char>(payload);
            item.text = std::string_view(one, 1);
            return true;
        case TAG_PIECE:
            item.kind = HELD_TEXT;
            item.text = piece_text(payload);
            return true;
        case TAG_TEXT:
            item.kind = HELD_TEXT;
            item.text = std::string_view(reinterpret_cast<const char*>(c.words.get() + pos), payload);
            pos += (payload + 3) / 4;
            return true;
        case TAG_QUEUE:
            item.kind = HELD_QUEUE;
            item.equation = held_queues[payload];
            return true;
        default:
            item.kind = HELD_VARIABLE;
            item.endo_exo = variable_kind(t);
            item.nbr = static_cast<int>(payload);
            // A variable's two words stand in one chunk.
            item.lead_lag = static_cast<int>(c.words[pos++]);
            return true;
        }
    }
}
