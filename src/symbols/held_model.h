// The equations of the model block, held compactly until the block ends.
// Each equation becomes a series of 32-bit words: a tag in the top bits
// and a payload (the short pieces of text between two variables, gathered
// in runs; the length of a longer text whose bytes follow; a variable's
// kind and number with its lead/lag, which takes a second word when it is
// far from 0). Once an equation is held, the tokens and queues it was
// read into can be released. An equation with tokens that only a loop
// could resolve is held as its queue instead, and written token by token.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ground/output.h"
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
void put_longer_text(const char* s); // a text of other than one character
inline void put_text(const char* s)
{
    if (s[0] != '\0' && s[1] == '\0')
        put_char(s[0]);
    else
        put_longer_text(s);
}
// A text that need not outlive the call.
void put_text(std::string_view s);
// A variable or parameter with the lead/lag written after it, as the
// grammar puts its token: the lead/lag is recorded, and the
// variable put as words, or as its token when words cannot hold it.
void put_variable(const var_ref& found, int lead_lag);
queue* end_put_equation();
// Holds every equation as its queue: the plain path that the compact one
// is compared with.
extern bool hold_as_queues;
// Forgets every held equation and gives back the store, with
// hold_as_queues off, as at the start.
void reset_held_model();
// The number of 32-bit words held.
std::size_t held_words();

// The store behind visit_held_model.
namespace held {

enum tag : std::uint32_t {
    W_EQUATION, // payload 1 for a '#' line
    W_RUN,      // payload: pieces of text in a row (see run); the bytes follow, 4 to a word
    W_TEXT,     // payload: the length; the bytes follow, 4 to a word
    W_ENDO,     // payload: the number and the lead/lag + 8, in 4 bits
    W_EXO,
    W_RECUR,
    W_ENDO_LONG, // payload: the number; the lead/lag is the next word
    W_EXO_LONG,
    W_RECUR_LONG,
    W_QUEUE, // payload: the position among the held queues
    W_SKIP,  // the rest of the chunk is unused
};

constexpr unsigned tag_shift = 28;
constexpr std::uint32_t payload_mask = (1u << tag_shift) - 1;
constexpr unsigned short_shift = 4; // the lead/lag bits of a short variable
constexpr int short_bias = 8;       // short leads/lags run from -8 to 7

// A run holds up to run_limit characters of pieces that follow each other,
// none empty: its payload is the length less 1 in its low run_length_bits
// bits, and above them a bit for each character after the first, set
// where a piece begins.
constexpr unsigned run_length_bits = 5;
constexpr std::size_t run_limit = 24;
static_assert(run_length_bits + run_limit - 1 <= tag_shift, "a run's payload fits in a word");

// Words after the last of a chunk, so that the writer's block of
// run_block bytes can be read from the start of the bytes of any run.
constexpr std::size_t chunk_slack = run_block / 4;
static_assert(run_limit <= run_block, "a run's bytes are copied in one block");

struct chunk {
    std::unique_ptr<std::uint32_t[]> words;
    std::size_t size = 0;
    std::size_t used = 0;
};

// Chunks never move their words, and the store grows without copying.
extern std::vector<chunk> chunks;
extern std::vector<const queue*> queues;

// The pieces of a run: `size` bytes at `bytes` (and at least run_block
// readable from there), a piece beginning at byte 0 and at each byte i + 1 for
// bit i of `starts`.
struct run {
    const char* bytes;
    std::size_t size;
    std::uint32_t starts;
};

} // namespace held

// Hands the pieces of a run to w.text one by one.
template <class Writer>
void run_pieces(Writer& w, const held::run& r)
{
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= r.size; ++i) {
        if (i == r.size || (r.starts >> (i - 1) & 1) != 0) {
            w.text(std::string_view(r.bytes + begin, i - begin));
            begin = i;
        }
    }
}

// Whether a writer takes runs whole, with w.run(r).
template <class Writer, class = void>
struct takes_runs : std::false_type {};
template <class Writer>
struct takes_runs<Writer, std::void_t<decltype(std::declval<Writer&>().run(
                              std::declval<const held::run&>()))>> : std::true_type {};

// A run to a writer, whole when it takes it so.
template <class Writer>
[[gnu::always_inline]] inline void run_to(Writer& w, const held::run& r)
{
    if constexpr (takes_runs<Writer>::value)
        w.run(r);
    else
        run_pieces(w, r);
}

// A variable of one word to a writer.
template <class Writer>
[[gnu::always_inline]] inline void short_variable_to(Writer& w, int endo_exo,
                                                     std::uint32_t payload)
{
    using namespace held;
    w.variable(endo_exo, static_cast<int>(payload >> short_shift),
               static_cast<int>(payload & ((1u << short_shift) - 1)) - short_bias);
}

// Hands every held item in order to `w`: w.equation(pound) at the start of
// each equation, w.text(piece) (or w.run(r) for the pieces of a run, when
// the writer has it), w.variable(endo_exo, nbr, lead_lag), and
// w.queued(equation) for an equation held as its queue.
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
            // Each tag has its own case, so that a writer's branches on the
            // kind of a word fold into this one.
            switch (word >> tag_shift) {
            case W_EQUATION:
                w.equation(payload != 0);
                break;
            case W_RUN: {
                std::size_t size = (payload & ((1u << run_length_bits) - 1)) + 1;
                run_to(w, run{reinterpret_cast<const char*>(p), size, payload >> run_length_bits});
                p += (size + 3) / 4;
                break;
            }
            case W_TEXT:
                w.text(std::string_view(reinterpret_cast<const char*>(p), payload));
                p += (payload + 3) / 4;
                break;
            case W_ENDO:
                short_variable_to(w, KIND_ENDO, payload);
                break;
            case W_EXO:
                short_variable_to(w, KIND_EXO, payload);
                break;
            case W_RECUR:
                short_variable_to(w, KIND_RECUR, payload);
                break;
            case W_ENDO_LONG:
                w.variable(KIND_ENDO, static_cast<int>(payload), static_cast<int>(*p++));
                break;
            case W_EXO_LONG:
                w.variable(KIND_EXO, static_cast<int>(payload), static_cast<int>(*p++));
                break;
            case W_RECUR_LONG:
                w.variable(KIND_RECUR, static_cast<int>(payload), static_cast<int>(*p++));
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
[[gnu::always_inline]] inline void visit_held_model(Writer& w)
{
    visit_held_words(0, 0, w);
}

