// The equations of the model block, held compactly until the block ends.
// Each equation becomes a run of 32-bit words: a tag in the top bits and a
// payload (a character, a fixed piece, the length of a text whose bytes
// follow, a variable's kind and number with its lead/lag in the next
// word). Once an equation is held, the tokens and queues it was read into
// can be released. An equation with tokens that only a loop could resolve
// is held as its queue instead, and written token by token.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

struct queue;

// Holds a complete equation or '#' line at the end of the model. Returns
// true when it was held as words, so that its records may be released;
// false when the queue itself is held and must stay.
bool hold_equation(const queue* equation);
// Forgets every held equation (a model file has one model block; the
// unit tests hold several).
void clear_held_model();
// Holds every equation as its queue: the plain path that the compact one
// is compared with.
extern bool hold_as_queues;

// What a held item is, in the order they were held.
enum held_kind {
    HELD_EQUATION, // start of an equation; `pound` tells a '#' line
    HELD_TEXT,     // a piece of text
    HELD_VARIABLE, // an endogenous, exogenous or recursive variable
    HELD_QUEUE,    // an equation held as its queue
};

struct held_item {
    held_kind kind = HELD_EQUATION;
    bool pound = false;
    std::string_view text;
    int endo_exo = 0;
    int nbr = 0;
    int lead_lag = 0;
    const queue* equation = nullptr;
};

// Reads the held model from its first item.
struct held_reader {
    std::size_t chunk = 0;
    std::size_t pos = 0;
    char one[1] = {}; // the text of a held character
    // Fills `item` with the next item; false at the end.
    bool next(held_item& item);
};

// The number of 32-bit words held, for the memory checks of the tests.
std::size_t held_words();
