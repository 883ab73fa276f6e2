// Token queues and lead/lag bookkeeping.
#include "symbols/queue.h"

#include <deque>

#include "symbols/number.h"

#include "symbols/var_table.h"
// The token kinds INUMBER and INDEX of set_ll.
#include "parser.hpp"

static std::deque<token> token_pool;
static std::deque<queue> queue_pool;

int y_max_lag = 0, y_max_lead = 0;
int x_max_lag = 0, x_max_lead = 0;
int z_max_lag = 0, z_max_lead = 0;
std::vector<int> iy;
int iy_columns = 0;
static bool frozen = false;

queue* create_queue(void* p1)
{
    queue& q = queue_pool.emplace_back();
    q.ptr.push_back(p1);
    return &q;
}

queue* new_queue()
{
    return &queue_pool.emplace_back();
}

queue* add_to_queue(queue* p, void* p1)
{
    p->ptr.push_back(p1);
    return p;
}

queue* copy_queue(queue* p1, queue* p2)
{
    p1->ptr.insert(p1->ptr.end(), p2->ptr.begin(), p2->ptr.end());
    free_queue(p2);
    return p1;
}

void free_queue(queue* p)
{
    std::vector<void*>().swap(p->ptr);
}

void mark_pound(queue* p)
{
    p->flag = 1;
}

token* make_token(const char* s, int nbr)
{
    token& t = token_pool.emplace_back();
    t.name = s;
    t.nbr = nbr;
    return &t;
}

token* create_var(var* p)
{
    token& t = token_pool.emplace_back();
    t.endo_exo = p->endo_exo;
    t.nbr = p->nbr;
    if (p->endo_exo == KIND_PARAM)
        t.name = p->name.c_str();
    else
        t.var_ptr = p;
    return &t;
}

void create_incidence(int columns)
{
    iy_columns = columns;
    iy.assign(static_cast<std::size_t>(y_max_lag + y_max_lead + 1) * columns, 0);
}

static void record_endogenous(const token* p_v, int i)
{
    std::size_t width = static_cast<std::size_t>(iy_columns);
    if (i < -y_max_lag) {
        // A longer lag: new rows go in front, old rows keep their lead/lag.
        std::size_t added = static_cast<std::size_t>(-i - y_max_lag);
        iy.insert(iy.begin(), added * width, 0);
        y_max_lag = -i;
    } else if (i > y_max_lead) {
        iy.resize(iy.size() + static_cast<std::size_t>(i - y_max_lead) * width, 0);
        y_max_lead = i;
    }
    // Before the model block numbers the variables there is no column to mark.
    if (p_v->nbr >= 0 && p_v->nbr < iy_columns)
        iy[static_cast<std::size_t>(y_max_lag + i) * width + p_v->nbr] = 1;
}

void freeze_lead_lag()
{
    frozen = true;
}

void set_ll1(token* p_v, int i)
{
    p_v->lead_lag = i;
    if (frozen)
        return;
    switch (p_v->endo_exo) {
    case KIND_ENDO:
        record_endogenous(p_v, i);
        break;
    case KIND_EXO:
        if (i < -x_max_lag)
            x_max_lag = -i;
        else if (i > x_max_lead)
            x_max_lead = i;
        break;
    case KIND_RECUR:
        if (i < -z_max_lag)
            z_max_lag = -i;
        else if (i > z_max_lead)
            z_max_lead = i;
        break;
    default:
        break;
    }
}

void set_ll(queue* p_q, const char* s, int c, int sign)
{
    token* first = token_at(p_q, 0);
    if (c == INUMBER) {
        int value = sign * int_value(s);
        // The base of an indexed name is no variable yet: its lead or lag is
        // recorded when the loop has built the variable's name.
        if (first->group_base)
            first->lead_lag = value;
        else
            set_ll1(first, value);
    } else if (c == INDEX) {
        first->lead_index = s;
        first->lead_sign = sign;
    }
}
