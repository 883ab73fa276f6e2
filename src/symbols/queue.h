// Tokens, token queues and the lead/lag bookkeeping of variable references.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "symbols/lead_lag.h"
#include "symbols/pool.h"

struct var;
struct var_ref;

// Markers in token::nbr for tokens that are not variables.
enum {
    NBR_TEXT = -1,    // literal text
    NBR_INDEX = -2,   // a bare loop index, replaced by its value
    NBR_INDEXED = -3, // one part of an indexed name such as x$i
};

struct token {
    int endo_exo = 0;           // kind code of a variable or parameter token, else 0
    int nbr = 0;                // the variable's number, or one of the markers above
    int lead_lag = 0;           // lead (>0) or lag (<0); resolved index value in name parts
    signed char lead_sign = 1;  // sign of lead_index
    bool group_base = false;    // first token of an indexed name such as x$i$j
    unsigned short piece = 0;   // number of a fixed piece of text (fixed_token), 0 for others
    const char* name = nullptr; // text, parameter name, base name or index of a name part
    var* var_ptr = nullptr;     // table entry of a variable token
    // A loop index written as the lead or lag, as in x(i) or x(-i); the
    // loop that owns the index turns it into a number.
    const char* lead_index = nullptr;
};

// A list of element references: tokens, or queues for lists of equations,
// values and matrix rows, or period pairs; the grammar symbol decides which.
struct queue {
    std::vector<void*> ptr;
    int flag = 0; // 1 marks the token list of a '#' line
};

queue* create_queue(void* p1);
queue* new_queue(); // an empty queue
inline queue* add_to_queue(queue* p, void* p1)
{
    p->ptr.push_back(p1);
    return p;
}
// Moves every element of p2 to the end of p1 and releases p2.
queue* copy_queue(queue* p1, queue* p2);
void free_queue(queue* p);
// Marks the token list of a '#' line and returns it.
queue* mark_pound(queue* p);

inline token* token_at(const queue* q, std::size_t i) { return static_cast<token*>(q->ptr[i]); }
inline queue* queue_at(const queue* q, std::size_t i) { return static_cast<queue*>(q->ptr[i]); }

// A point in the making of records: texts, tokens, queues and the plain
// records of pool.h. Everything made after a mark is released at once
// when a statement is complete; see grammar/statement_memory.
struct record_mark {
    text_mark texts;
    std::size_t tokens = 0;
    std::size_t queues = 0;
};
record_mark records_now();
void release_records(const record_mark& mark);

// A text, index or indexed-name token (the constructor named token(s, nbr)).
token* make_token(const char* s, int nbr);
// The text token of a fixed text: a single character, or one of the few
// pieces that the grammar and the loop expansion insert. Text tokens are
// never changed once made, so each fixed text has one token, made once,
// shared by all its occurrences and never released.
token* fixed_token(const char* s);
// The text of the fixed piece numbered `piece` (token::piece).
std::string_view piece_text(unsigned piece);
// A token for a variable or parameter of the table.
token* create_var(var* p);
// The same from what a lookup found, without reading the entry of a variable.
token* create_var(const var_ref& found);

// Lead/lag bounds per kind, as positive counts; they only grow.
extern int y_max_lag, y_max_lead;
extern int x_max_lag, x_max_lead;
extern int z_max_lag, z_max_lead;

// Creates the endogenous incidence table (symbols/incidence.h) with
// `columns` endogenous variables and y_max_lag + y_max_lead + 1 rows;
// row r is the lead/lag r - y_max_lag, and the rows grow with the bounds.
void create_incidence(int columns);
// Gives the token the lead/lag i and records it in the bookkeeping.
void set_ll1(token* p_v, int i);
// Leads and lags reach at most this many periods either way: the program
// holds a row of the incidence table and of every path for each period,
// so a typo of a few digits would write gigabytes.
constexpr long long lead_lag_limit = 100000;
// The lead or lag `value` given to a variable by the text or token `key`
// (a number written apart, a loop index in a pass of its loop): beyond
// lead_lag_limit either way it ends the run; a check notes one beyond
// check_lead_limit. Every lead or lag but those the scanner reads in
// place, of at most three digits, is judged here.
int judged_lead_lag(long long value, const void* key);
// Records a lead/lag of a variable of kind endo_exo and number nbr in the
// bookkeeping, as set_ll1 does for its token.
void record_lead_lag(int endo_exo, int nbr, int i);
// Applies what is written in parentheses after a variable to its token, or
// to the base token of an indexed name. Returns the token.
token* set_ll(token* first, const lead_lag_text& written);
// Stops the bookkeeping once the model block has been written: its bounds
// are the ones every later writer uses.
void freeze_lead_lag();

// Gives back every token and queue with their storage, and puts the
// bounds back to 0 with the bookkeeping on, as at the start. The tokens of
// fixed texts stay: they are the same in every run.
void reset_queues();
