// Running out of memory ends the run with a message and status 1.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <climits>

#include "ground/report.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_checker = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_checker = true;
#else
constexpr bool address_checker = false;
#endif
#else
constexpr bool address_checker = false;
#endif

void limit_memory()
{
    rlimit limit{256u << 20, 256u << 20};
    setrlimit(RLIMIT_AS, &limit);
    report_out_of_memory();
}

[[noreturn]] void declare_a_billion_names()
{
    limit_memory();
    add_var_range("huge1", "huge999999999", KIND_ENDO);
    std::exit(0);
}

// y(-99999999999) in the model block: the incidence table needs a row for
// every lag up to the longest.
[[noreturn]] void lag_an_endogenous_variable_by_the_most()
{
    limit_memory();
    create_incidence(1);
    token* y = make_token(nullptr, 0);
    y->endo_exo = KIND_ENDO;
    set_ll1(y, INT_MIN);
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

} // namespace
