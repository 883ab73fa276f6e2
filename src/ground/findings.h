// The check mode's findings: messages kept with the line and column of the
// text they concern and printed, sorted, as FILE:LINE:COLUMN: LEVEL: TEXT
// (FILE:LINE: LEVEL: TEXT where the column is not known) when the run ends.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Whether the run is a check: no program is written, every message
// becomes a finding and the check hooks (symbols/model_check.h) run.
// Set by start_findings only.
extern bool check_only;
// The model file as it was opened, the FILE of every finding.
extern std::string check_file;

// A place in the model file: its line and its column, in bytes from 1 (a
// tab and a carriage return count one each, the byte-order mark none, as
// editors count them); 0 where it is not known.
struct source_position {
    int line = 0;
    int column = 0;
};

// Ends any check: no check mode, no findings, no places noted.
void reset_findings();

// Where the scanner reads, kept by the scanner itself at each refill of its
// buffer and at each newline it matches, so that the column of any text
// still in its buffer can be told when a check asks for it.
struct scan_source {
    long long bytes_read = 0;          // bytes handed to the scanner so far
    const char* buffer = nullptr;      // its input buffer, once it has one
    const int* buffer_bytes = nullptr; // how many of those bytes it holds now
    long long line_start = 0;          // offset of the first byte of the current line
};
extern scan_source scanned;

// The offset in the file of `text`, a place in the scanner's buffer.
inline long long offset_of_text(const char* text)
{
    return scanned.bytes_read - *scanned.buffer_bytes + (text - scanned.buffer);
}
// The column of `text`, a place in the scanner's buffer on the current
// line; 0 when it lies on an earlier line (a match that spans newlines).
int column_of(const char* text);
// Whether only blanks stand before `text` on its line, the current one;
// false when the line's start is no longer in the buffer.
bool begins_line(const char* text);

// Begins a check of `file`, whose lines `lines` counts and whose token being
// read `token_text` points to as it is read.
void start_findings(const std::string& file, const int* lines, char* const* token_text);
// The place of the token being read: the current line and the column of the
// scanner's last match; {0, 0} before the scanner has read anything.
source_position current_position();
// `text` in the scanner's buffer, on the line being read.
source_position position_here(const char* text);

// The places of what the scanner handed over, by the address of the text or
// token it made: a check notes them as they are read (the newest note of an
// address wins, as the newest record there is the live one), and a writer
// that reports on a token asks for its place. {0, 0} when none was noted,
// and always outside a check.
void note_position(const void* key, source_position at);
source_position position_of(const void* key);
// The place of the keyword of the statement being read.
void note_statement(source_position at);
source_position statement_position();

// Keeps a finding at `at` ({0, 0}: the token being read).
void add_finding(source_position at, bool error, const std::string& text);
// Keeps each line of a translation message as a finding at `at` ({0, 0}:
// the token being read), without its "Error: " or "WARNING: " lead.
void add_message_findings(source_position at, bool error, const std::string& message);
// The number of findings kept, and taking back the one at `index`.
std::size_t finding_count();
void withdraw_finding(std::size_t index);
// Prints the findings sorted by line and then by column, those without a
// column first and those at one place in the order they arose; a finding
// that arose again at its place is printed once. Returns whether there was
// any.
bool print_findings();

// A finding as a check keeps it.
struct finding_record {
    source_position at;
    bool error = false;
    std::string text;
};
// Makes the check keep its findings at its end, in the order and number
// print_findings would print them, for take_findings to hand over instead:
// for a process that runs checks and reads their findings itself.
void keep_findings();
std::vector<finding_record> take_findings();
