// The worker: a check of its standard input, reported on its standard
// output.
#include "lsp/worker.h"

#include <cstdio>
#include <new>

#include "driver/translation.h"
#include "lsp/analysis.h"
#include "lsp/check_records.h"
#include "lsp/streams.h"

std::vector<std::string> worker_arguments(const child_limits& limits)
{
    return {worker_option, "--memory-limit=" + std::to_string(limits.memory_bytes >> 20),
            "--time-limit=" + std::to_string(limits.seconds)};
}

int run_check_worker(const child_limits& limits)
{
    limit_worker(limits);
    // The report goes out on a descriptor of its own: whatever else writes
    // on the standard output cannot break into it.
    int out = take_standard_output();
    if (out < 0)
        return 1;
    int status = 0;
    try {
        analysis result;
        check_stream(stdin, "-", result);
        // The rest of the text is not needed: the server stops writing it.
        std::fclose(stdin);
        status = send_analysis(out, result) ? 0 : 1;
    } catch (const std::bad_alloc&) {
        status = worker_out_of_memory;
    }
    reset_translation();
    return status;
}
