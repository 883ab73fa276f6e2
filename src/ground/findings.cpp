// Findings of the check mode, held until the end of the run: they are few,
// so keeping and sorting them costs nothing per token.
#include "ground/findings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

bool check_only = false;
std::string check_file;
scan_source scanned;

namespace {

// What the check keeps besides its flag, its file and the scanner's place.
struct findings_state {
    // The scanner's line counter and its last match, once a check has
    // begun.
    const int* line_counter = nullptr;
    char* const* last_match = nullptr;
    std::vector<finding_record> findings;
    // Whether the end of the check keeps its findings, and those it kept.
    bool findings_kept = false;
    std::vector<finding_record> kept;
    std::unordered_map<const void*, source_position> positions;
    source_position statement_at;
};

findings_state state;

} // namespace

int column_of(const char* text)
{
    if (scanned.buffer == nullptr || scanned.buffer_bytes == nullptr || text == nullptr)
        return 0;
    long long offset = offset_of_text(text);
    if (offset < scanned.line_start)
        return 0;
    long long column = offset - scanned.line_start + 1;
    return column > INT_MAX ? 0 : static_cast<int>(column);
}

bool begins_line(const char* text)
{
    int column = column_of(text);
    if (column == 0 || text - scanned.buffer < column - 1)
        return false;
    // Back from the text, where the first byte that is no blank is near.
    for (const char* c = text - 1; c >= text - (column - 1); --c)
        if (*c != ' ' && *c != '\t' && *c != '\r')
            return false;
    return true;
}

void start_findings(const std::string& file, const int* lines, char* const* token_text)
{
    check_only = true;
    check_file = file;
    state.line_counter = lines;
    state.last_match = token_text;
}

void reset_findings()
{
    check_only = false;
    std::string().swap(check_file);
    scanned = scan_source();
    state = findings_state();
}

source_position current_position()
{
    if (state.line_counter == nullptr || scanned.buffer == nullptr)
        return {};
    return {*state.line_counter, state.last_match != nullptr ? column_of(*state.last_match) : 0};
}

source_position position_here(const char* text)
{
    return {state.line_counter != nullptr ? *state.line_counter : 0, column_of(text)};
}

void note_position(const void* key, source_position at)
{
    state.positions[key] = at;
}

source_position position_of(const void* key)
{
    auto found = state.positions.find(key);
    return found == state.positions.end() ? source_position{} : found->second;
}

void note_statement(source_position at)
{
    state.statement_at = at;
}

source_position statement_position()
{
    return state.statement_at;
}

void add_finding(source_position at, bool error, const std::string& text)
{
    if (at.line == 0)
        at = current_position();
    state.findings.push_back({at, error, text});
}

// The leads of the translation's messages, which the level replaces.
static std::string_view without_lead(std::string_view line)
{
    for (std::string_view lead :
         {"KORVEL error: ", "Error: ", "ERROR: ", "WARNING: ", "OPTIM_WEIGHTS ERROR: "}) {
        if (line.substr(0, lead.size()) == lead)
            return line.substr(lead.size());
    }
    return line;
}

void add_message_findings(source_position at, bool error, const std::string& message)
{
    if (at.line == 0)
        at = current_position();
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string::npos)
            end = message.size();
        std::string_view text = std::string_view(message).substr(start, end - start);
        if (text.find_first_not_of(" \t") != std::string_view::npos)
            state.findings.push_back({at, error, std::string(without_lead(text))});
        start = end + 1;
    }
}

std::size_t finding_count()
{
    return state.findings.size();
}

void withdraw_finding(std::size_t index)
{
    if (index < state.findings.size())
        state.findings.erase(state.findings.begin() + static_cast<std::ptrdiff_t>(index));
}

static bool same_place(const source_position& a, const source_position& b)
{
    return a.line == b.line && a.column == b.column;
}

// Sorts the findings by line and then by column, those without a column
// first and those at one place in the order they arose, and keeps each
// once at its place: a finding that arose again there (a loop body met
// once per pass) is dropped.
static void sort_findings()
{
    std::stable_sort(state.findings.begin(), state.findings.end(),
                     [](const finding_record& a, const finding_record& b) {
                         return a.at.line != b.at.line ? a.at.line < b.at.line
                                                       : a.at.column < b.at.column;
                     });
    // The texts kept at the current place, warnings and errors apart; they
    // point into the findings already kept, which stay where they are.
    std::unordered_set<std::string_view> place_texts[2];
    std::size_t kept_count = 0;
    for (std::size_t i = 0; i < state.findings.size(); ++i) {
        if (kept_count > 0 && !same_place(state.findings[kept_count - 1].at, state.findings[i].at)) {
            place_texts[0].clear();
            place_texts[1].clear();
        }
        auto& texts = place_texts[state.findings[i].error ? 1 : 0];
        if (texts.count(state.findings[i].text) != 0)
            continue;
        if (kept_count != i)
            state.findings[kept_count] = std::move(state.findings[i]);
        texts.insert(state.findings[kept_count].text);
        ++kept_count;
    }
    state.findings.resize(kept_count);
}

bool print_findings()
{
    bool any = !state.findings.empty();
    sort_findings();
    if (state.findings_kept) {
        state.kept.swap(state.findings);
        state.findings.clear();
        return any;
    }
    for (const finding_record& f : state.findings) {
        const char* level = f.error ? "error" : "warning";
        if (f.at.line == 0)
            std::printf("%s: %s: %s\n", check_file.c_str(), level, f.text.c_str());
        else if (f.at.column == 0)
            std::printf("%s:%d: %s: %s\n", check_file.c_str(), f.at.line, level, f.text.c_str());
        else
            std::printf("%s:%d:%d: %s: %s\n", check_file.c_str(), f.at.line, f.at.column, level,
                        f.text.c_str());
    }
    state.findings.clear();
    return any;
}

void keep_findings()
{
    state.findings_kept = true;
}

std::vector<finding_record> take_findings()
{
    std::vector<finding_record> taken;
    taken.swap(state.kept);
    return taken;
}
