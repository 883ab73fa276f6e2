// The check mode's findings: messages kept with the line where they arose
// and printed, sorted by line, as FILE:LINE: LEVEL: TEXT when the run ends.
#pragma once
#include <cstddef>
#include <string>

// Set by --check: no program is written and every message becomes a
// finding.
extern bool check_only;
// The model file as it was opened, the FILE of every finding.
extern std::string check_file;

// The scanner's line counter, named by the driver when a check begins.
extern const int* line_counter;
// The scanner's line at this moment.
int current_line();
// When not 0, the line of the messages reported now, for a writer that
// knows where the text it writes was read.
extern int message_line;

// Keeps a finding; an identical one on the same line (a loop body met
// once per pass) is kept once.
void add_finding(int line, bool error, const std::string& text);
// Keeps each line of a translation message as a finding at the current
// line, without its "Error: " or "WARNING: " lead.
void add_message_findings(bool error, const std::string& message);
// The number of findings kept, and taking back the last one while it is
// still the one at `index`.
std::size_t finding_count();
void withdraw_finding(std::size_t index);
// Prints the findings sorted by line, those of one line in the order they
// arose; returns whether there was any.
bool print_findings();
