// Checks of a text, in this process or in a child process with limits.
#include "lsp/analysis.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "driver/translation.h"
#include "ground/address_checker.h"
#include "ground/options.h"
#include "lsp/positions.h"
#include "scanner/scanner.h"
#include "symbols/model_check.h"
#include "symbols/var_table.h"

namespace {

// The status with which a child ends when memory ran out where the check
// could not report it itself.
constexpr int out_of_memory_status = 10;

// --- what a child sends ---------------------------------------------------
//
// Plain numbers as the machine holds them and texts with their lengths:
// the child is this same program. The stream begins and ends with a mark,
// so that a stream cut short is told from a whole one.

constexpr std::uint32_t begin_mark = 0x4b564131; // "KVA1"
constexpr std::uint32_t end_mark = 0x454e4421;   // "END!"

// A writer that hands its bytes to a descriptor in blocks.
struct sender {
    int fd;
    std::string block;
    bool failed = false;
};

void send_flush(sender& s)
{
    std::size_t done = 0;
    while (!s.failed && done < s.block.size()) {
        ssize_t n = write(s.fd, s.block.data() + done, s.block.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            s.failed = true;
        else
            done += static_cast<std::size_t>(n);
    }
    s.block.clear();
}

void send_bytes(sender& s, const void* data, std::size_t size)
{
    s.block.append(static_cast<const char*>(data), size);
    if (s.block.size() >= 1 << 16)
        send_flush(s);
}

// Every number sent fits 32 bits: places, lengths, kinds and counts of
// records that the child's memory holds.
void send_int(sender& s, std::int64_t v)
{
    std::int32_t n = static_cast<std::int32_t>(v);
    send_bytes(s, &n, sizeof n);
}

void send_text(sender& s, const std::string& text)
{
    send_int(s, static_cast<std::int64_t>(text.size()));
    send_bytes(s, text.data(), text.size());
}

void send_place(sender& s, source_position at)
{
    send_int(s, at.line);
    send_int(s, at.column);
}

void send_analysis(sender& s, const analysis& a)
{
    send_int(s, begin_mark);
    send_int(s, static_cast<std::int64_t>(a.findings.size()));
    for (const finding_record& f : a.findings) {
        send_place(s, f.at);
        send_int(s, f.error);
        send_text(s, f.text);
    }
    const name_index& n = a.names;
    send_int(s, static_cast<std::int64_t>(n.names.size()));
    for (const name_place& p : n.names) {
        send_place(s, p.at);
        send_int(s, p.length);
        send_int(s, p.kind);
        send_int(s, p.role);
        send_int(s, p.entry);
    }
    send_int(s, static_cast<std::int64_t>(n.ranges.size()));
    for (const range_place& r : n.ranges) {
        send_place(s, r.first_at);
        send_int(s, r.first_length);
        send_place(s, r.last_at);
        send_int(s, r.last_length);
        send_int(s, r.stem_length);
        send_int(s, r.first);
        send_int(s, r.last);
        send_int(s, r.kind);
        send_int(s, r.first_entry);
    }
    send_int(s, static_cast<std::int64_t>(n.statements.size()));
    for (const statement_place& p : n.statements) {
        send_place(s, p.at);
        send_place(s, p.end);
    }
    send_int(s, static_cast<std::int64_t>(n.model_items.size()));
    for (source_position at : n.model_items)
        send_place(s, at);
    send_place(s, n.model_end);
    send_int(s, static_cast<std::int64_t>(n.assignments.size()));
    for (const assignment_place& p : n.assignments) {
        send_place(s, p.at);
        send_int(s, p.length);
        send_text(s, p.value);
    }
    send_int(s, static_cast<std::int64_t>(n.built.size()));
    for (bool b : n.built)
        send_int(s, b);
    send_int(s, static_cast<std::int64_t>(a.numbers.size()));
    for (int nbr : a.numbers)
        send_int(s, nbr);
    send_int(s, end_mark);
    send_flush(s);
}

// A reader of what was received; `failed` once it runs past the end.
struct receiver {
    const std::string& data;
    std::size_t at = 0;
    bool failed = false;
};

std::int64_t take_int(receiver& r)
{
    std::int32_t v = 0;
    if (r.failed || r.data.size() - r.at < sizeof v) {
        r.failed = true;
        return 0;
    }
    std::memcpy(&v, r.data.data() + r.at, sizeof v);
    r.at += sizeof v;
    return v;
}

int take_small(receiver& r)
{
    return static_cast<int>(take_int(r));
}

// A count of records of at least `size` bytes each.
std::size_t take_count(receiver& r, std::size_t size)
{
    std::int64_t n = take_int(r);
    if (n < 0 || static_cast<std::uint64_t>(n) > (r.data.size() - r.at) / size) {
        r.failed = true;
        return 0;
    }
    return static_cast<std::size_t>(n);
}

std::string take_text(receiver& r)
{
    std::size_t n = take_count(r, 1);
    if (r.failed)
        return {};
    std::string text = r.data.substr(r.at, n);
    r.at += n;
    return text;
}

source_position take_place(receiver& r)
{
    source_position at;
    at.line = take_small(r);
    at.column = take_small(r);
    return at;
}

bool receive_analysis(const std::string& data, analysis& a)
{
    receiver r{data};
    if (take_int(r) != begin_mark)
        return false;
    a.findings.resize(take_count(r, 16));
    for (finding_record& f : a.findings) {
        f.at = take_place(r);
        f.error = take_int(r) != 0;
        f.text = take_text(r);
    }
    name_index& n = a.names;
    n.names.resize(take_count(r, 24));
    for (name_place& p : n.names) {
        p.at = take_place(r);
        p.length = take_small(r);
        p.kind = take_small(r);
        int role = take_small(r);
        if (role < NAME_DECLARED || role > last_name_role)
            r.failed = true;
        p.role = static_cast<name_role>(role);
        p.entry = take_small(r);
    }
    n.ranges.resize(take_count(r, 44));
    for (range_place& p : n.ranges) {
        p.first_at = take_place(r);
        p.first_length = take_small(r);
        p.last_at = take_place(r);
        p.last_length = take_small(r);
        p.stem_length = take_small(r);
        p.first = take_small(r);
        p.last = take_small(r);
        p.kind = take_small(r);
        p.first_entry = take_small(r);
    }
    n.statements.resize(take_count(r, 16));
    for (statement_place& p : n.statements) {
        p.at = take_place(r);
        p.end = take_place(r);
    }
    n.model_items.resize(take_count(r, 8));
    for (source_position& at : n.model_items)
        at = take_place(r);
    n.model_end = take_place(r);
    n.assignments.resize(take_count(r, 16));
    for (assignment_place& p : n.assignments) {
        p.at = take_place(r);
        p.length = take_small(r);
        p.value = take_text(r);
    }
    n.built.resize(take_count(r, 4));
    for (std::size_t i = 0; i < n.built.size(); ++i)
        n.built[i] = take_int(r) != 0;
    a.numbers.resize(take_count(r, 4));
    for (int& nbr : a.numbers)
        nbr = take_small(r);
    return take_int(r) == end_mark && !r.failed && r.at == data.size();
}

// The address space that the process holds now.
long long address_space_now()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long long pages = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%lld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return pages * sysconf(_SC_PAGESIZE);
}

// The child's part: the check, under its limits, and what it found sent.
[[noreturn]] void run_child(int fd, const std::string& text, const std::string& file,
                            const check_limits& limits, long long held)
{
    // The child ends with the server, and reads nothing of the client's.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int null_fd = open("/dev/null", O_RDONLY);
    if (null_fd >= 0) {
        dup2(null_fd, 0);
        close(null_fd);
    }
    // The address checker reserves far more address space than any such
    // limit; its own allocator limits memory there.
    if (!address_checker) {
        rlim_t bytes = static_cast<rlim_t>(held + limits.memory_bytes);
        rlimit memory{bytes, bytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    rlimit cpu{static_cast<rlim_t>(limits.seconds), static_cast<rlim_t>(limits.seconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    int status = 0;
    try {
        analysis result;
        check_text(text, file, result);
        sender s{fd, {}};
        send_analysis(s, result);
        status = s.failed ? 1 : 0;
    } catch (const std::bad_alloc&) {
        status = out_of_memory_status;
    }
    _exit(status);
}

} // namespace

void check_text(const std::string& text, const std::string& file, analysis& result)
{
    reset_translation();
    start_check(file, &yylineno, &yytext);
    keep_findings();
    start_name_index();
    // An empty buffer is no stream fmemopen opens everywhere.
    std::FILE* model = text.empty() ? std::fopen("/dev/null", "r")
                                    : fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    std::FILE* program = std::fopen("/dev/null", "w");
    if (model == nullptr || program == nullptr) {
        if (model != nullptr)
            std::fclose(model);
        if (program != nullptr)
            std::fclose(program);
        result.failure = "the text could not be opened for the check";
        return;
    }
    run_translation(model, program);
    std::fclose(model);
    result.findings = take_findings();
    result.names = std::move(indexed_names);
    indexed_names = name_index();
    result.numbers.assign(var_list.size(), -1);
    for (const var& v : var_list)
        if (v.numbered && v.endo_exo != KIND_PARAM && v.endo_exo != KIND_INDEX)
            result.numbers[static_cast<std::size_t>(v.id)] = v.nbr;
    result.checked = true;
}

double clock_now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool start_check_process(running_check& check, const std::string& text, const std::string& file,
                         const check_limits& limits)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    long long held = address_space_now();
    pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    if (pid == 0) {
        close(ends[0]);
        run_child(ends[1], text, file, limits, held);
    }
    close(ends[1]);
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    check.pid = pid;
    check.fd = ends[0];
    check.received.clear();
    check.deadline = clock_now() + 2.0 * limits.seconds;
    return true;
}

bool read_check_process(running_check& check)
{
    char block[1 << 16];
    for (;;) {
        ssize_t n = read(check.fd, block, sizeof block);
        if (n > 0) {
            check.received.append(block, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

// Waits for the child and gives its status as waitpid does.
static int reap(running_check& check)
{
    int status = 0;
    while (waitpid(check.pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(check.fd);
    check.pid = -1;
    check.fd = -1;
    return status;
}

void finish_check_process(running_check& check, analysis& result)
{
    int status = reap(check);
    std::string received;
    received.swap(check.received);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && receive_analysis(received, result)) {
        result.checked = true;
        return;
    }
    result.findings.clear();
    result.names = name_index();
    result.numbers.clear();
    if (WIFEXITED(status) && WEXITSTATUS(status) == out_of_memory_status)
        result.failure = "the check ran out of memory";
    else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))
        result.failure = "the check took too long and was stopped";
    else if (WIFSIGNALED(status))
        result.failure = "the check stopped with signal " + std::to_string(WTERMSIG(status)) +
                         " (" + strsignal(WTERMSIG(status)) + ")";
    else
        result.failure = "the check ended without its findings";
}

void stop_check_process(running_check& check)
{
    if (check.pid < 0)
        return;
    kill(check.pid, SIGKILL);
    reap(check);
    check.received.clear();
}
