#!/usr/bin/env python3
"""What the deliverables link, read from the build's own link commands.

The program may link only the libraries of the layout table and objects of its own (its entry and
the resources), never test, benchmark or fuzz code. A module that the program loads (--module) is
held to the same, except that it links no resources: it uses the program's, which would otherwise
be there twice. Each other deliverable links nothing of the program's libraries and no object from
outside its own folder.

    checklinks.py --build DIR --program NAME [--module NAME ...] [--apart NAME:FOLDER ...]

Exit 0 with one summary line when all holds, 1 with one line per fault otherwise.
"""

import argparse
import os
import re
import subprocess
import sys


def link_inputs(build, target):
    """The objects and static libraries on the target's link line, relative to the build."""
    out = subprocess.run(["ninja", "-C", build, "-t", "commands", target],
                         capture_output=True, text=True, check=True).stdout
    lines = out.strip().splitlines()
    if not lines:
        raise SystemExit(f"checklinks: no commands for {target}")
    link = lines[-1]
    return [word for word in link.split()
            if word.endswith((".o", ".a")) and not os.path.isabs(word)]


def layout_libraries(build):
    libraries = set()
    with open(os.path.join(build, "layout", "libraries.txt"), encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if line and not line.startswith("#"):
                libraries.add(line.split()[0])
    return libraries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--module", action="append", default=[])
    parser.add_argument("--apart", action="append", default=[])
    args = parser.parse_args()

    faults = []
    allowed = layout_libraries(args.build)
    archives = 0
    for target, module in [(args.program, False)] + [(name, True) for name in args.module]:
        own = ("app/",) if module else ("app/", "resources/")
        for word in link_inputs(args.build, target):
            name = os.path.basename(word)
            if word.endswith(".a"):
                archives += not module
                library = re.sub(r"^lib|\.a$", "", name)
                if library not in allowed:
                    faults.append(f"{target} links {word}, which is not a library of the layout")
            elif not word.startswith(own):
                faults.append(f"{target} links the object {word}, which is not its own")

    for entry in args.apart:
        target, folder = entry.split(":", 1)
        for word in link_inputs(args.build, target):
            if word.endswith(".a") and os.path.basename(word).startswith("liblumivex_"):
                faults.append(f"{target} links {word} of the program")
            elif word.endswith(".o") and not word.startswith(folder + "/"):
                faults.append(f"{target} links the object {word} from outside {folder}/")

    for fault in sorted(faults):
        print(fault)
    if faults:
        return 1
    print(f"links: {args.program} links {archives} libraries of the layout, "
          f"{len(args.module)} modules it loads link no resources; "
          f"{len(args.apart)} deliverables apart link none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
