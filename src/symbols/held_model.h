// The equations of the model block, held compactly until the block ends.
// Each equation becomes a run of 32-bit words: a tag in the top bits and a
// payload (up to three characters, a fixed piece, the length of a text
// whose bytes follow, a variable's kind and number with its lead/lag,
// which takes a second word when it is far from 0). Once an equation is
// held, the tokens and queues it was read into can be released. An
// equation with tokens that only a loop could resolve is held as its
// queue instead, and written token by token.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "symbols/pool.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// Holds a complete equation or '#' line at the end of the model. Returns
// true when it was held as words, so that its records may be released;
// false when the queue itself is held and must stay.
bool hold_equation(queue* equation);
// An equation can also be put in as it is read, token by token in the
// order written, without a queue: the first token put begins it,
// end_put_equation ends it. A token that words cannot hold turns what
// was put so far into a queue, which then takes the rest; end_put_equation
// returns that queue (to be held with hold_equation), or null when the
// equation is held as words.
void put_token(const token* t);
// The text of a fixed piece or a literal, as a text token would hold it.
void put_char(char c);
void put_text(const char* s);
queue* end_put_equation();
// Forgets every held equation (a model file has one model block; the
// unit tests hold several).
void clear_held_model();
// Holds every equation as its queue: the plain path that the compact one
// is compared with.
extern bool hold_as_queues;
// The number of 32-bit words held.
std::size_t held_words();

// The store behind visit_held_model.
namespace held {

enum tag : std::uint32_t {
    W_EQUATION, // payload 1 for a '#' line
    W_CHARS,    // payload: 1 to 3 characters, each its own piece, and their count
    W_PIECE,    // payload: the number of a fixed piece
    W_TEXT,     // payload: the length; the bytes follow, 4 to a word
    W_ENDO,     // payload: the number and the lead/lag + 8, in 4 bits
    W_EXO,
    W_RECUR,
    W_ENDO_LONG, // payload: the number; the lead/lag is the next word
    W_EXO_LONG,
    W_RECUR_LONG,
    W_QUEUE, // payload: the position among the held queues
    W_SKIP,  // the rest of the chunk is unused
    W_SHORT_TEXT, // payload: a text of 2 or 3 characters and its length
};

constexpr unsigned tag_shift = 28;
constexpr std::uint32_t payload_mask = (1u << tag_shift) - 1;
constexpr unsigned short_shift = 4; // the lead/lag bits of a short variable
constexpr int short_bias = 8;       // short leads/lags run from -8 to 7

struct chunk {
    std::unique_ptr<std::uint32_t[]> words;
    std::size_t size = 0;
    std::size_t used = 0;
};

// Chunks never move their words, and the store grows without copying.
extern std::vector<chunk> chunks;
extern std::vector<const queue*> queues;

// Up to three characters held in one word.
struct short_text {
    std::uint32_t bytes; // the first character in the lowest byte
    std::size_t size;
    bool piece_each; // characters put one by one, each its own piece
    char at(std::size_t i) const { return static_cast<char>(bytes >> (8 * i)); }
};

} // namespace held

// Hands the pieces of a short text to w.text one by one.
template <class Writer>
void short_text_pieces(Writer& w, const held::short_text& s)
{
    char text[3] = {s.at(0), s.at(1), s.at(2)};
    if (!s.piece_each) {
        w.text(std::string_view(text, s.size));
        return;
    }
    for (std::size_t i = 0; i < s.size; ++i)
        w.text(std::string_view(text + i, 1));
}

// Whether a writer takes short texts whole, with w.short_text(s).
template <class Writer, class = void>
struct takes_short_text : std::false_type {};
template <class Writer>
struct takes_short_text<Writer, std::void_t<decltype(std::declval<Writer&>().short_text(
                                    std::declval<const held::short_text&>()))>>
    : std::true_type {};

// Hands every held item in order to `w`: w.equation(pound) at the start of
// each equation, w.text(piece) (or w.short_text(s) for up to three
// characters of one word, when the writer has it), w.variable(endo_exo,
// nbr, lead_lag), and w.queued(equation) for an equation held as its queue.
// visit_held_words does the same from word `start` of chunk `first` on.
// It is inlined into each writer, whose state can then stay in registers.
template <class Writer>
[[gnu::always_inline]] inline void visit_held_words(std::size_t first, std::size_t start,
                                                    Writer& w)
{
    using namespace held;
    for (std::size_t i = first; i < chunks.size(); ++i) {
        const chunk& c = chunks[i];
        const std::uint32_t* p = c.words.get() + (i == first ? start : 0);
        const std::uint32_t* end = c.words.get() + c.used;
        while (p < end) {
            std::uint32_t word = *p++;
            std::uint32_t payload = word & payload_mask;
            switch (word >> tag_shift) {
            case W_EQUATION:
                w.equation(payload != 0);
                break;
            case W_CHARS:
            case W_SHORT_TEXT: {
                short_text s{payload & 0xffffff, payload >> 24, word >> tag_shift == W_CHARS};
                if constexpr (takes_short_text<Writer>::value)
                    w.short_text(s);
                else
                    short_text_pieces(w, s);
                break;
            }
            case W_PIECE:
                w.text(piece_text(payload));
                break;
            case W_TEXT:
                w.text(std::string_view(reinterpret_cast<const char*>(p), payload));
                p += (payload + 3) / 4;
                break;
            case W_ENDO:
            case W_EXO:
            case W_RECUR: {
                auto nbr = static_cast<int>(payload >> short_shift);
                int lead_lag = static_cast<int>(payload & ((1u << short_shift) - 1)) - short_bias;
                if (word >> tag_shift == W_ENDO)
                    w.variable(KIND_ENDO, nbr, lead_lag);
                else if (word >> tag_shift == W_EXO)
                    w.variable(KIND_EXO, nbr, lead_lag);
                else
                    w.variable(KIND_RECUR, nbr, lead_lag);
                break;
            }
            case W_ENDO_LONG:
            case W_EXO_LONG:
            case W_RECUR_LONG: {
                auto nbr = static_cast<int>(payload);
                auto lead_lag = static_cast<int>(*p++);
                if (word >> tag_shift == W_ENDO_LONG)
                    w.variable(KIND_ENDO, nbr, lead_lag);
                else if (word >> tag_shift == W_EXO_LONG)
                    w.variable(KIND_EXO, nbr, lead_lag);
                else
                    w.variable(KIND_RECUR, nbr, lead_lag);
                break;
            }
            case W_QUEUE:
                w.queued(queues[payload]);
                break;
            case W_SKIP:
                p = end;
                break;
            default:
                break;
            }
        }
    }
}

template <class Writer>
[[gnu::always_inline]] inline void visit_held_model(Writer& w)
{
    visit_held_words(0, 0, w);
}

