// Starts a program and reports how long it took until its first window was mapped on the X
// display: the moment the window becomes viewable, the test that `xdotool search --onlyvisible`
// makes, seen here as the server's MapNotify event instead of by polling.
//
//     bench_startwatch [--leave] [--rss] TITLE TIMEOUT_MS PROGRAM [ARGUMENT...]
//
// The watcher listens for windows mapped directly on the root window (the display runs no
// window manager) whose name contains TITLE and that belong to the program it started. It
// subscribes before it starts the program, so no map is missed, and it waits without polling the
// display. When the window is there it counts the shared objects the program has mapped, then
// asks the window to close, as its close button does, until it is gone, waits for the program to
// end and prints one line:
//     mapped <milliseconds> libraries <count> ended <exit status> cpu <milliseconds>
// where cpu is the CPU time the program's threads had used when the window was mapped. With
// --leave the program is left to end on its own once its window is gone (so that the next start
// can overlap its shut-down); "ended <exit status>" is then "pid <process id>". With --rss the
// watcher waits, before closing the window, until the program's resident memory has settled
// (unchanged for a second) and ends the line with "rss <KiB>".
// A program that ends before its window comes, a window that does not come within the time, or
// one that does not close gives
//     ended <status> | timeout | stayed open
// and the exit code 1. What the program prints goes to the watcher's standard error.

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

double nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The distinct shared objects in the process's memory map.
int sharedObjects(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> names;
    std::string line;
    while (std::getline(maps, line)) {
        const std::string::size_type slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos)
            names.insert(path);
    }
    return int(names.size());
}

// The CPU time in milliseconds that the process's threads have run so far, from the scheduler's
// own count (nanoseconds, unlike the tick-based times of /proc/PID/stat).
double cpuMilliseconds(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR *tasks = opendir(folder.c_str());
    if (!tasks)
        return 0.0;
    double total = 0.0;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream schedstat(folder + "/" + task->d_name + "/schedstat");
        unsigned long long ran = 0;
        if (schedstat >> ran)
            total += double(ran) / 1e6;
    }
    closedir(tasks);
    return total;
}

// The process's resident memory in KiB (VmRSS), or -1.
long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The resident memory once it has settled: unchanged by more than 64 KiB for a whole second
// (the window's first work done: lists loaded, pictures drawn), or at the deadline.
long settledResidentKiB(pid_t pid, double deadline)
{
    long settled = residentKiB(pid);
    double since = nowMs();
    while (nowMs() < deadline && nowMs() - since < 1000.0) {
        usleep(50000);
        const long now = residentKiB(pid);
        if (now < 0)
            return settled;
        if (std::labs(now - settled) > 64) {
            settled = now;
            since = nowMs();
        }
    }
    return settled;
}

// The process that made the window, as the window says (_NET_WM_PID); 0 when it does not say.
long windowProcess(Display *display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data)
            != Success
        || !data)
        return 0;
    const long pid = format == 32 && count == 1 ? *reinterpret_cast<long *>(data) : 0;
    XFree(data);
    return pid;
}

bool titleMatches(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool matches = std::strstr(name, title) != nullptr;
    XFree(name);
    return matches;
}

// What a window manager sends when the user clicks the window's close button.
void requestClose(Display *display, Window window)
{
    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

// Asks the window to close until it is gone from the screen, as a user clicks the close button
// again when the first click did nothing (a window that has just appeared may not take it yet).
bool closeUntilUnmapped(Display *display, Window window, double deadline)
{
    XSelectInput(display, window, StructureNotifyMask);
    while (nowMs() < deadline) {
        requestClose(display, window);
        const double resend = nowMs() + 200;
        while (nowMs() < resend) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if ((event.type == UnmapNotify && event.xunmap.window == window)
                    || (event.type == DestroyNotify && event.xdestroywindow.window == window))
                    return true;
            }
            pollfd connection { ConnectionNumber(display), POLLIN, 0 };
            poll(&connection, 1, 20);
        }
    }
    return false;
}

int exitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The program's exit status once it ended; one that does not end within the time is killed.
int awaitEnd(pid_t pid, double timeout)
{
    const double deadline = nowMs() + timeout;
    int status = 0;
    while (nowMs() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return exitStatus(status);
        usleep(5000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return exitStatus(status);
}

} // namespace

int main(int argc, char *argv[])
{
    bool leaveRunning = false;
    bool residentMemory = false;
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (std::strcmp(argv[1], "--leave") == 0)
            leaveRunning = true;
        else if (std::strcmp(argv[1], "--rss") == 0)
            residentMemory = true;
        else
            break;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--leave] [--rss] TITLE TIMEOUT_MS PROGRAM [ARGUMENT...]\n",
                     argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const double timeout = std::atof(argv[2]);

    // A busy X server can refuse a connection now and then: the watcher tries again for a while,
    // so that only the program's own start is measured.
    Display *display = XOpenDisplay(nullptr);
    for (int attempt = 0; !display && attempt < 100; ++attempt) {
        usleep(20000);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "startwatch: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startwatch: fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(display));
        // The watcher's own line is the only one on its standard output.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[3], argv + 3);
        std::perror("startwatch: exec");
        _exit(127);
    }

    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
                continue;
            if (!titleMatches(display, event.xmap.window, title))
                continue;
            // Other programs may show windows of the same name meanwhile.
            const long owner = windowProcess(display, event.xmap.window);
            if (owner != 0 && owner != long(pid))
                continue;
            const double mapped = nowMs() - start;
            const int libraries = sharedObjects(pid);
            const double cpu = cpuMilliseconds(pid);
            const long rss = residentMemory ? settledResidentKiB(pid, nowMs() + timeout) : -1;
            if (!closeUntilUnmapped(display, event.xmap.window, nowMs() + timeout)) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                std::printf("stayed open\n");
                return 1;
            }
            char memory[32] = "";
            if (rss >= 0)
                std::snprintf(memory, sizeof memory, " rss %ld", rss);
            if (leaveRunning) {
                std::printf("mapped %.1f libraries %d pid %d cpu %.1f%s\n", mapped, libraries,
                            int(pid), cpu, memory);
                return 0;
            }
            const int status = awaitEnd(pid, timeout);
            std::printf("mapped %.1f libraries %d ended %d cpu %.1f%s\n", mapped, libraries, status,
                        cpu, memory);
            return 0;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("ended %d\n", exitStatus(status));
            return 1;
        }
        if (nowMs() - start > timeout) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::printf("timeout\n");
            return 1;
        }
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        // The display's events wake the watcher at once; the short limit only lets it notice
        // a program that ended without a window.
        poll(&connection, 1, 20);
    }
}
