// Findings of the check mode, held until the end of the run: they are few,
// so keeping and sorting them costs nothing per token.
#include "ground/findings.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <vector>

bool check_only = false;
std::string check_file;

// The scanner's line counter, once a check has begun.
static const int* line_counter = nullptr;

namespace {

struct finding {
    int line;
    bool error;
    std::string text;
};

std::vector<finding> findings;

} // namespace

void start_findings(const std::string& file, const int* lines)
{
    check_only = true;
    check_file = file;
    line_counter = lines;
}

void reset_findings()
{
    check_only = false;
    std::string().swap(check_file);
    line_counter = nullptr;
    std::vector<finding>().swap(findings);
}

int current_line()
{
    return line_counter != nullptr ? *line_counter : 0;
}

void add_finding(int line, bool error, const std::string& text)
{
    findings.push_back({line, error, text});
}

// The leads of the translation's messages, which the level replaces.
static std::string_view without_lead(std::string_view line)
{
    for (std::string_view lead : {"KORVEL error: ", "Error: ", "ERROR: ", "WARNING: "}) {
        if (line.substr(0, lead.size()) == lead)
            return line.substr(lead.size());
    }
    return line;
}

void add_message_findings(int line, bool error, const std::string& message)
{
    if (line == 0)
        line = current_line();
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string::npos)
            end = message.size();
        std::string_view text = std::string_view(message).substr(start, end - start);
        if (text.find_first_not_of(" \t") != std::string_view::npos)
            add_finding(line, error, std::string(without_lead(text)));
        start = end + 1;
    }
}

std::size_t finding_count()
{
    return findings.size();
}

void withdraw_finding(std::size_t index)
{
    if (index + 1 == findings.size())
        findings.pop_back();
}

bool print_findings()
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const finding& a, const finding& b) { return a.line < b.line; });
    // A finding that arose again on its line (a loop body met once per
    // pass) is printed once.
    // Texts printed on the current line: warnings, then errors.
    std::unordered_set<std::string_view> line_texts[2];
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const finding& f = findings[i];
        if (i > 0 && findings[i - 1].line != f.line) {
            line_texts[0].clear();
            line_texts[1].clear();
        }
        if (!line_texts[f.error ? 1 : 0].insert(f.text).second)
            continue;
        std::printf("%s:%d: %s: %s\n", check_file.c_str(), f.line, f.error ? "error" : "warning",
                    f.text.c_str());
    }
    bool any = !findings.empty();
    findings.clear();
    return any;
}
