"""Runs tools/translations.py on the small program of tests/data/translations and its German file, with one
fault planted in the file (or in a template) per case, and compares the exit code and the whole output with
what the case expects: each fault is reported, alone and in its own words."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "translations.py")
# The lupdate of the build's Qt, as the test is given it (else the one on the PATH).
LUPDATE = ["--lupdate", sys.argv.pop(1)] if len(sys.argv) > 1 and sys.argv[1].endswith("lupdate") else []
FIXTURES = os.path.join(HERE, "..", "data", "translations")
SOURCES = os.path.join(FIXTURES, "src")

with open(os.path.join(FIXTURES, "lumivex_de.ts"), encoding="utf-8") as fixture:
    GERMAN = fixture.read()


def planted(old, new, count=1):
    """The German file with `old` replaced by `new` (it must stand there `count` times)."""
    assert GERMAN.count(old) == count, old
    return GERMAN.replace(old, new)


def line(context, source, problem):
    return f'lumivex_de.ts: {context}: "{source}": {problem}'


def case(name, text=GERMAN, complete="de", output=()):
    return dict(name=name, text=text, complete=complete, output=list(output))


OPEN = "Ö&amp;ffnen"
SCANS = "&lt;b&gt;%1&lt;/b&gt; von %2 Aufnahmen"
PRESS = "Drücken Sie &amp;laquo;Aufnahme&amp;raquo; und warten Sie %L1 s"

CASES = [
    case("a complete file passes"),
    case("an incomplete language may leave messages open",
         text=planted("<translation>Parameter</translation>", '<translation type="unfinished"></translation>'),
         complete=""),
    case("a complete language lacks a message",
         text=planted("""    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
""", ""),
         output=[line("DataFile", "Parameters", "missing from the file")]),
    case("a complete language leaves a message unfinished",
         text=planted("<translation>Parameter</translation>", '<translation type="unfinished">Parameter</translation>'),
         output=[line("DataFile", "Parameters", "no finished translation")]),
    case("a complete language leaves one plural form empty",
         text=planted("<numerusform>%n Finger</numerusform>\n", "<numerusform></numerusform>\n", 2).replace(
             "<numerusform></numerusform>", "<numerusform>%n Finger</numerusform>", 1),
         output=[line("ScanWindow", "%n finger(s)", "no finished translation")]),
    case("the mirrored context must be translated too",
         text=planted("<translation>Linkes Auge</translation>\n    </message>\n</context>\n<context>\n    <name>Finger",
                      '<translation type="unfinished"></translation>\n    </message>\n</context>\n<context>\n'
                      "    <name>Finger"),
         output=[line("Diagram names", "Left eye", "no finished translation")]),
    case("a translation loses a placeholder",
         text=planted(SCANS, "&lt;b&gt;%1&lt;/b&gt; Aufnahmen"),
         output=[line("ScanWindow", "<b>%1</b> of %2 scans", "loses the placeholder %2")]),
    case("a translation adds a placeholder, also in an unfinished message of an incomplete language",
         text=planted(f"<translation>{PRESS}</translation>",
                      f'<translation type="unfinished">{PRESS} (%2)</translation>'),
         complete="",
         output=[line("ScanWindow", "Press &laquo;Scan&raquo; and wait %L1 s", "adds the placeholder %2")]),
    case("a locale placeholder loses its L",
         text=planted(PRESS, PRESS.replace("%L1", "%1")),
         output=[line("ScanWindow", "Press &laquo;Scan&raquo; and wait %L1 s", "loses the placeholder %L1"),
                 line("ScanWindow", "Press &laquo;Scan&raquo; and wait %L1 s", "adds the placeholder %1")]),
    case("a plural form loses %n",
         text=planted("<numerusform>%n Finger</numerusform>\n        </translation>",
                      "<numerusform>Finger</numerusform>\n        </translation>"),
         output=[line("ScanWindow", "%n finger(s)", "loses the placeholder %n")]),
    case("a translation loses an HTML tag",
         text=planted(SCANS, "%1&lt;/b&gt; von %2 Aufnahmen"),
         output=[line("ScanWindow", "<b>%1</b> of %2 scans", "loses the HTML tag <b>")]),
    case("a translation adds an HTML tag",
         text=planted(SCANS, SCANS + "&lt;br /&gt;"),
         output=[line("ScanWindow", "<b>%1</b> of %2 scans", "adds the HTML tag <br />")]),
    case("a translation moves its tags: allowed",
         text=planted(SCANS, "%2 Aufnahmen, davon &lt;b&gt;%1&lt;/b&gt;")),
    case("a translation loses an entity",
         text=planted(PRESS, PRESS.replace("&amp;raquo;", "»")),
         output=[line("ScanWindow", "Press &laquo;Scan&raquo; and wait %L1 s", "loses the entity &raquo;")]),
    case("a translation loses its mnemonic",
         text=planted(OPEN, "Öffnen"),
         output=[line("ScanWindow", "&Open", "loses its & mnemonic")]),
    case("a translation adds a mnemonic",
         text=planted("<translation>Parameter</translation>", "<translation>&amp;Parameter</translation>"),
         output=[line("DataFile", "Parameters", "adds the & mnemonic &p")]),
    case("two mnemonics of one window clash",
         text=planted(OPEN, "&amp;Öffnen").replace("&amp;Speichern</translation>", "Sp&amp;eichern</translation>")
                                            .replace("Speichern &amp;unter", "Speichern &amp;öffentlich"),
         output=[line("ScanWindow", "Save &as", 'its mnemonic &ö clashes with that of "&Open"')]),
    case("mnemonics that clash in English stand in different menus",
         text=planted("S&amp;tarten", "&amp;Starten")),
    case("the same mnemonic in two windows does not clash",
         text=planted("&amp;Einstellungen", "Ö&amp;ffnungszeiten")),
]


class TranslationCheck(unittest.TestCase):
    def run_check(self, text, complete):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "lumivex_de.ts")
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
            done = subprocess.run([sys.executable, TOOL] + LUPDATE + ["check", "--sources", SOURCES, "--ts", path,
                                   "--complete", complete],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        return done.returncode, done.stdout.splitlines(), done.stderr

    def test_cases(self):
        for entry in CASES:
            with self.subTest(entry["name"]):
                code, output, errors = self.run_check(entry["text"], entry["complete"])
                self.assertEqual(errors, "")
                self.assertEqual(output, entry["output"])
                self.assertEqual(code, 1 if entry["output"] else 0)

    def test_a_complete_language_without_a_file(self):
        code, output, _ = self.run_check(GERMAN, "de,fr")
        self.assertEqual(output, ["resources/lang/complete.txt: fr: no translation file lumivex_fr.ts"])
        self.assertEqual(code, 1)


TEMPLATE = """<html lang="en"><head><title>Conclusions</title></head><body>
<p class="head">Conclusions</p><p>[%NAME%]</p>
<!--modules-->
<!--module_about--><p>About the method <img src="logo.png" /></p><!--module_about_end-->
<!--ifdef[%CHAKRASNORMAL%]--><p>[%CHAKRADESCR1%]</p><!--endif-->
<!--modulesend-->
</body></html>
"""
VARIANT = (TEMPLATE.replace('lang="en"', 'lang="de"').replace("Conclusions", "Schlussfolgerungen")
           .replace("About the method", "Über das Verfahren"))
QRC = """<RCC><qresource prefix="/reports/reports">
<file alias="full.html">reports/full.html</file>
<file alias="full_de.html">reports/full_de.html</file>
</qresource></RCC>
"""
REPORT_NAMES = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Report names</name>
    <message>
        <source>full.html</source>
        <translation>%s</translation>
    </message>
</context>
</TS>
"""


def template_case(name, variant=VARIANT, qrc=QRC, mapped="full_de.html", output=()):
    return dict(name=name, variant=variant, qrc=qrc, mapped=mapped, output=list(output))


TEMPLATE_CASES = [
    template_case("a variant that translates only the texts passes"),
    template_case("a variant loses a placeholder",
                  variant=VARIANT.replace("<p>[%NAME%]</p>", "<p></p>"),
                  output=['full_de.html: differs from full.html at item 10: "</p>" where full.html has "[%NAME%]"']),
    template_case("a variant renames a placeholder",
                  variant=VARIANT.replace("[%CHAKRADESCR1%]", "[%CHAKRABESCHR1%]"),
                  output=['full_de.html: differs from full.html at item 20: "[%CHAKRABESCHR1%]" '
                          'where full.html has "[%CHAKRADESCR1%]"']),
    template_case("a variant loses a module marker",
                  variant=VARIANT.replace("<!--module_about_end-->", ""),
                  output=['full_de.html: differs from full.html at item 17: "<!--ifdef[%CHAKRASNORMAL%]-->" '
                          'where full.html has "<!--module_about_end-->"']),
    template_case("a variant changes a picture",
                  variant=VARIANT.replace("logo.png", "logo_de.png"),
                  output=['full_de.html: differs from full.html at item 15: "<img src="logo_de.png" />" '
                          'where full.html has "<img src="logo.png" />"']),
    template_case("a variant is not packed",
                  qrc=QRC.replace('<file alias="full_de.html">reports/full_de.html</file>\n', ""),
                  output=["full_de.html: not packed in reports.qrc",
                          'lumivex_de.ts: Report names: "full.html" maps to full_de.html, '
                          "which reports.qrc does not pack"]),
    template_case("a translation maps a template to a file that does not exist",
                  mapped="full_fr.html",
                  output=['lumivex_de.ts: Report names: "full.html" maps to full_fr.html, '
                          "which reports.qrc does not pack"]),
]


class TemplateCheck(unittest.TestCase):
    def test_cases(self):
        for entry in TEMPLATE_CASES:
            with self.subTest(entry["name"]), tempfile.TemporaryDirectory() as scratch:
                reports, lang = os.path.join(scratch, "reports"), os.path.join(scratch, "lang")
                os.makedirs(reports)
                os.makedirs(lang)
                files = {os.path.join(reports, "full.html"): TEMPLATE,
                         os.path.join(reports, "full_de.html"): entry["variant"],
                         os.path.join(scratch, "reports.qrc"): entry["qrc"],
                         os.path.join(lang, "lumivex_de.ts"): REPORT_NAMES % entry["mapped"]}
                for path, text in files.items():
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(text)
                done = subprocess.run([sys.executable, TOOL, "templates", "--reports", reports, "--qrc",
                                       os.path.join(scratch, "reports.qrc"), "--lang", lang],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
                self.assertEqual(done.stderr, "")
                self.assertEqual(done.stdout.splitlines(), entry["output"])
                self.assertEqual(done.returncode, 1 if entry["output"] else 0)


if __name__ == "__main__":
    unittest.main()
