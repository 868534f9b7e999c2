/*
 * Loads a debug log into a read-only, unwrapped text view and answers clicks on it. loadLogFile
 * reads the file once through readCutLine, cuts each line, records program starts and calibration
 * messages as events with their displayed line numbers, and folds each body that follows a
 * "sending:" or "received:" line into one placeholder line. The body is kept as rich text from
 * jsonBodyLine in m_jsonBlocks, under the placeholder's line. A press finds the line under the
 * pointer: an image reference opens a picture from m_imageFolder, a placeholder its stored body,
 * both through newPopup and showPopup.
 */
#include "mainwindow/logviewer.h"

#include "mainwindow/loghighlighter.h"
#include "widgets/guihelpers.h"
#include "widgets/simpleimagepanel.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Shared with the highlighter, so the column that placeholders and body ends are tested at is the
// one it colours from.
const int messageColumn = LogHighlighter::messageColumn;
// The most bytes decoded of one line: more than the characters a displayed line keeps, in any
// encoding width. The rest of a longer line is skipped unread into memory.
const int maxLineBytes = 4 * LogViewer::maxLineLength;

// Compared with the whole message after its line end has been appended, so only a message of
// exactly this text, blanks included, opens a folded body.
const QString sendingStart = QStringLiteral("sending:  {\n");
const QString receivedStart = QStringLiteral("received:  {\n");

// One line of the file without its line end, decoded from at most maxLineBytes bytes. False at
// the end of the file.
bool readCutLine(QFile &file, QString &line)
{
    if (file.atEnd())
        return false;
    // QIODevice::readLine reads at most one byte less than the size given and ends the data with a
    // null byte, so this takes up to maxLineBytes bytes of text (800 with a 200-character cut).
    char buffer[maxLineBytes + 1];
    qint64 length = file.readLine(buffer, sizeof buffer);
    if (length < 0)
        return false;
    // Without a newline at the end, the line either ran past the buffer or is the file's last
    // line; the loop below then reads on to the next newline or the end.
    bool complete = length > 0 && buffer[length - 1] == '\n';
    if (complete)
        --length;
    // The carriage return of a CRLF line end is only reachable once the newline has been removed.
    if (length > 0 && buffer[length - 1] == '\r')
        --length;
    line = QString::fromUtf8(buffer, int(length));
    // Each pass discards up to 1023 bytes and stops at the piece that ends in a newline, so the
    // next call starts at the next line. Example: a 3000-byte line leaves 2200 bytes after the
    // first 800, skipped in three pieces.
    while (!complete && !file.atEnd()) {
        char rest[1024];
        const qint64 skipped = file.readLine(rest, sizeof rest);
        if (skipped <= 0)
            break;
        complete = rest[skipped - 1] == '\n';
    }
    return true;
}

// A line of a JSON body as rich text: its own text escaped first, so that nothing in a logged
// body becomes markup; blanks kept, quoted runs green.
QString jsonBodyLine(const QString &line)
{
    static const QRegularExpression quotes = [] {
        QRegularExpression expression(LogHighlighter::quotePattern());
        expression.optimize();
        return expression;
    }();
    QString html;
    html.reserve(line.size() + 16);
    // Escaping comes before any markup is added, so the entities and tags written below are never
    // escaped again; double quotes stay as they are, which lets the quote pattern find them
    // afterwards.
    for (const QChar c : line) {
        if (c == QLatin1Char('&'))
            html += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            html += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            html += QLatin1String("&gt;");
        else
            html += c;
    }
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // Rich text folds runs of blanks, so spaces and tabs become non-breaking spaces to keep the
    // body's indentation; a tab counts as four.
    html.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    html.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
    html.replace(quotes, QStringLiteral("<font color=\"green\">\\1</font>"));
    return html;
}

// True only for a non-empty name with no slash or backslash that is not "..", so that joined to
// m_imageFolder it names an entry directly in that folder.
bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String("..");
}

} // namespace

LogViewer::LogViewer(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                            | Qt::LinksAccessibleByMouse);
    // Without wrapping, each displayed line is one text block, which scrollToEvent and the
    // placeholder lookup rely on when they turn line numbers into blocks.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    m_highlighter = new LogHighlighter(document());
    setFont(fixedPitchFont(minFontSize));
}

bool LogViewer::loadLogFile(const QString &fileName, const QString &imageFolder)
{
    // Both checks come before any member is touched, so a missing or unreadable file leaves text,
    // events, bodies and image folder as they were.
    if (!QFile::exists(fileName))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    m_imageFolder = imageFolder;
    m_events.clear();
    m_jsonBlocks.clear();

    // count is the number of lines shown so far, which is also the block number the next shown
    // line will get.
    QString shown;
    int count = 0;
    bool inJson = false;
    QString jsonBody;
    QString line;
    while (readCutLine(file, line)) {
        line.truncate(maxLineLength);
        if (line.contains(QLatin1String("|---")))
            m_events.append(
                { line.left(messageColumn) + QLatin1String("Start application"), count + 1 });
        if (line.contains(QLatin1String("Calibration started"))
            || line.contains(QLatin1String("Calibration stopped"))
            || line.contains(QLatin1String("Calibration complete")))
            m_events.append({ line, count });
        // The cut may have opened a quoted run: close it, so that the colouring stays in the line.
        if (line.size() == maxLineLength)
            line += QLatin1Char('"');
        line += QLatin1Char('\n');

        // Inside a body, the first line with a "|" at column 23 and text after it is a new log
        // line: it closes the body, stored under count - 1, the placeholder's line, and is then
        // handled like any other. Every other line joins the body and is neither shown nor
        // counted.
        if (inJson) {
            if (line.size() > messageColumn && line.at(messageColumn - 1) == QLatin1Char('|')) {
                m_jsonBlocks.insert(count - 1, jsonBody);
            } else {
                jsonBody += jsonBodyLine(line);
                continue;
            }
        }
        const QStringRef message = line.midRef(messageColumn);
        inJson = message == sendingStart;
        if (inJson) {
            jsonBody = QStringLiteral("sending:&nbsp;&nbsp;{<br>");
            // The placeholder keeps the time column, so the highlighter colours it as usual and
            // mousePressEvent finds "JSON" at messageColumn.
            line = line.left(messageColumn) + QLatin1String("JSON sent (click to view)")
                + QLatin1Char('\n');
        } else {
            inJson = message == receivedStart;
            if (inJson) {
                jsonBody = QStringLiteral("received:&nbsp;&nbsp;{<br>");
                line = line.left(messageColumn) + QLatin1String("JSON received (click to view)")
                    + QLatin1Char('\n');
            }
        }
        shown += line;
        ++count;
    }
    // A body still open at the end of the file is stored under the last shown line.
    if (inJson)
        m_jsonBlocks.insert(count - 1, jsonBody);
    setPlainText(shown);
    return true;
}

QStringList LogViewer::eventNames() const
{
    QStringList names;
    names.reserve(m_events.size());
    for (const auto &event : m_events)
        names.append(event.first);
    return names;
}

void LogViewer::scrollToEvent(const QString &event)
{
    int line = -1;
    // The loop never stops early, so of several events with one name the last one wins.
    for (const auto &entry : m_events) {
        if (entry.first == event)
            line = entry.second;
    }
    if (line < 0)
        return;
    // From the end, the view scrolls up to the target and leaves its line at the top.
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    // With no wrapping a line number is a block number; past the end no block is found and the
    // caret stays at the end.
    const QTextBlock block = document()->findBlockByLineNumber(line);
    if (!block.isValid())
        return;
    cursor.setPosition(block.position());
    setTextCursor(cursor);
}

void LogViewer::search(const QString &text, bool backward, bool caseSensitive, bool wholeWords)
{
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;

    const QTextCursor before = textCursor();
    if (find(text, flags))
        return;
    QTextCursor wrapped = before;
    // Second attempt from the start, or from the end when searching backward. Example: a forward
    // search whose only match lies above the caret fails first, then finds it from the start.
    wrapped.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(wrapped);
    if (find(text, flags))
        return;
    setTextCursor(before);
}

void LogViewer::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // One ordinary notch (120) changes the size by 3 points.
    const int step = qBound(-3, event->angleDelta().y() / 20, 3);
    QFont larger = font();
    larger.setPointSize(qBound(minFontSize, larger.pointSize() + step, maxFontSize));
    setFont(larger);
    event->accept();
}

void LogViewer::mousePressEvent(QMouseEvent *event)
{
    QTextCursor cursor = cursorForPosition(event->pos());
    cursor.select(QTextCursor::LineUnderCursor);
    const QString text = cursor.selectedText();

    const QRegularExpressionMatch image = m_highlighter->imageExpression().match(text);
    if (image.hasMatch()) {
        // An image click never moves the caret, whether the picture could be shown or not.
        showImage(image.captured(1), event->globalPos());
        event->accept();
        return;
    }
    // A placeholder's message starts with "JSON" at messageColumn; its body is looked up by the
    // clicked block's number, and the press still goes on to the base class, so the caret moves
    // too.
    if (text.midRef(messageColumn, 4) == QLatin1String("JSON"))
        showJsonBlock(cursor.blockNumber(), event->globalPos());
    QPlainTextEdit::mousePressEvent(event);
}

QWidget *LogViewer::newPopup()
{
    auto *popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    return popup;
}

void LogViewer::showPopup(QWidget *popup, const QSize &size, const QPoint &globalPos)
{
    popup->resize(size);
    // Placed at the pointer first, so that positionInsideScreen works from there.
    popup->move(globalPos);
    popup->move(positionInsideScreen(popup));
    popup->show();
}

void LogViewer::showImage(const QString &fileName, const QPoint &globalPos)
{
    // Debug images lie in the log folder: a reference that names any other place opens nothing.
    if (m_imageFolder.isEmpty() || !isBareFileName(fileName))
        return;
    QPixmap picture;
    if (!picture.load(m_imageFolder + fileName))
        return;
    QWidget *popup = newPopup();
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new SimpleImagePanel(popup);
    panel->setPixmap(picture);
    panel->setZoom(2);
    layout->addWidget(panel);
    showPopup(popup, panel->sizeHint(), globalPos);
}

void LogViewer::showJsonBlock(int line, const QPoint &globalPos)
{
    QWidget *popup = newPopup();
    popup->setProperty("class", QStringLiteral("tooltipclass"));
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *scroll = new QScrollArea(popup);
    scroll->setObjectName(QStringLiteral("popupScroll"));
    scroll->setStyleSheet(QStringLiteral("#popupScroll{ border: 0; }"));
    layout->addWidget(scroll);
    auto *label = new QLabel(m_jsonBlocks.value(line), scroll);
    // The view's current font, so a Ctrl+wheel zoom carries over to the body.
    label->setFont(font());
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::RichText);
    scroll->setWidget(label);
    const QSize hint = label->sizeHint();
    // The label's size plus room for margins and scroll bars, at most 800 by 500; larger bodies
    // scroll. Example: a hint of 300×200 gives 340×230, one of 1000×900 gives 800×500.
    showPopup(popup, QSize(qMin(hint.width() + 40, 800), qMin(hint.height() + 30, 500)), globalPos);
}
