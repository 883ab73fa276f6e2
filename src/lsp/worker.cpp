// The worker: a check of its standard input, reported on its standard
// output.
#include "lsp/worker.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "lsp/check_records.h"
#include "lsp/streams.h"
#include "lsp/text_check.h"

std::vector<std::string> worker_arguments(const child_limits& limits)
{
    return {worker_option, "--memory-limit=" + std::to_string(limits.memory_bytes >> 20),
            "--time-limit=" + std::to_string(limits.seconds)};
}

namespace {

// The whole text on the standard input: the marks of the findings are
// read off the text, after the check. Read into room for most texts at
// once, whose pages are taken only as it fills.
std::string standard_input()
{
    std::string text;
    text.reserve(std::size_t(64) << 20);
    constexpr std::size_t block = std::size_t(1) << 20;
    for (;;) {
        std::size_t used = text.size();
        text.resize(used + block);
        std::size_t n = read_stream(0, text.data() + used, block);
        text.resize(used + n);
        if (n == 0)
            return text;
    }
}

} // namespace

void run_check_worker(const child_limits& limits)
{
    limit_worker(limits);
    // The report goes out on a descriptor of its own: whatever else writes
    // on the standard output cannot break into it.
    int out = take_standard_output();
    if (out < 0)
        std::_Exit(1);
    int status = 0;
    try {
        analysis result;
        check_source(std::make_shared<const std::string>(standard_input()), "-", result);
        status = send_analysis(out, result) ? 0 : 1;
    } catch (const std::bad_alloc&) {
        status = worker_out_of_memory;
    }
    // The process ends here: what it holds goes with it, unfreed.
    std::_Exit(status);
}
