// Guarding the standard streams before anything else is opened.
#include "driver/std_streams.h"

#ifdef _WIN32

#include <cstdio>
#include <fcntl.h>
#include <io.h>

void guard_std_streams()
{
    // A stream that has no file of the system behind it at start (a
    // program started without a console or a file for it) keeps the
    // descriptor -2, which no file opened later is given: its messages are
    // lost, and the run ends as one with a full standard output does.
    // The messages are bytes, as on every platform: a line ends in LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

#else

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "driver/file_system.h"

void guard_std_streams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is taken, which is this one, since
        // those below it are open by now.
        int opened = open(null_device, fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != -1 && opened != fd)
            close(opened);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

#endif
