// What a check records of each token it reads: its kind and its extent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/translation.h"
#include "ground/token_records.h"
#include "scanner/scanner.h"
#include "symbols/model_check.h"
#include "test_streams.h"

namespace {

// The records of a check of `model`, each as KIND[text]; offsets count from
// after `skip` bytes (a byte-order mark).
std::string records_of(const std::string& model, std::size_t skip = 0)
{
    static const char* const kinds[] = {"keyword", "word",  "end",      "name",    "var",   "index",
                                        "number",  "op",    "punct",    "comment", "copied"};
    std::FILE* in = text_input(model);
    char* program_data = nullptr;
    std::size_t program_size = 0;
    reset_translation();
    start_check("model.mod", &yylineno, &yytext);
    keep_token_records();
    capture_messages();
    run_translation(in, open_memstream(&program_data, &program_size));
    captured_messages();
    std::free(program_data);
    std::fclose(in);
    std::string out;
    kept_tokens kept = take_token_records();
    for (std::size_t i = 0; i < kept.records.size(); ++i) {
        kept_record r = kept_record_at(kept, i);
        if (!out.empty())
            out += ' ';
        out += std::string(kinds[r.kind]) + "[" +
               model.substr(skip + static_cast<std::size_t>(r.offset), static_cast<std::size_t>(r.length)) + "]";
    }
    return out;
}

TEST(TokenRecords, KindsAndExtentsOfASmallModel)
{
    const std::string model = "\xEF\xBB\xBF"
                              "var y k; varexo b1; parameters a;\n"
                              "/* a\n/* nested */\r\n */ model;\n"
                              "y = a*k(-1) + k(+1) -( 2x - 1.5e-3); // y\n"
                              "#t = y;\n"
                              "do i = 1 to 1; k = k( i ) + b$i; endo;\n"
                              "end\n;\n"
                              "print y /* c */ a; ;\n"
                              "simul(linear);\n";
    EXPECT_EQ(records_of(model, 3),
              "keyword[var] name[y] name[k] punct[;] keyword[varexo] name[b1] punct[;] keyword[parameters] "
              "name[a] punct[;] "
              "comment[/* a\n/* nested */\r\n */] keyword[model] punct[;] "
              "var[y] punct[=] var[a] op[*] var[k] punct[(] number[-1] punct[)] op[+] var[k] punct[(] op[+] "
              "number[1] punct[)] op[-] punct[(] number[2] name[x] op[-] number[1.5e-3] punct[)] punct[;] "
              "comment[// y] "
              "punct[#] name[t] punct[=] var[y] punct[;] "
              "word[do] name[i] punct[=] number[1] word[to] number[1] punct[;] var[k] punct[=] var[k] "
              "punct[(] index[i] punct[)] op[+] name[b] punct[$] index[i] punct[;] word[endo] punct[;] "
              "end[end\n;] "
              "copied[print y ] comment[/* c */] copied[ a;] punct[;] "
              "keyword[simul] punct[(] word[linear] punct[)] punct[;]");
}

// A language server's check keeps 8 bytes a record: a token too long for
// its bits keeps its length in a list of its own, also as pieces join it,
// and one that ends at 4 GiB or past it is not kept.
TEST(TokenRecords, KeptLengthsAndOffsetsAtTheirLimits)
{
    reset_token_records();
    keep_token_records();
    const std::int64_t limit = kept_length_limit;
    keep_token_record({0, 1, TOKEN_NAME}, false);
    keep_token_record({1, 7, TOKEN_COMMENT}, false);
    keep_token_record({8, static_cast<std::int32_t>(limit - 8), TOKEN_COMMENT}, true);
    keep_token_record({limit, 2, TOKEN_COMMENT}, true);
    keep_token_record({limit + 2, static_cast<std::int32_t>(limit), TOKEN_COPIED}, false);
    keep_token_record({3 * limit, 1, TOKEN_OPERATOR}, false);
    keep_token_record({4 * limit + 2, 1, TOKEN_NUMBER}, false);
    keep_token_record({0xFFFFFFFF, 1, TOKEN_NUMBER}, false);
    kept_tokens kept = take_token_records();
    struct expected {
        token_kind kind;
        std::uint64_t offset;
        std::uint64_t length;
    };
    const expected records[] = {{TOKEN_NAME, 0, 1},
                                {TOKEN_COMMENT, 1, static_cast<std::uint64_t>(limit + 1)},
                                {TOKEN_COPIED, static_cast<std::uint64_t>(limit + 2), static_cast<std::uint64_t>(limit)},
                                {TOKEN_OPERATOR, static_cast<std::uint64_t>(3 * limit), 1},
                                {TOKEN_NUMBER, static_cast<std::uint64_t>(4 * limit + 2), 1}};
    ASSERT_EQ(kept.records.size(), std::size(records));
    for (std::size_t i = 0; i < std::size(records); ++i) {
        kept_record r = kept_record_at(kept, i);
        EXPECT_TRUE(r.kind == records[i].kind && r.offset == records[i].offset && r.length == records[i].length)
            << i << ": " << r.kind << " " << r.offset << " " << r.length;
    }
    EXPECT_EQ(kept.long_ones.size(), 2u);
    reset_token_records();
}

// A long token that more pieces join after it has passed the limit keeps
// one entry in the list, with the length of all of it.
TEST(TokenRecords, ALongTokenJoinedAgainKeepsOneLength)
{
    reset_token_records();
    keep_token_records();
    const std::int64_t limit = kept_length_limit;
    keep_token_record({0, static_cast<std::int32_t>(limit), TOKEN_COMMENT}, false);
    keep_token_record({limit, 1, TOKEN_COMMENT}, true);
    keep_token_record({limit + 1, 2, TOKEN_COMMENT}, true);
    kept_tokens kept = take_token_records();
    ASSERT_EQ(kept.records.size(), 1u);
    EXPECT_EQ(kept_record_at(kept, 0).length, static_cast<std::uint64_t>(limit + 3));
    EXPECT_EQ(kept.long_ones.size(), 1u);
    reset_token_records();
}

} // namespace
