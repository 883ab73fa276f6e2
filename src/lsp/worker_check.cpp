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
        break;
    case child_end_kind::out_of_time:
        return "the check took too long and was stopped";
    case child_end_kind::crashed:
        return "the check stopped with " + end.what;
    }
    return "the check ended without its findings";
}

void run(worker_check& check, check_end done)
{
    if (!check.unwanted)
        write_child(check.child, check.text->data(), check.text->size());
    close_child_input(check.child);
    // The report of a model is a few times its text (the token records and
    // the names are most of it): room for that saves copying it as it grows.
    std::string received;
    if (!check.unwanted)
        received.reserve(4 * check.text->size() + (std::size_t(1) << 16));
    std::string block(std::size_t(1) << 16, '\0');
    while (std::size_t n = read_child(check.child, block.data(), block.size()))
        if (!check.unwanted)
            received.append(block.data(), n);
    child_end end = wait_child(check.child);
    auto result = std::make_shared<analysis>();
    result->version = check.version;
    if (!check.unwanted) {
        set_text(*result, check.text);
        if (end.kind == child_end_kind::exited && end.status == 0 &&
            receive_analysis(received, *result)) {
            result->checked = true;
        } else {
            result->findings.clear();
            result->names = name_index();
            result->numbers.clear();
            result->tokens = kept_tokens();
            result->failure = failure_of(end);
        }
    }
    std::string().swap(received);
    done(check, std::move(result));
}

} // namespace

bool start_worker_check(worker_check& check, const child_limits& limits, check_end done)
{
    if (!start_child(check.child, worker_arguments(limits), limits))
        return false;
    check.thread = std::thread(run, std::ref(check), std::move(done));
    return true;
}

void drop_worker_check(worker_check& check)
{
    check.unwanted = true;
    stop_child(check.child);
}

void stop_worker_check(worker_check& check)
{
    stop_child(check.child);
}
