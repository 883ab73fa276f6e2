// The held model: equations as series of 32-bit words in fixed-size chunks.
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

// Where the held model is being written, besides its chunks and queues.
struct held_state {
    // The last chunk, where words go.
    chunk* last = nullptr;
    // The run at the end of the last chunk while pieces may join it, else
    // null, and its length. An open run holds the words of the longest
    // run; closing it gives back those it does not take.
    std::uint32_t* open_run = nullptr;
    std::size_t open_size = 0;
    // The equation being put in token by token: whether one is, where its
    // words begin, and its queue once a token has come that words cannot
    // hold.
    bool putting = false;
    std::size_t put_chunk = 0;
    std::size_t put_start = 0;
    queue* put_queue = nullptr;
};

held_state state;

// A new last chunk with room for at least n words; the rest of the old
// one is skipped. The slack after its words starts as 0.
[[gnu::noinline]] void new_chunk(std::size_t n)
{
    if (state.last != nullptr && state.last->used < state.last->size)
        state.last->words[state.last->used++] = make_word(W_SKIP, 0);
    std::size_t size = n > chunk_words ? n : chunk_words;
    chunks.push_back({std::unique_ptr<std::uint32_t[]>(new std::uint32_t[size + chunk_slack]),
                      size, 0});
    state.last = &chunks.back();
    for (std::size_t i = 0; i < chunk_slack; ++i)
        state.last->words[size + i] = 0;
}

// Words for bytes, 4 to a word.
inline std::size_t byte_words(std::size_t bytes)
{
    return (bytes + 3) / 4;
}

inline void close_run()
{
    if (state.open_run != nullptr) {
        state.last->used = static_cast<std::size_t>(state.open_run - state.last->words.get()) + 1 + byte_words(state.open_size);
        state.open_run = nullptr;
    }
}

// Room for `n` consecutive words in the last chunk, after the run there.
inline std::uint32_t* room(std::size_t n)
{
    close_run();
    if (state.last == nullptr || state.last->size - state.last->used < n)
        new_chunk(n);
    std::uint32_t* p = state.last->words.get() + state.last->used;
    state.last->used += n;
    return p;
}

// Puts a word of its own.
inline void put_word(std::uint32_t w)
{
    *room(1) = w;
}

// Appends a piece of 1 to run_limit characters to the open run, or
// begins a run with it. The bytes of a run after its length are never
// read as characters, so they need not be cleared.
inline void put_short_piece(const char* s, std::size_t n)
{
    std::size_t size = state.open_size;
    if (state.open_run != nullptr && size + n <= run_limit) {
        char* at = reinterpret_cast<char*>(state.open_run + 1) + size;
        for (std::size_t i = 0; i < n; ++i)
            at[i] = s[i];
        // The length grows by n, and a piece begins at byte `size`.
        *state.open_run += static_cast<std::uint32_t>(n) + (1u << (run_length_bits + size - 1));
        state.open_size = size + n;
        return;
    }
    std::uint32_t* p = room(1 + byte_words(run_limit));
    char* at = reinterpret_cast<char*>(p + 1);
    for (std::size_t i = 0; i < n; ++i)
        at[i] = s[i];
    p[0] = make_word(W_RUN, static_cast<std::uint32_t>(n - 1));
    state.open_run = p;
    state.open_size = n;
}

// Puts a piece of text: in a run when it is short, else as a text of its own.
void put_piece(std::string_view s)
{
    if (!s.empty() && s.size() <= run_limit) {
        put_short_piece(s.data(), s.size());
        return;
    }
    std::uint32_t* p = room(1 + byte_words(s.size()));
    p[0] = make_word(W_TEXT, static_cast<std::uint32_t>(s.size()));
    if (!s.empty())
        std::memcpy(p + 1, s.data(), s.size());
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

// Puts a variable of the short tag `short_tag`.
void variable_words(tag short_tag, int number, int lead_lag)
{
    auto nbr = static_cast<std::uint32_t>(number);
    long long biased = static_cast<long long>(lead_lag) + short_bias;
    if (nbr < short_limit && biased >= 0 && biased < (1 << short_shift)) {
        put_word(make_word(short_tag, nbr << short_shift | static_cast<std::uint32_t>(biased)));
    } else {
        std::uint32_t* p = room(2);
        p[0] = make_word(static_cast<tag>(short_tag + (W_ENDO_LONG - W_ENDO)), nbr);
        p[1] = static_cast<std::uint32_t>(lead_lag);
    }
}

// Puts a token that words can hold.
void token_words(const token* t)
{
    if (t->piece != 0) {
        put_piece(piece_text(t->piece));
        return;
    }
    if (t->nbr == NBR_TEXT || t->endo_exo == KIND_PARAM) {
        put_piece(t->name);
        return;
    }
    variable_words(variable_tag(t->endo_exo), t->nbr, t->lead_lag);
}

} // namespace

bool hold_equation(queue* equation)
{
    bool words = !hold_as_queues;
    for (std::size_t i = 0; words && i < equation->ptr.size(); ++i)
        words = holds_as_words(token_at(equation, i));
    if (!words) {
        // Held for the rest of the run: no spare room.
        equation->ptr.shrink_to_fit();
        put_word(make_word(W_QUEUE, static_cast<std::uint32_t>(queues.size())));
        queues.push_back(equation);
        return false;
    }
    put_word(make_word(W_EQUATION, equation->flag != 0 ? 1 : 0));
    for (void* element : equation->ptr)
        token_words(static_cast<const token*>(element));
    close_run();
    return true;
}

namespace {

// Begins the equation being put, if none is.
inline void begin_put()
{
    if (!state.putting) {
        state.putting = true;
        state.put_queue = nullptr;
        put_word(make_word(W_EQUATION, 0));
        state.put_chunk = chunks.size() - 1;
        state.put_start = chunks.back().used - 1;
    }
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
    close_run();
    if (state.putting) {
        visit_held_words(state.put_chunk, state.put_start, maker);
        chunks.resize(state.put_chunk + 1);
        state.last = &chunks.back();
        state.last->used = state.put_start;
    }
    // An equation whose first token words cannot hold begins here.
    state.putting = true;
    state.put_queue = maker.q;
}

} // namespace

void put_token(const token* t)
{
    if (state.put_queue == nullptr) {
        if (t->nbr == NBR_TEXT && t->piece != 0) {
            begin_put();
            put_piece(piece_text(t->piece));
            return;
        }
        if (t->nbr == NBR_TEXT || (t->endo_exo == KIND_PARAM && holds_as_words(t))) {
            put_text(t->name);
            return;
        }
        if (holds_as_words(t)) {
            begin_put();
            token_words(t);
            return;
        }
        put_as_queue();
    }
    add_to_queue(state.put_queue, const_cast<token*>(t));
}

void put_char(char c)
{
    if (state.put_queue != nullptr) {
        add_to_queue(state.put_queue, fixed_token(char_text(c)));
        return;
    }
    begin_put();
    put_short_piece(&c, 1);
}

namespace {

// A text of other than one character put into the equation, as a token
// of `s` if words cannot hold it; `make` gives that token.
template <class Make>
void put_long_text(std::string_view s, Make make)
{
    if (state.put_queue != nullptr) {
        add_to_queue(state.put_queue, make());
        return;
    }
    if (s.size() >= payload_limit) {
        put_as_queue();
        add_to_queue(state.put_queue, make());
        return;
    }
    begin_put();
    put_piece(s);
}

} // namespace

void put_longer_text(const char* s)
{
    put_long_text(s, [s] { return make_token(s, NBR_TEXT); });
}

void put_text(std::string_view s)
{
    if (s.size() == 1) {
        put_char(s[0]);
        return;
    }
    put_long_text(s, [s] { return make_token(keep_text(s), NBR_TEXT); });
}

void put_variable(const var_ref& found, int lead_lag)
{
    record_lead_lag(found.endo_exo, found.nbr, lead_lag);
    if (state.put_queue == nullptr && found.nbr >= 0) {
        if (found.endo_exo == KIND_PARAM) {
            put_text(std::string_view(found.entry->name));
            return;
        }
        tag short_tag = variable_tag(found.endo_exo);
        if (short_tag != W_SKIP && static_cast<std::uint32_t>(found.nbr) < payload_limit) {
            begin_put();
            variable_words(short_tag, found.nbr, lead_lag);
            return;
        }
    }
    token* t = create_var(found);
    t->lead_lag = lead_lag;
    put_token(t);
}

queue* end_put_equation()
{
    state.putting = false;
    close_run();
    queue* q = state.put_queue;
    state.put_queue = nullptr;
    return q;
}

void reset_held_model()
{
    hold_as_queues = false;
    std::vector<chunk>().swap(chunks);
    std::vector<const queue*>().swap(queues);
    state = held_state();
}

std::size_t held_words()
{
    std::size_t n = 0;
    for (const chunk& c : chunks)
        n += c.used;
    return n;
}
