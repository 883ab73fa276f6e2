// Expansion of loop bodies, sums and products, and indexed names.
#include <cstring>
#include <string>

#include "ground/report.h"
#include "loops/loop.h"
#include "symbols/held_model.h"
#include "symbols/model_check.h"
#include "symbols/number.h"
#include "symbols/pool.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

static bool is_index(const char* name, const char* index_name)
{
    return name != nullptr && std::strcmp(name, index_name) == 0;
}

static token* copy_token(const token* t)
{
    token* c = make_token(t->name, t->nbr);
    *c = *t;
    return c;
}

// The parts of the indexed-name group whose base is token `b` of `source`
// (x$i$j: base x, parts i and j) are the tokens after it up to the next base
// or the first token of another kind.
static std::size_t group_end(const queue* source, std::size_t b)
{
    std::size_t e = b + 1;
    while (e < source->ptr.size()) {
        const token* t = token_at(source, e);
        if (t->nbr != NBR_INDEXED || t->group_base)
            break;
        ++e;
    }
    return e;
}

// Copies or resolves one indexed-name group for the pass index_name = index.
static void copy_group(const queue* source, std::size_t b, std::size_t e, queue* q2,
                       const char* index_name, long long index)
{
    const token* base = token_at(source, b);
    bool open = false;
    std::string built = base->name;
    for (std::size_t k = b + 1; k < e; ++k) {
        const token* part = token_at(source, k);
        long long value = part->lead_lag;
        if (part->name != nullptr) {
            if (!is_index(part->name, index_name)) {
                open = true;
                continue;
            }
            value = index;
        }
        built += (k == b + 1 ? "" : "_") + std::to_string(value);
    }
    int lead = base->lead_lag;
    const char* lead_index = base->lead_index;
    if (is_index(lead_index, index_name)) {
        lead = judged_lead_lag(base->lead_sign * index, lead_index);
        lead_index = nullptr;
    }
    open = open || lead_index != nullptr;

    if (open) {
        // An enclosing loop finishes the name: keep the group, with what
        // this pass resolved.
        token* b2 = copy_token(base);
        b2->lead_lag = lead;
        b2->lead_index = lead_index;
        add_to_queue(q2, b2);
        for (std::size_t k = b + 1; k < e; ++k) {
            const token* part = token_at(source, k);
            token* p2 = copy_token(part);
            if (is_index(part->name, index_name)) {
                p2->name = nullptr;
                p2->lead_lag = saturated_int(index);
            }
            add_to_queue(q2, p2);
        }
        return;
    }

    var* entry = var_search(built);
    if (entry == nullptr || entry->endo_exo == KIND_INDEX) {
        report_error_at(position_of(base->name), "%s is not an indexed variable\n",
                        built.c_str());
        return;
    }
    check_indexed_use(entry, base->name);
    token* t = create_var(entry);
    add_to_queue(q2, t);
    set_ll1(t, lead);
}

token* indexed_base(const char* name)
{
    token* t = make_token(name, NBR_INDEXED);
    t->group_base = true;
    return t;
}

void copy_update_indexed_var(const queue* source, queue* q2, const char* index_name,
                             long long index)
{
    for (std::size_t i = 0; i < source->ptr.size(); ++i) {
        const token* t = token_at(source, i);
        if (t->nbr == NBR_INDEXED && t->group_base) {
            std::size_t e = group_end(source, i);
            copy_group(source, i, e, q2, index_name, index);
            i = e - 1;
        } else if (t->nbr == NBR_INDEX && is_index(t->name, index_name)) {
            token* value = copy_token(t);
            value->nbr = NBR_TEXT;
            value->name = keep_text(std::to_string(index));
            add_to_queue(q2, value);
        } else if (t->nbr >= 0 && is_index(t->lead_index, index_name)) {
            // A variable written x(i): the index value becomes its lead or lag.
            token* v = copy_token(t);
            v->lead_index = nullptr;
            add_to_queue(q2, v);
            set_ll1(v, judged_lead_lag(t->lead_sign * index, t->lead_index));
        } else if (t->nbr == NBR_TEXT) {
            // Text tokens never change: every pass shares them.
            add_to_queue(q2, token_at(source, i));
        } else {
            add_to_queue(q2, copy_token(t));
        }
    }
}

bool do_loop(loop* l, const queue* q_eq1, equation_target into)
{
    bool as_words = true;
    for (; l->loop_index <= l->loop_limit; l->loop_index += l->loop_increment) {
        for (void* element : q_eq1->ptr) {
            const queue* equation = static_cast<const queue*>(element);
            record_mark mark = records_now();
            queue* copy = new_queue();
            copy->flag = equation->flag;
            copy_update_indexed_var(equation, copy, l->loop_index_name, l->loop_index);
            if (into.list != nullptr)
                add_to_queue(into.list, copy);
            else if (hold_equation(copy))
                release_records(mark);
            else
                as_words = false;
        }
    }
    return as_words;
}

queue* operator_loop(loop* l, const queue* q1, const char* oper)
{
    // The first term is always there, even when the start exceeds the limit.
    queue* q = create_queue(fixed_token("(("));
    copy_update_indexed_var(q1, q, l->loop_index_name, l->loop_index);
    l->loop_index += l->loop_increment;
    add_to_queue(q, fixed_token(")"));
    for (; l->loop_index <= l->loop_limit; l->loop_index += l->loop_increment) {
        add_to_queue(q, fixed_token(oper));
        add_to_queue(q, fixed_token("("));
        copy_update_indexed_var(q1, q, l->loop_index_name, l->loop_index);
        add_to_queue(q, fixed_token(")"));
    }
    add_to_queue(q, fixed_token(")"));
    return q;
}
