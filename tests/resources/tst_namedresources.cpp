// Every file of the resources that the program's code names is in the resources: a name without
// its file shows as a button without its icon or a page without its picture, and only a debug
// log says why. The code's sources (the folders of the program's libraries) are read for the
// names they hold:
// - full names, ":/..." or "qrc:/...", in the string literals of C++ (comments left out), in
//   designer forms, style sheets and report templates;
// - bare icon file names, a C++ literal that is a whole "name.svg": the icon helpers complete
//   such a name with the icon folder, ":/images/icons/".
// A name the code builds at run time is checked as far as its text goes: a literal that the code
// completes ("...prefix" + name) must begin the name of some file; a pattern with place holders
// (%1, or a theme's @Theme@) must match the name of some file. An icon is always named by its
// file: a pattern in the icon folder cannot be checked, and is a fault of its own.

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString IconFolder = QStringLiteral(":/images/icons/");

// A name of the resources found in a source: where, the name as written, and what kind.
struct Reference
{
    enum Kind {
        Full, // a whole name, or a pattern with place holders
        Prefix, // the start of a name that the code completes
        Bare, // an icon's bare file name
    };
    QString file;
    int line = 0;
    QString name;
    Kind kind = Full;
};

// A C++ string literal: its text (adjacent literals joined, as the compiler joins them), the line
// it starts on, and whether the code appends to it ("..." + name, also through a wrapper such as
// QStringLiteral("...") + name).
struct Literal
{
    QString text;
    int line = 0;
    bool appended = false;
};

bool identifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The string literals of a C++ source, comments and character literals left out.
QVector<Literal> cppLiterals(const QString &source)
{
    QVector<Literal> literals;
    const int size = source.size();
    int line = 1;
    int i = 0;
    const auto at = [&](int index) { return index < size ? source.at(index) : QChar(); };
    // Reads the literal whose opening quote is at i (raw when raw), leaving i after it.
    const auto readString = [&](bool raw) {
        QString text;
        if (raw) {
            const int open = source.indexOf(QLatin1Char('('), i + 1);
            const QString delimiter = source.mid(i + 1, open - i - 1);
            const QString close = QStringLiteral(")") + delimiter + QStringLiteral("\"");
            const int end = source.indexOf(close, open + 1);
            const int stop = end < 0 ? size : end;
            text = source.mid(open + 1, stop - open - 1);
            line += text.count(QLatin1Char('\n'));
            i = end < 0 ? size : end + close.size();
            return text;
        }
        ++i;
        while (i < size && source.at(i) != QLatin1Char('"') && source.at(i) != QLatin1Char('\n')) {
            if (source.at(i) == QLatin1Char('\\') && i + 1 < size) {
                text += source.at(i);
                ++i;
            }
            text += source.at(i);
            ++i;
        }
        ++i;
        return text;
    };
    while (i < size) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('/')) {
            while (i < size && source.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            const int end = source.indexOf(QStringLiteral("*/"), i + 2);
            const int stop = end < 0 ? size : end + 2;
            line += source.midRef(i, stop - i).count(QLatin1Char('\n'));
            i = stop;
        } else if (c == QLatin1Char('\'')) {
            // A digit separator (1'000) is no literal.
            if (i > 0 && source.at(i - 1).isDigit() && at(i + 1).isLetterOrNumber()) {
                ++i;
                continue;
            }
            ++i;
            while (i < size && source.at(i) != QLatin1Char('\'')
                   && source.at(i) != QLatin1Char('\n'))
                i += source.at(i) == QLatin1Char('\\') ? 2 : 1;
            ++i;
        } else if (c == QLatin1Char('"')) {
            Literal literal;
            literal.line = line;
            // Adjacent literals are one.
            forever {
                const bool raw = i > 0 && source.at(i - 1) == QLatin1Char('R')
                    && (i < 2 || !identifierChar(source.at(i - 2))
                        || QStringLiteral("8LuU").contains(source.at(i - 2)));
                literal.text += readString(raw);
                int next = i;
                while (next < size && source.at(next).isSpace())
                    ++next;
                if (at(next) != QLatin1Char('"'))
                    break;
                line += source.midRef(i, next - i).count(QLatin1Char('\n'));
                i = next;
            }
            int next = i;
            while (next < size
                   && (source.at(next).isSpace() || source.at(next) == QLatin1Char(')')))
                ++next;
            literal.appended = at(next) == QLatin1Char('+') && at(next + 1) != QLatin1Char('+');
            literals.append(literal);
        } else {
            ++i;
        }
    }
    return literals;
}

// A full name starts a word of the text ("qrc" may come before it) and runs to a quote, a
// bracket, a space or a separator; "://" is the scheme of an address, no name.
const QRegularExpression &fullNamePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:^|(?<=[\s"'(>=,\\]))(?:qrc)?:/(?!/)[^\s"'()<>;,\\]*)"));
    return pattern;
}

const QRegularExpression &bareIconPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9_.@-]*\.svg$)"));
    return pattern;
}

// The text with the comments of its kind blanked (their line breaks kept).
QString withoutComments(QString text, const QString &open, const QString &close)
{
    for (int start = text.indexOf(open); start >= 0; start = text.indexOf(open, start)) {
        const int end = text.indexOf(close, start + open.size());
        const int stop = end < 0 ? text.size() : end + close.size();
        for (int i = start; i < stop; ++i)
            if (text.at(i) != QLatin1Char('\n'))
                text[i] = QLatin1Char(' ');
        start = stop;
    }
    return text;
}

// The names of the resources that a source holds; the kind of source goes by its file's suffix
// (C++, or text: designer forms, style sheets, report templates).
QVector<Reference> referencesIn(const QString &file, const QString &source)
{
    QVector<Reference> found;
    const QString suffix = QFileInfo(file).suffix();
    if (suffix == QLatin1String("cpp") || suffix == QLatin1String("h")) {
        for (const Literal &literal : cppLiterals(source)) {
            if (bareIconPattern().match(literal.text).hasMatch()) {
                found.append({ file, literal.line, literal.text, Reference::Bare });
                continue;
            }
            auto names = fullNamePattern().globalMatch(literal.text);
            while (names.hasNext()) {
                const QRegularExpressionMatch name = names.next();
                const bool completed =
                    literal.appended && name.capturedEnd() == literal.text.size();
                found.append({ file, literal.line, name.captured(),
                               completed ? Reference::Prefix : Reference::Full });
            }
        }
        return found;
    }
    QString text = source;
    if (suffix == QLatin1String("ui") || suffix == QLatin1String("html"))
        text = withoutComments(text, QStringLiteral("<!--"), QStringLiteral("-->"));
    else
        text = withoutComments(text, QStringLiteral("/*"), QStringLiteral("*/"));
    auto names = fullNamePattern().globalMatch(text);
    while (names.hasNext()) {
        const QRegularExpressionMatch name = names.next();
        found.append({ file, int(text.leftRef(name.capturedStart()).count(QLatin1Char('\n'))) + 1,
                       name.captured(), Reference::Full });
    }
    return found;
}

// Every file of the resources, by its full name.
const QStringList &resourceFiles()
{
    static const QStringList files = [] {
        QStringList all;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            all.append(it.next());
        return all;
    }();
    return files;
}

const QRegularExpression &placeHolderPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(%\d+|@[A-Za-z_]+@)"));
    return pattern;
}

// What is wrong with the name: empty when the resources hold what it names.
QString fault(const Reference &reference)
{
    if (reference.kind == Reference::Bare) {
        return QFileInfo(IconFolder + reference.name).isFile()
            ? QString()
            : QStringLiteral("names the icon %1, which the resources lack")
                  .arg(IconFolder + reference.name);
    }
    QString name = reference.name;
    if (name.startsWith(QLatin1String("qrc:")))
        name.remove(0, 3);
    if (name.contains(placeHolderPattern())) {
        if (name.startsWith(IconFolder))
            return QStringLiteral("builds the icon name %1 at run time: name the icon by its file "
                                  "(\"name.svg\"), so that the name can be checked")
                .arg(name);
        QString pattern;
        int from = 0;
        auto holders = placeHolderPattern().globalMatch(name);
        while (holders.hasNext()) {
            const QRegularExpressionMatch holder = holders.next();
            pattern += QRegularExpression::escape(name.mid(from, holder.capturedStart() - from))
                + QStringLiteral("[^/]*");
            from = holder.capturedEnd();
        }
        pattern += QRegularExpression::escape(name.mid(from));
        const QRegularExpression files(QRegularExpression::anchoredPattern(pattern));
        for (const QString &file : resourceFiles())
            if (files.match(file).hasMatch())
                return QString();
        return QStringLiteral("names files like %1, of which the resources hold none").arg(name);
    }
    if (reference.kind == Reference::Prefix || name.endsWith(QLatin1Char('/'))) {
        for (const QString &file : resourceFiles())
            if (file.startsWith(name))
                return QString();
        return QStringLiteral("completes %1 to a name, but no file of the resources begins so")
            .arg(name);
    }
    return QFileInfo::exists(name) ? QString()
                                   : QStringLiteral("names %1, which the resources lack").arg(name);
}

QString kindWord(Reference::Kind kind)
{
    switch (kind) {
    case Reference::Full:
        return QStringLiteral("full");
    case Reference::Prefix:
        return QStringLiteral("prefix");
    case Reference::Bare:
        return QStringLiteral("bare");
    }
    return QString();
}

// The folders of the program's libraries, as the build lists them (relative to the source tree).
QStringList programFolders()
{
    QFile table(QStringLiteral(LUMIVEX_BINARY_DIR "/layout/libraries.txt"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList folders;
    for (const QString &line : QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        folders += line.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
    }
    return folders;
}

// Every name of the resources in the sources of the program's libraries.
QVector<Reference> referencesInTheProgram()
{
    const QDir root(QStringLiteral(LUMIVEX_SOURCE_DIR));
    const QStringList kinds = { QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                QStringLiteral("*.ui"),  QStringLiteral("*.qss"),
                                QStringLiteral("*.css"), QStringLiteral("*.css.in"),
                                QStringLiteral("*.html") };
    QSet<QString> read;
    QVector<Reference> found;
    for (const QString &folder : programFolders()) {
        QDirIterator it(root.filePath(folder), kinds, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (read.contains(path))
                continue;
            read.insert(path);
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            found += referencesIn(root.relativeFilePath(path), QString::fromUtf8(source.readAll()));
        }
    }
    return found;
}

} // namespace

class tst_NamedResources : public QObject
{
    Q_OBJECT

private slots:
    // What the reading of a source takes for names of the resources, and what not.
    void namesReadFromASource_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("code, not comments") << "a.cpp"
                                            << "// \":/in/a/comment.svg\"\nauto x = "
                                               "QStringLiteral(\":/c/d.svg\"); /* \":/e.svg\"\n*/"
                                               "\nf(\":/g.png\");"
                                            << QStringList { "full 2 :/c/d.svg", "full 4 :/g.png" };
        QTest::newRow("inside a style sheet")
            << "a.cpp"
            << "w->setStyleSheet(\"QLabel { image: url(:/theme/x.svg); }\");"
            << QStringList { "full 1 :/theme/x.svg" };
        QTest::newRow("completed by the code")
            << "a.h"
            << "IconCache::icon(QStringLiteral(\":/images/icons/\") + name);\n"
               "QFile(QLatin1String(\":/reports/energy_full\") + suffix);\nn = \":/a/\";"
            << QStringList { "prefix 1 :/images/icons/", "prefix 2 :/reports/energy_full",
                             "full 3 :/a/" };
        QTest::newRow("bare icon names")
            << "a.cpp"
            << "makeButton(this, \"EditButton\", QStringLiteral(\"selection-ellipse.svg\"), "
               "tr(\"Edit\"));\nconst char *icon = \"one_finger_bw.svg\";"
            << QStringList { "bare 1 selection-ellipse.svg", "bare 2 one_finger_bw.svg" };
        QTest::newRow("no names")
            << "a.cpp"
            << "u = \"http://example.org/a.png\"; p = \"/usr/local/bin:/usr/bin\";\n"
               "s = \".svg\"; t = \"-%1.svg\"; u = \"a b.svg\"; n = 1'000; m = \"x.png\";"
            << QStringList {};
        QTest::newRow("after a quote character")
            << "a.cpp"
            << "if (c == '\"') f(\":/x.png\");" << QStringList { "full 1 :/x.png" };
        QTest::newRow("escaped quotes")
            << "a.cpp"
            << "text += \"<img src=\\\":/images/chakra_%1%2.png\\\" width=70>\";"
            << QStringList { "full 1 :/images/chakra_%1%2.png" };
        QTest::newRow("adjacent literals are one") << "a.cpp"
                                                   << "s = \"url(:/images/\"\n    \"logo.png)\";"
                                                   << QStringList { "full 1 :/images/logo.png" };
        QTest::newRow("raw literal")
            << "a.cpp"
            << "s = R\"(<img src=\":/a.png\"> // \":/b.png\")\";\ng(\":/c.png\");"
            << QStringList { "full 1 :/a.png", "full 1 :/b.png", "full 2 :/c.png" };
        QTest::newRow("designer form")
            << "a.ui"
            << "<!-- :/no.svg -->\n<iconset><normaloff>:/images/icons/cog.svg</normaloff>"
               ":/images/icons/cog.svg</iconset>"
            << QStringList { "full 2 :/images/icons/cog.svg", "full 2 :/images/icons/cog.svg" };
        QTest::newRow("report template")
            << "a.html"
            << "<img src=\"qrc:/images/logo.png\"><a href=\"http://x.org/a\">\n<img src=\"c.png\">"
            << QStringList { "full 1 qrc:/images/logo.png" };
        QTest::newRow("style sheet template")
            << "style.css.in"
            << "/* url(:/no.svg) */\nQCheckBox::indicator { image: url(:/theme/@Theme@/c.svg); }"
            << QStringList { "full 2 :/theme/@Theme@/c.svg" };
    }

    void namesReadFromASource()
    {
        QFETCH(QString, file);
        QFETCH(QString, source);
        QFETCH(QStringList, names);
        QStringList read;
        for (const Reference &reference : referencesIn(file, source))
            read.append(QStringLiteral("%1 %2 %3")
                            .arg(kindWord(reference.kind))
                            .arg(reference.line)
                            .arg(reference.name));
        QCOMPARE(read, names);
    }

    // What counts as there, and what as missing.
    void namesCheckedAgainstTheResources_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("there");
        QTest::newRow("an icon") << int(Reference::Bare) << "cog.svg" << true;
        QTest::newRow("no icon") << int(Reference::Bare) << "no-such-icon.svg" << false;
        QTest::newRow("an icon, named elsewhere")
            << int(Reference::Bare) << "chakra_1_white.svg" << false;
        QTest::newRow("a file") << int(Reference::Full) << ":/images/icons/cog.svg" << true;
        QTest::newRow("an address") << int(Reference::Full) << "qrc:/images/icons/cog.svg" << true;
        QTest::newRow("no file") << int(Reference::Full) << ":/images/icons/nosuch.svg" << false;
        QTest::newRow("a folder") << int(Reference::Full) << ":/images/icons/" << true;
        QTest::newRow("a folder without its slash") << int(Reference::Full) << ":/lang" << true;
        QTest::newRow("no folder") << int(Reference::Full) << ":/images/nosuch/" << false;
        QTest::newRow("a pattern") << int(Reference::Full) << ":/images/chakra_%1%2.png" << true;
        QTest::newRow("a theme's")
            << int(Reference::Full) << ":/theme/@Theme@/controls/checkbox-checked.svg" << true;
        QTest::newRow("a pattern of nothing")
            << int(Reference::Full) << ":/images/nosuch_%1.png" << false;
        QTest::newRow("an icon built at run time")
            << int(Reference::Full) << ":/images/icons/%1.svg" << false;
        QTest::newRow("a start") << int(Reference::Prefix) << ":/images/icons/" << true;
        QTest::newRow("a start of a name") << int(Reference::Prefix) << ":/images/chakra_" << true;
        QTest::newRow("a start of nothing")
            << int(Reference::Prefix) << ":/images/nosuch_" << false;
    }

    void namesCheckedAgainstTheResources()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, there);
        const QString told = fault({ QStringLiteral("a.cpp"), 1, name, Reference::Kind(kind) });
        QVERIFY2(told.isEmpty() == there,
                 qPrintable(told.isEmpty() ? QStringLiteral("no fault") : told));
    }

    // The program's own names, one row each.
    void programNamesAreInTheResources_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        const QVector<Reference> references = referencesInTheProgram();
        QSet<QString> rows;
        int bare = 0;
        int full = 0;
        for (const Reference &reference : references) {
            const QString place = QStringLiteral("%1:%2").arg(reference.file).arg(reference.line);
            const QString row = place + QLatin1Char(' ') + reference.name;
            if (rows.contains(row))
                continue;
            rows.insert(row);
            (reference.kind == Reference::Bare ? bare : full) += 1;
            QTest::newRow(qPrintable(row)) << place << int(reference.kind) << reference.name;
        }
        // The reading reached the program's sources, its icon helpers' callers among them.
        const auto named = [&](const QString &file, const QString &name) {
            return std::any_of(references.cbegin(), references.cend(), [&](const Reference &r) {
                return r.file == file && r.name == name;
            });
        };
        QVERIFY(named(QStringLiteral("scan/ui/editimagewindow.cpp"),
                      QStringLiteral("selection-ellipse-remove.svg")));
        QVERIFY(named(QStringLiteral("reports/ui/editdocumentwindow.ui"),
                      QStringLiteral(":/images/icons/printer.svg")));
        QVERIFY(named(QStringLiteral("resources/theme/style.css.in"),
                      QStringLiteral(":/theme/@Theme@/controls/checkbox-checked.svg")));
        QVERIFY(bare > 50);
        QVERIFY(full > 100);
    }

    void programNamesAreInTheResources()
    {
        QFETCH(QString, place);
        QFETCH(int, kind);
        QFETCH(QString, name);
        const QString told = fault({ place, 0, name, Reference::Kind(kind) });
        QVERIFY2(told.isEmpty(), qPrintable(place + QStringLiteral(": ") + told));
    }

    // Each theme's style sheet, as the build made it from the template, names files of its own
    // theme.
    void themeSheetsNameTheirFiles_data()
    {
        QTest::addColumn<QString>("sheet");
        QDirIterator it(QStringLiteral(":/theme"), QDir::Dirs | QDir::NoDotAndDotDot);
        int sheets = 0;
        while (it.hasNext()) {
            const QString sheet = it.next() + QStringLiteral("/style.css");
            if (!QFileInfo::exists(sheet))
                continue;
            ++sheets;
            QTest::newRow(qPrintable(sheet)) << sheet;
        }
        QVERIFY(sheets >= 2);
    }

    void themeSheetsNameTheirFiles()
    {
        QFETCH(QString, sheet);
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QVector<Reference> references =
            referencesIn(QStringLiteral("style.css"), QString::fromUtf8(file.readAll()));
        QVERIFY(references.size() >= 10);
        for (const Reference &reference : references) {
            QVERIFY2(!reference.name.contains(placeHolderPattern()), qPrintable(reference.name));
            const QString told = fault(reference);
            QVERIFY2(
                told.isEmpty(),
                qPrintable(QStringLiteral("%1:%2: %3").arg(sheet).arg(reference.line).arg(told)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_NamedResources)
#include "tst_namedresources.moc"
