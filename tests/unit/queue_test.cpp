// Token queues and the growth of the lead/lag bookkeeping.
#include <gtest/gtest.h>

#include <vector>

#include "driver/translation.h"
#include "ground/report.h"
#include "loops/loop.h"
#include "symbols/incidence.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

namespace {

// The marks of a row of the incidence table, 1 for a marked entry.
std::vector<int> row(unsigned long long r)
{
    // Goes through incidence_marked, so the tests don't depend on how the marks are stored. The
    // row must exist, which is why callers assert incidence.rows before they read one.
    std::vector<int> marks;
    for (std::size_t c = 0; c < incidence.columns; ++c)
        marks.push_back(incidence_marked(r, c) ? 1 : 0);
    return marks;
}

// Each test starts from a table of three columns, one for each endogenous variable, and a single
// row for the current period. The nbr given to endogenous() picks the column.
class Incidence : public testing::Test {
protected:
    void SetUp() override { create_incidence(3); }
    token* endogenous(int nbr)
    {
        token* t = make_token(nullptr, nbr);
        t->endo_exo = KIND_ENDO;
        return t;
    }
};

TEST(Queue, AppendAndJoinKeepOrderAndFlag)
{
    // Only the addresses matter, as five distinct pointers to queue; the values are never read.
    int a, b, c, d, e;
    queue* first = create_queue(&a);
    add_to_queue(first, &b);
    mark_pound(first);
    queue* second = create_queue(&c);
    add_to_queue(add_to_queue(second, &d), &e);
    // Joining moves the second queue's entries behind the first's and returns the first, whose
    // flag survives. The second is left empty.
    queue* joined = copy_queue(first, second);
    EXPECT_EQ(joined, first);
    EXPECT_EQ(joined->ptr, (std::vector<void*>{&a, &b, &c, &d, &e}));
    EXPECT_EQ(joined->flag, 1);
    EXPECT_TRUE(second->ptr.empty());
}

TEST_F(Incidence, LongerLagAddsRowsInFront)
{
    set_ll1(endogenous(0), 1); // rows: lag 0, lead 1
    set_ll1(endogenous(2), 0);
    // A lag of 2 needs two rows before the current period, so the two existing rows move from 0
    // and 1 to 2 and 3. A mark sits in row y_max_lag + lead_lag: here 2 - 2 = 0, and the earlier
    // lead of 1 is now in row 2 + 1 = 3.
    set_ll1(endogenous(1), -2);
    EXPECT_EQ(y_max_lag, 2);
    EXPECT_EQ(y_max_lead, 1);
    ASSERT_EQ(incidence.rows, 4u);
    EXPECT_EQ(row(0), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(row(1), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(row(2), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(row(3), (std::vector<int>{1, 0, 0}));
}

TEST_F(Incidence, LongerLeadAddsRowsAtTheEnd)
{
    set_ll1(endogenous(0), 1);
    // Without lags a lead's row is the lead itself, so the mark in row 1 stays put, row 2 comes in
    // empty and row 3 takes the new mark.
    set_ll1(endogenous(2), 3);
    EXPECT_EQ(y_max_lead, 3);
    ASSERT_EQ(incidence.rows, 4u);
    EXPECT_EQ(row(1), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(row(2), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(row(3), (std::vector<int>{0, 0, 1}));
}

TEST_F(Incidence, LeadsAndLagsReachTheirLimit)
{
    // Before the model block numbers the variables the table has no
    // columns, so only the bounds grow.
    create_incidence(0);
    token* y = endogenous(0);
    set_ll(y, {"-100000", LEAD_NUMBER, 1}); // y(-100000)
    EXPECT_EQ(y->lead_lag, -100000);
    EXPECT_EQ(y_max_lag, 100000);
    set_ll(y, {"-100000", LEAD_NUMBER, -1}); // y(- -100000)
    EXPECT_EQ(y->lead_lag, 100000);
    EXPECT_EQ(y_max_lead, 100000);
    EXPECT_TRUE(incidence.marks.empty());
}

TEST_F(Incidence, OtherKindsMoveOnlyTheirBounds)
{
    // With endo_exo left as make_token sets it, the token counts as exogenous.
    token* exo = make_token(nullptr, 0);
    set_ll1(exo, 2);
    set_ll1(exo, -1);
    EXPECT_EQ(x_max_lead, 2);
    EXPECT_EQ(x_max_lag, 1);

    token* recur = make_token(nullptr, 0);
    recur->endo_exo = KIND_RECUR;
    set_ll1(recur, -3);
    EXPECT_EQ(z_max_lag, 3);

    token* param = make_token("p", 0);
    param->endo_exo = KIND_PARAM;
    set_ll1(param, 5);
    EXPECT_EQ(param->lead_lag, 5);
    // The 2 is the exogenous lead alone; the parameter's lead of 5 is kept in its token but
    // reaches no bound.
    EXPECT_EQ(y_max_lead + x_max_lead + z_max_lead, 2);
    EXPECT_EQ(incidence.rows, 1u);
}

TEST_F(Incidence, TheBaseOfAnIndexedNameCountsInTheExogenousBounds)
{
    set_ll(indexed_base("x"), {"-2", LEAD_NUMBER, 1}); // x$i(-2)
    set_ll(indexed_base("x"), {"3", LEAD_NUMBER, -1}); // x$i(- 3)
    set_ll(indexed_base("x"), {"4", LEAD_NUMBER, 1});  // x$i(4)
    token* by_index = indexed_base("x");               // x$i(j): counted once j is known
    set_ll(by_index, {"j", LEAD_INDEX, 1});
    EXPECT_EQ(x_max_lag, 3);
    EXPECT_EQ(x_max_lead, 4);
    EXPECT_EQ(by_index->lead_lag, 0);
    EXPECT_EQ(y_max_lag + y_max_lead + z_max_lag + z_max_lead, 0);
}

TEST(Queue, LeadsAndLagsWrittenWithASeparateSign)
{
    struct Case {
        const char* number;
        int sign;
        int lead_lag;
    } cases[] = {
        {"0", 1, 0}, {"2", -1, -2}, {"-3", -1, 3}, {"100000", -1, -100000},
    };
    for (const Case& c : cases) {
        // A parameter moves no bound, so these cases need no incidence table. The sign multiplies
        // the number: "-3" with -1 gives 3.
        token* param = make_token("p", 0);
        param->endo_exo = KIND_PARAM;
        set_ll(param, {c.number, LEAD_NUMBER, c.sign});
        EXPECT_EQ(param->lead_lag, c.lead_lag) << c.sign << " " << c.number;
    }
}

// Beyond 100000 periods either way, with the sign written in the number or
// apart, a lead or lag ends the run with status 1, a lag of -2147483648
// included.
TEST(Queue, LeadsAndLagsBeyondTheLimitEndTheRun)
{
    struct Case {
        const char* number;
        int sign;
    } cases[] = {
        {"100001", 1}, {"100001", -1}, {"-100001", 1}, {"-2147483648", 1}, {"-2147483648", -1},
    };
    for (const Case& c : cases) {
        // Stays -1 if set_ll returns normally, so a missing exception fails the check below.
        int status = -1;
        try {
            set_ll(make_token("p", 0), {c.number, LEAD_NUMBER, c.sign});
        } catch (const run_ended& end) {
            status = end.status;
        }
        EXPECT_EQ(status, 1) << c.sign << " " << c.number;
        // Clears what the ended run left behind before the next case starts.
        reset_translation();
    }
}

} // namespace
