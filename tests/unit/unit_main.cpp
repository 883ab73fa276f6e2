// Entry point of the unit tests; also runs a translation in a process of
// its own when a test asks for one (see translate_in_new_process). Every
// test starts from the state a translation starts from, whatever the tests
// before it left behind, so that they pass in any order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "driver/translation.h"
#include "test_streams.h"

namespace {

struct fresh_state : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { reset_translation(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], translate_option) == 0)
        return translate_files(static_cast<run_as>(std::atoi(argv[2])), argv[3], argv[4]);
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new fresh_state);
    return RUN_ALL_TESTS();
}
