"""Runs tools/checklayout.py on small source trees written for each case and compares its exit code and
its whole output with what the case expects."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "checklayout.py")

# web/ui is a library of its own inside web; app has a second folder; tests/ and webtools/ belong to no
# library (webtools also shares its first letters with web, which must not make it part of web).
TABLE = """\
# target folders : dependencies
lumivex_core core :
lumivex_widgets widgets : lumivex_core

lumivex_analysis analysis : lumivex_core
lumivex_web web : lumivex_core
lumivex_web_ui web/ui : lumivex_web lumivex_widgets
lumivex_app app,mainwindow : lumivex_web_ui lumivex_analysis
"""

TREE = {
    "core/log.h": "#pragma once\n#include <QString>\n",
    "core/log.cpp": '#include "log.h"\n#include <cstdio>\n',
    "widgets/button.h": '#pragma once\n#include "core/log.h"\n',
    "widgets/gauge.h": "#pragma once\n",
    "analysis/glow.h": '#pragma once\n#include "core/log.h"\n',
    "analysis/glow.cpp": '#include "glow.h"\n#include "ui_glow.h"\n\nint glow() { return 1; }\n',
    "analysis/notes.txt": '#include "widgets/button.h"\n',
    "web/rpc.h": "#pragma once\n#include <QObject>\n",
    "web/rpc.cpp": '#include "rpc.h"\n#include "core/log.h"\n',
    "web/ui/login.h": '#pragma once\n#include "../rpc.h"\n',
    "web/ui/login.cpp": '#include "login.h"\n#include "widgets/button.h"\n#include <web/rpc.h>\n',
    "mainwindow/window.h": '#pragma once\n#include "web/ui/login.h"\n',
    "app/main.cpp": '#include "mainwindow/window.h"\n#include "analysis/glow.h"\n',
    "tests/helper.h": '#pragma once\n#include "core/log.h"\n',
    "webtools/fetch.h": "#pragma once\n",
}


def upward(path, line, header="widgets/button.h", used="lumivex_widgets", user="lumivex_analysis"):
    return f"{path}:{line}: includes {header} ({used}), which {user} may not use"


def clean(files):
    return f"layout: 6 libraries, {files} files, no violation"


def case(name, files=None, table=TABLE, args=(), code=1, output=()):
    return dict(name=name, files=files or {}, table=table, args=list(args), code=code, output=list(output))


CASES = [
    case("the untouched tree passes", code=0, output=[clean(12)]),
    case("a use through a dependency's dependency is allowed",
         files={"app/tools.cpp": '#include "core/log.h"\n#include "widgets/button.h"\n#include <web/rpc.h>\n'},
         code=0, output=[clean(13)]),
    case("a header of the own folder named like another library's file is the own one",
         files={"analysis/widgets/gauge.h": "#pragma once\n",
                "analysis/panel.cpp": '#include "widgets/gauge.h"\n'},
         code=0, output=[clean(14)]),

    case("a quoted include from the root",
         files={"analysis/a.cpp": '#include "glow.h"\n#include "widgets/button.h"\n'},
         output=[upward("analysis/a.cpp", 2)]),
    case("a quoted include relative to the file",
         files={"analysis/a.cpp": '#include "../widgets/button.h"\n'},
         output=[upward("analysis/a.cpp", 1)]),
    case("a relative include through other folders",
         files={"analysis/a.cpp": '#include "./../core/../widgets/button.h"\n'},
         output=[upward("analysis/a.cpp", 1)]),
    case("an include in angle brackets",
         files={"analysis/a.cpp": "#include <widgets/button.h>\n"},
         output=[upward("analysis/a.cpp", 1)]),
    case("an include by absolute path",
         files={"analysis/a.cpp": '#include "{root}/widgets/button.h"\n'},
         output=[upward("analysis/a.cpp", 1)]),
    case("an include in a header",
         files={"analysis/a.h": '#pragma once\n\n#include "widgets/button.h"\n'},
         output=[upward("analysis/a.h", 3)]),
    case("includes in .hpp and .c files",
         files={"analysis/a.hpp": '#include "widgets/button.h"\n',
                "analysis/b.c": "\n#include <widgets/gauge.h>\n"},
         output=[upward("analysis/a.hpp", 1), upward("analysis/b.c", 2, "widgets/gauge.h")]),
    case("includes written with odd whitespace",
         files={"analysis/a.cpp": '  #  include\t"widgets/button.h"\n#include<widgets/gauge.h>\n'
                                  '#\tinclude "widgets/button.h" // for the colours\n'},
         output=[upward("analysis/a.cpp", 1), upward("analysis/a.cpp", 2, "widgets/gauge.h"),
                 upward("analysis/a.cpp", 3)]),
    case("angle brackets do not look in the own folder",
         files={"analysis/widgets/gauge.h": "#pragma once\n",
                "analysis/panel.cpp": "#include <widgets/gauge.h>\n"},
         output=[upward("analysis/panel.cpp", 1, "widgets/gauge.h")]),
    case("a library inside another library's folder is not part of it",
         files={"web/status.cpp": '#include "rpc.h"\n#include "ui/login.h"\n'},
         output=[upward("web/status.cpp", 2, "web/ui/login.h", "lumivex_web_ui", "lumivex_web")]),
    case("a library's second folder belongs to it",
         files={"analysis/a.cpp": '#include "mainwindow/window.h"\n'},
         output=[upward("analysis/a.cpp", 1, "mainwindow/window.h", "lumivex_app")]),
    case("a file under a folder of no library",
         files={"analysis/a.cpp": '#include "glow.h"\n#include "tests/helper.h"\n',
                "web/a.cpp": '#include "../webtools/fetch.h"\n'},
         output=["analysis/a.cpp:2: includes tests/helper.h, which belongs to no library",
                 "web/a.cpp:1: includes webtools/fetch.h, which belongs to no library"]),
    case("a planted include counts as a line after the last one",
         args=["--plant-include", "analysis/glow.cpp=widgets/button.h"],
         output=[upward("analysis/glow.cpp", 5)]),
    case("a planted include of a header the tree does not have is refused",
         args=["--plant-include", "analysis/glow.cpp=widgets/buton.h"],
         output=["--plant-include: widgets/buton.h names no file of the source tree from analysis/glow.cpp"]),
    case("a planted include into a file of no library is refused",
         args=["--plant-include", "tests/helper.h=widgets/button.h"],
         output=["--plant-include: tests/helper.h is no source file of any library"]),

    case("a cycle of two libraries",
         table="lumivex_core core : lumivex_app\nlumivex_app app : lumivex_core\n",
         output=["cycle: lumivex_core -> lumivex_app -> lumivex_core"]),
    case("a cycle of three libraries",
         table="lumivex_core core : lumivex_web\nlumivex_web web : lumivex_app\nlumivex_app app : lumivex_core\n",
         output=["cycle: lumivex_core -> lumivex_web -> lumivex_app -> lumivex_core"]),
    case("a library that lists itself",
         table="lumivex_core core : lumivex_core\n",
         output=["cycle: lumivex_core -> lumivex_core"]),
    case("a planted dependency closes the shortest cycle",
         args=["--plant-dependency", "lumivex_core=lumivex_app"],
         output=["cycle: lumivex_core -> lumivex_app -> lumivex_analysis -> lumivex_core"]),
    case("a folder claimed twice",
         table="lumivex_web web :\nlumivex_net web/ :\n",
         output=["folder web claimed by lumivex_web and lumivex_net"]),
    case("an unknown dependency",
         table="lumivex_core core :\nlumivex_web web : lumivex_cor\n",
         output=["lumivex_web: unknown dependency lumivex_cor"]),
    case("a folder missing from the tree, whose files would go unchecked",
         table="lumivex_core core :\nlumivex_web web,webtool : lumivex_core\n",
         output=["lumivex_web: folder webtool is not in the source tree"]),
    case("a library listed twice",
         table="lumivex_core core :\nlumivex_core web :\n",
         output=["lumivex_core is listed twice"]),
    case("every problem of the table on a line of its own",
         table="lumivex_core core : lumivex_web\nlumivex_web web,core : lumivex_core lumivex_net\n"
               "lumivex_app app : lumivex_app\n",
         output=["cycle: lumivex_app -> lumivex_app",
                 "cycle: lumivex_core -> lumivex_web -> lumivex_core",
                 "folder core claimed by lumivex_core and lumivex_web",
                 "lumivex_web: unknown dependency lumivex_net"]),
    case("a line without its colon",
         table="lumivex_core core\n",
         output=["{table}:1: expected '<target> <folder>[,<folder>...] : [<dependency> ...]'"]),
]


class CheckLayoutTest(unittest.TestCase):
    def run_checker(self, folder, files, table, args):
        root = os.path.join(folder, "src")
        for path, text in {**TREE, **files}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as file:
                file.write(text.replace("{root}", root))
        table_path = os.path.join(folder, "libraries.txt")
        with open(table_path, "w") as file:
            file.write(table)
        result = subprocess.run([sys.executable, CHECKER, "--libraries", table_path, "--root", root] + args,
                                capture_output=True, text=True)
        return result, table_path

    def test_cases(self):
        for c in CASES:
            with self.subTest(c["name"]), tempfile.TemporaryDirectory() as folder:
                result, table_path = self.run_checker(folder, c["files"], c["table"], c["args"])
                expected = [line.replace("{table}", table_path) for line in c["output"]]
                self.assertEqual(result.stdout.splitlines(), expected, result.stderr)
                self.assertEqual(result.returncode, c["code"])

    def test_missing_table(self):
        with tempfile.TemporaryDirectory() as folder:
            missing = os.path.join(folder, "libraries.txt")
            result = subprocess.run([sys.executable, CHECKER, "--libraries", missing, "--root", folder],
                                    capture_output=True, text=True)
            self.assertEqual(result.stdout, f"cannot read {missing}: No such file or directory\n")
            self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    unittest.main()
