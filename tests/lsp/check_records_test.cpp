// A worker's report read back: every record of a check as it was, and a
// report cut short or out of range refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "driver/translation.h"
#include "lsp/analysis.h"
#include "lsp/check_records.h"

namespace {

// The report of `a`, as a worker writes it.
std::string report_of(analysis& a)
{
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(send_analysis(fileno(f), a));
    std::string data;
    std::rewind(f);
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
        data.append(block, n);
    std::fclose(f);
    return data;
}

bool same(source_position a, source_position b)
{
    return a.line == b.line && a.column == b.column;
}

TEST(CheckRecords, EveryRecordAsItWas)
{
    analysis sent;
    check_text("var y k x1-x3;\nvarexo e;\nparameters alpha;\nalpha = 0.36;\nmodel;\n"
               "# r = alpha*2;\ny = alpha*k(-1) + e + r + zz;\ndo i = 1 to 3;\nx$i = y(-i);\nendo;\n"
               "k = y;\nend;\nrplot y k;\n",
               "m.mod", sent);
    reset_translation();
    const name_index& n = sent.names;
    ASSERT_TRUE(!sent.findings.empty() && !n.names.empty() && !n.ranges.empty() && !n.statements.empty() &&
                !n.model_items.empty() && !n.assignments.empty() && !n.built.empty() && !sent.numbers.empty() &&
                !sent.tokens.records.empty());
    analysis got;
    ASSERT_TRUE(receive_analysis(report_of(sent), got));
    ASSERT_EQ(got.findings.size(), sent.findings.size());
    for (std::size_t i = 0; i < sent.findings.size(); ++i) {
        EXPECT_TRUE(same(got.findings[i].at, sent.findings[i].at));
        EXPECT_EQ(got.findings[i].error, sent.findings[i].error);
        EXPECT_EQ(got.findings[i].text, sent.findings[i].text);
    }
    const name_index& m = got.names;
    ASSERT_EQ(m.names.size(), n.names.size());
    for (std::size_t i = 0; i < n.names.size(); ++i) {
        const name_place& a = n.names[i];
        const name_place& b = m.names[i];
        EXPECT_TRUE(same(a.at, b.at) && a.length == b.length && a.kind == b.kind && a.role == b.role &&
                    a.entry == b.entry)
            << i;
    }
    ASSERT_EQ(m.ranges.size(), n.ranges.size());
    for (std::size_t i = 0; i < n.ranges.size(); ++i) {
        const range_place& a = n.ranges[i];
        const range_place& b = m.ranges[i];
        EXPECT_TRUE(same(a.first_at, b.first_at) && a.first_length == b.first_length &&
                    same(a.last_at, b.last_at) && a.last_length == b.last_length &&
                    a.stem_length == b.stem_length && a.first == b.first && a.last == b.last &&
                    a.kind == b.kind && a.first_entry == b.first_entry)
            << i;
    }
    ASSERT_EQ(m.statements.size(), n.statements.size());
    for (std::size_t i = 0; i < n.statements.size(); ++i)
        EXPECT_TRUE(same(m.statements[i].at, n.statements[i].at) && same(m.statements[i].end, n.statements[i].end));
    ASSERT_EQ(m.model_items.size(), n.model_items.size());
    for (std::size_t i = 0; i < n.model_items.size(); ++i)
        EXPECT_TRUE(same(m.model_items[i], n.model_items[i]));
    EXPECT_TRUE(same(m.model_end, n.model_end));
    ASSERT_EQ(m.assignments.size(), n.assignments.size());
    for (std::size_t i = 0; i < n.assignments.size(); ++i)
        EXPECT_TRUE(same(m.assignments[i].at, n.assignments[i].at) &&
                    m.assignments[i].length == n.assignments[i].length &&
                    m.assignments[i].value == n.assignments[i].value);
    EXPECT_EQ(m.built, n.built);
    EXPECT_EQ(got.numbers, sent.numbers);
    ASSERT_EQ(got.tokens.records.size(), sent.tokens.records.size());
    for (std::size_t i = 0; i < sent.tokens.records.size(); ++i)
        EXPECT_TRUE(got.tokens.records[i].offset == sent.tokens.records[i].offset &&
                    got.tokens.records[i].length_kind == sent.tokens.records[i].length_kind)
            << i;
    ASSERT_EQ(got.tokens.long_ones.size(), sent.tokens.long_ones.size());
    for (std::size_t i = 0; i < sent.tokens.long_ones.size(); ++i)
        EXPECT_TRUE(got.tokens.long_ones[i].index == sent.tokens.long_ones[i].index &&
                    got.tokens.long_ones[i].length == sent.tokens.long_ones[i].length)
            << i;
}

TEST(CheckRecords, AReportCutShortIsRefused)
{
    analysis sent;
    check_text("var y;\nmodel;\ny = yy;\nend;\n", "m.mod", sent);
    reset_translation();
    std::string data = report_of(sent);
    for (std::size_t size = 0; size < data.size(); ++size) {
        analysis got;
        EXPECT_FALSE(receive_analysis(data.substr(0, size), got)) << size << " of " << data.size();
    }
    analysis got;
    EXPECT_FALSE(receive_analysis(data + "x", got));
    // The last record is a token's, and its kind the low bits of the last
    // field before the end mark: one of no kind is refused.
    ASSERT_FALSE(sent.tokens.records.empty());
    std::string no_kind = data;
    no_kind[no_kind.size() - 8] = static_cast<char>(TOKEN_COPIED + 1);
    EXPECT_FALSE(receive_analysis(no_kind, got));
}

} // namespace
