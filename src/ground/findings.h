// The check mode's findings: messages kept with the line where they arose
// and printed, sorted by line, as FILE:LINE: LEVEL: TEXT when the run ends.
#pragma once
#include <cstddef>
#include <string>

// Whether the run is a check: no program is written, every message
// becomes a finding and the check hooks (symbols/model_check.h) run.
// Set by start_findings only.
extern bool check_only;
// The model file as it was opened, the FILE of every finding.
extern std::string check_file;

// Begins a check of `file`, whose lines `lines` counts as it is read.
void start_findings(const std::string& file, const int* lines);
// Ends any check: no check mode, no findings.
void reset_findings();
// The line being read at this moment; 0 outside a check.
int current_line();

// Keeps a finding; an identical one on the same line (a loop body met
// once per pass) is kept once.
void add_finding(int line, bool error, const std::string& text);
// Keeps each line of a translation message as a finding at `line`, 0 for
// the line being read, without its "Error: " or "WARNING: " lead.
void add_message_findings(int line, bool error, const std::string& message);
// The number of findings kept, and taking back the last one while it is
// still the one at `index`.
std::size_t finding_count();
void withdraw_finding(std::size_t index);
// Prints the findings sorted by line, those of one line in the order they
// arose; returns whether there was any.
bool print_findings();
