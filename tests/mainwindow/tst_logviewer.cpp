/*
 * Tests LogViewer, a read-only viewer of a debug log. Loading a file turns it into the shown text,
 * collects named events that scrollToEvent jumps to, and folds multi-line JSON messages into one
 * placeholder line whose rich-text body jsonBlock returns. Other tests cover per-character
 * highlighting, Ctrl+wheel zoom, search with wrap-around, and the popups that clicks on
 * placeholders and image names open. Every test writes its log to the same file in one temporary
 * folder and loads it. Expected values are then read back through the document's blocks, their
 * layout formats, the caret, and the visible popup children of the viewer.
 */
#include "core/imageutils.h"
#include "mainwindow/logviewer.h"
#include "widgets/simpleimagepanel.h"

#include <QtTest>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The time column of a log line: 23 characters and the "|" at 23.
const QString T = QStringLiteral("2026-12-14 11:00:00:000|");

// Joins the lines with line feeds and ends the last one with a line feed too, so {"a", "b"} gives
// "a\nb\n". Logs and expected text are both built this way, so the final line feed the viewer
// shows matches.
QString lines(const QStringList &list)
{
    return list.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The character format the highlighter gave the character at a position of a block.
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    // A position no range covers returns this default format, which has no foreground property;
    // the highlighting test reads that as "keeps the text colour".
    QTextCharFormat found;
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    // Every range is checked and a later match overwrites an earlier one, so when ranges overlap
    // the last range that covers the position decides.
    for (const QTextLayout::FormatRange &range : ranges) {
        if (position >= range.start && position < range.start + range.length)
            found = range.format;
    }
    return found;
}

// Parses the rich text into a throwaway document and returns what a reader would see, so entities
// and <br> come back as characters and line breaks before the bodies are compared.
QString textOf(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// Searches only the viewer's direct children that are visible popup windows, then any widget of
// type T inside them; it returns an empty list when no popup is open.
template<typename T>
QList<T *> popupsOf(QWidget *viewer)
{
    QList<T *> found;
    // Qt::FindDirectChildrenOnly keeps the search to top-level children of the viewer, so a T
    // inside the viewer itself is not counted as a popup.
    for (QWidget *child : viewer->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->windowType() == Qt::Popup && child->isVisible())
            found += child->findChildren<T *>();
    }
    return found;
}

} // namespace

class tst_LogViewer : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run: each writeLog truncates the same logs/debug.txt, while
    // pictures saved by one test stay in the folder for the next.
    QTemporaryDir m_dir;

    // Makes the logs folder if needed and writes the text as UTF-8, replacing any earlier log; the
    // path it returns is what loadLogFile gets.
    QString writeLog(const QString &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("logs/debug.txt"));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // On failure the empty path is returned, and loadLogFile of an empty path makes the
        // caller's QVERIFY fail at once instead of testing a stale file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(text.toUtf8());
        return path;
    }
    // The trailing slash is part of the value given to loadLogFile as the log folder;
    // clickOnImageReference also builds picture paths by appending names to it.
    QString logFolder() const { return m_dir.filePath(QStringLiteral("logs")) + QLatin1Char('/'); }

    // A shown viewer with the log loaded.
    std::unique_ptr<LogViewer> showLog(const QString &text)
    {
        // Tests that need scroll positions, cursor rectangles or mouse clicks use this; a hidden
        // viewer has no usable layout geometry for them.
        auto viewer = std::make_unique<LogViewer>();
        // 700 x 300 is small enough that the 200- and 300-line logs of the scroll and zoom tests
        // overflow and can scroll.
        viewer->resize(700, 300);
        viewer->show();
        // A null return on timeout or a failed load lets the caller's QVERIFY(viewer) stop the
        // test.
        if (!QTest::qWaitForWindowExposed(viewer.get(), 30000))
            return nullptr;
        if (!viewer->loadLogFile(writeLog(text), logFolder()))
            return nullptr;
        return viewer;
    }

    // Gives a viewport point on a given line: the caret is moved `column` characters into the
    // block, and the centre of its rectangle is taken. The default 30 is past the 24-character
    // time column, inside the message.
    QPoint pointOfLine(LogViewer *viewer, int line, int column = 30)
    {
        QTextCursor cursor(viewer->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        // cursorRect is in viewport coordinates, which is what QTest::mouseClick on viewport()
        // expects.
        return viewer->cursorRect(cursor).center();
    }

private slots:
    // Every test writes into this folder, so nothing else can run if it could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each row gives the raw log, the exact text the viewer should show, the events in eventNames
    // order, and the bodies of placeholders by line.
    void loading_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("shown");
        // "name@line" for every event, in order.
        QTest::addColumn<QStringList>("events");
        // "line:plain text of the folded body" for every placeholder (non-breaking blanks read
        // as blanks).
        QTest::addColumn<QStringList>("bodies");

        // A 350-character line with no time column, used to check that over-long lines are cut.
        const QString long350 = QString(350, QLatin1Char('x'));
        // Five body lines with no time column; together with the "sending:" line they should fold
        // into one placeholder.
        const QStringList body { "    \"login\": \"anna\",", "    \"cards\": [", "        4",
                                 "    ],", "}" };

        QTest::newRow("separator: event on the start message")
            << lines({ T + "before", T + "-------------------------", T + "Program started" })
            << lines({ T + "before", T + "-------------------------", T + "Program started" })
            << QStringList { T + "Start application@2" } << QStringList();
        // A calibration stop is named by its whole line, time column included, and points at that
        // line.
        QTest::newRow("calibration stopped: the whole line on its line")
            << lines({ T + "a", T + "Calibrator: Calibration stopped by user" })
            << lines({ T + "a", T + "Calibrator: Calibration stopped by user" })
            << QStringList { T + "Calibrator: Calibration stopped by user@1" } << QStringList();
        QTest::newRow("one calibration event per line, start and calibration both")
            << lines({ T + "---Calibration started Calibration complete", T + "started" })
            << lines({ T + "---Calibration started Calibration complete", T + "started" })
            << QStringList { T + "Start application@1",
                             T + "---Calibration started Calibration complete@0" }
            << QStringList();
        // A too-long line is shown as its first 200 characters plus a closing double quote; the
        // next line is untouched.
        QTest::newRow("350 characters: the first 200 and a quote")
            << lines({ long350, T + "next" }) << lines({ long350.left(200) + "\"", T + "next" })
            << QStringList() << QStringList();
        // The event name is the cut 200 characters without the added quote, even though the shown
        // line has it.
        QTest::newRow("cut calibration line: event without the quote")
            << lines({ "Calibration started" + long350 })
            << lines({ ("Calibration started" + long350).left(200) + "\"" })
            << QStringList { ("Calibration started" + long350).left(200) + "@0" } << QStringList();
        // Two blanks after "sending:" make a JSON message. The placeholder keeps the time column,
        // and the body starts after the time column with every line ending in a line feed.
        QTest::newRow("sending with five body lines: one placeholder and its body")
            << lines(QStringList { T + "sending:  {" } + body + QStringList { T + "next" })
            << lines({ T + "JSON sent (click to view)", T + "next" }) << QStringList()
            << QStringList { "0:sending:  {\n    \"login\": "
                             "\"anna\",\n    \"cards\": [\n"
                             "        4\n"
                             "    ],\n}\n" };
        // Back-to-back messages each get their own placeholder line, 0 and 1, and their own body.
        QTest::newRow("two JSON messages in a row: a body each")
            << lines(
                   { T + "received:  {", "  \"a\": 1", "}", T + "sending:  {", "  \"b\": 2", "}" })
            << lines({ T + "JSON received (click to view)", T + "JSON sent (click to view)" })
            << QStringList()
            << QStringList { "0:received:  {\n  \"a\": 1\n}\n", "1:sending:  {\n  \"b\": 2\n}\n" };
        QTest::newRow("JSON at the end of the file is kept")
            << lines({ T + "a", T + "received:  {", "}" })
            << lines({ T + "a", T + "JSON received (click to view)" }) << QStringList()
            << QStringList { "1:received:  {\n}\n" };
        // Without a final line feed the body still ends with one, and the tab in the file is
        // expected as four blanks.
        QTest::newRow("JSON at the end without a final line feed")
            << QString(T + "received:  {\n\t\"a\": 1")
            << lines({ T + "JSON received (click to view)" }) << QStringList()
            << QStringList { "0:received:  {\n    \"a\": 1\n" };
        // Twenty-three characters then "|" at index 23 look like a new log line: the body stops
        // before it, and that line and the "}" after it are shown as ordinary lines.
        QTest::newRow("a | at 23 ends a body and is shown")
            << lines({ T + "sending:  {", "  1,", "xxxxxxxxxxxxxxxxxxxxxxx|  2", "}" })
            << lines({ T + "JSON sent (click to view)", "xxxxxxxxxxxxxxxxxxxxxxx|  2", "}" })
            << QStringList() << QStringList { "0:sending:  {\n  1,\n" };
        // The tags and the ampersand must come back unchanged through textOf, so the body holds
        // them as text, not as markup.
        QTest::newRow("markup in a body is text")
            << lines({ T + "received:  {", "  \"html\": \"<b>x</b> & <img src=y>\"", "}" })
            << lines({ T + "JSON received (click to view)" }) << QStringList()
            << QStringList { "0:received:  {\n  \"html\": "
                             "\"<b>x</b> & <img src=y>\"\n}\n" };
        // With a single blank after "sending:" the lines are not folded and are shown as written.
        QTest::newRow("sending with one blank is no JSON message")
            << lines({ T + "sending: {", "}" }) << lines({ T + "sending: {", "}" }) << QStringList()
            << QStringList();
        // An empty file still loads successfully and shows nothing, with no events and no bodies.
        QTest::newRow("empty file") << QString() << QString() << QStringList() << QStringList();
    }
    // Compares the shown text, the events as "name@line" reached by scrollToEvent, and the plain
    // text of every placeholder body against the row.
    void loading()
    {
        QFETCH(QString, log);
        QFETCH(QString, shown);
        QFETCH(QStringList, events);
        QFETCH(QStringList, bodies);

        LogViewer viewer;
        // Loaded without being shown: only document contents are read here, not geometry.
        QVERIFY(viewer.loadLogFile(writeLog(log), logFolder()));
        QCOMPARE(viewer.toPlainText(), shown);

        QStringList shownEvents;
        // A name appearing twice would be recorded twice, each time at the line scrollToEvent
        // picks for that name.
        const QStringList names = viewer.eventNames();
        for (const QString &name : names) {
            // Jumping shows where the event points.
            viewer.scrollToEvent(name);
            shownEvents << name + "@" + QString::number(viewer.textCursor().blockNumber());
        }
        QCOMPARE(shownEvents, events);

        QStringList shownBodies;
        // Every block is asked for a body; an empty string means the line is no placeholder.
        for (int line = 0; line < viewer.document()->blockCount(); ++line) {
            const QString body = viewer.jsonBlock(line);
            if (!body.isEmpty())
                shownBodies << QString::number(line) + ":" + textOf(body);
        }
        QCOMPARE(shownBodies, bodies);
    }

    // Checks the exact rich text of a body: blanks as &nbsp;, each line ended by <br>, only quoted
    // runs wrapped in a green font, and the number after the colon left plain.
    void quotedRunsOfABodyAreGreen()
    {
        LogViewer viewer;
        QVERIFY(viewer.loadLogFile(writeLog(lines({ T + "sending:  {", "  \"a\": 1", "}" })),
                                   logFolder()));
        QCOMPARE(viewer.jsonBlock(0),
                 QStringLiteral("sending:&nbsp;&nbsp;{<br>&nbsp;&nbsp;<font color=\"green\">"
                                "\"a\"</font>:&nbsp;1<br>}<br>"));
    }

    // A failed load must return false and leave the earlier log's text and events in place. This
    // is checked for a missing file and for a directory path.
    void missingFileChangesNothing()
    {
        LogViewer viewer;
        QVERIFY(viewer.loadLogFile(writeLog(lines({ T + "-------------------------", "x" })),
                                   logFolder()));
        // The file was never written, so opening it fails.
        QVERIFY(!viewer.loadLogFile(m_dir.filePath(QStringLiteral("none.txt")), QString()));
        // The folder itself exists but cannot be read as a log.
        QVERIFY(!viewer.loadLogFile(m_dir.path(), QString()));
        // The single event is the start event that the separator line gave to "x".
        QCOMPARE(viewer.eventNames().size(), 1);
        QCOMPARE(viewer.toPlainText(), lines({ T + "-------------------------", "x" }));
    }

    // Each row is one log line and a character index in it; the time prefix T covers indexes 0 to
    // 22, "|" is index 23, and the message starts at 24.
    void highlighting_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("position");
        // Invalid: the character keeps the text colour.
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");

        // 24 characters of T plus 25 dashes make 49 characters, so index 48 below is the last
        // dash.
        const QString separator = T + "-------------------------";
        QTest::newRow("separator: time red") << separator << 0 << QColor(Qt::red) << true << false;
        // The red and bold cover the line from its first to its last character.
        QTest::newRow("separator: end red") << separator << 48 << QColor(Qt::red) << true << false;
        const QString quoted = T + "----- \"q\" [b] Sending StartCommand";
        // Index 30 is the opening quote of "q"; it stays separator red instead of taking the
        // quoted-run colour, so separator colouring wins over every other rule on that line.
        QTest::newRow("separator: nothing else coloured")
            << quoted << 30 << QColor(Qt::red) << true << false;
        // Index 23 is the "|" that ends the time column; it belongs to the gray run.
        QTest::newRow("time column gray")
            << T + "message" << 23 << QColor(Qt::gray) << false << false;
        QTest::newRow("message after the time plain")
            << T + "message" << 24 << QColor() << false << false;
        QTest::newRow("placeholder green underlined")
            << T + "JSON sent (click to view)" << 30 << QColor(Qt::darkGreen) << false << true;
        // Index 38 is the x inside [x]. It is placeholder green and underlined, not bracket dark
        // blue, so a message that looks like a placeholder is coloured as one throughout.
        QTest::newRow("placeholder-like message coloured the same")
            << T + "JSON is fine [x]" << 38 << QColor(Qt::darkGreen) << false << true;
        // Index 31 is the first character of the file name, right after "Image: " at 24 to 30.
        QTest::newRow("image name blue underlined")
            << T + "Image: 11_00_00_000.png (370x285)" << 31 << QColor(Qt::blue) << false << true;
        QTest::newRow("image word itself plain")
            << T + "Image: 11_00_00_000.png (370x285)" << 24 << QColor() << false << false;
        QTest::newRow("bracketed run dark blue")
            << T + "Port [COM3] open" << 31 << QColor(Qt::darkBlue) << false << false;
        QTest::newRow("quoted run dark green")
            << T + "Device \"ZX-1\" found" << 33 << QColor(Qt::darkGreen) << false << false;
        // Index 24 starts the first "Sending StartCommand"; the text is 20 characters long, so ";
        // " follows at 44 and the second copy starts at 46.
        QTest::newRow("first device text dark magenta")
            << T + "Sending StartCommand; Sending StartCommand" << 24 << QColor(Qt::darkMagenta)
            << false << false;
        // Only the first occurrence is coloured; the same text at 46 gets no foreground.
        QTest::newRow("second device text plain")
            << T + "Sending StartCommand; Sending StartCommand" << 46 << QColor() << false << false;
        QTest::newRow("device search error dark red bold")
            << T + "No suitable devices found." << 30 << QColor(Qt::darkRed) << true << false;
        // In "short | [b]" the "|" is at index 6, not 23, so the line has no time column and index
        // 0 stays plain.
        QTest::newRow("short line: no time colour")
            << QStringLiteral("short | [b]") << 0 << QColor() << false << false;
        // Index 9 is the b inside [b]: brackets are coloured whether or not the line has a time
        // column.
        QTest::newRow("short line: brackets still coloured")
            << QStringLiteral("short | [b]") << 9 << QColor(Qt::darkBlue) << false << false;
    }
    // Loads the single line and checks colour, weight and underline of the one character the row
    // names.
    void highlighting()
    {
        QFETCH(QString, line);
        QFETCH(int, position);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(bool, underline);

        LogViewer viewer;
        // The line goes through lines(), so the file ends with a line feed, as real logs do.
        QVERIFY(viewer.loadLogFile(writeLog(lines({ line })), logFolder()));
        const QTextCharFormat format = formatAt(viewer.document()->firstBlock(), position);
        if (colour.isValid()) {
            // A coloured character must carry an explicit foreground, not just inherit one.
            QVERIFY(format.hasProperty(QTextFormat::ForegroundBrush));
            // The log's colour, moved as far from the text background as text needs.
            const QColor base = QApplication::palette().color(QPalette::Base);
            // The expected colour is legibleColor applied to the row's colour against the
            // palette's Base colour, the background the text is drawn on.
            QCOMPARE(format.foreground().color(), legibleColor(colour, base));
            QVERIFY(contrastRatio(format.foreground().color(), base) >= 4.5);
        } else {
            // Plain characters carry no foreground at all, so they follow the widget's text colour
            // in any theme.
            QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
        }
        // Bold is checked as weight at or above QFont::Bold, so any heavier weight also counts.
        QCOMPARE(format.fontWeight() >= QFont::Bold, bold);
        QCOMPARE(format.fontUnderline(), underline);
    }

    // On the dark theme's text background the log's dark colours are lightened, keeping their
    // hue, so that the brackets and errors can be read.
    void coloursStandOutOnADarkBackground()
    {
        // The dark palette has to be set before the viewer is made and loads, so the highlighter
        // sees that Base colour.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        // The application palette is global; it is put back before the checks below so a failing
        // check cannot leave later tests on the dark palette.
        QApplication::setPalette(dark);
        LogViewer viewer;
        QVERIFY(viewer.loadLogFile(writeLog(lines({ T + "Port [COM3] open" })), logFolder()));
        const QColor bracket =
            formatAt(viewer.document()->firstBlock(), 31).foreground().color();
        // Restored before any QVERIFY for the reason given where the palette was set.
        QApplication::setPalette(before);
        QVERIFY2(contrastRatio(bracket, QColor(0x1E, 0x1E, 0x1E)) >= 4.5,
                 qPrintable(bracket.name()));
        // Comparing HSL hue shows the colour was only lightened or darkened, not turned into
        // another colour.
        QCOMPARE(bracket.hslHue(), QColor(Qt::darkBlue).hslHue());
    }

    // The image name must be an anchor whose href and tooltip are just the name, without the
    // "Image: " word or the size after it.
    void imageReferenceIsAnAnchor()
    {
        LogViewer viewer;
        QVERIFY(viewer.loadLogFile(writeLog(lines({ T + "Image: a.png (4x4)" })), logFolder()));
        // Index 32 lies inside "a.png", which starts at 31 after "Image: ".
        const QTextCharFormat format = formatAt(viewer.document()->firstBlock(), 32);
        QVERIFY(format.isAnchor());
        QCOMPARE(format.anchorHref(), QStringLiteral("a.png"));
        QCOMPARE(format.toolTip(), QStringLiteral("a.png"));
    }

    // Equal advances of 'i' and 'M' are only possible with a fixed-pitch font; the default size is
    // checked too.
    void fontIsFixedPitch()
    {
        LogViewer viewer;
        const QFontMetrics metrics(viewer.font());
        // Measured with the viewer's own font, so the test holds whatever family the platform
        // resolves.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
                 metrics.horizontalAdvance(QLatin1Char('M')));
        QCOMPARE(viewer.font().pointSize(), 10);
    }

    // Rows give the start point size, the vertical wheel delta, the modifiers and the expected
    // size. 120 steps by 3 points, 40 by 2, 15 by nothing, and 960 is still one step of 3. Sizes
    // stay between 10 and 40.
    void zoom_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        // A small delta such as a touchpad sends changes nothing on its own.
        QTest::newRow("+15: no step") << 20 << 15 << int(Qt::ControlModifier) << 20;
        QTest::newRow("+120: +3") << 20 << 120 << int(Qt::ControlModifier) << 23;
        QTest::newRow("-120: -3") << 20 << -120 << int(Qt::ControlModifier) << 17;
        QTest::newRow("+40: +2") << 20 << 40 << int(Qt::ControlModifier) << 22;
        // A large delta in one event is held to a single step of 3.
        QTest::newRow("+960: still +3") << 20 << 960 << int(Qt::ControlModifier) << 23;
        QTest::newRow("held at 40") << 40 << 120 << int(Qt::ControlModifier) << 40;
        QTest::newRow("held at 10") << 10 << -120 << int(Qt::ControlModifier) << 10;
        // 39 + 3 would pass the top, so the size stops at 40.
        QTest::newRow("up to 40") << 39 << 120 << int(Qt::ControlModifier) << 40;
        // Without Ctrl the wheel scrolls instead; the row uses a negative delta so the scroll goes
        // down from the top, where the scroll bar can grow.
        QTest::newRow("no modifier: no zoom") << 20 << -120 << int(Qt::NoModifier) << 20;
    }
    // Sends one wheel event to the viewport of a shown viewer holding 300 lines and checks the
    // resulting point size; rows without a modifier also check that the view scrolled.
    void zoom()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, modifiers);
        QFETCH(int, expected);

        // 300 lines overflow the 700 x 300 viewer, so the vertical scroll bar has room to move.
        QStringList many;
        for (int i = 0; i < 300; ++i)
            many << T + QString::number(i);
        auto viewer = showLog(lines(many));
        QVERIFY(viewer);
        QFont font = viewer->font();
        font.setPointSize(start);
        viewer->setFont(font);
        // Read after the font change, because a different size changes the document height and
        // scroll range.
        const int scrolled = viewer->verticalScrollBar()->value();

        const QPoint at = viewer->viewport()->rect().center();
        // The delta goes in angleDelta's y; the pixel delta stays empty, as from a mouse wheel.
        QWheelEvent wheel(at, viewer->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer->viewport(), &wheel);
        QCOMPARE(viewer->font().pointSize(), expected);
        // Only the unmodified row scrolls; the zoom rows only check the size.
        if (modifiers == Qt::NoModifier)
            QVERIFY(viewer->verticalScrollBar()->value() > scrolled);
    }

    void search_data()
    {
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWords");
        // -1: not found, caret and selection as before.
        QTest::addColumn<int>("foundLine");

        QTest::newRow("forward, below") << 1 << "beta" << false << false << false << 2;
        QTest::newRow("forward, only above: wraps") << 3 << "alpha" << false << false << false << 0;
        QTest::newRow("backward, only below: wraps") << 1 << "delta" << true << false << false << 4;
        QTest::newRow("case-sensitive skips other case")
            << 0 << "Beta" << false << true << false << 2;
        QTest::newRow("whole words skip a longer word")
            << 0 << "gam" << false << false << true << 4;
        QTest::newRow("missing text: caret stays") << 2 << "omega" << false << false << false << -1;
        // An empty text finds nothing and moves nothing.
        QTest::newRow("empty text: caret stays") << 2 << "" << false << false << false << -1;
    }
    // Selects the caret line, runs one search, then checks either the unchanged caret or the line
    // and text of the new selection.
    void search()
    {
        QFETCH(int, caretLine);
        QFETCH(QString, text);
        QFETCH(bool, backward);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWords);
        QFETCH(int, foundLine);

        LogViewer viewer;
        QVERIFY(viewer.loadLogFile(
            writeLog(lines({ "alpha", "gamma", "Beta", "beta", "delta gam" })), logFolder()));
        // The anchor stays at the start of the line and the position moves to its end, so a
        // selection exists and the not-found rows can check it is kept.
        QTextCursor caret(viewer.document()->findBlockByNumber(caretLine));
        caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        viewer.setTextCursor(caret);

        // The search works on the viewer's own caret; it is not given a start position.
        viewer.search(text, backward, caseSensitive, wholeWords);
        if (foundLine < 0) {
            // Anchor and position are compared separately, so a collapsed or reversed selection
            // would also fail.
            QCOMPARE(viewer.textCursor().anchor(), caret.anchor());
            QCOMPARE(viewer.textCursor().position(), caret.position());
        } else {
            QCOMPARE(viewer.textCursor().blockNumber(), foundLine);
            // Lowercased because case-insensitive rows may select "Beta" for "beta".
            QCOMPARE(viewer.textCursor().selectedText().toLower(), text.toLower());
        }
    }

    void scrollToEventPutsTheLaterLineAtTheTop()
    {
        QStringList log;
        for (int i = 0; i < 200; ++i) {
            if (i == 40 || i == 120)
                log << T + "Calibration started";
            else
                log << T + QString::number(i);
        }
        auto viewer = showLog(lines(log));
        QVERIFY(viewer);
        QCOMPARE(viewer->eventNames(),
                 QStringList({ T + "Calibration started", T + "Calibration started" }));
        // The name is the whole line with its time column, as eventNames returned it.
        viewer->scrollToEvent(T + "Calibration started");
        QCOMPARE(viewer->textCursor().blockNumber(), 120);
        // The point (2, 2) is the top-left corner of the viewport, so the block there is the first
        // one shown.
        QCOMPARE(viewer->cursorForPosition(QPoint(2, 2)).blockNumber(), 120);

        viewer->scrollToEvent(QStringLiteral("no such event"));
        QCOMPARE(viewer->textCursor().blockNumber(), 120);
    }

    // A click on the placeholder opens exactly one popup label showing the body as rich text. The
    // tags inside the body must come out as literal text, and the click must also reach the view.
    void clickOnPlaceholderShowsItsBody()
    {
        auto viewer =
            showLog(lines({ T + "a", T + "received:  {", "  \"x\": \"<b>y</b>\"", "}", T + "b" }));
        QVERIFY(viewer);
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pointOfLine(viewer.get(), 1));
        const QList<QLabel *> labels = popupsOf<QLabel>(viewer.get());
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), viewer->jsonBlock(1));
        QCOMPARE(labels.first()->textFormat(), Qt::RichText);
        // After rich-text parsing the tags are still there as characters, so the body escaped
        // them.
        QVERIFY(textOf(labels.first()->text()).contains(QStringLiteral("\"<b>y</b>\"")));
        // The click goes on to the view: the caret is on the placeholder.
        QCOMPARE(viewer->textCursor().blockNumber(), 1);
    }

    // Only a bare file name that exists in the log folder opens a picture. A missing file, a
    // parent-folder path, an absolute path and a sub-folder path all open nothing.
    void clickOnImageReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("opens");
        QTest::newRow("bare name in the log folder") << "pic.png" << true;
        QTest::newRow("missing picture") << "gone.png" << false;
        // The file exists, saved one level above the log folder, so refusal comes from the path
        // form, not a missing file.
        QTest::newRow("parent folder") << "../outside.png" << false;
        QTest::newRow("absolute path") << m_dir.filePath(QStringLiteral("outside.png")) << false;
        QTest::newRow("sub folder") << "sub/pic.png" << false;
    }
    // Saves real pictures at every place a row points to, clicks the image line, and counts the
    // picture panels that open.
    void clickOnImageReference()
    {
        QFETCH(QString, reference);
        QFETCH(bool, opens);

        // A 6 x 4 white picture, so the opened panel's pixmap size can be checked exactly.
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QDir().mkpath(logFolder() + QStringLiteral("sub"));
        QVERIFY(picture.save(logFolder() + QStringLiteral("pic.png")));
        QVERIFY(picture.save(logFolder() + QStringLiteral("sub/pic.png")));
        // Every refused row except the missing one points at a file that exists, so refusal cannot
        // come from a missing file.
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("outside.png"))));

        auto viewer = showLog(lines({ T + "first", T + "Image: " + reference + " (6x4)" }));
        QVERIFY(viewer);
        const QTextCursor before = viewer->textCursor();
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pointOfLine(viewer.get(), 1, 26));
        const QList<SimpleImagePanel *> panels = popupsOf<SimpleImagePanel>(viewer.get());
        // At most one panel, and only when the row says the picture opens.
        QCOMPARE(panels.size(), opens ? 1 : 0);
        if (opens) {
            // The panel shows the picture at its own 6 x 4 size with a zoom of 2.
            QCOMPARE(panels.first()->pixmap().size(), QSize(6, 4));
            QCOMPARE(panels.first()->zoom(), 2);
        }
        // The click is taken either way: the caret does not move.
        QCOMPARE(viewer->textCursor().position(), before.position());
    }
};

QTEST_MAIN(tst_LogViewer)
#include "tst_logviewer.moc"
