// Expansion of nested loops over indexed names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground/output.h"
#include "loops/loop.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

namespace {

// The names and leads/lags of the variable tokens of one equation.
std::vector<std::string> variables(const queue* q)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < q->ptr.size(); ++i) {
        const token* t = token_at(q, i);
        if (t->var_ptr != nullptr)
            out.push_back(t->var_ptr->name + "(" + std::to_string(t->lead_lag) + ")");
        else
            out.push_back(t->name != nullptr ? t->name : "?");
    }
    return out;
}

TEST(Loops, InnerLoopLeavesOuterIndexOpenAndOuterLoopBuildsTheName)
{
    for (const char* name : {"lx1_1", "lx1_2", "lx2_1", "lx2_2"})
        if (var_search(name) == nullptr)
            add_var(name, KIND_ENDO);
    for (var& v : var_list)
        v.numbered = true;
    int x_lag_before = x_max_lag;

    // lx$i$j(-1) + lx$j$i(k) : do i { do j { ... } } with k resolved nowhere.
    queue* body = new_queue();
    add_to_queue(body, indexed_base("lx"));
    add_to_queue(body, make_token("i", NBR_INDEXED));
    add_to_queue(body, make_token("j", NBR_INDEXED));
    token_at(body, 0)->lead_lag = -1;
    add_to_queue(body, make_token("+", NBR_TEXT));
    token* second = indexed_base("lx");
    second->lead_index = "i";
    second->lead_sign = -1;
    add_to_queue(body, second);
    add_to_queue(body, make_token("j", NBR_INDEXED));
    add_to_queue(body, make_token("i", NBR_INDEXED));

    loop* inner = initial_loop("j", "1", "2", "1");
    queue* inner_eqs = new_queue();
    do_loop(inner, create_queue(body), {inner_eqs});
    ASSERT_EQ(inner_eqs->ptr.size(), 2u);
    // Still groups: base and parts, the j part resolved.
    const queue* first = queue_at(inner_eqs, 1);
    ASSERT_EQ(first->ptr.size(), 7u);
    EXPECT_EQ(token_at(first, 2)->name, nullptr);
    EXPECT_EQ(token_at(first, 2)->lead_lag, 2);

    loop* outer = initial_loop("i", "1", "2", "1");
    queue* eqs = new_queue();
    do_loop(outer, inner_eqs, {eqs});
    ASSERT_EQ(eqs->ptr.size(), 4u);
    using Names = std::vector<std::string>;
    EXPECT_EQ(variables(queue_at(eqs, 0)), (Names{"lx1_1(-1)", "+", "lx1_1(-1)"}));
    EXPECT_EQ(variables(queue_at(eqs, 1)), (Names{"lx1_2(-1)", "+", "lx2_1(-1)"}));
    EXPECT_EQ(variables(queue_at(eqs, 2)), (Names{"lx2_1(-1)", "+", "lx1_2(-2)"}));
    EXPECT_EQ(variables(queue_at(eqs, 3)), (Names{"lx2_2(-1)", "+", "lx2_2(-2)"}));
    // The expansion records leads and lags for the built variables only:
    // the bases' own were counted when the grammar read them.
    EXPECT_EQ(x_max_lag, x_lag_before);
}

} // namespace
