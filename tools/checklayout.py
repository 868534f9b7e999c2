#!/usr/bin/env python3
"""Checks that each library of the source tree includes only what its declared dependencies allow.

The linker only sees the symbols a library takes from another one, so a use that lives entirely in a
header (an inline function, a template, a constant, an enum) passes it unnoticed. This reads the
include lines themselves and resolves them the way the compiler does with the source root on the
include path.

The table has one line per library or deliverable:
    <target> <folder>[,<folder>...] : [<dependency target> ...]
A file belongs to the library whose folder is the longest prefix of its path. A library may use
itself, the libraries it lists and everything those may use.
"""
import argparse
import os
import posixpath
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
TABLE_LINE = "expected '<target> <folder>[,<folder>...] : [<dependency> ...]'"


def read_table(path):
    """Returns ({target: (folders, dependencies)} in table order, problems)."""
    libraries, problems = {}, []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            head, colon, tail = line.partition(":")
            words = head.split(None, 1)
            if not colon or len(words) != 2:
                problems.append(f"{path}:{number}: {TABLE_LINE}")
                continue
            target, folder_list = words
            folders = [posixpath.normpath(folder.strip()) for folder in folder_list.split(",")]
            # A folder must name a place inside the source root, never the root itself.
            if any(not f or f == "." or f.startswith("..") or posixpath.isabs(f) for f in folders):
                problems.append(f"{path}:{number}: {TABLE_LINE}")
                continue
            if target in libraries:
                problems.append(f"{target} is listed twice")
                continue
            libraries[target] = (folders, tail.split())
    return libraries, problems


def shortest_cycle(start, members, libraries):
    """The shortest way from start back to itself through members, neighbours in table order."""
    came_from, frontier = {start: None}, [start]
    while frontier:
        following = []
        for name in frontier:
            for dependency in libraries[name][1]:
                if dependency == start:
                    path = [start]
                    while name is not None:
                        path.append(name)
                        name = came_from[name]
                    return path[::-1]
                if dependency in members and dependency not in came_from:
                    came_from[dependency] = name
                    following.append(dependency)
        frontier = following


def cycles(libraries):
    """One cycle per strongly connected group of libraries, starting at the group's first library."""
    order, index, low, stack, on_stack, groups = list(libraries), {}, {}, [], set(), []

    def visit(name):
        index[name] = low[name] = len(index)
        stack.append(name)
        on_stack.add(name)
        for dependency in libraries[name][1]:
            if dependency not in libraries:
                continue
            if dependency not in index:
                visit(dependency)
                low[name] = min(low[name], low[dependency])
            elif dependency in on_stack:
                low[name] = min(low[name], index[dependency])
        if low[name] == index[name]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == name:
                    break
            groups.append(group)

    for name in order:
        if name not in index:
            visit(name)
    found = []
    for group in groups:
        start = min(group, key=order.index)
        if len(group) > 1 or start in libraries[start][1]:
            found.append("cycle: " + " -> ".join(shortest_cycle(start, group, libraries)))
    return found


def table_problems(libraries, root):
    problems = []
    claimed = {}
    for target, (folders, dependencies) in libraries.items():
        for dependency in dependencies:
            if dependency not in libraries:
                problems.append(f"{target}: unknown dependency {dependency}")
        for folder in folders:
            if folder in claimed:
                problems.append(f"folder {folder} claimed by {claimed[folder]} and {target}")
            else:
                claimed[folder] = target
            if not os.path.isdir(os.path.join(root, folder)):
                problems.append(f"{target}: folder {folder} is not in the source tree")
    return problems + cycles(libraries)


def usable(libraries):
    """For every library, the set of libraries it may use (itself included)."""
    allowed = {}
    for target in libraries:
        seen, pending = {target}, [target]
        while pending:
            for dependency in libraries[pending.pop()][1]:
                if dependency not in seen:
                    seen.add(dependency)
                    pending.append(dependency)
        allowed[target] = seen
    return allowed


class Tree:
    def __init__(self, root, libraries):
        self.root = root
        self.owner_of_folder = {f: t for t, (folders, _) in libraries.items() for f in folders}

    def owner(self, path):
        """The library whose folder is the longest prefix of path, by whole folder names."""
        parts = path.split("/")
        for end in range(len(parts) - 1, 0, -1):
            owner = self.owner_of_folder.get("/".join(parts[:end]))
            if owner:
                return owner
        return None

    def sources(self):
        files = {}
        for folder in sorted(self.owner_of_folder):
            for directory, subfolders, names in os.walk(os.path.join(self.root, folder)):
                subfolders.sort()
                for name in sorted(names):
                    if name.endswith(SOURCE_SUFFIXES):
                        path = os.path.relpath(os.path.join(directory, name), self.root)
                        path = path.replace(os.sep, "/")
                        files[path] = self.owner(path)
        return files

    def resolve(self, including, name, quoted):
        """The tree file an include names, or None for a file outside the tree (Qt, system)."""
        if posixpath.isabs(name):
            candidates = [os.path.relpath(name, self.root).replace(os.sep, "/")]
        else:
            candidates = ([posixpath.join(posixpath.dirname(including), name)] if quoted else []) + [name]
        for candidate in candidates:
            candidate = posixpath.normpath(candidate)
            if candidate.split("/")[0] == "..":
                continue
            if os.path.isfile(os.path.join(self.root, candidate)):
                return candidate
        return None


def includes(root, path):
    """(line number, name, quoted) for every include line of the file, and the file's line count."""
    found, count = [], 0
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for count, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                quoted = match.group(1) is not None
                found.append((count, match.group(1) if quoted else match.group(2), quoted))
    return found, count


def split_pairs(option, pairs):
    result = []
    for pair in pairs:
        left, equals, right = pair.partition("=")
        if not equals or not left or not right:
            sys.exit(f"{option} expects NAME=VALUE, got {pair}")
        result.append((left, right))
    return result


def check(arguments):
    """Returns the problems found (sorted) and the success line."""
    try:
        libraries, problems = read_table(arguments.libraries)
    except OSError as error:
        return [f"cannot read {arguments.libraries}: {error.strerror}"], None
    for target, dependency in split_pairs("--plant-dependency", arguments.plant_dependency):
        if target in libraries:
            libraries[target][1].append(dependency)
        else:
            problems.append(f"--plant-dependency: unknown library {target}")
    problems += table_problems(libraries, arguments.root)
    if problems:
        return sorted(problems), None

    tree = Tree(arguments.root, libraries)
    files = tree.sources()
    planted = {}
    for path, header in split_pairs("--plant-include", arguments.plant_include):
        path = posixpath.normpath(path)
        if path not in files:
            problems.append(f"--plant-include: {path} is no source file of any library")
        elif tree.resolve(path, header, True) is None:
            problems.append(f"--plant-include: {header} names no file of the source tree from {path}")
        else:
            planted.setdefault(path, []).append(header)
    if problems:
        return sorted(problems), None

    allowed = usable(libraries)
    violations = []
    for path, target in files.items():
        found, lines = includes(arguments.root, path)
        # A planted include counts as one more line at the end of the file.
        found += [(lines + 1 + n, header, True) for n, header in enumerate(planted.get(path, []))]
        for number, name, quoted in found:
            resolved = tree.resolve(path, name, quoted)
            if resolved is None:
                continue
            used = tree.owner(resolved)
            if used is None:
                violations.append((path, number, f"includes {resolved}, which belongs to no library"))
            elif used not in allowed[target]:
                violations.append((path, number, f"includes {resolved} ({used}), which {target} may not use"))
    problems = [f"{path}:{number}: {text}" for path, number, text in sorted(violations)]
    return problems, f"layout: {len(libraries)} libraries, {len(files)} files, no violation"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--libraries", required=True, help="the table of libraries and their dependencies")
    parser.add_argument("--root", required=True, help="the source root (the include path of every library)")
    parser.add_argument("--plant-include", action="append", default=[], metavar="FILE=HEADER",
                        help='treat FILE as if it had the line #include "HEADER"')
    parser.add_argument("--plant-dependency", action="append", default=[], metavar="TARGET=DEP",
                        help="add DEP to the dependencies of TARGET")
    arguments = parser.parse_args()
    problems, success = check(arguments)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(success)
    return 0


if __name__ == "__main__":
    sys.exit(main())
