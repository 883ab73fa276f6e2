// A worker's report read back: every record of a check as it was, however
// the pipe hands it out; its findings read before the rest has come; a
// report cut short or out of range refused.
#include <gtest/gtest.h>

#include <string>

#include "driver/translation.h"
#include "lsp/analysis.h"
#include "lsp/text_check.h"
#include "reports.h"

namespace {

bool same(source_position a, source_position b)
{
    return a.line == b.line && a.column == b.column;
}

TEST(CheckRecords, EveryRecordAsItWas)
{
    analysis sent;
    // Lists of records larger than the reader's block of 64 KB, which go
    // straight into their place.
    std::string equations;
    for (int i = 0; i < 10000; ++i)
        equations += "k = y + " + std::to_string(i) + ";\n";
    check_text("var y k x1-x3;\nvarexo e;\nparameters alpha;\nalpha = 0.36;\nmodel;\n"
               "# r = alpha*2;\ny = alpha*k(-1) + e + r + zz;\ndo i = 1 to 3;\nx$i = y(-i);\nendo;\n" +
                   equations + "end;\nrplot y k;\n",
               "m.mod", sent);
    reset_translation();
    const name_index& n = sent.names;
    ASSERT_TRUE(!sent.findings.empty() && !n.names.empty() && !n.ranges.empty() && !n.statements.empty() &&
                !n.model_items.empty() && !n.assignments.empty() && !n.built.empty() && !sent.numbers.empty() &&
                sent.tokens.records.size() * sizeof(kept_token) > 65536);
    std::string data = report_of(sent);
    // The token records come after the findings.
    EXPECT_LT(findings_end(data) + sent.tokens.records.size() * sizeof(kept_token), data.size());
    for (std::size_t piece : {std::size_t(1), std::size_t(4093), std::string::npos}) {
        SCOPED_TRACE(piece);
        analysis got;
        set_text(got, sent.source);
        report_input in = input_of(data, piece);
        ASSERT_TRUE(receive_findings(in, got));
        ASSERT_TRUE(receive_rest(in, got));
        ASSERT_EQ(got.findings.size(), sent.findings.size());
        ASSERT_EQ(got.marks.size(), sent.marks.size());
        for (std::size_t i = 0; i < sent.findings.size(); ++i) {
            EXPECT_TRUE(same(got.findings[i].at, sent.findings[i].at));
            EXPECT_EQ(got.findings[i].error, sent.findings[i].error);
            EXPECT_EQ(got.findings[i].text, sent.findings[i].text);
            EXPECT_TRUE(got.marks[i].from == sent.marks[i].from && got.marks[i].to == sent.marks[i].to) << i;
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
}

// The findings are read from the first part alone; a report cut anywhere
// else, or holding a choice or a mark out of range, is refused.
TEST(CheckRecords, FindingsFirstAndAReportCutShortRefused)
{
    analysis sent;
    check_text("var y;\nmodel;\ny = yy;\nend;\n", "m.mod", sent);
    reset_translation();
    ASSERT_FALSE(sent.findings.empty());
    std::string data = report_of(sent);
    std::size_t findings = findings_end(data);
    auto read = [&](const std::string& report, bool& findings_read) {
        analysis got;
        set_text(got, sent.source);
        report_input in = input_of(report);
        findings_read = receive_findings(in, got);
        return findings_read && receive_rest(in, got);
    };
    for (std::size_t size = 0; size < data.size(); ++size) {
        bool findings_read = false;
        EXPECT_FALSE(read(data.substr(0, size), findings_read)) << size << " of " << data.size();
        EXPECT_EQ(findings_read, size >= findings) << size << " of " << data.size();
    }
    bool findings_read = false;
    EXPECT_TRUE(read(data, findings_read));
    // The last record of the first part is the last finding's mark, whose end
    // is its last field; the last record of the report a token's, whose kind
    // is the low bits of the last field before the end mark.
    ASSERT_FALSE(sent.tokens.records.empty());
    std::string beyond_text = data;
    std::uint64_t end = sent.text.size() + 1;
    std::memcpy(&beyond_text[findings - sizeof end], &end, sizeof end);
    EXPECT_FALSE(read(beyond_text, findings_read));
    EXPECT_FALSE(findings_read);
    std::string no_kind = data;
    no_kind[no_kind.size() - 8] = static_cast<char>(TOKEN_COPIED + 1);
    EXPECT_FALSE(read(no_kind, findings_read));
    EXPECT_TRUE(findings_read);
    // The first record of the rest, after its length and the count of the
    // names, is a name's, whose role follows its place, length and kind.
    ASSERT_FALSE(sent.names.names.empty());
    std::string no_role = data;
    auto role = static_cast<std::int32_t>(last_name_role + 1);
    std::memcpy(&no_role[findings + 2 * sizeof(std::uint64_t) + 4 * sizeof(std::int32_t)], &role, sizeof role);
    EXPECT_FALSE(read(no_role, findings_read));
    EXPECT_TRUE(findings_read);
}

} // namespace
