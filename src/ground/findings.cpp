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
int message_line = 0;

// The scanner's line counter, read when a message arises.
extern int yylineno;

namespace {

struct finding {
    int line;
    bool error;
    std::string text;
};

std::vector<finding> findings;
// Line, level and text of every finding, for the duplicates of loop passes.
std::unordered_set<std::string> seen;

} // namespace

static std::string key_of(int line, bool error, const std::string& text)
{
    return std::to_string(line) + (error ? "e" : "w") + text;
}

int current_line()
{
    return yylineno;
}

void add_finding(int line, bool error, const std::string& text)
{
    if (!seen.insert(key_of(line, error, text)).second)
        return;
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

void add_message_findings(bool error, const std::string& message)
{
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string::npos)
            end = message.size();
        std::string_view line = std::string_view(message).substr(start, end - start);
        if (line.find_first_not_of(" \t") != std::string_view::npos)
            add_finding(message_line != 0 ? message_line : current_line(), error,
                        std::string(without_lead(line)));
        start = end + 1;
    }
}

std::size_t finding_count()
{
    return findings.size();
}

void withdraw_finding(std::size_t index)
{
    if (index + 1 != findings.size())
        return;
    const finding& f = findings.back();
    seen.erase(key_of(f.line, f.error, f.text));
    findings.pop_back();
}

bool print_findings()
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const finding& a, const finding& b) { return a.line < b.line; });
    for (const finding& f : findings)
        std::printf("%s:%d: %s: %s\n", check_file.c_str(), f.line, f.error ? "error" : "warning",
                    f.text.c_str());
    bool any = !findings.empty();
    findings.clear();
    seen.clear();
    return any;
}
