#!/usr/bin/env python3
"""Checks the world that every test of the build runs in.

  check_hermetic.py environment LAUNCHER
      This process runs through the launcher, as every test does: its home and XDG folders are
      fresh and private, its runtime folder has mode 0700, the language and time zone are fixed
      and nothing of a desktop session is there. It then starts the launcher again from a
      polluted environment (a desktop's display and bus, another home, no runtime folder, a
      configured web service) and checks that none of it reaches the inner run, and that each
      run gets new folders that are gone afterwards.
  check_hermetic.py registered LAUNCHER CTEST BUILD
      Every test that CTest knows in BUILD runs through the launcher.
"""

import json
import os
import stat
import subprocess
import sys

FOLDERS = ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR")
SESSION = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")
FIXED = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TZ": "UTC"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def describe():
    """What the current environment looks like, as the inner run reports it."""
    return {
        "environment": dict(os.environ),
        "folders": {name: sorted(os.listdir(os.environ[name])) if os.path.isdir(os.environ.get(name, ""))
                    else None for name in FOLDERS},
        "runtime_mode": stat.S_IMODE(os.stat(os.environ["XDG_RUNTIME_DIR"]).st_mode)
        if os.path.isdir(os.environ.get("XDG_RUNTIME_DIR", "")) else None,
        "runtime_owner": os.stat(os.environ["XDG_RUNTIME_DIR"]).st_uid
        if os.path.isdir(os.environ.get("XDG_RUNTIME_DIR", "")) else None,
    }


def check_description(report, label):
    environment = report["environment"]
    for name in FOLDERS:
        check(report["folders"][name] == [] or (name == "TMPDIR" and report["folders"][name] is not None),
              f"{label}: {name} ({environment.get(name)}) is not a fresh, empty folder")
    paths = [environment.get(name) for name in FOLDERS]
    check(len(set(paths)) == len(paths), f"{label}: the folders are not distinct: {paths}")
    check(report["runtime_mode"] == 0o700, f"{label}: the runtime folder's mode is {report['runtime_mode']!r}")
    check(report["runtime_owner"] == os.getuid(), f"{label}: the runtime folder belongs to another user")
    for name in SESSION:
        check(name not in environment, f"{label}: {name} reached the test ({environment.get(name)})")
    for name, value in FIXED.items():
        check(environment.get(name) == value, f"{label}: {name} is {environment.get(name)!r}, not {value!r}")
    check("LUMIVEX_SERVICE" not in environment, f"{label}: the caller's web service reached the test")


def environment_test(launcher):
    check_description(describe(), "this test")

    polluted = dict(os.environ)
    polluted.update({"DISPLAY": ":99", "WAYLAND_DISPLAY": "wayland-1",
                     "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent", "HOME": "/root",
                     "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "TZ": "Asia/Kolkata",
                     "LUMIVEX_SERVICE": "http://127.0.0.1:9"})
    polluted.pop("XDG_RUNTIME_DIR", None)
    runs = []
    for _ in range(2):
        out = subprocess.run([launcher, "EXTRA=kept", "--", sys.executable, __file__, "describe"],
                             env=polluted, capture_output=True, text=True, check=False)
        check(out.returncode == 0, f"an inner run failed: {out.stderr}")
        if out.returncode != 0:
            return
        report = json.loads(out.stdout)
        check_description(report, "an inner run")
        check(report["environment"].get("EXTRA") == "kept", "a variable named to the launcher was lost")
        runs.append(report["environment"])
    check(runs[0]["HOME"] != runs[1]["HOME"], "two runs shared one home")
    for run in runs:
        check(not os.path.exists(run["HOME"]), f"the folders of a finished run are still there: {run['HOME']}")

    status = subprocess.run([launcher, "--", sys.executable, "-c", "import sys; sys.exit(7)"],
                            capture_output=True, check=False).returncode
    check(status == 7, f"the launcher gave exit code {status} for a test that ended with 7")


def registered_test(launcher, ctest, build):
    out = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], capture_output=True,
                         text=True, check=True)
    tests = json.loads(out.stdout)["tests"]
    check(len(tests) > 0, "CTest lists no test")
    for test in tests:
        command = test.get("command") or []
        check(command[:1] == [launcher],
              f"{test['name']} does not run through {launcher} (register it with lumivex_test)")


def main():
    mode = sys.argv[1]
    if mode == "describe":
        print(json.dumps(describe()))
        return 0
    if mode == "environment":
        environment_test(sys.argv[2])
    elif mode == "registered":
        registered_test(*sys.argv[2:5])
    else:
        print(__doc__)
        return 2
    for failure in failures:
        print(failure)
    print(f"{mode}: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
