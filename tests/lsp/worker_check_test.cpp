// The server's side of a worker, followed through a worker of the test's
// own that writes a report and ends as a case says: the findings handed on
// as soon as they have come, what the check found as soon as the report is
// whole (before the worker ends), and the one reason for a worker that
// ends, is stopped or crashes between the findings and the rest.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "driver/translation.h"
#include "lsp/text_check.h"
#include "lsp/worker_check.h"
#include "reports.h"

namespace {

// How the worker of a case ends once it has written its part of the report.
enum class worker_end {
    waits,   // it waits until the test lets it end
    exits,   // it ends by itself with status 1
    killed,  // it is killed
    crashes, // it crashes
};

// What a followed check handed on, in order.
struct handed {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> steps;
    std::size_t findings = 0;
    std::shared_ptr<analysis> result;

    void note(const std::string& step)
    {
        std::lock_guard<std::mutex> hold(lock);
        steps.push_back(step);
        changed.notify_all();
    }
    bool wait_for(const std::string& step)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::seconds(20), [&] {
            return std::find(steps.begin(), steps.end(), step) != steps.end();
        });
    }
};

// A process of the test's own in the place of a worker: it writes `data`
// on `output` and ends as `end` says (one that waits ends when the test
// closes the other end of `release`).
pid_t start_worker(const std::string& data, worker_end end, int output, const int release[2])
{
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    // Only what may be called after a fork from here on.
    close(release[1]);
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t n = write(output, data.data() + written, data.size() - written);
        if (n <= 0)
            _exit(3);
        written += static_cast<std::size_t>(n);
    }
    char c;
    switch (end) {
    case worker_end::waits:
        while (read(release[0], &c, 1) > 0) {
        }
        _exit(0);
    case worker_end::exits:
        _exit(1);
    case worker_end::killed:
        raise(SIGKILL);
        break;
    case worker_end::crashes:
        signal(SIGSEGV, SIG_DFL);
        raise(SIGSEGV);
        break;
    }
    _exit(4);
}

TEST(WorkerCheck, FindingsFirstTheWholeReportBeforeTheEndAndAFailureBetween)
{
    const std::string model = "var y;\nmodel;\ny = yy;\nend;\nrplot zz;\n";
    analysis sent;
    check_text(model, "m.mod", sent);
    reset_translation();
    ASSERT_EQ(sent.findings.size(), 2u);
    std::string report = report_of(sent);
    std::string findings = report.substr(0, findings_end(report));
    struct worker_case {
        const char* label;
        bool whole;             // the worker writes the whole report
        worker_end end;
        bool stopped;           // the server stops it once its findings have come
        const char* failure;    // the reason given, where it found nothing
    } cases[] = {
        {"whole", true, worker_end::waits, false, nullptr},
        {"ends between", false, worker_end::exits, false, "the check ended without its findings"},
        {"killed between", false, worker_end::killed, false, "the check took too long and was stopped"},
        {"stopped between", false, worker_end::waits, true, "the check took too long and was stopped"},
        {"crashes between", false, worker_end::crashes, false,
         "the check stopped with signal 11 (Segmentation fault)"},
    };
    for (const worker_case& c : cases) {
        SCOPED_TRACE(c.label);
        int in[2], out[2], release[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        ASSERT_EQ(pipe(release), 0);
        pid_t pid = start_worker(c.whole ? report : findings, c.end, out[1], release);
        ASSERT_GT(pid, 0);
        close(out[1]);
        close(release[0]);
        worker_check check;
        check.version = 7;
        check.text = std::make_shared<const std::string>(model);
        check.child.process = pid;
        check.child.input = in[1];
        check.child.output = out[0];
        handed h;
        follow_worker_check(check, {[&](worker_check&, const analysis& found) {
                                        h.findings = found.findings.size();
                                        h.note("findings");
                                    },
                                    [&](worker_check&, std::shared_ptr<analysis> result) {
                                        h.result = std::move(result);
                                        h.note("done");
                                    },
                                    [&](worker_check&) { h.note("ended"); }});
        EXPECT_TRUE(h.wait_for("findings"));
        if (c.stopped)
            stop_worker_check(check);
        EXPECT_TRUE(h.wait_for("done"));
        // A whole report is used while its worker still runs.
        if (c.whole) {
            std::lock_guard<std::mutex> hold(h.lock);
            EXPECT_EQ(h.steps.back(), "done");
        }
        close(release[1]);
        EXPECT_TRUE(h.wait_for("ended"));
        check.thread.join();
        close(in[0]);
        EXPECT_EQ(h.steps, (std::vector<std::string>{"findings", "done", "ended"}));
        EXPECT_EQ(h.findings, sent.findings.size());
        ASSERT_TRUE(h.result);
        EXPECT_EQ(h.result->version, 7);
        if (c.failure == nullptr) {
            EXPECT_TRUE(h.result->checked);
            EXPECT_EQ(h.result->findings.size(), sent.findings.size());
            EXPECT_EQ(h.result->tokens.records.size(), sent.tokens.records.size());
            EXPECT_EQ(h.result->names.names.size(), sent.names.names.size());
        } else {
            EXPECT_FALSE(h.result->checked);
            EXPECT_EQ(h.result->failure, c.failure);
            EXPECT_TRUE(h.result->findings.empty() && h.result->marks.empty() &&
                        h.result->names.names.empty() && h.result->tokens.records.empty());
        }
    }
}

} // namespace
