// The server's streams on Linux.
#include "lsp/streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "driver/file_system.h"

// Gives the protocol its own copy of the standard output, and reads, writes and opens streams for
// the server and its workers. Reading and writing start again when a signal interrupts them.
int take_standard_output()
{
    // Asking for 3 or higher keeps the copy off the standard descriptors, even if one is closed.
    int out = fcntl(1, F_DUPFD_CLOEXEC, 3);
    int null_fd = open(null_device, O_WRONLY | O_CLOEXEC);
    bool moved = out >= 0 && null_fd >= 0 && dup2(null_fd, 1) >= 0;
    if (null_fd >= 0)
        close(null_fd);
    if (!moved && out >= 0) {
        close(out);
        out = -1;
    }
    return out;
}

std::size_t read_stream(int fd, char* data, std::size_t size)
{
    for (;;) {
        ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

std::size_t write_some(int fd, const char* data, std::size_t size)
{
    for (;;) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

std::FILE* open_text_stream(const std::string& text)
{
    // An empty buffer is no stream fmemopen opens everywhere.
    if (text.empty())
        return std::fopen(null_device, "re");
    // Mode "r" only reads, so nothing is written through the cast.
    return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}
