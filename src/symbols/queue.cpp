// Token queues and lead/lag bookkeeping.
#include "symbols/queue.h"

#include <climits>
#include <map>
#include <memory>
#include <string>

#include "ground/report.h"
#include "symbols/incidence.h"
#include "symbols/model_check.h"
#include "symbols/number.h"
#include "symbols/pool.h"
#include "symbols/var_table.h"

// Tokens and queues live in chunks that never move and are never freed:
// a release only moves the count back, and the next statement reuses the
// records (queues with their element storage), so that reading an
// equation allocates nothing once the first ones are read.
namespace {

template <class T>
struct record_stack {
    static constexpr std::size_t chunk_size = 1024;
    std::vector<std::unique_ptr<T[]>> chunks;
    std::size_t count = 0;

    T& next()
    {
        if (count == chunks.size() * chunk_size)
            chunks.emplace_back(new T[chunk_size]);
        T& record = chunks[count / chunk_size][count % chunk_size];
        ++count;
        return record;
    }
};

// The records of a run besides the bounds: tokens, queues, the queues
// emptied by joins (kept for reuse with their element storage), and
// whether the bounds are frozen.
struct queue_state {
    record_stack<token> token_pool;
    record_stack<queue> queue_pool;
    std::vector<queue*> free_queues;
    bool frozen = false;
};

queue_state store;

} // namespace

int y_max_lag = 0, y_max_lead = 0;
int x_max_lag = 0, x_max_lead = 0;
int z_max_lag = 0, z_max_lead = 0;

queue* new_queue()
{
    queue* q;
    if (store.free_queues.empty()) {
        q = &store.queue_pool.next();
    } else {
        q = store.free_queues.back();
        store.free_queues.pop_back();
    }
    q->flag = 0;
    q->ptr.clear();
    // Room for a short expression from the start, so that it rarely grows
    // in steps; reused records keep their storage.
    if (q->ptr.capacity() < 16)
        q->ptr.reserve(16);
    return q;
}

queue* create_queue(void* p1)
{
    queue* q = new_queue();
    q->ptr.push_back(p1);
    return q;
}

queue* copy_queue(queue* p1, queue* p2)
{
    p1->ptr.insert(p1->ptr.end(), p2->ptr.begin(), p2->ptr.end());
    free_queue(p2);
    return p1;
}

void free_queue(queue* p)
{
    p->ptr.clear();
    store.free_queues.push_back(p);
}

record_mark records_now()
{
    return {texts_now(), store.token_pool.count, store.queue_pool.count};
}

void release_records(const record_mark& mark)
{
    release_texts(mark.texts);
    store.token_pool.count = mark.tokens;
    // Every queue freed since the mark was made since the mark: the free
    // list holds only records of the statement being released.
    store.free_queues.clear();
    store.queue_pool.count = mark.queues;
}

queue* mark_pound(queue* p)
{
    p->flag = 1;
    return p;
}

token* make_token(const char* s, int nbr)
{
    token& t = store.token_pool.next();
    t = token();
    t.name = s;
    t.nbr = nbr;
    return &t;
}

// The tokens of fixed texts: one per character, and the longer pieces.
static token single_char_tokens[256];
static std::map<std::string, token, std::less<>> piece_tokens;
// The pieces by number; number 0 stands for no piece.
static std::vector<std::string_view> pieces = {std::string_view()};

static token* piece_token(const char* s)
{
    auto found = piece_tokens.find(std::string_view(s));
    if (found == piece_tokens.end()) {
        found = piece_tokens.emplace(s, token()).first;
        found->second.name = found->first.c_str();
        found->second.nbr = NBR_TEXT;
        // Numbers run out only with tens of thousands of operator spellings.
        if (pieces.size() <= USHRT_MAX) {
            found->second.piece = static_cast<unsigned short>(pieces.size());
            pieces.push_back(found->second.name);
        }
    }
    return &found->second;
}

std::string_view piece_text(unsigned piece)
{
    return pieces[piece];
}

token* fixed_token(const char* s)
{
    if (s[0] == '\0' || s[1] != '\0')
        return piece_token(s);
    token& t = single_char_tokens[static_cast<unsigned char>(s[0])];
    if (t.name == nullptr) {
        t.name = char_text(s[0]);
        t.nbr = NBR_TEXT;
    }
    return &t;
}

token* create_var(var* p)
{
    return create_var(var_ref{p, p->nbr, p->endo_exo});
}

token* create_var(const var_ref& found)
{
    // Only a parameter's token reads the entry, for its name.
    bool parameter = found.endo_exo == KIND_PARAM;
    token* t = make_token(parameter ? found.entry->name.c_str() : nullptr, found.nbr);
    t->endo_exo = found.endo_exo;
    if (!parameter)
        t->var_ptr = found.entry;
    return t;
}

void create_incidence(int columns)
{
    incidence_start(static_cast<unsigned long long>(y_max_lag) + y_max_lead + 1,
                    static_cast<std::size_t>(columns));
}

static void record_endogenous(int nbr, int i)
{
    if (i < -y_max_lag) {
        // A longer lag: new rows go in front, old rows keep their lead/lag.
        incidence_add_front(static_cast<unsigned long long>(-static_cast<long long>(i) - y_max_lag));
        y_max_lag = -i;
    } else if (i > y_max_lead) {
        incidence_add_back(static_cast<unsigned long long>(static_cast<long long>(i) - y_max_lead));
        y_max_lead = i;
    }
    // Before the model block numbers the variables there is no column to mark.
    if (nbr >= 0 && static_cast<std::size_t>(nbr) < incidence.columns)
        incidence_mark(static_cast<unsigned long long>(static_cast<long long>(y_max_lag) + i),
                       static_cast<std::size_t>(nbr));
}

// The bounds of exogenous and recursive variables: no table to mark.
static void widen_bounds(int& max_lag, int& max_lead, int i)
{
    if (i < -max_lag)
        max_lag = -i;
    else if (i > max_lead)
        max_lead = i;
}

void freeze_lead_lag()
{
    store.frozen = true;
}

void reset_queues()
{
    store = queue_state();
    y_max_lag = y_max_lead = 0;
    x_max_lag = x_max_lead = 0;
    z_max_lag = z_max_lead = 0;
}

void set_ll1(token* p_v, int i)
{
    p_v->lead_lag = i;
    record_lead_lag(p_v->endo_exo, p_v->nbr, i);
}

int judged_lead_lag(long long value, const void* key)
{
    if (value > lead_lag_limit || value < -lead_lag_limit)
        report_fatal_at(1, position_of(key), "Error: the lead or lag %lld is beyond 100000 periods\n",
                        value);
    int lead = static_cast<int>(value);
    check_lead_lag(lead, key);
    return lead;
}

void record_lead_lag(int endo_exo, int nbr, int i)
{
    if (endo_exo == KIND_PARAM && i != 0)
        check_parameter_lead();
    if (store.frozen)
        return;
    switch (endo_exo) {
    case KIND_ENDO:
        record_endogenous(nbr, i);
        break;
    case KIND_EXO:
        widen_bounds(x_max_lag, x_max_lead, i);
        break;
    case KIND_RECUR:
        widen_bounds(z_max_lag, z_max_lead, i);
        break;
    default:
        break;
    }
}

token* set_ll(token* first, const lead_lag_text& written)
{
    const char* s = written.text;
    if (written.kind == LEAD_NUMBER) {
        int value = s[0] == '0' && s[1] == '\0'
                        ? 0
                        : judged_lead_lag(static_cast<long long>(written.sign) * int_value(s), s);
        // The base of an indexed name carries kind 0, so its lead or lag
        // counts in the exogenous bounds now; the variable that the loop
        // builds records it again for its own kind.
        set_ll1(first, value);
    } else {
        first->lead_index = s;
        first->lead_sign = static_cast<signed char>(written.sign);
    }
    return first;
}
