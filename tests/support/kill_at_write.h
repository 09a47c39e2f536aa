// A kill at a chosen moment, for tests: the action runs in a child process (a copy of this one)
// that the system stops, as a kill -9 would, at the first write taking any file past the given
// size. The files are left as that kill leaves them (a file written whole to a temporary file and
// renamed into place is still the old one); this process goes on as before the action.
#pragma once

#include <QtGlobal>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// True when the child was stopped at such a write; false when the action ran to its end (or no
// child could be made).
inline bool killedAtWriteBeyond(qint64 bytes, const std::function<void()>& action)
{
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(bytes);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        action();
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}
