#!/usr/bin/env python3
"""The program's translation files: refreshing them from the code, and checking them.

    translations.py update
        Runs lupdate over the program's folders (every top-level folder of sources but those of the
        tests, tools and the other deliverables; sources and .ui forms) into every resources/lang/lumivex_<code>.ts. Translations of messages that
        are still in the code stay; a message whose text changed keeps its old translation marked
        unfinished for the translator to review; messages the code no longer has are dropped.

    translations.py check [--root DIR] [--sources DIR] [--ts FILE ...] [--complete CODE,...]
        Extracts the messages of the code into a temporary file and reports, one line each:
        - for a language listed as complete (resources/lang/complete.txt, or --complete), every message
          of the code that its file lacks or leaves without a finished translation;
        - for every language, a translation that loses or adds a placeholder (%1, %n, %L1), an HTML tag,
          an entity or its & mnemonic, or whose mnemonic clashes with another of the same window.
        --sources names another tree to extract from (a fixture); --ts checks other files.

    translations.py templates [--reports DIR] [--qrc FILE] [--lang DIR]
        Checks the report templates' language variants (<name>_<code>.html beside <name>.html): each has
        the placeholders, module markers and markup of its base file in the same order, so that only
        the fixed texts differ; every variant is packed in the resource file; every template name that a
        translation file maps in "Report names" is a packed template.

Exits with 1 when anything is reported, 2 when the check itself cannot run.
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LANG_FOLDER = os.path.join("resources", "lang")
COMPLETE_LIST = os.path.join(LANG_FOLDER, "complete.txt")

# lupdate learns the helpers that take a context and a text like QCoreApplication::translate.
TRANSLATE_ALIASES = ["trIn"]

# The diagram items of an experiment are its finger sectors: the analysis writes them into the data
# file under the sectors' names, which the diagrams translate in a context of their own.
MIRRORED_CONTEXTS = {"Diagram names": "Finger names"}

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
TAG = re.compile(r"</?[A-Za-z][A-Za-z0-9]*(?:\s[^<>]*)?/?>")
ENTITY = re.compile(r"&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);")
# An ampersand before a letter or digit that is not an entity; "&&" is a literal ampersand.
MNEMONIC = re.compile(r"&(?:&|([^\s&;]))")


class Failure(Exception):
    pass


# The top-level folders that are not the program's own sources: its tests and tools, the build's own
# files, and the deliverables that show no translated text (the Bluetooth library, the updater).
NOT_PROGRAM = {"tests", "bench", "fuzz", "tools", "cmake", "resources", "ble", "updater"}


def program_folders(root):
    """The top-level folders that hold the program's sources (build folders aside)."""
    folders = []
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if (name in NOT_PROGRAM or name.startswith(".") or not os.path.isdir(path)
                or os.path.exists(os.path.join(path, "CMakeCache.txt"))):
            continue
        if any(f.endswith((".cpp", ".h", ".ui")) for _, _, files in os.walk(path) for f in files):
            folders.append(name)
    if not folders:
        raise Failure(f"{root}: no folder of the program's sources")
    return folders


LUPDATE = ["lupdate"]


def lupdate_command(sources, folders, ts_files, extra=()):
    command = LUPDATE + ["-silent", "-no-obsolete", "-locations", "none", "-I", sources]
    for alias in TRANSLATE_ALIASES:
        command += ["-tr-function-alias", f"translate+={alias}"]
    return command + [os.path.join(sources, f) for f in folders] + list(extra) + ["-ts"] + ts_files


def run(command):
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True)
    except OSError as error:
        raise Failure(f"{command[0]}: {error.strerror}")
    if done.returncode != 0:
        raise Failure(f"{' '.join(command)} failed:\n{done.stdout}")


def c_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def lupdate_into(sources, folders, ts_files):
    """Runs lupdate over the program's folders into the files, with the mirrored contexts: a first pass
    finds the messages of their source contexts, which a generated file then declares again."""
    with tempfile.TemporaryDirectory() as scratch:
        first = os.path.join(scratch, "first.ts")
        run(lupdate_command(sources, folders, [first]))
        lines = []
        for (context, source, comment) in read_ts(first):
            for target, origin in MIRRORED_CONTEXTS.items():
                if context == origin:
                    lines.append(f"QT_TRANSLATE_NOOP3({c_string(target)}, {c_string(source)}, "
                                 f"{c_string(comment)})" if comment else
                                 f"QT_TRANSLATE_NOOP({c_string(target)}, {c_string(source)})")
        mirrored = os.path.join(scratch, "mirrored.cpp")
        with open(mirrored, "w", encoding="utf-8") as out:
            out.write("".join(f"{line};\n" for line in lines))
        run(lupdate_command(sources, folders, ts_files, [mirrored]))


def extract(sources, folders, into):
    """The messages of the code: {(context, source, comment): numerus}."""
    lupdate_into(sources, folders, [into])
    return {key: message.get("numerus") == "yes" for key, message in read_ts(into).items()}


def message_key(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment") or "")


def read_ts(path):
    """{(context, source, comment): <message> element} of a translation file."""
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise Failure(f"{path}: {error}")
    messages = {}
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            messages[message_key(name, message)] = message
    return messages


def translations_of(message):
    """The translated texts of a message (one, or one per plural form); None when not finished."""
    translation = message.find("translation")
    if translation is None:
        return None
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    kind = translation.get("type")
    if kind in ("unfinished", "vanished", "obsolete") or not all(texts):
        return None
    return texts


def present_translations(message):
    """The non-empty translated texts of a message, finished or not (lrelease ships both)."""
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("vanished", "obsolete"):
        return []
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    return [t for t in texts if t]


def mnemonic_of(text):
    letters = [m.group(1) for m in MNEMONIC.finditer(text) if m.group(1) and not ENTITY.match(text, m.start())]
    return letters[0].lower() if letters else None


def normal_tag(tag):
    return re.sub(r"\s+", " ", tag)


def tokens(pattern, text, normal=lambda t: t):
    return collections.Counter(normal(m.group(0)) for m in pattern.finditer(text))


def difference(source, translation, pattern, normal=lambda t: t):
    want, have = tokens(pattern, source, normal), tokens(pattern, translation, normal)
    lost = sorted((want - have).elements())
    added = sorted((have - want).elements())
    return lost, added


def quote(text, limit=70):
    text = text.replace("\n", "\\n")
    return '"' + (text if len(text) <= limit else text[: limit - 3] + "...") + '"'


def format_problems(source, translation):
    problems = []
    for what, pattern, normal in (("placeholder", PLACEHOLDER, lambda t: t),
                                  ("HTML tag", TAG, normal_tag),
                                  ("entity", ENTITY, lambda t: t)):
        lost, added = difference(source, translation, pattern, normal)
        if lost:
            problems.append(f"loses the {what}{'s' if len(lost) > 1 else ''} {' '.join(lost)}")
        if added:
            problems.append(f"adds the {what}{'s' if len(added) > 1 else ''} {' '.join(added)}")
    had, has = mnemonic_of(source), mnemonic_of(translation)
    if had and not has:
        problems.append("loses its & mnemonic")
    elif has and not had:
        problems.append(f"adds the & mnemonic &{has}")
    return problems


def check_file(path, code, extracted, complete):
    name = os.path.basename(path)
    messages = read_ts(path)
    lines = []

    def report(context, source, text):
        lines.append(f"{name}: {context}: {quote(source)}: {text}")

    if complete:
        for key in sorted(extracted):
            message = messages.get(key)
            if message is None:
                report(key[0], key[1], "missing from the file")
            elif translations_of(message) is None:
                report(key[0], key[1], "no finished translation")

    mnemonics = collections.defaultdict(list)
    for key, message in sorted(messages.items()):
        context, source, _ = key
        for translation in present_translations(message):
            for problem in format_problems(source, translation):
                report(context, source, problem)
        texts = present_translations(message)
        letter = mnemonic_of(texts[0]) if texts else None
        if letter:
            mnemonics[context].append((source, mnemonic_of(source), letter))
    # Two texts of one window whose English mnemonics differ must differ in the translation too; English
    # texts that share a letter are taken to stand in different menus.
    for context, entries in sorted(mnemonics.items()):
        for i, (source, english, letter) in enumerate(entries):
            for other, other_english, other_letter in entries[:i]:
                if letter == other_letter and english != other_english:
                    report(context, source, f"its mnemonic &{letter} clashes with that of {quote(other)}")
    return lines


def language_code(path):
    match = re.fullmatch(r"lumivex_(\w+)\.ts", os.path.basename(path))
    return match.group(1) if match else None


def read_complete_list(path):
    with open(path, encoding="utf-8") as listing:
        return [line.split("#", 1)[0].strip() for line in listing if line.split("#", 1)[0].strip()]


def language_files(root):
    folder = os.path.join(root, LANG_FOLDER)
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if language_code(f))


def command_update(args):
    folders = program_folders(args.root)
    files = language_files(args.root)
    lupdate_into(args.root, folders, files)
    print(f"{len(files)} translation files refreshed from {len(folders)} folders")
    return 0


def command_check(args):
    sources = args.sources or args.root
    folders = program_folders(sources)
    files = args.ts or language_files(args.root)
    complete = (args.complete.split(",") if args.complete is not None
                else read_complete_list(os.path.join(args.root, COMPLETE_LIST)))
    complete = [c for c in complete if c]
    codes = {language_code(f) for f in files}
    lines = [f"{COMPLETE_LIST}: {c}: no translation file lumivex_{c}.ts" for c in complete if c not in codes]
    with tempfile.TemporaryDirectory() as scratch:
        extracted = extract(sources, folders, os.path.join(scratch, "code.ts"))
    for path in files:
        lines += check_file(path, language_code(path), extracted, language_code(path) in complete)
    for line in lines:
        print(line)
    return 1 if lines else 0


TEMPLATE_TOKEN = re.compile(r"\[%\w+%\]|<!--.*?-->|<[^<>]+>", re.S)


def template_skeleton(text):
    """What must not differ between a template and its variants: placeholders, comments (module and
    conditional markers) and tags with their attributes, in order; the page's language and writing
    direction are free."""
    skeleton = []
    for token in TEMPLATE_TOKEN.findall(text):
        if token.startswith("<html"):
            token = re.sub(r'\s(?:lang|dir)="[^"]*"', "", token)
        skeleton.append(re.sub(r"\s+", " ", token))
    return skeleton


def qrc_files(path):
    root = ET.parse(path).getroot()
    return {(f.get("alias") or os.path.basename(f.text or "")): f.text for f in root.iter("file")}


def command_templates(args):
    reports = args.reports or os.path.join(args.root, "resources", "reports")
    qrc = args.qrc or os.path.join(args.root, "resources", "reports.qrc")
    lang = args.lang or os.path.join(args.root, LANG_FOLDER)
    packed = qrc_files(qrc)
    lines = []
    names = sorted(f for f in os.listdir(reports) if f.endswith(".html"))
    for name in names:
        match = re.fullmatch(r"(.+)_([a-z]{2})\.html", name)
        base = f"{match.group(1)}.html" if match else None
        if base not in names:
            continue
        with open(os.path.join(reports, base), encoding="utf-8") as f:
            want = template_skeleton(f.read())
        with open(os.path.join(reports, name), encoding="utf-8") as f:
            have = template_skeleton(f.read())
        if want != have:
            index = next((i for i, (a, b) in enumerate(zip(want, have)) if a != b), min(len(want), len(have)))
            expected = want[index] if index < len(want) else "the end of the file"
            found = have[index] if index < len(have) else "the end of the file"
            lines.append(f"{name}: differs from {base} at item {index + 1}: {quote(found)} "
                         f"where {base} has {quote(expected)}")
    for name in names:
        if name not in packed:
            lines.append(f"{name}: not packed in {os.path.basename(qrc)}")
    for path in sorted(os.listdir(lang)):
        if not language_code(path):
            continue
        for (context, source, _), message in sorted(read_ts(os.path.join(lang, path)).items()):
            if context != "Report names":
                continue
            for target in present_translations(message):
                if target not in packed:
                    lines.append(f"{path}: Report names: {quote(source)} maps to {target}, "
                                 f"which {os.path.basename(qrc)} does not pack")
    for line in lines:
        print(line)
    return 1 if lines else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--root", default=ROOT, help="the source tree (default: this tool's)")
    parser.add_argument("--lupdate", help="the lupdate program (default: the one on the PATH)")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("update", help="refresh every translation file from the code")
    check = commands.add_parser("check", help="check the translation files against the code")
    check.add_argument("--sources", help="extract the messages from this tree in place of the root")
    check.add_argument("--ts", nargs="+", help="check these files in place of the root's")
    check.add_argument("--complete", help="comma-separated codes of the complete languages")
    templates = commands.add_parser("templates", help="check the report templates' language variants")
    templates.add_argument("--reports", help="the templates' folder")
    templates.add_argument("--qrc", help="the resource file that packs them")
    templates.add_argument("--lang", help="the folder of the translation files")
    args = parser.parse_args(argv)
    if args.lupdate:
        LUPDATE[:] = [args.lupdate]
    try:
        return {"update": command_update, "check": command_check, "templates": command_templates}[
            args.command](args)
    except Failure as failure:
        print(failure, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
