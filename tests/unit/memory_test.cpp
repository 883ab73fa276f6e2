// Memory: what a statement made is released once it is written, what the
// model block made is kept, and running out of memory ends the run with a
// message and status 1.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "grammar/declarations.h"
#include "ground/address_checker.h"
#include "ground/report.h"
#include "symbols/held_model.h"
#include "symbols/pool.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "test_streams.h"

namespace {

void limit_memory()
{
    rlimit limit{256u << 20, 256u << 20};
    setrlimit(RLIMIT_AS, &limit);
    report_out_of_memory();
}

[[noreturn]] void declare_a_billion_names()
{
    limit_memory();
    declare_range("huge1", "huge999999999", KIND_ENDO);
    std::exit(0);
}

// y(-100000), the longest lag, in the model block of 30000 endogenous
// variables: the incidence table needs a row of them for every lag up to
// the longest, 375 MB.
[[noreturn]] void lag_an_endogenous_variable_by_the_most()
{
    limit_memory();
    create_incidence(30000);
    token* y = make_token(nullptr, 0);
    y->endo_exo = KIND_ENDO;
    set_ll1(y, -static_cast<int>(lead_lag_limit));
    std::exit(0);
}

TEST(Memory, AHugeNameRangeEndsTheRunInsteadOfAborting)
{
    // The address checker reserves far more address space than the limit.
    if (address_checker)
        GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(declare_a_billion_names(), testing::ExitedWithCode(1), "");
}

TEST(Memory, TheLongestLagEndsTheRunInsteadOfAborting)
{
    if (address_checker)
        GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(lag_an_endogenous_variable_by_the_most(), testing::ExitedWithCode(1), "");
}

TEST(StatementMemory, RecordsAfterAMarkAreReusedAndOlderOnesStay)
{
    const char* older = keep_text("older");
    record_mark mark = records_now();
    const char* released = keep_text("released");
    release_records(mark);
    const char* reused = keep_text("reused");
    EXPECT_EQ(reused, released);
    EXPECT_STREQ(older, "older");
    EXPECT_STREQ(reused, "reused");
}

// The texts of the first equation of the held model.
struct first_equation {
    std::string written;
    int equations = 0;
    void equation(bool) { ++equations; }
    void text(std::string_view s)
    {
        if (equations == 1)
            written += s;
    }
    void variable(int, int nbr, int)
    {
        if (equations == 1)
            written += "#" + std::to_string(nbr);
    }
    void queued(const queue*) { ++equations; }
};

TEST(StatementMemory, TheModelBlockKeepsWhatItMade)
{
    // The statements after the model block make texts of their own, in
    // the storage that each of them releases again.
    std::string text = "var y k; parameters alpha; model; y = alpha*k(-1) + 0.25; k = y; end;\n";
    for (int i = 0; i < 2000; ++i)
        text += "initval; y = 1.5; k = 2.5; end; rplot y k; x = 3;\n";
    ASSERT_EQ(translate(text).status, 0);
    first_equation first;
    visit_held_model(first);
    EXPECT_EQ(first.written, "#1 -(alpha*#0+0.25)");
}

} // namespace
