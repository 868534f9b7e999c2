#pragma once

// A display of the test's own: an X server in memory (Xvfb) with one screen of the given size and
// a window manager (openbox) on it, so that windows get the frames and placement a desktop gives
// them, or none for a test that manages the windows itself. Started before the QApplication,
// stopped after it. Nothing of the caller's display is used.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTest>

#include <csignal>
#include <vector>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    ~VirtualDisplay()
    {
        stop(m_windowManager);
        stop(m_server);
    }

    // Starts the server with a screen of that size in pixels and the window manager on it (unless
    // told not to), and points DISPLAY and the Qt platform at it; false with a message on stderr
    // when either fails.
    bool start(const QSize &screen, bool windowManager = true)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return false;
        const QByteArray geometry =
            QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
        const QByteArray fd = QByteArray::number(pipeEnds[1]);
        m_server = spawn({ "Xvfb", "-displayfd", fd.constData(), "-screen", "0",
                           geometry.constData(), "-nolisten", "tcp", "-noreset" },
                         pipeEnds[0]);
        close(pipeEnds[1]);
        // The server writes its display number once it accepts clients.
        QByteArray number;
        char c;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        close(pipeEnds[0]);
        if (m_server <= 0 || number.isEmpty()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return false;
        }
        qputenv("DISPLAY", ':' + number);
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The program paints nothing with OpenGL. Without its GLX integration Qt loads no OpenGL
        // driver: the software one, unloaded at the end, takes the only pointer to a block it
        // keeps with it, which the leak checker then reports from an unknown module.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        if (!windowManager)
            return true;

        // openbox runs its start-up command once it manages the screen.
        const QString ready = QDir::temp().filePath(
            QStringLiteral("wm-ready-%1-%2").arg(getpid()).arg(QString::fromLatin1(number)));
        QFile::remove(ready);
        const QByteArray startup = "touch " + QFile::encodeName(ready);
        m_windowManager =
            spawn({ "openbox", "--sm-disable", "--startup", startup.constData() }, -1);
        // Waits for that file, or for openbox to end without making it.
        (void)QTest::qWaitFor(
            [this, &ready] {
                int status = 0;
                if (waitpid(m_windowManager, &status, WNOHANG) == m_windowManager) {
                    m_windowManager = 0;
                    return true;
                }
                return QFile::exists(ready);
            },
            30000);
        if (!QFile::remove(ready)) {
            std::fprintf(stderr, "openbox did not start\n");
            return false;
        }
        return true;
    }

private:
    static pid_t spawn(std::initializer_list<const char *> arguments, int closeInChild)
    {
        std::vector<char *> argv;
        for (const char *each : arguments)
            argv.push_back(const_cast<char *>(each));
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            // A test that dies takes its display with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (closeInChild >= 0)
                close(closeInChild);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }

    static void stop(pid_t &pid)
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
};
