/*
 * Drives the LVD XML reader and writer through LVDDocument: text or fixture files are loaded,
 * leaves are looked up by node path and name, and the results are checked by item class, by string
 * form, or by saving, loading again and comparing tree dumps. The anonymous-namespace helpers wrap
 * loading, saving, file reading and an xmllint run so each slot stays short. Data-driven slots
 * pair a _data table with the slot of the same name, which QFETCHes its columns. Some slots rely
 * on error text and the incomplete flag lasting from one load to the next, so the order of calls
 * within those slots matters.
 */
#include "data/lvddocument.h"
#include "data/lvddoubleitem.h"
#include "data/lvdintitem.h"
#include "data/lvdnode.h"
#include "data/lvdstringitem.h"
#include "data/xmlstreamentityresolver.h"
#include "lvdtesttools.h"
#include "tests/fulldisk.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// Appends the name to the compile-time LUMIVEX_TEST_DATA_DIR plus "/lvd/". The macro must expand
// to a string literal for the adjacent-literal concatenation to compile.
QString fixture(const QString &name)
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/lvd/") + name;
}

// Passes on loadLvdText's result unchanged. The tests that expect a refused file depend on this
// being false for malformed XML.
bool loadText(LVDDocument &document, const QByteArray &xml)
{
    return loadLvdText(document, xml);
}

// Turns a failed save into an empty array, so callers cannot tell a failure from an empty tree.
// writerRefusesTwoOutermostTags calls saveLvdText directly where that difference matters.
QByteArray savedText(const LVDDocument &document)
{
    QByteArray bytes;
    return saveLvdText(document, bytes) ? bytes : QByteArray();
}

// Gives an empty array when the file cannot be opened. A comparison of two unreadable reads would
// therefore match.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs xmllint on the file; empty when it finds the XML well-formed, else what it said.
QString xmllintComplaint(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    // If xmllint cannot be started, waitForFinished returns false at once. The reason is then
    // returned, so a machine without xmllint fails the comparison instead of passing it.
    if (!process.waitForFinished(30000))
        return QStringLiteral("xmllint did not run: ") + process.errorString();
    // A crash or a non-zero exit returns xmllint's standard error. QCOMPARE then prints it against
    // the expected empty string.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// Null when either the node path or the leaf is missing. Callers QVERIFY the result before
// dereferencing it.
const LVDItem *leafAt(const LVDDocument &document, const QString &path, const QString &name)
{
    const LVDNode *node = document.findNode(path);
    return node ? node->item(name) : nullptr;
}

} // namespace

// Each private slot is one QTest case, run in declaration order. Every slot builds its own
// LVDDocument, so no tree or error text carries over between slots.
class tst_LVDXml : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a tag name and its value attribute, the item class the reader should pick,
    // and the string that item prints back. The value's form chooses the class, and a few tag
    // names override that choice.
    void leafTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");

        QTest::newRow("int") << "leaf"
                             << "42"
                             << "int"
                             << "42";
        QTest::newRow("int with blanks") << "leaf"
                                         << " -7 "
                                         << "int"
                                         << "-7";
        // 3000000000 is above the 32-bit int maximum of 2147483647, so it falls back to a double
        // and prints with ten fraction digits.
        QTest::newRow("beyond int") << "leaf"
                                    << "3000000000"
                                    << "double"
                                    << "3000000000.0000000000";
        QTest::newRow("exponent") << "leaf"
                                  << "1e3"
                                  << "double"
                                  << "1000.0000000000";
        QTest::newRow("real") << "leaf"
                              << "0.5"
                              << "double"
                              << "0.5000000000";
        // An integral value with a decimal point still becomes a double; only a plain whole number
        // becomes an int.
        QTest::newRow("real 42.0") << "leaf"
                                   << "42.0"
                                   << "double"
                                   << "42.0000000000";
        // A hex prefix and trailing letters both leave the value as text, as does an empty value.
        QTest::newRow("hex") << "leaf"
                             << "0x10"
                             << "string"
                             << "0x10";
        QTest::newRow("trailing letters") << "leaf"
                                          << "12abc"
                                          << "string"
                                          << "12abc";
        QTest::newRow("empty") << "leaf"
                               << ""
                               << "string"
                               << "";
        QTest::newRow("text") << "leaf"
                              << "abc"
                              << "string"
                              << "abc";
        // For these three spellings of the chip id name, the leading zero survives because the
        // value stays text.
        QTest::newRow("chipid") << "chipid"
                                << "0123"
                                << "string"
                                << "0123";
        QTest::newRow("Chip_ID") << "Chip_ID"
                                 << "0123"
                                 << "string"
                                 << "0123";
        QTest::newRow("CHIPID") << "CHIPID"
                                << "0123"
                                << "string"
                                << "0123";
        // The contrast row: any other name turns "0123" into the int 123, dropping the zero.
        QTest::newRow("other zero-led") << "chip"
                                        << "0123"
                                        << "int"
                                        << "123";
    }
    // Builds a one-leaf document from the row and checks the three dynamic_casts against the kind
    // column. A leaf of none of the three classes therefore also fails.
    void leafTyping()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, kind);
        QFETCH(QString, text);

        LVDDocument document;
        QVERIFY(loadText(
            document,
            QStringLiteral("<lumivex><%1 value=\"%2\"/></lumivex>").arg(name, value).toUtf8()));
        const LVDItem *leaf = leafAt(document, QStringLiteral("lumivex"), name);
        QVERIFY(leaf);
        // Each cast converted to bool records whether the reader produced that derived class.
        const bool isInt = dynamic_cast<const LVDIntItem *>(leaf);
        const bool isDouble = dynamic_cast<const LVDDoubleItem *>(leaf);
        const bool isString = dynamic_cast<const LVDStringItem *>(leaf);
        QCOMPARE(isInt, kind == QLatin1String("int"));
        QCOMPARE(isDouble, kind == QLatin1String("double"));
        QCOMPARE(isString, kind == QLatin1String("string"));
        QCOMPARE(leaf->toString(), text);
    }

    // The fixture repeats a leaf name and a child node name inside expinfo. One of each must
    // remain, and the leaf holds 2. The surviving child has no "old" item, so the later node
    // replaces the earlier one instead of being merged into it.
    void repeatedNamesReplaceTheFirst()
    {
        LVDDocument document;
        QVERIFY(document.load(fixture(QStringLiteral("repeated.lvd"))));
        const LVDNode *info = document.findNode(QStringLiteral("lumivex/expinfo"));
        QVERIFY(info);
        QCOMPARE(info->itemCount(), 1);
        QVERIFY(dynamic_cast<const LVDIntItem *>(info->item(QStringLiteral("leaf"))));
        QCOMPARE(info->getInt(QStringLiteral("leaf")), 2);
        QCOMPARE(info->childCount(), 1);
        const LVDNode *node = info->childNode(QStringLiteral("node"));
        QVERIFY(node);
        QVERIFY(!node->item(QStringLiteral("old")));
        QCOMPARE(node->getInt(QStringLiteral("new")), 2);
    }

    // Only an attribute named version becomes a leaf; "other" is dropped. In attribute form the
    // leaf is always text, even for "7".
    void versionAttributeBecomesALeaf()
    {
        LVDDocument document;
        QVERIFY(loadText(document,
                         "<lumivex version=\"2.1\" other=\"x\"><a version=\"7\"/></lumivex>"));
        const LVDItem *version =
            leafAt(document, QStringLiteral("lumivex"), QStringLiteral("version"));
        QVERIFY(dynamic_cast<const LVDStringItem *>(version)); // always text as an attribute
        QCOMPARE(version->toString(), QStringLiteral("2.1"));
        QVERIFY(!leafAt(document, QStringLiteral("lumivex"), QStringLiteral("other")));
        QVERIFY(dynamic_cast<const LVDStringItem *>(
            leafAt(document, QStringLiteral("lumivex/a"), QStringLiteral("version"))));

        // Written back it is a leaf tag, which is typed when read again.
        const QByteArray written = savedText(document);
        // The version is written back as a tag with a value attribute. That form goes through the
        // usual number typing.
        QVERIFY(written.contains("<version value=\"2.1\"/>"));
        LVDDocument again;
        QVERIFY(loadText(again, written));
        // On re-reading, "2.1" becomes a double and "7" an int, so a leaf's class depends on the
        // form it was read from.
        QVERIFY(dynamic_cast<const LVDDoubleItem *>(
            leafAt(again, QStringLiteral("lumivex"), QStringLiteral("version"))));
        QVERIFY(dynamic_cast<const LVDIntItem *>(
            leafAt(again, QStringLiteral("lumivex/a"), QStringLiteral("version"))));
    }

    // Named references beyond XML's five resolve to their characters, and upper-case forms of the
    // markup entities are accepted. Names are case-sensitive, and an unknown name becomes U+FFFD
    // instead of failing the load.
    void entities_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("text");

        QTest::newRow("nbsp") << "&nbsp;" << QString(QChar(0x00A0));
        QTest::newRow("percnt") << "&percnt;"
                                << "%";
        QTest::newRow("and") << "&and;" << QString(QChar(0x2227));
        QTest::newRow("or") << "&or;" << QString(QChar(0x2228));
        QTest::newRow("euro") << "&euro;" << QString(QChar(0x20AC));
        QTest::newRow("yuml") << "&yuml;" << QString(QChar(0x00FF));
        QTest::newRow("Yuml") << "&Yuml;" << QString(QChar(0x0178));
        QTest::newRow("upper-case markup") << "&LT;&GT;&QUOT;&AMP;"
                                           << "<>\"&";
        QTest::newRow("apos") << "&apos;"
                              << "'";
        // The ampersand produced by "&AMP;" is not scanned again, so the following "amp;" stays
        // literal and the result is "&amp;".
        QTest::newRow("no double resolve") << "&AMP;amp;"
                                           << "&amp;";
        // Hex and decimal character references are accepted: &#x41; and &#66; give "AB".
        QTest::newRow("numeric") << "&#x41;&#66;"
                                 << "AB";
        QTest::newRow("unknown") << "a&nosuchname;b" << QStringLiteral("a\uFFFDb");
        QTest::newRow("case matters") << "&Nbsp;" << QStringLiteral("\uFFFD");
    }
    void entities()
    {
        QFETCH(QString, reference);
        QFETCH(QString, text);

        LVDDocument document;
        // QVERIFY2 prints the document's error text when the load is refused.
        QVERIFY2(
            loadText(
                document,
                QStringLiteral("<lumivex><v value=\"%1\"/></lumivex>").arg(reference).toUtf8()),
            qPrintable(document.errorText()));
        QCOMPARE(document.getString(QStringLiteral("lumivex"), QStringLiteral("v")), text);
    }

    // Queries the resolver directly, outside any document. entityCount pins the size of its table,
    // and each lookup returns one character.
    void entityTable()
    {
        QCOMPARE(XmlStreamEntityResolver::entityCount(), 258);
        XmlStreamEntityResolver resolver;
        QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("hearts")),
                 QString(QChar(0x2665)));
        QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("AElig")), QString(QChar(0x00C6)));
        QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("zwnj")), QString(QChar(0x200C)));
        // Even a name with no characters comes back as U+FFFD and not as an empty result.
        QCOMPARE(resolver.resolveUndeclaredEntity(QStringLiteral("")), QString(QChar(0xFFFD)));
    }

    // Sets awkward strings on the root and checks the exact attribute text the writer produces.
    void writerEscapes()
    {
        LVDDocument document;
        LVDNode *root = document.node(QStringLiteral("lumivex"));
        // An existing "&amp;" must be escaped again to "&amp;amp;" so it reads back as the five
        // literal characters. The apostrophe is written as &#039;.
        root->setString(QStringLiteral("markup"), QStringLiteral("<\">&'&amp;"));
        // Newline, tab and carriage return are written as numeric references. Written raw, XML
        // attribute-value normalisation would turn them into spaces when read again.
        root->setString(QStringLiteral("lines"), QStringLiteral("a\nb\tc\r"));
        // Characters XML 1.0 cannot carry are U+0000, U+0001, U+001F, U+FFFE, U+FFFF and the lone
        // surrogates D800 and DC00. All of them are dropped, while the proper surrogate pair of
        // the emoji is kept, leaving "xy" plus the emoji.
        root->setString(QStringLiteral("forbidden"),
                        QStringLiteral("x") + QChar(0) + QChar(1) + QChar(0x1F) + QChar(0xFFFE)
                            + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("y") + QChar(0xDC00)
                            + QStringLiteral("\U0001F600"));
        const QString written = QString::fromUtf8(savedText(document));
        QVERIFY2(written.contains(
                     QStringLiteral("<markup value=\"&lt;&quot;&gt;&amp;&#039;&amp;amp;\"/>")),
                 qPrintable(written));
        QVERIFY(written.contains(QStringLiteral("<lines value=\"a&#10;b&#9;c&#13;\"/>")));
        QVERIFY(written.contains(QStringLiteral("<forbidden value=\"xy\U0001F600\"/>")));

        LVDDocument again;
        // Reading the written text back restores the markup and line strings exactly. The
        // forbidden-character string is only checked on output, since its dropped characters
        // cannot return.
        QVERIFY(loadText(again, written.toUtf8()));
        QCOMPARE(again.getString(QStringLiteral("lumivex"), QStringLiteral("markup")),
                 QStringLiteral("<\">&'&amp;"));
        QCOMPARE(again.getString(QStringLiteral("lumivex"), QStringLiteral("lines")),
                 QStringLiteral("a\nb\tc\r"));
    }

    // Leaf kinds are not written: a text that reads as a number comes back as a number.
    void textLeavesAreTypedAgain()
    {
        LVDDocument document;
        LVDNode *root = document.node(QStringLiteral("lumivex"));
        // "007" set as text is saved without a kind and comes back as the int 7.
        root->setString(QStringLiteral("code"), QStringLiteral("007"));
        // "2.5" comes back as a double printed with ten fraction digits.
        root->setString(QStringLiteral("real"), QStringLiteral("2.5"));
        // The mixed-case ChipID is also exempt from typing, so "007" keeps its zeros.
        root->setString(QStringLiteral("ChipID"), QStringLiteral("007"));
        LVDDocument again;
        QVERIFY(loadText(again, savedText(document)));
        const LVDItem *code = leafAt(again, QStringLiteral("lumivex"), QStringLiteral("code"));
        QVERIFY(dynamic_cast<const LVDIntItem *>(code));
        QCOMPARE(code->toString(), QStringLiteral("7"));
        const LVDItem *real = leafAt(again, QStringLiteral("lumivex"), QStringLiteral("real"));
        QVERIFY(dynamic_cast<const LVDDoubleItem *>(real));
        QCOMPARE(real->toString(), QStringLiteral("2.5000000000"));
        QCOMPARE(again.getString(QStringLiteral("lumivex"), QStringLiteral("ChipID")),
                 QStringLiteral("007"));
    }

    // The encoding is the one the XML names (byte-order mark or declaration), else UTF-8.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("<lumivex><name value=\"Zoë €\"/></lumivex>");
        // Writes the byte-order mark 0xFEFF first in the chosen byte order, then each UTF-16 code
        // unit of the text. All characters here are in the Basic Multilingual Plane, so there is
        // one unit per character.
        const auto utf16 = [&text](QSysInfo::Endian order) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setByteOrder(order == QSysInfo::BigEndian ? QDataStream::BigEndian
                                                          : QDataStream::LittleEndian);
            out << quint16(0xFEFF);
            for (const QChar ch : text)
                out << quint16(ch.unicode());
            return bytes;
        };
        // No mark and no declaration exercises the UTF-8 default.
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("UTF-16 little-endian") << utf16(QSysInfo::LittleEndian);
        QTest::newRow("UTF-16 big-endian") << utf16(QSysInfo::BigEndian);
        // Only the declaration says how to read the two non-ASCII bytes. The reader must honour it
        // to produce the same text as the other rows.
        QTest::newRow("declared ISO-8859-15")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
                          "<lumivex><name value=\"Zo\xEB \xA4\"/></lumivex>");
    }
    void encodings()
    {
        // Every row must decode to the same "Zoë €", whatever the byte form.
        QFETCH(QByteArray, bytes);
        LVDDocument document;
        QVERIFY2(loadText(document, bytes), qPrintable(document.errorText()));
        QCOMPARE(document.getString(QStringLiteral("lumivex"), QStringLiteral("name")),
                 QStringLiteral("Zoë €"));
    }

    // Pins the exact bytes written: four spaces of indent per level, one tag per line, a closing
    // newline and no XML declaration. A double is written with ten fraction digits, so 2.5 becomes
    // "2.5000000000".
    void writtenLayout()
    {
        LVDDocument document;
        LVDNode *root = document.node(QStringLiteral("lumivex"));
        root->setInt(QStringLiteral("version"), 1);
        root->addChild(QStringLiteral("expinfo"))->setDouble(QStringLiteral("x"), 2.5);
        QCOMPARE(savedText(document),
                 QByteArray("<lumivex>\n"
                            "    <version value=\"1\"/>\n"
                            "    <expinfo>\n"
                            "        <x value=\"2.5000000000\"/>\n"
                            "    </expinfo>\n"
                            "</lumivex>\n"));
    }

    // The fixture holds a leaf twelve nodes below energy and text mixing quotes, ampersands, tabs,
    // newlines, non-Latin letters and an emoji. The fixture must parse to these exact strings
    // before the save is tested.
    void roundTrip()
    {
        LVDDocument document;
        QVERIFY2(document.load(fixture(QStringLiteral("roundtrip.lvd"))),
                 qPrintable(document.errorText()));
        QCOMPARE(document.getString(QStringLiteral("lumivex/energy/a/b/c/d/e/f/g/h/i/j/k/l"),
                                    QStringLiteral("deepest")),
                 QStringLiteral("twelve levels down"));
        QCOMPARE(document.getString(QStringLiteral("lumivex/userinfo"), QStringLiteral("name")),
                 QStringLiteral("Zoë O'Neil & Анна 李"));
        QCOMPARE(
            document.getString(QStringLiteral("lumivex/expinfo"), QStringLiteral("comments")),
            QStringLiteral("<p>First line\nsecond\ttabbed \"quoted\" 5% €\u00A0— \U0001F600</p>"));

        // QTemporaryDir deletes its folder when the slot ends, so saved files never outlive the
        // test.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString saved = dir.filePath(QStringLiteral("saved.lvd"));
        QVERIFY(document.save(saved));
        const QByteArray bytes = readAll(saved);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF")); // no byte-order mark
        QVERIFY(!bytes.startsWith("<?xml"));
        // xmllint is an independent parser, so the saved file must be well-formed to any reader,
        // not only to this one.
        QCOMPARE(xmllintComplaint(saved), QString());

        LVDDocument again;
        QVERIFY(again.load(saved));
        // Comparing dumps of the whole tree catches any leaf or node lost or changed by the save
        // and reload.
        QCOMPARE(lvdTreeDump(*again.topNode()), lvdTreeDump(*document.topNode()));
    }

    // Files whose references the reader cannot resolve still load, and save to files that load.
    void unresolvableReferences_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("comments");
        // Each row names a fixture and the comments text expected, with U+FFFD where the reference
        // could not be resolved.
        QTest::newRow("unknown name") << "unknown-entity.lvd" << QStringLiteral("AT\uFFFDT & more");
        QTest::newRow("entity of an unknown name")
            << "nul-entity.lvd" << QStringLiteral("before\uFFFDafter");
    }
    void unresolvableReferences()
    {
        QFETCH(QString, file);
        QFETCH(QString, comments);

        LVDDocument document;
        QVERIFY2(document.load(fixture(file)), qPrintable(document.errorText()));
        QCOMPARE(document.getString(QStringLiteral("lumivex/expinfo"), QStringLiteral("comments")),
                 comments);

        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.lvd"));
        // The replacement character must be written as ordinary text; the saved file has to pass
        // xmllint and reload to an equal tree.
        QVERIFY(document.save(saved));
        QCOMPARE(xmllintComplaint(saved), QString());
        LVDDocument again;
        QVERIFY2(again.load(saved), qPrintable(again.errorText()));
        QCOMPARE(lvdTreeDump(*again.topNode()), lvdTreeDump(*document.topNode()));
    }

    // Unlike an unknown name, a reference to U+0000 makes the load fail.
    void nulCharacterReferenceIsMalformed()
    {
        // XML forbids U+0000 even as a reference: such a file is refused, with the reason.
        LVDDocument document;
        QVERIFY(!loadText(document, "<lumivex><v value=\"a&#0;b\"/></lumivex>"));
        // A one-line input reports 1 after the "XML ERROR: " prefix.
        QVERIFY(document.errorText().startsWith(QStringLiteral("XML ERROR: 1: ")));
    }

    // A cut file loads with what it holds, but the reader learns that it is incomplete; the next
    // whole file is not.
    void cutOffFileKeepsWhatItHolds()
    {
        // A cut file still loads with a true result, keeping the leaves before the cut. Only
        // isIncomplete and the error text tell the caller.
        LVDDocument document;
        QVERIFY(document.load(fixture(QStringLiteral("cutoff.lvd"))));
        QCOMPARE(document.getString(QStringLiteral("lumivex/userinfo"), QStringLiteral("name")),
                 QStringLiteral("Dee"));
        QCOMPARE(document.findNode(QStringLiteral("lumivex/energy/params/common"))
                     ->getInt(QStringLiteral("Stress")),
                 6);
        QVERIFY(document.isIncomplete());
        QVERIFY2(document.errorText().startsWith(
                     QStringLiteral("The file is incomplete: it ends at line 14 before its end.")),
                 qPrintable(document.errorText()));

        // A later complete load clears the incomplete flag, so the flag describes only the latest
        // file.
        QVERIFY(document.load(fixture(QStringLiteral("full.lvd"))));
        QVERIFY(!document.isIncomplete());
    }

    // Creates old/tree first, so the test can show that loading a file replaces the tree instead
    // of merging into it.
    void emptyFileIsAnEmptyTree()
    {
        LVDDocument document;
        document.node(QStringLiteral("old/tree"));
        // An empty file gives a successful load, an empty top node and the incomplete flag.
        QVERIFY(document.load(fixture(QStringLiteral("empty.lvd"))));
        QCOMPARE(document.topNode()->childCount(), 0);
        QCOMPARE(document.topNode()->itemCount(), 0);
        QVERIFY(document.isIncomplete());
    }

    void malformedFile()
    {
        LVDDocument document;
        QVERIFY(!document.load(fixture(QStringLiteral("malformed.lvd"))));
        QVERIFY2(document.errorText().startsWith(QStringLiteral("XML ERROR: 6: ")),
                 qPrintable(document.errorText()));
        // What was read before the error stays.
        QCOMPARE(document.getString(QStringLiteral("lumivex/expinfo"), QStringLiteral("comments")),
                 QStringLiteral("fine"));

        // The error text stays until the next XML error; an unreadable file leaves it alone.
        const QString error = document.errorText();
        // A successful load does not clear the old error text. It must be compared, not merely
        // checked for emptiness.
        QVERIFY(document.load(fixture(QStringLiteral("full.lvd"))));
        QCOMPARE(document.errorText(), error);
        // A file that cannot be opened fails without touching the error text or the tree; energy
        // from full.lvd is still present.
        QVERIFY(!document.load(fixture(QStringLiteral("no-such-file.lvd"))));
        QCOMPARE(document.errorText(), error);
        QVERIFY(document.findNode(QStringLiteral("lumivex/energy"))); // the tree is untouched too
    }

    void secondRootIsMalformed()
    {
        LVDDocument document;
        QVERIFY(!loadText(document, "<lumivex/><lumivex/>"));
        QVERIFY(document.errorText().startsWith(QStringLiteral("XML ERROR: 1: ")));
    }

    // Once a tag has a value attribute it becomes a leaf, and every tag nested inside it is
    // skipped: b, c and e produce nothing. The sibling d after it is still read, leaving two items
    // and no children.
    void tagsInsideALeafAreSkipped()
    {
        LVDDocument document;
        QVERIFY(loadText(
            document,
            "<lumivex><a value=\"1\"><b/><c value=\"2\"><e/></c></a><d value=\"3\"/></lumivex>"));
        const LVDNode *root = document.findNode(QStringLiteral("lumivex"));
        QCOMPARE(root->getInt(QStringLiteral("a")), 1);
        QCOMPARE(root->getInt(QStringLiteral("d")), 3);
        QCOMPARE(root->itemCount(), 2);
        QCOMPARE(root->childCount(), 0);
        QCOMPARE(document.topNode()->childCount(), 1);
    }

    // Found by the fuzzer: a root tag that is a leaf, with a tag inside it, gave a tree with two
    // outermost tags, which saved to a file that did not load.
    void fuzzTagInsideRootLeafSavesLoadable()
    {
        LVDDocument document;
        // The load fails, but exactly one item or node must be left under the top node. Two
        // entries there would mean two outermost tags.
        QVERIFY(!document.load(fixture(QStringLiteral("fuzz-tag-inside-root-leaf.lvd"))));
        QCOMPARE(document.topNode()->itemCount() + document.topNode()->childCount(), 1);
        const QByteArray written = savedText(document);
        QVERIFY(!written.isEmpty());
        LVDDocument again;
        QVERIFY2(loadText(again, written), qPrintable(again.errorText()));
        // Whatever survives the failed load must save to text that loads cleanly into an equal
        // tree.
        QCOMPARE(lvdTreeDump(*again.topNode()), lvdTreeDump(*document.topNode()));
    }

    void writerRefusesTwoOutermostTags()
    {
        LVDDocument document;
        document.node(QStringLiteral("lumivex"));
        // An item set on the top node beside the lumivex node would become a second outermost tag,
        // so saveLvdText must refuse and fill in the error.
        document.topNode()->setInt(QStringLiteral("stray"), 1);
        QByteArray bytes;
        QString error;
        QVERIFY(!saveLvdText(document, bytes, &error));
        QVERIFY(!error.isEmpty());

        // An empty tree writes an empty file, which loads as an empty tree.
        LVDDocument empty;
        // An empty document saves successfully to zero bytes, matching emptyFileIsAnEmptyTree on
        // the reading side.
        QVERIFY(saveLvdText(empty, bytes));
        QVERIFY(bytes.isEmpty());
    }

    void nestingDepthIsBounded()
    {
        // Wraps the leaf in depth - 1 "n" tags, so the leaf sits at element depth depth. For
        // example, nested(3) gives "<n><n><leaf value="1"/></n></n>", three levels.
        const auto nested = [](int depth) {
            QByteArray xml;
            for (int i = 0; i < depth - 1; ++i)
                xml += "<n>";
            xml += "<leaf value=\"1\"/>";
            for (int i = 0; i < depth - 1; ++i)
                xml += "</n>";
            return xml;
        };
        LVDDocument document;
        QVERIFY2(loadText(document, nested(LVDDocument::maximumDepth)),
                 qPrintable(document.errorText()));
        QVERIFY(!savedText(document).isEmpty()); // as deep as it can be read, it can be written

        // One level past maximumDepth makes the load fail, with a message mentioning nesting.
        QVERIFY(!loadText(document, nested(LVDDocument::maximumDepth + 1)));
        QVERIFY(document.errorText().contains(QStringLiteral("nested")));

        // A tree built deeper than a file may be is refused by the writer rather than written
        // as a file that would not load.
        LVDDocument built;
        QString path;
        // The path holds maximumDepth nodes named n, and the leaf tag lies one level below them.
        // The written file would reach maximumDepth + 1 levels, which the reader refuses.
        for (int i = 0; i < LVDDocument::maximumDepth; ++i)
            path += QStringLiteral("n/");
        built.node(path)->setInt(QStringLiteral("leaf"), 1);
        QString error;
        QByteArray bytes;
        QVERIFY(!saveLvdText(built, bytes, &error));
        QVERIFY(!error.isEmpty());
    }

    void unwritableNamesAreRefused()
    {
        LVDDocument document;
        // A name containing a space cannot be an XML tag name.
        document.node(QStringLiteral("lumivex"))->setInt(QStringLiteral("two words"), 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.lvd"));
        QString error;
        // save must fail, name the offending leaf in the error, and leave no file at the path.
        QVERIFY(!document.save(path, &error));
        QVERIFY(error.contains(QStringLiteral("two words")));
        QVERIFY(!QFile::exists(path));
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.lvd"));
        LVDDocument small;
        // The small file is saved first, so its bytes can be compared after the large save fails.
        small.node(QStringLiteral("lumivex"))
            ->setString(QStringLiteral("v"), QStringLiteral("old"));
        QVERIFY(small.save(path));
        const QByteArray before = readAll(path);

        LVDDocument large;
        LVDNode *root = large.node(QStringLiteral("lumivex"));
        // 2000 values of 64 characters make well over 128,000 bytes of values alone.
        for (int i = 0; i < 2000; ++i)
            root->setString(QStringLiteral("v%1").arg(i), QString(64, QLatin1Char('x')));
        QString error;
        bool saved = true;
        {
            // The braces end the FullDisk object's lifetime before the assertions run. Only the
            // save happens while it exists.
            FullDisk disk(4096);
            QVERIFY(disk.isValid());
            saved = large.save(path, &error);
        }
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        // The old file must keep its exact bytes after the failed save.
        QCOMPARE(readAll(path), before);
        // The folder must hold only kept.lvd, so the failed save leaves no other file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList { QStringLiteral("kept.lvd") });
    }

    // Long Base64 values (the pictures) are read past the XML reader and put back: every value
    // reads as a plain XML reader reads it, whatever stands around the runs.
    void longValuesReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("leaf"); // the leaf of the node "lumivex" to compare
        // The run is 3000 'A's plus "+/09az==", 3008 Base64 characters. Each row puts it where a
        // shortcut scan for value=" could be misled: single quotes, another value, a comment, an
        // attribute named xvalue, the version attribute, or text resembling a marker.
        const QByteArray run = QByteArray(3000, 'A') + "+/09az==";
        QTest::newRow("picture") << "<lumivex><picture value=\"" + run + "\"/></lumivex>"
                                 << "picture";
        QTest::newRow("two pictures, the second")
            << "<lumivex><a value=\"" + run + "\"/><b value=\"B" + run + "\"/></lumivex>" << "b";
        QTest::newRow("an entity in the value")
            << "<lumivex><p value=\"" + run + "&amp;" + run + "\"/></lumivex>" << "p";
        QTest::newRow("a line break in the value")
            << "<lumivex><p value=\"" + run + "\n" + run + "\"/></lumivex>" << "p";
        QTest::newRow("single quotes") << "<lumivex><p value='" + run + "'/></lumivex>" << "p";
        QTest::newRow("a run inside another value")
            << "<lumivex><p value='x value=\"" + run + "\" y'/></lumivex>" << "p";
        QTest::newRow("a run in a comment")
            << "<lumivex><!-- value=\"" + run + "\" --><p value=\"1\"/></lumivex>" << "p";
        QTest::newRow("a run in another attribute")
            << "<lumivex><p other=\"x\" xvalue=\"" + run + "\" value=\"" + run.left(50) + "\"/></lumivex>"
            << "p";
        // An empty leaf column means the version attribute of p is compared instead of a leaf of
        // lumivex.
        QTest::newRow("a run as the version")
            << "<lumivex><p version=\"" + run + "\"/></lumivex>" << "";
        // &#108; is "l", so the plain reader sees "lvdrun" twice in p's value. The loader must
        // return the same text.
        QTest::newRow("what looks like a marker")
            << "<lumivex><a value=\"" + run + "\"/><p value=\"lvdrun0_0; &#108;vdrun\"/></lumivex>"
            << "p";
    }
    void longValuesReadAsWritten()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, leaf);
        // What a plain XML reader reads for the leaf (or for the version of "p").
        QString expected;
        // QXmlStreamReader supplies the expected value. When a name matches more than once, the
        // last match wins.
        QXmlStreamReader plain(xml);
        while (!plain.atEnd()) {
            if (plain.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (leaf.isEmpty() && plain.name() == QLatin1String("p"))
                expected = plain.attributes().value(QStringLiteral("version")).toString();
            else if (!leaf.isEmpty() && plain.name() == leaf)
                expected = plain.attributes().value(QStringLiteral("value")).toString();
        }
        QVERIFY(!plain.hasError());
        // A non-empty expectation shows the row really contains the attribute being compared.
        QVERIFY(!expected.isEmpty());

        LVDDocument document;
        QVERIFY(loadText(document, xml));
        const LVDItem *item = leaf.isEmpty()
            ? leafAt(document, QStringLiteral("lumivex/p"), QStringLiteral("version"))
            : leafAt(document, QStringLiteral("lumivex"), leaf);
        QVERIFY(item);
        QCOMPARE(item->toString(), expected);
    }

    void longValueCutShort()
    {
        LVDDocument document;
        // The input ends inside p's long value, so p's closing quote and the document end never
        // arrive.
        const QByteArray xml = "<lumivex><a value=\"1\"/><p value=\"" + QByteArray(3000, 'A');
        // The load still succeeds and flags the file incomplete. The leaf a before the cut is
        // kept, and the half-read p is not created.
        QVERIFY(loadText(document, xml));
        QVERIFY(document.isIncomplete());
        QVERIFY(leafAt(document, QStringLiteral("lumivex"), QStringLiteral("a")));
        QVERIFY(!leafAt(document, QStringLiteral("lumivex"), QStringLiteral("p")));
    }

    void saveIntoMissingFolderFails()
    {
        LVDDocument document;
        document.node(QStringLiteral("lumivex"));
        QTemporaryDir dir;
        // save does not create missing parent folders, so the path under "missing" must fail.
        QVERIFY(!document.save(dir.filePath(QStringLiteral("missing/file.lvd"))));
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_LVDXml)
#include "tst_lvdxml.moc"
