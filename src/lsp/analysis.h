// A check of a document's text: in this process (check_text), or in a
// child process of its own with a limit of memory and of time, which sends
// what it found back through a pipe, so that no text can take the server
// down with it or hold it up.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ground/findings.h"
#include "symbols/name_index.h"

// What a check of one text found.
struct analysis {
    long long version = 0;
    std::string text;                // the text checked
    std::vector<std::size_t> lines;  // where its lines begin
    std::vector<finding_record> findings;
    name_index names;
    // By entry id: the entry's number in the name list of its kind, -1
    // where it has none (a parameter, or declared after the model block).
    std::vector<int> numbers;
    bool checked = false;  // the check ran to its end
    std::string failure;   // otherwise, why not
};

// Checks `text` in this process, as korvel_plain --check would check a file
// of that text named `file`, and keeps the findings and the index of names.
// The state of the translation is left for the next reset_translation.
void check_text(const std::string& text, const std::string& file, analysis& result);

// The limits of a check in a child process.
struct check_limits {
    long long memory_bytes = 2LL << 30; // address space beyond the server's own
    int seconds = 20;                   // processor time; twice that of waiting
};

// A check running in a child process.
struct running_check {
    pid_t pid = -1;
    int fd = -1;              // the read end of its pipe
    std::string received;     // what it has sent so far
    double deadline = 0;      // when it is stopped, on the monotonic clock
    std::string uri;          // the document and version checked
    long long version = 0;
};

// The monotonic clock, in seconds.
double clock_now();

// Starts a check of `text`; false when no process could be started.
bool start_check_process(running_check& check, const std::string& text, const std::string& file,
                         const check_limits& limits);
// Reads what the check has sent; true once it has sent everything and
// closed its pipe.
bool read_check_process(running_check& check);
// Waits for the check's process to end and gives what it found, or the
// reason it found nothing; `text` is the text it checked.
void finish_check_process(running_check& check, analysis& result);
// Stops the check's process at once and waits for it.
void stop_check_process(running_check& check);
