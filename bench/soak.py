#!/usr/bin/env python3
"""Memory over a working session, taken the way a user works: the run command (tools/run.sh)
starts the program and the local web service on a display of the soak's own (Xvfb with the
openbox window manager, as the window-size tests have it), in a home of its own, and every step is
a key pressed on the real widgets (xdotool sends real X key events):

  - once: Full Scan on the Database page (Alt+S, F), Ctrl+D on the capture page and "Emulator"
    chosen in the device dialog;
  - each scan: Full Scan, Space for each of the ten fingers, Analyze (Alt+S, N), and back on the
    Database page, where the program downloads the new experiment and shows it, and refreshes the
    card's list and its summary charts;
  - with --compares N, after the scans: the compare panel (View, Compare), the three newest scans
    of the card selected in its experiment list (Tab, Tab from the card list, Home, Shift+Down
    twice) and put into the compare list by the panel's Add button (Shift+Tab back to it, round
    the cards, Space); then the comparison window once and N times more: Shift+Tab from the card
    list to the panel's Compare button and Space, and Back (Space: the comparison page hands the
    keys to its first button), which gives them to the card list again.

The soak watches as a user would, from outside: the service's data (a finger arrived, the
experiment calculated), the program's download cache (the experiment fetched) and both processes'
CPU time (the program at rest again). After the given numbers of scans it prints, for the program
and for the service, the resident memory (VmRSS) and the heap in use: for the program what
malloc has handed out and not had back (malloc_stats, called through gdb while the program
rests), for the service what tracemalloc traces (switched on by PYTHONTRACEMALLOC, read by
bench/soakprobe) - and the growth per scan since the figures before. With --compares, the same
figures after a first comparison window (which makes the comparison page, and the page keeps its
last comparison until the next), every ten windows and after N more, and the growth per window
over the last 20 (or all of fewer).

    python3 bench/soak.py [--build build-bench] [--scans 80] [--at 10,40] [--compares 30]
                          [--trace-python FRAMES] [--keep]

--trace-python keeps FRAMES frames of each of the service's allocations and prints the call sites
whose memory grew most at each checkpoint (slower; to find a cause). The figures after the last
40 scans are the soak's verdict: a level session grows by at most 20 KiB per scan in each
process, and comparison windows that come and go leave the same. Run by tools/bench.sh after it
built the programs (Release, no sanitizers)."""

import argparse
import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVEL_KIB_PER_SCAN = 20.0
WAIT = 120.0


class SoakError(Exception):
    pass


def wait_for(condition, seconds, what, step=0.1):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SoakError("timed out waiting for " + what)
        time.sleep(step)


# --- processes --------------------------------------------------------------------------------

def cpu_ticks(pid):
    """User and system time of a process and its finished children, in clock ticks."""
    try:
        with open("/proc/%d/stat" % pid) as handle:
            fields = handle.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return sum(int(value) for value in fields[11:15])


def children(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as handle:
                stat = handle.read()
        except OSError:
            continue
        if int(stat.rsplit(")", 1)[1].split()[1]) == pid:
            found.append(int(entry))
    return found


def command_line(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as handle:
            return [part.decode("utf-8", "replace") for part in handle.read().split(b"\0") if part]
    except OSError:
        return []


def status_kib(pid, field):
    with open("/proc/%d/status" % pid) as handle:
        for line in handle:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise SoakError("no %s for process %d" % (field, pid))


def resting(shares, seconds=1.0):
    """Waits until each process (pid: the most share of a core it may use) stays within its share
    over the seconds given and none of them has a child (the service's calculations run as
    children)."""
    ticks = os.sysconf("SC_CLK_TCK") * seconds

    def quiet():
        if any(children(pid) for pid in shares):
            return False
        before = {pid: cpu_ticks(pid) for pid in shares}
        time.sleep(seconds)
        for pid, share in shares.items():
            after = cpu_ticks(pid)
            if before[pid] is None or after is None or after - before[pid] > share * ticks:
                return False
        return not any(children(pid) for pid in shares)
    wait_for(quiet, WAIT, "the programs to come to rest", step=0.05)


# --- the display and the keys -----------------------------------------------------------------

class Desktop:
    """Xvfb with openbox and a session bus, in a home of the soak's own."""

    def __init__(self, work, display=None):
        self.work = work
        self.home = os.path.join(work, "home")
        for folder in ("run", ".local/share", ".config", ".cache"):
            os.makedirs(os.path.join(self.home, folder), exist_ok=True)
        os.chmod(os.path.join(self.home, "run"), 0o700)
        self.processes = []
        read_end, write_end = os.pipe()
        # A display number of its own when given (on a machine shared with other sessions),
        # else the first free one.
        chosen = [":%d" % display] if display is not None else []
        self.server = subprocess.Popen(
            ["Xvfb"] + chosen + ["-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        self.processes.append(self.server)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if not number:
            raise SoakError("Xvfb did not start")
        self.display = ":" + number
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], capture_output=True, text=True, check=True)
        lines = bus.stdout.split()
        self.bus_address, self.bus_pid = lines[0], int(lines[1])
        ready = os.path.join(work, "wm-ready")
        self.manager = subprocess.Popen(
            ["openbox", "--sm-disable", "--startup", "touch " + ready], env=self.environment(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(self.manager)
        wait_for(lambda: os.path.exists(ready), 30, "openbox")

    def environment(self, **extra):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
               "LANG": "C.UTF-8", "TZ": "UTC", "DISPLAY": self.display,
               "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
               "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
               "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
               "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
               "DBUS_SESSION_BUS_ADDRESS": self.bus_address}
        for name in ("CCACHE_DIR", "CCACHE_BASEDIR", "CCACHE_SLOPPINESS"):
            if name in os.environ:
                env[name] = os.environ[name]
        env.update(extra)
        return env

    def xdotool(self, *arguments):
        done = subprocess.run(["xdotool"] + list(arguments), env=self.environment(),
                              capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else ""

    def window(self, title):
        """The id of a shown window whose title holds the text, or None."""
        found = self.xdotool("search", "--onlyvisible", "--name", title)
        return found.split()[0] if found else None

    def keys(self, window, *keys):
        """Raises the window and presses the keys (each as xdotool names it, e.g. "alt+s")."""
        self.xdotool("windowactivate", "--sync", window)
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.05)

    def stop(self):
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except OSError:
            pass
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


# --- the session --------------------------------------------------------------------------------

class Session:
    """The run command's program and service, and what the soak sees of them."""

    def __init__(self, desktop, build, frames, log):
        self.desktop = desktop
        self.probe = os.path.join(desktop.work, "probe.jsonl")
        self.log_path = log
        self.retaken = 0  # Space pressed again for a finger
        self.phases = {}  # seconds spent in each part of the scans, over all of them
        extra = {"LUMIVEX_RUN_BUILD": build, "LUMIVEX_SOAK_PROBE": self.probe,
                 "PYTHONPATH": os.path.join(ROOT, "bench", "soakprobe"),
                 "PYTHONTRACEMALLOC": str(max(1, frames))}
        self.log = open(log, "w")
        # A user who takes many scans shortens the capture times (Capture settings): the first
        # camera's wait before and after each finger's frame, five seconds each by default.
        settings = os.path.join(desktop.home, ".local", "share", "Lumivex", "Lumivex")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "config.ini"), "w", encoding="utf-8") as handle:
            handle.write("[captimes]\ncaptureDelayTimeLX1=200\nenergyWaitTimeLX1=200\n"
                         "captureDelayTimeLX2=200\n")
        self.run = subprocess.Popen(["bash", os.path.join(ROOT, "tools", "run.sh")],
                                    env=desktop.environment(**extra), stdin=subprocess.DEVNULL,
                                    stdout=self.log, stderr=subprocess.STDOUT, cwd=ROOT)
        data = os.path.join(desktop.home, ".local", "share", "Lumivex")
        self.service_data = os.path.join(data, "webservice")
        self.program_data = os.path.join(data, "Lumivex")

        def started():
            if self.run.poll() is not None:
                raise SoakError("the run command ended: see " + log)
            program = service = None
            for pid in children(self.run.pid):
                line = command_line(pid)
                if line and os.path.basename(line[0]) == "Lumivex":
                    program = pid
                elif any(part.endswith("webservice.py") for part in line):
                    service = pid
            return (program, service) if program and service else None
        # The first start builds what the benchmarks' build lacks.
        self.program, self.service = wait_for(started, 1800, "the run command's program")
        self.main = wait_for(lambda: self.desktop.window(" - demo"), WAIT, "the main window")
        wait_for(self.probe_ready, WAIT, "the service's memory probe")
        self.rest()

    def probe_ready(self):
        return any(entry.get("pid") == self.service for entry in self.probe_lines())

    def probe_lines(self):
        try:
            with open(self.probe, encoding="utf-8") as handle:
                return [json.loads(line) for line in handle if line.strip()]
        except OSError:
            return []

    def rest(self):
        # The emulated camera, once chosen, sends its live picture all the time: the program
        # then never idles, and rests when it does no more than that (some 15% of a core).
        resting({self.program: 0.3, self.service: 0.02})

    def db(self):
        connection = sqlite3.connect("file:%s?mode=ro" % os.path.join(self.service_data,
                                                                      "service.sqlite"),
                                     uri=True, timeout=30)
        return connection

    def query(self, sql, args=()):
        connection = self.db()
        try:
            return connection.execute(sql, args).fetchall()
        finally:
            connection.close()

    def last_experiment(self):
        rows = self.query("SELECT MAX(id) FROM experiments")
        return rows[0][0] or 0

    def fingers(self, exp_id):
        return self.query("SELECT COUNT(*) FROM fingers WHERE expid = ?", (exp_id,))[0][0]

    def cached(self, exp_id):
        """Whether the program holds the experiment's downloaded data file."""
        for folder, _, files in os.walk(self.program_data):
            if "%d.lvd" % exp_id in files:
                return True
        return False

    def keys(self, *keys):
        self.desktop.keys(self.main, *keys)

    def shown_windows(self):
        found = self.desktop.xdotool("search", "--onlyvisible", "--pid", str(self.program))
        return set(found.split())

    def menu(self, title_key, entry_key):
        """Opens a menu of the window's bar by its key and, once it shows, picks an entry by
        its key."""
        before = self.shown_windows()
        self.keys(title_key)
        popup = wait_for(lambda: self.shown_windows() - before, WAIT, "the menu of " + title_key)
        # A key that comes before the menu holds the keyboard is lost: it is pressed again.
        for _ in range(10):
            self.desktop.xdotool("key", "--clearmodifiers", entry_key)
            try:
                wait_for(lambda: not (self.shown_windows() & popup), 2, "the menu to close")
                return
            except SoakError:
                pass
        raise SoakError("the menu of %s did not take %s" % (title_key, entry_key))

    # --- what the soak reads --------------------------------------------------------------------

    def program_heap(self):
        """What the program's malloc has handed out and not had back, in KiB, from malloc_stats
        called through gdb (the program stops for that moment)."""
        self.log.flush()
        start = os.path.getsize(self.log_path)
        subprocess.run(["gdb", "-nx", "-batch", "-p", str(self.program), "-ex",
                        "call (void) malloc_stats()"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

        def figure():
            with open(self.log_path, errors="replace") as handle:
                handle.seek(start)
                text = handle.read()
            total = text.rfind("Total (incl. mmap):")
            match = re.search(r"in use bytes\s*=\s*(\d+)", text[total:]) if total >= 0 else None
            return int(match.group(1)) // 1024 if match else None
        return wait_for(figure, 30, "malloc_stats of the program")

    def service_figures(self):
        count = len(self.probe_lines())
        os.kill(self.service, signal.SIGUSR1)
        lines = wait_for(lambda: self.probe_lines()[count:], 30, "the service's memory probe")
        return lines[-1]

    def top_of_window(self):
        """The pixels of the main window's top (its menu bar and tool bar, which the comparison
        page hides), as the display shows them."""
        done = subprocess.run(["import", "-silent", "-window", self.main, "-crop", "600x60+0+0",
                               "rgb:-"], env=self.desktop.environment(), capture_output=True)
        return done.stdout if done.returncode == 0 else None

    def figures(self, count):
        self.rest()
        service = self.service_figures()
        return {"count": count,
                "program": {"rss": status_kib(self.program, "VmRSS"), "heap": self.program_heap()},
                "service": {"rss": status_kib(self.service, "VmRSS"),
                            "heap": service.get("traced", 0) // 1024},
                "growth": service.get("growth", [])}

    def stop(self):
        """Closes the main window as a user does (Alt+F4, then the program's question, if any,
        answered with Enter); the run command then stops the service."""
        if self.run.poll() is None and self.main:
            self.keys("alt+F4")
            try:
                self.run.wait(20)
            except subprocess.TimeoutExpired:
                pass
        if self.run.poll() is None:
            for pid in (self.program, self.service):
                try:
                    os.kill(pid, signal.SIGTERM)
                except OSError:
                    pass
            try:
                self.run.wait(30)
            except subprocess.TimeoutExpired:
                self.run.kill()
                self.run.wait()
        self.log.close()


# --- the user's steps -----------------------------------------------------------------------

def choose_emulator(session):
    """Ctrl+D on the capture page, "Emulator" in the device dialog's list, OK."""
    session.keys("ctrl+d")
    dialog = wait_for(lambda: session.desktop.window("Select device"), WAIT, "the device dialog")
    # "From the list" (the arrow moves the radio button), the type box (Tab), the emulator
    # (typed), and OK (Enter).
    session.desktop.keys(dialog, "Down", "Tab", "E", "Return")
    wait_for(lambda: not session.desktop.window("Select device"), WAIT, "the dialog to close")


def full_scan(session, number, first):
    """One full scan from the Database page back to it. The capture page shows the camera's live
    picture, so the program does not rest there: a finger the program did not take (the camera
    not ready yet, or a frame without a glow) is asked for again, as a user presses Space again."""
    clock = [time.monotonic()]

    def phase(name):
        now = time.monotonic()
        session.phases[name] = session.phases.get(name, 0.0) + now - clock[0]
        clock[0] = now
    before = session.last_experiment()
    session.menu("alt+s", "f")
    if first:
        choose_emulator(session)
    phase("the capture page")
    exp_id = None

    def taken(finger):
        nonlocal exp_id
        if exp_id is None:
            last = session.last_experiment()
            if last > before:
                exp_id = last
        return exp_id is not None and session.fingers(exp_id) > finger
    for finger in range(10):
        for attempt in range(20):
            session.keys("space")
            if attempt:
                session.retaken += 1
            try:
                wait_for(lambda: taken(finger), 10, "finger %d of scan %d" % (finger + 1, number))
                break
            except SoakError:
                pass
        else:
            raise SoakError("scan %d: finger %d never arrived" % (number, finger + 1))
    phase("ten fingers")
    # The capture page's Scan menu names its buttons: Import, Auto clean, Clean, Analyze (its key
    # the "n", the "a" being taken), Stop, Cancel.
    session.menu("alt+s", "n")
    wait_for(lambda: session.query("SELECT calculated FROM experiments WHERE id = ?",
                                   (exp_id,))[0][0] == 1, WAIT,
             "the calculation of scan %d" % number)
    phase("Analyze and the service's calculation")
    wait_for(lambda: session.cached(exp_id), WAIT, "the download of scan %d" % number)
    phase("the download")


# Tab presses from the card list of the Database page (where the keys are after a scan and after
# Back) to its experiment list: the card list's pager (its Refresh).
TABS_TO_EXPERIMENTS = 2
# While the compare panel shows, Tab goes round the cards, their experiments and the panel (the
# result beside them lies under the panel's cover, out of the round). Backwards from the card list
# the panel is near: the card panel's tool bar (five stops: its buttons, or four and the arrow of
# the one that does not fit), then the panel from its end: the compare list, Compare and Clear
# all (each while enabled), the type box and Add. Forwards the experiment panel's stops lie
# between (its tool bar, the note's editor with its tool bar and Save, and the pager once the
# card's scans fill several pages), so that their count would change with the number of scans.
CARD_TOOL_BAR_STOPS = 5
# From the experiment list to Add, with the compare list empty (Compare and Clear all disabled).
BACKTABS_TO_ADD = TABS_TO_EXPERIMENTS + CARD_TOOL_BAR_STOPS + 3
# From the card list to Compare (enabled by the three scans in the compare list).
BACKTABS_TO_COMPARE = CARD_TOOL_BAR_STOPS + 2


def prepare_comparison(session):
    """The compare panel and the three newest scans in the compare list. The keys are taken into
    the card list first (another page and the Database page again): the scans left them there,
    but the soak does not rely on it."""
    session.menu("alt+v", "r")
    session.menu("alt+v", "d")
    session.menu("alt+v", "c")
    session.keys(*["Tab"] * TABS_TO_EXPERIMENTS)
    session.keys("Home", "shift+Down", "shift+Down")
    session.rest()
    session.keys(*["shift+Tab"] * BACKTABS_TO_ADD + ["space"])
    session.rest()
    session.menu("alt+v", "r")
    session.menu("alt+v", "d")
    session.rest()


def compare_once(session, number):
    """Compare in the panel, then Back, from the card list and back to it."""
    before = session.top_of_window()
    if not before:
        raise SoakError("the main window cannot be read from the display")
    session.keys(*["shift+Tab"] * BACKTABS_TO_COMPARE + ["space"])
    wait_for(lambda: session.top_of_window() not in (before, None), WAIT,
             "comparison window %d (Compare by Tab did not reach it)" % number)
    session.rest()
    session.keys("space")
    wait_for(lambda: session.top_of_window() == before, WAIT,
             "the Database page after comparison window %d" % number)


# --- figures ---------------------------------------------------------------------------------

def print_figures(now, before, unit):
    line = "%-9s %5d   %8.1f MB %8.1f MB   %8.1f MB %8.1f MB" % (
        unit, now["count"], now["program"]["rss"] / 1024, now["program"]["heap"] / 1024,
        now["service"]["rss"] / 1024, now["service"]["heap"] / 1024)
    if before is not None:
        steps = now["count"] - before["count"]
        line += "   per %s since %d: program %+.1f / %+.1f KiB, service %+.1f / %+.1f KiB" % (
            unit[:-1], before["count"],
            (now["program"]["rss"] - before["program"]["rss"]) / steps,
            (now["program"]["heap"] - before["program"]["heap"]) / steps,
            (now["service"]["rss"] - before["service"]["rss"]) / steps,
            (now["service"]["heap"] - before["service"]["heap"]) / steps)
    print(line, flush=True)
    for stat in now.get("growth", []):
        print("    service %+9.1f KiB in %+d blocks at\n        %s" % (
            stat["bytes"] / 1024, stat["blocks"], "\n        ".join(stat["where"])), flush=True)


def growing(first, last, unit):
    """What grew by more than a level session allows per step between two figures."""
    found = []
    for name in ("program", "service"):
        for what in ("rss", "heap"):
            growth = (last[name][what] - first[name][what]) / (last["count"] - first["count"])
            if growth > LEVEL_KIB_PER_SCAN:
                found.append("%s %s %+.1f KiB per %s" % (name, what, growth, unit))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.environ.get("LUMIVEX_BENCH_BUILD", "build-bench"))
    parser.add_argument("--scans", type=int, default=80)
    parser.add_argument("--at", default="10,40", help="further checkpoints (scans)")
    parser.add_argument("--compares", type=int, default=0, metavar="N",
                        help="comparison windows to open after the scans (at least 3 scans)")
    parser.add_argument("--trace-python", type=int, default=1, metavar="FRAMES")
    parser.add_argument("--display", type=int, metavar="N",
                        help="the Xvfb display number to use (default: the first free one)")
    parser.add_argument("--keep", action="store_true",
                        help="keep the soak's folder (home, logs) and say where it is")
    args = parser.parse_args()
    if args.compares and args.scans < 3:
        parser.error("--compares compares the three newest scans: give at least --scans 3")
    for tool in ("Xvfb", "openbox", "xdotool", "gdb", "dbus-daemon", "import"):
        if not shutil.which(tool):
            sys.exit("soak: %s is missing (bash tools/setup.sh installs it)" % tool)
    checkpoints = sorted({int(n) for n in args.at.split(",") if n} | {args.scans})
    build = os.path.abspath(os.path.join(ROOT, args.build))
    work = tempfile.mkdtemp(prefix="lumivex-soak-")
    desktop = session = None
    status = 0
    try:
        desktop = Desktop(work, args.display)
        session = Session(desktop, build, args.trace_python, os.path.join(work, "run.log"))
        print("%-9s %5s   %11s %11s   %11s %11s" % ("", "", "program", "", "service", ""))
        print("%-9s %5s   %11s %11s   %11s %11s" % ("after", "n", "resident", "heap in use",
                                                    "resident", "heap in use"), flush=True)
        taken = [session.figures(0)]
        print_figures(taken[-1], None, "start")
        started = time.monotonic()
        for scan in range(1, args.scans + 1):
            full_scan(session, scan, scan == 1)
            if scan in checkpoints:
                taken.append(session.figures(scan))
                print_figures(taken[-1], taken[-2] if len(taken) > 2 else None, "scans")
        count = max(1, args.scans)
        print("a scan took %.0f s on average (the figures' pauses included): %s; a finger taken "
              "again %d times" % ((time.monotonic() - started) / count, ", ".join(
                  "%s %.1f s" % (name, spent / count) for name, spent in session.phases.items()),
                                  session.retaken), flush=True)
        verdict = []
        last = taken[-1]
        start = [each for each in taken if each["count"] <= args.scans - 40]
        if start and args.scans >= 40:
            first = start[-1]
            verdict += growing(first, last, "scan")
            print("scans %d to %d: %s" % (first["count"], last["count"],
                                          "GROWING: " + ", ".join(verdict) if verdict
                                          else "level"), flush=True)
        if args.compares:
            prepare_comparison(session)
            # The first window makes the comparison page, which keeps the last comparison until
            # the next one replaces it: the figures start after it.
            compare_once(session, 0)
            windows = [session.figures(0)]
            print_figures(windows[-1], None, "before")
            for number in range(1, args.compares + 1):
                compare_once(session, number)
                # Every ten windows on the way, to tell a level that is reached from a growth.
                if number % 10 == 0 and number < args.compares:
                    windows.append(session.figures(number))
                    print_figures(windows[-1], windows[0], "windows")
            windows.append(session.figures(args.compares))
            print_figures(windows[-1], windows[0], "windows")
            # As for the scans, the verdict is taken over the last windows (the last 20 of a
            # longer run): the first ones after the scans settle the C library's pools.
            first = ([each for each in windows if each["count"] <= args.compares - 20]
                     or windows[:1])
            grown = growing(first[-1], windows[-1], "window")
            print("comparison windows %d to %d: %s" % (
                first[-1]["count"], args.compares,
                "GROWING: " + ", ".join(grown) if grown else "level"), flush=True)
            verdict += grown
        status = 1 if verdict else 0
    except SoakError as error:
        print("soak: %s" % error, file=sys.stderr)
        status = 2
    finally:
        if session:
            session.stop()
        if desktop:
            desktop.stop()
        if args.keep or status == 2:
            print("soak: its folder is %s" % work, file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
