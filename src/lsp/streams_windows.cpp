// The server's streams on Windows: the C runtime's descriptors in binary
// mode, so that no line end is changed on its way.
#include "lsp/streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "driver/file_system.h"

int take_standard_output()
{
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    int out = _dup(1);
    int null_fd = _open(null_device, _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    bool moved = out >= 0 && null_fd >= 0 && _dup2(null_fd, 1) == 0;
    if (null_fd >= 0)
        _close(null_fd);
    if (!moved && out >= 0) {
        _close(out);
        out = -1;
    }
    if (out >= 0)
        _setmode(out, _O_BINARY);
    return out;
}

std::size_t read_stream(int fd, char* data, std::size_t size)
{
    unsigned part = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    int n = _read(fd, data, part);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::size_t write_some(int fd, const char* data, std::size_t size)
{
    unsigned part = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    int n = _write(fd, data, part);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::FILE* open_text_stream(const std::string& text)
{
    // A temporary file, deleted when it is closed: the C runtime has no
    // stream over memory.
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"kvl", 0, name) == 0)
        return nullptr;
    std::FILE* f = _wfopen(name, L"w+bTD");
    if (f == nullptr)
        return nullptr;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        std::fclose(f);
        return nullptr;
    }
    std::rewind(f);
    return f;
}
