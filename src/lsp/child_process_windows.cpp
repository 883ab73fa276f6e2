// Workers on Windows: CreateProcessW of the program's own file, suspended
// until it is in a job object that limits its memory and processor time and
// ends it when the server's handle of the job closes, which the server's end
// does; the pipes and the standard error the only handles it inherits, and
// no console: a console of its own would start a console host per check,
// and a headless one (Wine's) holds the worker's input open until it ends.
#include "lsp/child_process.h"

#include <windows.h>

#include <cstdio>

#include "driver/file_system.h"

namespace {

// The status with which the server stops a worker.
constexpr UINT stopped_status = 0x4B565354;

HANDLE handle_of(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

std::intptr_t value_of(HANDLE h)
{
    return reinterpret_cast<std::intptr_t>(h);
}

void close_end(std::intptr_t& h)
{
    if (h != -1 && h != 0)
        CloseHandle(handle_of(h));
    h = -1;
}

// A command line that the C runtime of the worker splits back into `words`.
std::wstring command_line(const std::vector<std::wstring>& words)
{
    std::wstring line;
    for (const std::wstring& w : words) {
        if (!line.empty())
            line += L' ';
        line += L'"';
        std::size_t slashes = 0;
        for (wchar_t c : w) {
            if (c == L'\\') {
                ++slashes;
                continue;
            }
            line.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
            slashes = 0;
            line += c;
        }
        line.append(2 * slashes, L'\\');
        line += L'"';
    }
    return line;
}

std::wstring own_path()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The worker's standard error: an inheritable copy of the server's, or the
// null device.
HANDLE error_handle(SECURITY_ATTRIBUTES& inheritable)
{
    HANDLE own = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (own != nullptr && own != INVALID_HANDLE_VALUE &&
        DuplicateHandle(GetCurrentProcess(), own, GetCurrentProcess(), &copy, 0, TRUE,
                        DUPLICATE_SAME_ACCESS))
        return copy;
    return CreateFileW(to_native_name(null_device).c_str(), GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
}

} // namespace

bool start_child(child_process& child, const std::vector<std::string>& arguments,
                 const child_limits& limits)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE in_read = nullptr;
    HANDLE in_write = nullptr;
    HANDLE out_read = nullptr;
    HANDLE out_write = nullptr;
    if (!CreatePipe(&in_read, &in_write, &inheritable, 0))
        return false;
    if (!CreatePipe(&out_read, &out_write, &inheritable, 0)) {
        CloseHandle(in_read);
        CloseHandle(in_write);
        return false;
    }
    SetHandleInformation(in_write, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    HANDLE error = error_handle(inheritable);

    // Only these are inherited, whatever else the server holds.
    HANDLE inherited[3] = {in_read, out_write, error};
    DWORD count = error == INVALID_HANDLE_VALUE ? 2 : 3;
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> room(size);
    auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(room.data());
    InitializeProcThreadAttributeList(list, 1, 0, &size);
    UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                              count * sizeof(HANDLE), nullptr, nullptr);
    STARTUPINFOEXW info{};
    info.StartupInfo.cb = sizeof info;
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    info.StartupInfo.hStdInput = in_read;
    info.StartupInfo.hStdOutput = out_write;
    info.StartupInfo.hStdError = error;
    info.lpAttributeList = list;

    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
    limit.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_PROCESS_TIME |
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limit.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart =
        static_cast<LONGLONG>(limits.seconds) * 10000000;
    limit.ProcessMemoryLimit = static_cast<SIZE_T>(limits.memory_bytes);
    bool limited = job != nullptr && SetInformationJobObject(job, JobObjectExtendedLimitInformation,
                                                             &limit, sizeof limit);

    std::vector<std::wstring> words{own_path()};
    for (const std::string& a : arguments)
        words.push_back(to_native_name(a));
    std::wstring line = command_line(words);
    PROCESS_INFORMATION process{};
    BOOL started = limited && CreateProcessW(words[0].c_str(), line.data(), nullptr, nullptr, TRUE,
                                             CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT |
                                                 DETACHED_PROCESS,
                                             nullptr, nullptr, &info.StartupInfo, &process);
    DeleteProcThreadAttributeList(list);
    CloseHandle(in_read);
    CloseHandle(out_write);
    if (error != INVALID_HANDLE_VALUE)
        CloseHandle(error);
    // A worker runs inside its job or not at all.
    if (started && !AssignProcessToJobObject(job, process.hProcess)) {
        TerminateProcess(process.hProcess, stopped_status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        started = FALSE;
    }
    if (!started) {
        if (job != nullptr)
            CloseHandle(job);
        CloseHandle(in_write);
        CloseHandle(out_read);
        return false;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    child.process = value_of(process.hProcess);
    child.job = value_of(job);
    child.input = value_of(in_write);
    child.output = value_of(out_read);
    child.ended = false;
    return true;
}

bool write_child(child_process& child, const char* data, std::size_t size)
{
    while (size > 0) {
        DWORD part = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(handle_of(child.input), data, part, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

void close_child_input(child_process& child)
{
    close_end(child.input);
}

std::size_t read_child(child_process& child, char* data, std::size_t size)
{
    DWORD part = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD got = 0;
    if (!ReadFile(handle_of(child.output), data, part, &got, nullptr))
        return 0;
    return got;
}

child_end wait_child(child_process& child)
{
    HANDLE process = handle_of(child.process);
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    {
        std::lock_guard<std::mutex> hold(child.lock);
        child.ended = true;
        close_end(child.job);
    }
    close_end(child.process);
    close_end(child.input);
    close_end(child.output);
    child_end end;
    // The job ends a process whose processor time ran out with this status.
    if (code == stopped_status || code == ERROR_NOT_ENOUGH_QUOTA) {
        end.kind = child_end_kind::out_of_time;
    } else if (code >= 0xC0000000u) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
        end.what = std::string("exception ") + hex;
    } else {
        end.kind = child_end_kind::exited;
        end.status = static_cast<int>(code);
    }
    return end;
}

void stop_child(child_process& child)
{
    std::lock_guard<std::mutex> hold(child.lock);
    if (!child.ended && child.job != -1)
        TerminateJobObject(handle_of(child.job), stopped_status);
}

void limit_worker(const child_limits&)
{
    // The job object holds the limits and ends the worker with the server.
}
