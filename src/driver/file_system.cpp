// The files of a run as the platform opens them: POSIX, or Windows with
// UTF-16 names.
#include "driver/file_system.h"

#include <cerrno>

#ifdef _WIN32

#include <windows.h>
#include <fcntl.h>
#include <io.h>

const char* const path_separators = "/\\";
const char* const null_device = "NUL";

native_name to_native_name(const std::string& name)
{
    int size = MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(), size);
    return wide;
}

std::FILE* open_for_reading(const std::string& name, int& error)
{
    const std::wstring wide = to_native_name(name);
    // Windows refuses to open a directory as a file, with the error of a
    // file that may not be read; a directory is told apart first.
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = EISDIR;
        return nullptr;
    }
    std::FILE* in = _wfopen(wide.c_str(), L"rb");
    if (in == nullptr)
        error = errno;
    return in;
}

std::FILE* create_for_writing(const std::string& name)
{
    // Shared for deletion, so that an interrupted run can remove the file
    // while the run still holds it open.
    HANDLE file = CreateFileW(to_native_name(name).c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd == -1) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* out = _fdopen(fd, "wb");
    if (out == nullptr)
        _close(fd);
    return out;
}

// The volume and the number of the file open as `file`.
static bool identify(HANDLE file, BY_HANDLE_FILE_INFORMATION& info)
{
    return file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info) != 0;
}

bool is_same_file(std::FILE* file, const std::string& path)
{
    // Opened for no access but its attributes, which any file allows.
    HANDLE other = CreateFileW(to_native_name(path).c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION in;
    BY_HANDLE_FILE_INFORMATION out;
    bool same = identify(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), in) &&
                identify(other, out) && in.dwVolumeSerialNumber == out.dwVolumeSerialNumber &&
                in.nFileIndexHigh == out.nFileIndexHigh && in.nFileIndexLow == out.nFileIndexLow;
    if (other != INVALID_HANDLE_VALUE)
        CloseHandle(other);
    return same;
}

void remove_open_file(const native_name& name)
{
    // The name goes at once; the file itself when the process has ended.
    DeleteFileW(name.c_str());
}

#else

#include <sys/stat.h>
#include <unistd.h>

const char* const path_separators = "/";
const char* const null_device = "/dev/null";

native_name to_native_name(const std::string& name)
{
    return name;
}

// A stream is bytes in every mode here. The files are opened in the plain
// modes, without 'b': the C library reads a mode's further letters through
// a table of its own, whose pages a translation would take for nothing else.
std::FILE* open_for_reading(const std::string& name, int& error)
{
    std::FILE* in = std::fopen(name.c_str(), "r");
    if (in == nullptr) {
        error = errno;
        return nullptr;
    }
    // A directory opens but cannot be read.
    struct stat info;
    if (fstat(fileno(in), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(in);
        error = EISDIR;
        return nullptr;
    }
    return in;
}

std::FILE* create_for_writing(const std::string& name)
{
    return std::fopen(name.c_str(), "w");
}

bool is_same_file(std::FILE* file, const std::string& path)
{
    struct stat in;
    struct stat out;
    return fstat(fileno(file), &in) == 0 && stat(path.c_str(), &out) == 0 &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

void remove_open_file(const native_name& name)
{
    unlink(name.c_str());
}

#endif
