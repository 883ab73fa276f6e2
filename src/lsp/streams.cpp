// What the two platforms' streams share.
#include "lsp/streams.h"

bool write_stream(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        std::size_t n = write_some(fd, data, size);
        if (n == 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}
