#!/usr/bin/env python3
"""Checks that tools/setup.sh installs every program and Python module the project starts.

A fresh Debian machine has only its essential packages and what tools/setup.sh installs. This
lists every program that the program, its tests and its tools start, and every Python module their
Python code imports, from the sources:
  - C++: the first argument of QProcess::start/execute/startDetached/setProgram,
    QStandardPaths::findExecutable, Poco::Process::launch, the updater's findProgram and the exec
    family, when it is a string literal; when it is a parameter of a helper function, the literals
    that the helper's callers pass instead. Python code inside C++ string literals ("import csv")
    counts for its modules.
  - Python: the program of subprocess.run/Popen/call/check_call/check_output and shutil.which,
    sys.executable (python3), and every import.
  - Shell scripts (tools/, bench/, .ci/, tests/): the command word of each simple command, and the
    Python of their here-documents.
Each program has its Debian package in PROGRAMS below (checked against dpkg where the program is
installed); a program whose package is neither essential nor installed by tools/setup.sh fails the
check, named with its package and where it is started. So does a program the table does not know.

Usage: checkprograms.py --root SOURCE_FOLDER [--setup tools/setup.sh] [--plant FILE ...]
                        [--plant-program NAME]
--plant adds a file to the scan as though it were in the tree (the tests plant a fault with it);
--plant-program names the program that the planted files start where they say @PROGRAM@ (so that the
fixtures themselves start nothing that a scan of the tree's files would find).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

# Every program the project starts, with the Debian package that ships it.
PROGRAMS = {
    # toolchain and build
    "cmake": "cmake", "ctest": "cmake", "ninja": "ninja-build", "clang": "clang", "clang++": "clang",
    "ccache": "ccache", "lrelease": "qttools5-dev-tools", "lupdate": "qttools5-dev-tools",
    # package set-up (tools/setup.sh) on every Debian machine
    "apt-get": "apt", "apt-cache": "apt", "dpkg-query": "dpkg", "dpkg": "dpkg",
    "localedef": "libc-bin", "locale": "libc-bin",
    # interpreters
    "python3": "python3", "bash": "bash", "sh": "dash",
    # checkers the tests use, and the helpers they run
    "xmllint": "libxml2-utils", "crudini": "crudini", "chattr": "e2fsprogs", "lsattr": "e2fsprogs",
    "ffprobe": "ffmpeg", "ffmpeg": "ffmpeg", "zbarimg": "zbar-tools", "pdftotext": "poppler-utils",
    "pdftoppm": "poppler-utils", "pdfinfo": "poppler-utils", "zip": "zip", "unzip": "unzip",
    "openssl": "openssl", "sox": "sox", "soxi": "sox", "rsvg-convert": "librsvg2-bin",
    "socat": "socat", "stty": "coreutils", "dbus-daemon": "dbus", "dbus-run-session": "dbus",
    "sqlite3": "sqlite3",
    # the program and the updater
    "pkexec": "pkexec", "zenity": "zenity",
    # displays for the start-up benchmarks, walks and the window-size tests, and their window manager
    "xvfb-run": "xvfb", "Xvfb": "xvfb", "openbox": "openbox", "xwininfo": "x11-utils",
    "xprop": "x11-utils", "xdotool": "xdotool", "gdb": "gdb", "import": "imagemagick-6.q16",
    # base tools
    "env": "coreutils", "mktemp": "coreutils", "rm": "coreutils", "mkdir": "coreutils",
    "chmod": "coreutils", "cat": "coreutils", "head": "coreutils", "tail": "coreutils",
    "sleep": "coreutils", "seq": "coreutils", "nproc": "coreutils", "id": "coreutils",
    "date": "coreutils", "cp": "coreutils", "mv": "coreutils", "ls": "coreutils", "sort": "coreutils",
    "wc": "coreutils", "dirname": "coreutils", "basename": "coreutils", "tee": "coreutils",
    "taskset": "util-linux", "kill": "procps", "timeout": "coreutils", "true": "coreutils",
    "false": "coreutils", "tr": "coreutils", "cut": "coreutils", "uniq": "coreutils",
    "printf": "coreutils", "realpath": "coreutils", "stat": "coreutils", "touch": "coreutils",
    "ln": "coreutils", "readlink": "coreutils", "grep": "grep", "sed": "sed", "awk": "mawk",
    "shuf": "coreutils", "find": "findutils", "xargs": "findutils", "tar": "tar", "gzip": "gzip",
    "getconf": "libc-bin", "ldd": "libc-bin", "pgrep": "procps", "pkill": "procps", "ps": "procps",
    "xdpyinfo": "x11-utils",
}

# Where the file itself belongs to another package than the one to install (which depends on it).
SHIPPED_BY = {"python3": {"python3-minimal"}, "dbus-daemon": {"dbus-daemon"}}

# Packages that every Debian 12 system has (Essential: yes, and apt, which installs the rest).
BASE = {
    "base-files", "base-passwd", "bash", "bsdutils", "coreutils", "dash", "debianutils", "diffutils",
    "dpkg", "findutils", "grep", "gzip", "hostname", "init-system-helpers", "libc-bin", "login",
    "ncurses-bin", "perl-base", "sed", "sysvinit-utils", "tar", "util-linux", "apt", "mawk",
}

# Python modules that do not come with python3, with their Debian packages.
PYTHON_MODULES = {
    "openpyxl": "python3-openpyxl", "PIL": "python3-pil", "serial": "python3-serial",
}

SHELL_BUILTINS = {
    "alias", "bg", "bind", "break", "builtin", "caller", "cd", "command", "compgen", "complete",
    "continue", "declare", "dirs", "disown", "echo", "enable", "eval", "exec", "exit", "export", "fc",
    "fg", "getopts", "hash", "help", "history", "jobs", "let", "local", "logout", "mapfile", "popd",
    "printf", "pushd", "pwd", "read", "readarray", "readonly", "return", "set", "shift", "shopt",
    "source", ".", "suspend", "test", "[", "[[", "]]", "times", "trap", "type", "typeset", "ulimit",
    "umask", "unalias", "unset", "wait", "true", "false", ":", "if", "then", "else", "elif", "fi",
    "for", "while", "until", "do", "done", "case", "esac", "in", "function", "select", "time", "{",
    "}", "!", "(", ")", "kill",
}
# Commands that run the command after their own options.
RUNNERS = {"env", "exec", "command", "xvfb-run", "taskset", "timeout", "nice", "nohup", "xargs"}

SKIP_FOLDERS = {".git", "__pycache__", "node_modules"}
# Test fixtures are data, and the resource makers are run by hand by whoever redraws a resource:
# neither is started by a test, a tool or the program.
DEVELOPER_ONLY = {os.path.join("tests", "data"), os.path.join("resources", "tools")}

PROGRAM_WORD = re.compile(r"^[A-Za-z0-9][A-Za-z0-9._+-]*$")
START_CALL = re.compile(
    r"(?:(?:\.|->)(?P<method>start|startDetached|setProgram)|QProcess::execute|QProcess::startDetached|"
    r"findExecutable|findProgram|Process::launch|\bexecvp|\bexeclp|\bexecl|\bexecv)\s*\(\s*")
CPP_LITERAL = re.compile(
    r'^(?:QStringLiteral|QLatin1String|QString|QLatin1StringView|std::string)?\s*\(?\s*"([^"\\]*)"')
IDENTIFIER = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\s*[,)]")


class Finding:
    def __init__(self, kind, name, path, line):
        self.kind, self.name, self.path, self.line = kind, name, path, line


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def program_name(literal):
    literal = literal.strip()
    if not literal:
        return None
    name = os.path.basename(literal)
    if literal.startswith("/") and not literal.startswith(("/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/")):
        return None  # a file of the build or a test's own, not a system program
    return name if PROGRAM_WORD.match(name) else None


def python_modules(code):
    modules = set()
    for match in re.finditer(r"(?m)(?:^|;|\\n)\s*(?:import\s+([A-Za-z_][\w.]*(?:\s*,\s*[A-Za-z_][\w.]*)*)"
                             r"|from\s+([A-Za-z_][\w.]*)\s+import\b)", code):
        names = match.group(1) or match.group(2)
        for name in names.split(","):
            name = name.strip().split(" ")[0]
            modules.add(name.split(".")[0])
    return modules


def process_objects(text):
    """Names of the QProcess objects (and objects of QProcess subclasses) a C++ file declares."""
    classes = {"QProcess"} | set(re.findall(r"class\s+(\w+)\s*:\s*public\s+QProcess\b", text))
    names = set()
    for name in classes:
        names |= set(re.findall(r"\b" + name + r"\s*[*&]?\s*(\w+)\s*[;({=]", text))
        names |= set(re.findall(r"(\w+)\s*=\s*new\s+" + name + r"\b", text))
    return names


def scan_cpp(path, text, findings, helpers):
    processes = None
    for match in START_CALL.finditer(text):
        if match.group("method"):
            # start() of a QProcess only: timers, threads and devices have one too.
            receiver = re.search(r"(\w+)\s*(?:\.|->)\s*\w+\s*\(\s*$", text[max(0, match.start() - 80):match.end()])
            if processes is None:
                processes = process_objects(text)
            if not receiver or receiver.group(1) not in processes:
                continue
        rest = text[match.end():match.end() + 200]
        literal = CPP_LITERAL.match(rest)
        if literal:
            name = program_name(literal.group(1))
            if name:
                findings.append(Finding("program", name, path, line_of(text, match.start())))
            continue
        identifier = IDENTIFIER.match(rest)
        if identifier:
            # A helper that starts whatever program its caller names: find the helper by its
            # parameter, and its callers' literals later.
            parameter = identifier.group(1)
            before = text[max(0, match.start() - 4000):match.start()]
            signature = None
            for candidate in re.finditer(r"\b([A-Za-z_]\w*)\s*\(([^()]*\b" + re.escape(parameter) +
                                         r"\b[^()]*)\)\s*(?:const\s*)?\{", before):
                signature = candidate
            if signature and signature.group(1) not in {"if", "while", "for", "switch"}:
                helpers.add((signature.group(1), path))
    # Python programs written into C++ literals (python3 -c "...").
    for literal in re.finditer(r'"((?:[^"\\]|\\.)*)"', text):
        for module in python_modules(literal.group(1)):
            findings.append(Finding("module", module, path, line_of(text, literal.start())))


def scan_cpp_helper_calls(path, text, findings, helpers, includes):
    for helper, helper_path in helpers:
        if helper_path != path and os.path.basename(helper_path) not in includes:
            continue
        for call in re.finditer(r"\b" + re.escape(helper) + r"\s*\(\s*", text):
            literal = CPP_LITERAL.match(text[call.end():call.end() + 200])
            if literal:
                name = program_name(literal.group(1))
                if name:
                    findings.append(Finding("program", name, path, line_of(text, call.start())))


def scan_python(path, text, findings):
    for match in re.finditer(r"\b(?:subprocess\.(?:run|Popen|call|check_call|check_output)|"
                             r"os\.exec\w+|os\.spawn\w+)\s*\(\s*\[?\s*", text):
        rest = text[match.end():match.end() + 200]
        literal = re.match(r'[rbu]?["\']([^"\']*)["\']', rest)
        name = None
        if literal:
            name = program_name(literal.group(1))
        elif rest.startswith("sys.executable"):
            name = "python3"
        if name:
            findings.append(Finding("program", name, path, line_of(text, match.start())))
    for match in re.finditer(r"\bshutil\.which\(\s*[\"']([^\"']+)[\"']", text):
        name = program_name(match.group(1))
        if name:
            findings.append(Finding("program", name, path, line_of(text, match.start())))
    for module in python_modules(text):
        findings.append(Finding("module", module, path, 1))


def shell_words(line):
    """Splits a shell line into tokens, keeping operators apart; quoted text stays one token."""
    tokens, current, quote, i = [], "", None, 0
    while i < len(line):
        c = line[i]
        if quote:
            current += c
            if c == quote:
                quote = None
        elif c in "'\"":
            quote = c
            current += c
        elif c == "\\" and i + 1 < len(line):
            current += line[i:i + 2]
            i += 1
        elif c.isspace():
            if current:
                tokens.append(current)
            current = ""
        elif line.startswith("$(", i) or line.startswith("&&", i) or line.startswith("||", i) \
                or line.startswith(";;", i):
            if current:
                tokens.append(current)
            tokens.append(line[i:i + 2])
            current = ""
            i += 1
        elif c in ";|&()`":
            if current.endswith("$") or (c == ")" and "$(" in current):
                current += c
            else:
                if current:
                    tokens.append(current)
                tokens.append(c)
                current = ""
        elif c == "#" and not current:
            break
        else:
            current += c
        i += 1
    if current:
        tokens.append(current)
    return tokens


def shell_functions(text):
    return set(re.findall(r"(?m)^\s*(?:function\s+)?([A-Za-z_][\w-]*)\s*\(\)", text))


def scan_shell(path, text, findings, functions):
    lines = text.split("\n")
    heredoc_end, heredoc_python, heredoc_lines = None, False, []
    continued = ""
    in_array = False
    case_depth, in_pattern = 0, False
    for number, raw in enumerate(lines, start=1):
        if heredoc_end is not None:
            if raw.strip() == heredoc_end:
                if heredoc_python:
                    for module in python_modules("\n".join(heredoc_lines)):
                        findings.append(Finding("module", module, path, number))
                heredoc_end, heredoc_lines = None, []
            else:
                heredoc_lines.append(raw)
            continue
        line = continued + raw
        if line.rstrip().endswith("\\"):
            continued = line.rstrip()[:-1] + " "
            continue
        continued = ""
        heredoc = re.search(r"<<-?\s*['\"]?(\w+)['\"]?", line)
        if heredoc:
            heredoc_end = heredoc.group(1)
            heredoc_python = bool(re.search(r"\bpython3?\b", line))
            line = line[:heredoc.start()]
        # Arithmetic and redirections name no program.
        line = re.sub(r"(\$?)\(\([^()]*(?:\([^()]*\)[^()]*)*\)\)",
                      lambda m: "0" if m.group(1) else ":", line)
        line = re.sub(r"\d*(?:>>|>&|<&|&>|>|<)\s*(?:&?\d+\b|[^\s;&|()]+)", " ", line)
        expect_command = True
        runner = None
        skip_next = False
        tokens = shell_words(line)
        for index, token in enumerate(tokens):
            if in_array:
                if token == ")":
                    in_array = False
                    expect_command = False
                continue
            if case_depth and token == ";;":
                in_pattern = True
                continue
            if token == "esac":
                case_depth = max(0, case_depth - 1)
                in_pattern = False
                expect_command = False
                continue
            if in_pattern:
                if token == ")":
                    in_pattern = False
                    expect_command = True
                continue
            if token == "case":
                case_depth += 1
                expect_command = False
                continue
            if token == "in" and case_depth and not expect_command:
                in_pattern = True
                continue
            if token in (";", "|", "&", "&&", "||", "(", "$(", "`", "then", "do", "else", "elif",
                         "{", "!", "if", "while", "until", "time"):
                expect_command, runner = True, None
                continue
            if token == ")":
                expect_command = True
                continue
            if not expect_command:
                continue
            if re.match(r"^[A-Za-z_]\w*\+?=$", token) and index + 1 < len(tokens) and tokens[index + 1] == "(":
                in_array = True
                continue
            if re.match(r"^[A-Za-z_]\w*(\[[^]]*\])?\+?=", token):
                continue  # an assignment before the command
            if runner and token.startswith("-"):
                if runner == "env" and token in ("-u", "-C", "-S", "--unset", "--chdir"):
                    skip_next = True
                continue  # the runner's own options
            if skip_next:
                skip_next = False
                continue
            if runner in ("taskset", "timeout") and re.match(r"^[0-9.,smhdx-]+$", token):
                continue
            word = token.strip("'\"")
            if "$" in word or word in functions or word in ("for", "function", "select"):
                expect_command = False
                continue
            if word in ("exec", "command", "builtin"):
                runner = word
                continue
            if word in SHELL_BUILTINS:
                expect_command = False
                continue
            name = program_name(word)
            if name:
                findings.append(Finding("program", name, path, number))
            if word in RUNNERS:
                runner = word
                continue
            expect_command, runner = False, None


def read(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        return handle.read()


def sources(root):
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        folders[:] = sorted(f for f in folders if f not in SKIP_FOLDERS and not f.startswith("build")
                            and os.path.normpath(os.path.join(relative, f)) not in DEVELOPER_ONLY)
        for name in sorted(files):
            yield os.path.join(folder, name)


def kind_of(path, text):
    if path.endswith((".cpp", ".h")):
        return "cpp"
    if path.endswith(".py"):
        return "python"
    if path.endswith(".sh") or text.startswith("#!/usr/bin/env bash") or text.startswith("#!/bin/sh") \
            or text.startswith("#!/bin/bash"):
        return "shell"
    return None


def setup_packages(setup_path):
    text = read(setup_path)
    block = re.search(r"packages=\((.*?)\n\)", text, re.S)
    if not block:
        raise SystemExit(f"{setup_path}: no packages=( ... ) list")
    packages = set()
    for line in block.group(1).split("\n"):
        packages.update(line.split("#", 1)[0].split())
    return packages


def program_locations(program):
    """Where a program installed on this machine may be known to dpkg, most likely first; empty
    when it is not installed (or only below /usr/local)."""
    location = shutil.which(program, path="/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin")
    if not location or location.startswith("/usr/local/"):
        return []
    real = os.path.realpath(location)
    return list(dict.fromkeys([location, location.replace("/usr/", "/", 1), real,
                               real.replace("/usr/", "/", 1)]))


def dpkg_packages(programs):
    """The package that ships each of the programs installed on this machine (None for the others).

    One dpkg-query for all of them: each call reads every installed package's file list, which
    took most of a check's time when it ran once a program."""
    candidates = {program: program_locations(program) for program in programs}
    wanted = {path for locations in candidates.values() for path in locations}
    paths = sorted(wanted)
    owners = {}
    if paths:
        try:
            # Exits 1 when a path is not a package's: the others are still answered.
            out = subprocess.run(["dpkg-query", "-S", *paths], capture_output=True, text=True)
        except OSError:
            out = None
        for line in (out.stdout.splitlines() if out else []):
            packages, separator, path = line.rpartition(": ")
            if separator and path in wanted and path not in owners:
                owners[path] = packages.split(",")[0].strip()
    return {program: next((owners[path] for path in locations if path in owners), None)
            for program, locations in candidates.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--setup")
    parser.add_argument("--plant", action="append", default=[])
    parser.add_argument("--plant-program", default="")
    parser.add_argument("--list", action="store_true", help="print what is started and from which package")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    installed = setup_packages(args.setup or os.path.join(root, "tools", "setup.sh"))

    texts = {}
    planted = {os.path.abspath(p) for p in args.plant}
    for path in list(sources(root)) + sorted(planted):
        try:
            text = read(path)
        except OSError:
            continue
        if path in planted and args.plant_program:
            text = text.replace("@PROGRAM@", args.plant_program)
        kind = kind_of(path, text)
        if kind:
            texts[path] = (kind, text)

    findings, helpers = [], set()
    functions = set()
    for kind, text in texts.values():
        if kind == "shell":
            functions |= shell_functions(text)
    for path, (kind, text) in texts.items():
        if kind == "cpp":
            scan_cpp(path, text, findings, helpers)
        elif kind == "python":
            scan_python(path, text, findings)
        else:
            scan_shell(path, text, findings, functions)
    for path, (kind, text) in texts.items():
        if kind == "cpp":
            includes = {os.path.basename(i) for i in re.findall(r'#include\s+"([^"]+)"', text)}
            scan_cpp_helper_calls(path, text, findings, helpers, includes)

    own_modules = {os.path.splitext(os.path.basename(p))[0] for p in texts if p.endswith(".py")}
    own_modules |= {os.path.basename(os.path.dirname(p)) for p in texts if p.endswith("__init__.py")}
    problems, listed = [], {}
    checked = {}
    owners = dpkg_packages(sorted({f.name for f in findings
                                   if f.kind != "module" and f.name in PROGRAMS}))
    for finding in findings:
        where = f"{os.path.relpath(finding.path, root)}:{finding.line}"
        if finding.kind == "module":
            module = finding.name
            if module in sys.stdlib_module_names or module in own_modules or module == "__future__":
                continue
            package = PYTHON_MODULES.get(module)
            if package is None:
                problems.append(f"{where}: imports the Python module {module}, whose Debian package "
                                f"tools/checkprograms.py does not know")
            elif package not in installed:
                problems.append(f"{where}: imports the Python module {module} (Debian package {package}), "
                                f"which tools/setup.sh does not install")
            listed.setdefault(f"python module {module} ({package})", where)
            continue
        program = finding.name
        package = PROGRAMS.get(program)
        if package is None:
            problems.append(f"{where}: starts {program}, whose Debian package tools/checkprograms.py "
                            f"does not know")
            continue
        if program not in checked:
            actual = owners.get(program)
            checked[program] = actual
            if actual and actual != package and actual not in SHIPPED_BY.get(program, ()):
                problems.append(f"{where}: starts {program}, which the table gives to the Debian package "
                                f"{package} but dpkg to {actual}")
        if package not in installed and package not in BASE:
            problems.append(f"{where}: starts {program} (Debian package {package}), which tools/setup.sh "
                            f"does not install")
        listed.setdefault(f"{program} ({package})", where)

    if args.list:
        for name in sorted(listed):
            print(f"{name}: first at {listed[name]}")
    for problem in sorted(set(problems)):
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
