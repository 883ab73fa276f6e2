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
// A text that need not outlive the call.
void put_text(std::string_view s);
// A variable or parameter with its lead/lag (clamped), as put_token puts
// its token, but without one and without recording the lead/lag: false,
// and nothing put, when words cannot hold it.
bool put_variable(const var_ref& found, int lead_lag);
// Takes out what was put of the equation being put, as if it had not
// begun.
void forget_put_equation();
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

inline int kind_of(std::uint32_t t)
{
    static constexpr int kinds[] = {KIND_ENDO, KIND_EXO, KIND_RECUR};
    return kinds[(t - W_ENDO) % 3];
}

} // namespace held

// Hands every held item in order to `w`: w.equation(pound) at the start of
// each equation, w.text(piece), w.variable(endo_exo, nbr, lead_lag), and
// w.queued(equation) for an equation held as its queue.
// visit_held_words does the same from word `start` of chunk `first` on.
template <class Writer>
void visit_held_words(std::size_t first, std::size_t start, Writer& w)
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
                for (unsigned i = 0, n = payload >> 24; i < n; ++i) {
                    char c = static_cast<char>(payload >> (8 * i));
                    w.text(std::string_view(&c, 1));
                }
                break;
            case W_SHORT_TEXT: {
                char text[3] = {static_cast<char>(payload), static_cast<char>(payload >> 8),
                                static_cast<char>(payload >> 16)};
                w.text(std::string_view(text, payload >> 24));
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
            case W_RECUR:
                w.variable(kind_of(word >> tag_shift), static_cast<int>(payload >> short_shift),
                           static_cast<int>(payload & ((1u << short_shift) - 1)) - short_bias);
                break;
            case W_ENDO_LONG:
            case W_EXO_LONG:
            case W_RECUR_LONG:
                w.variable(kind_of(word >> tag_shift), static_cast<int>(payload),
                           static_cast<int>(*p++));
                break;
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
void visit_held_model(Writer& w)
{
    visit_held_words(0, 0, w);
}
