// The server's side of a worker.
#include "lsp/worker_check.h"

#include "lsp/check_records.h"
#include "lsp/worker.h"

namespace {

// The one reason a check found nothing, for its diagnostic.
std::string failure_of(const child_end& end)
{
    switch (end.kind) {
    case child_end_kind::exited:
        if (end.status == worker_out_of_memory)
            return "the check ran out of memory";
        // Another status, such as the 1 of a report that could not be sent, gets the general
        // reason below.
        break;
    case child_end_kind::out_of_time:
        return "the check took too long and was stopped";
    case child_end_kind::crashed:
        return "the check stopped with " + end.what;
    }
    return "the check ended without its findings";
}

void run(worker_check& check, const check_reports& reports)
{
    // A check dropped this early skips the text but still goes through the closing, draining and
    // waiting below.
    if (!check.unwanted)
        write_child(check.child, check.text->data(), check.text->size());
    // The worker reads its input to the end before it checks, so it would wait forever without
    // this.
    close_child_input(check.child);
    auto result = std::make_shared<analysis>();
    result->version = check.version;
    bool whole = false;
    if (!check.unwanted) {
        // The lines of the text are found while the worker checks it.
        set_text(*result, check.text);
        report_input in{[&](char* data, std::size_t size) { return read_child(check.child, data, size); }};
        if (receive_findings(in, *result)) {
            result->checked = true;
            // Tested again because the check may have been dropped while the findings were being
            // read.
            if (!check.unwanted)
                reports.findings(check, *result);
            whole = receive_rest(in, *result);
        }
    }
    // A whole report is used at once, the worker waited for after it.
    if (whole)
        reports.done(check, result);
    // Reading to the end keeps a worker from blocking on a full pipe while it is waited for.
    char rest[4096];
    while (read_child(check.child, rest, sizeof rest) > 0) {
    }
    child_end end = wait_child(check.child);
    if (!whole) {
        if (!check.unwanted) {
            // Findings may have come before the report broke off; they are cleared so that only
            // the reason remains.
            result->checked = false;
            result->findings.clear();
            result->marks.clear();
            result->names = name_index();
            result->numbers.clear();
            result->tokens = kept_tokens();
            result->failure = failure_of(end);
        }
        reports.done(check, std::move(result));
    }
    reports.ended(check);
}

} // namespace

bool start_worker_check(worker_check& check, const child_limits& limits, check_reports reports)
{
    if (!start_child(check.child, worker_arguments(limits), limits))
        return false;
    follow_worker_check(check, std::move(reports));
    return true;
}

void follow_worker_check(worker_check& check, check_reports reports)
{
    // The thread holds a reference, so the check must neither move nor be destroyed while it runs.
    check.thread = std::thread(run, std::ref(check), std::move(reports));
}

void drop_worker_check(worker_check& check)
{
    // Set before the stop, so that the thread sees it when its read ends.
    check.unwanted = true;
    stop_child(check.child);
}

void stop_worker_check(worker_check& check)
{
    // `unwanted` stays false, so a report cut short still gives its reason.
    stop_child(check.child);
}
