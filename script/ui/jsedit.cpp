/*
 * A plain-text code editor with a side bar of line numbers and fold arrows, brace matching, block
 * folding and colours that follow a light or dark theme. Brace matching and folding read only the
 * brace offsets kept in each block's JSBlockData. Cursor moves go to updateCursor, which rebuilds
 * the extra selections: the cursor line plus matched or unmatched braces. Block-count changes,
 * scrolling, resizing, zooming and colour changes go to updateSidebar, which sizes the side bar
 * and lists the lines it draws. Colours set through setColor are kept in chosenColors, so later
 * theme changes leave them alone.
 */
#include "script/ui/jsedit.h"

#include "core/imageutils.h"
#include "script/ui/editorcolor.h"
#include "script/ui/jsblockdata.h"
#include "script/ui/jsdoclayout.h"
#include "script/ui/jseditprivate.h"
#include "script/ui/jshighlighter.h"
#include "script/ui/sidebarwidget.h"

#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Null for a block with no user data or with data of another kind; callers treat that block as
// having no braces.
JSBlockData *blockData(const QTextBlock &block)
{
    return dynamic_cast<JSBlockData *>(block.userData());
}

// The backgrounds the editor paints under text, for a light and for a dark editor.
struct ThemeBackground
{
    int role;
    QColor JSEditPrivate::*color;
    QColor light;
    QColor dark;
};

// Each entry sets its JSEditPrivate member to the light or dark colour, depending on the editor
// background, unless setColor already chose that role.
const ThemeBackground themeBackgrounds[] = {
    { CurrentLine, &JSEditPrivate::currentLineColor, QColor(255, 255, 192),
      QColor(0x33, 0x33, 0x1F) },
    { BracketMatch, &JSEditPrivate::bracketMatchColor, QColor(180, 238, 180),
      QColor(0x2E, 0x5A, 0x2E) },
    { BracketError, &JSEditPrivate::bracketErrorColor, QColor(224, 128, 128),
      QColor(0x7A, 0x2E, 0x2E) },
};

// The highlighter's colours of code, which are made legible on the background.
const int codeRoles[] = { Comment, Number, String, Operator, Keyword, BuiltIn };

} // namespace

JSEdit::JSEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , d(new JSEditPrivate)
{
    d->editor = this;
    d->layout = new JSDocLayout(document());
    d->highlighter = new JSHighlighter(document());
    d->sidebar = new SidebarWidget(this);
    // The document owns the installed layout; fold and unfold reach it through d->layout to report
    // the new height.
    document()->setDocumentLayout(d->layout);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &JSEdit::updateCursor);
    // A new line can need one more digit in the side bar; for example, going from 100 to 101 lines
    // widens it from 3 to 4 digits.
    connect(this, &QPlainTextEdit::blockCountChanged, this, qOverload<>(&JSEdit::updateSidebar));
    connect(this, &QPlainTextEdit::updateRequest, this,
            qOverload<const QRect &, int>(&JSEdit::updateSidebar));

    // "Courier New" where it exists; the hint lets the system's monospace font answer elsewhere.
    QFont textFont = font();
    textFont.setFamily(QStringLiteral("Courier New"));
    textFont.setStyleHint(QFont::TypeWriter);
    textFont.setFixedPitch(true);
    textFont.setPointSize(10);
    setFont(textFont);
    // Comes after the font is set, because it ends with updateSidebar, which measures the current
    // font.
    applyThemeColors();
}

JSEdit::~JSEdit()
{
    // The base editor still tells its own slots about the document while it is torn down, when the
    // private half is gone. The layout stays with the document, which owns it: taking it away
    // earlier would leave the document to make a layout of another kind for the base editor.
    disconnect(this, nullptr, this, nullptr);
    delete d;
}

void JSEdit::setColor(int role, const QColor &color)
{
    // Remembering the role keeps applyThemeColors from overwriting this choice on the next palette
    // or style change.
    d->chosenColors.insert(role);
    QPalette pal = palette();
    switch (role) {
    case Background:
        pal.setBrush(QPalette::All, QPalette::Base, color);
        setPalette(pal);
        // The fold column is painted in the editor's own background colour.
        d->sidebar->foldAreaColor = color;
        updateSidebar();
        break;
    case Text:
        pal.setBrush(QPalette::All, QPalette::Text, color);
        setPalette(pal);
        break;
    case Sidebar:
        d->sidebar->backgroundColor = color;
        updateSidebar();
        break;
    case LineNumber:
        d->sidebar->lineNumberColor = color;
        updateSidebar();
        break;
    case CurrentLine:
        d->currentLineColor = color;
        updateCursor();
        break;
    case BracketMatch:
        d->bracketMatchColor = color;
        updateCursor();
        break;
    case BracketError:
        d->bracketErrorColor = color;
        updateCursor();
        break;
    case FoldArrow:
        d->sidebar->foldArrowColor = color;
        updateSidebar();
        break;
    default:
        // Every other role is a code colour and goes to the highlighter.
        d->highlighter->setColor(role, color);
        updateCursor();
        break;
    }
}

void JSEdit::setKeywords(const QStringList &keywords)
{
    d->highlighter->setKeywords(keywords);
}

QStringList JSEdit::keywords() const
{
    return d->highlighter->keywords();
}

bool JSEdit::isBracketsMatchingEnabled() const
{
    return d->bracketsMatchingEnabled;
}

bool JSEdit::isCodeFoldingEnabled() const
{
    return d->codeFoldingEnabled;
}

bool JSEdit::isLineNumbersVisible() const
{
    return d->lineNumbersVisible;
}

bool JSEdit::isTextWrapEnabled() const
{
    return d->textWrapEnabled;
}

void JSEdit::setBracketsMatchingEnabled(bool enable)
{
    d->bracketsMatchingEnabled = enable;
    updateCursor();
    emit bracketsMatchingEnabledChanaged();
}

void JSEdit::setCodeFoldingEnabled(bool enable)
{
    d->codeFoldingEnabled = enable;
    updateSidebar();
    emit codeFoldingEnabledChanged();
}

void JSEdit::setLineNumbersVisible(bool visible)
{
    d->lineNumbersVisible = visible;
    updateSidebar();
    emit lineNumbersVisibleChanged();
}

void JSEdit::setTextWrapEnabled(bool enable)
{
    d->textWrapEnabled = enable;
    setLineWrapMode(enable ? WidgetWidth : NoWrap);
    emit textWrapEnabledChanged();
}

void JSEdit::mark(const QString &str, Qt::CaseSensitivity sens)
{
    d->highlighter->mark(str, sens);
}

void JSEdit::mark(const QString &str)
{
    mark(str, Qt::CaseInsensitive);
}

// Here d is the vertical scroll in pixels, which hides the member d. Only a scroll changes which
// lines the side bar shows; plain repaint requests arrive with 0.
void JSEdit::updateSidebar(const QRect &rect, int d)
{
    Q_UNUSED(rect)
    if (d != 0)
        updateSidebar();
}

void JSEdit::updateSidebar()
{
    SidebarWidget *sidebar = d->sidebar;
    // With nothing to show, the side bar gets zero width and the text takes the full width.
    if (!d->lineNumbersVisible && !d->codeFoldingEnabled) {
        sidebar->hide();
        setViewportMargins(0, 0, 0, 0);
        sidebar->setGeometry(0, 0, 0, height());
        return;
    }

    // Reset so that, with folding off, the side bar reports no fold column.
    sidebar->foldColumnWidth = 0;
    sidebar->font = font();
    sidebar->show();
    const QFontMetrics metrics(font());
    int sidebarWidth = 0;
    if (d->lineNumbersVisible) {
        // Starts at two digits and adds one for each power of ten the line count exceeds: 10 lines
        // give 2 digits, 11 to 100 give 3, and 101 give 4. Each digit is as wide as a 'w'.
        int digits = 2;
        qint64 limit = 10;
        while (blockCount() > limit) {
            limit *= 10;
            ++digits;
        }
        sidebarWidth += digits * metrics.horizontalAdvance(QLatin1Char('w'));
    }
    if (d->codeFoldingEnabled) {
        // The fold column is at least one line high in width, so the arrow has room even when 'w'
        // is narrow.
        sidebar->foldColumnWidth =
            std::max(metrics.horizontalAdvance(QLatin1Char('w')), metrics.lineSpacing());
        sidebarWidth += sidebar->foldColumnWidth;
    }
    setViewportMargins(sidebarWidth, 0, 0, 0);
    sidebar->setGeometry(0, 0, sidebarWidth, height());

    const QRectF sidebarRect(0, 0, sidebarWidth, height());
    sidebar->lines.clear();
    // Walks from the first visible block, skips folded (hidden) blocks, and records only lines
    // whose geometry meets the side bar. It stops at the first block whose top is below the side
    // bar.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QRectF rect = blockBoundingGeometry(block).translated(contentOffset());
        if (sidebarRect.intersects(rect)) {
            const int number = block.blockNumber() + 1;
            sidebar->lines.append(SidebarLine(int(rect.top()), number,
                                              d->codeFoldingEnabled && isFoldable(number),
                                              d->codeFoldingEnabled && isFolded(number)));
        }
        if (rect.top() > sidebarRect.bottom())
            break;
    }
    sidebar->update();
}

// Expects position to be at a '{'. It counts braces after it in text order, starting at depth 1,
// and gives the absolute position of the brace that brings the depth to 0. For "{ { } }" starting
// at 0, depth goes 2 at 2, 1 at 4 and 0 at 6, so the result is 6. The result is -1 if the starting
// block lists no braces or the text ends first.
int JSEdit::findClosingBrace(int position) const
{
    QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(position);
    const JSBlockData *data = blockData(block);
    if (!data || data->bracePositions.isEmpty())
        return -1;
    int depth = 1;
    for (; block.isValid(); block = block.next()) {
        data = blockData(block);
        if (!data)
            continue;
        // bracePositions holds only braces, so anything other than '{' is a '}'.
        for (int offset : data->bracePositions) {
            const int at = block.position() + offset;
            if (at <= position)
                continue;
            if (doc->characterAt(at) == QLatin1Char('{')) {
                ++depth;
            } else if (--depth == 0) {
                return at;
            }
        }
    }
    return -1;
}

// The closing brace of the block's first opening brace that has one, or -1.
int JSEdit::foldEnd(const QTextBlock &block) const
{
    const JSBlockData *data = blockData(block);
    if (!data)
        return -1;
    // Skips closing braces, so a line such as "} else {" folds from its '{'.
    for (int offset : data->bracePositions) {
        const int at = block.position() + offset;
        if (document()->characterAt(at) != QLatin1Char('{'))
            continue;
        const int end = findClosingBrace(at);
        if (end >= 0)
            return end;
    }
    return -1;
}

bool JSEdit::isFoldable(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return false;
    const int end = foldEnd(block);
    if (end < 0)
        return false;
    const QTextBlock endBlock = document()->findBlock(end);
    return endBlock.isValid() && endBlock.blockNumber() > line;
}

// Any hidden block directly after the line counts as folded.
bool JSEdit::isFolded(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return false;
    const QTextBlock next = block.next();
    return next.isValid() && !next.isVisible();
}

void JSEdit::fold(int line)
{
    const QTextBlock startBlock = document()->findBlockByNumber(line - 1);
    if (!startBlock.isValid())
        return;
    const int end = foldEnd(startBlock);
    if (end < 0)
        return;
    const QTextBlock endBlock = document()->findBlock(end);
    if (endBlock.blockNumber() <= startBlock.blockNumber())
        return;
    // Hides the blocks strictly between the brace lines, so the closing brace's line stays
    // visible. A line count of 0 gives each hidden block no height.
    for (QTextBlock block = startBlock.next(); block.isValid() && block != endBlock;
         block = block.next()) {
        block.setVisible(false);
        block.setLineCount(0);
    }
    // Hiding blocks does not change the text, so the layout must be told to redo this range and
    // the scroll bars must be told the new height.
    document()->markContentsDirty(startBlock.position(), end - startBlock.position() + 1);
    updateSidebar();
    viewport()->update();
    d->layout->notifySizeChanged();
}

void JSEdit::unfold(int line)
{
    const QTextBlock startBlock = document()->findBlockByNumber(line - 1);
    if (!startBlock.isValid())
        return;
    QTextBlock lastShown;
    // Shows every consecutive hidden block after the line, so folds nested inside open too. Each
    // block's line count is restored from its own layout.
    for (QTextBlock block = startBlock.next(); block.isValid() && !block.isVisible();
         block = block.next()) {
        block.setVisible(true);
        block.setLineCount(block.layout()->lineCount());
        lastShown = block;
    }
    // The redrawn range ends at the last block shown. If nothing was hidden it ends at the fold's
    // closing brace, and if there is no brace pair, nothing is marked.
    int end = -1;
    if (lastShown.isValid())
        end = lastShown.position() + lastShown.length() - 1;
    else
        end = foldEnd(startBlock);
    if (end >= startBlock.position())
        document()->markContentsDirty(startBlock.position(), end - startBlock.position() + 1);
    updateSidebar();
    viewport()->update();
    d->layout->notifySizeChanged();
}

void JSEdit::toggleFold(int line)
{
    if (isFolded(line))
        unfold(line);
    else
        fold(line);
}

void JSEdit::updateCursor()
{
    // A read-only editor shows neither the cursor line nor brace highlights.
    if (isReadOnly()) {
        setExtraSelections({});
        return;
    }
    d->matchPositions.clear();
    d->errorPositions.clear();

    QTextDocument *doc = document();
    const QTextCursor cursor = textCursor();
    // The cursor's block must list braces. A '{' just after the cursor is matched forward and a
    // '}' just before it backward; with "}{" both are checked.
    if (d->bracketsMatchingEnabled && blockData(cursor.block())) {
        const int p = cursor.position();
        if (doc->characterAt(p) == QLatin1Char('{')) {
            const int partner = findClosingBrace(p);
            if (partner >= 0)
                d->matchPositions << p << partner;
            else
                d->errorPositions << p;
        }
        // Walks backward through the braces before the '}', counting depth. In "{ { } }" with the
        // cursor after the last brace, the '}' at 4 raises depth to 2, the '{' at 2 lowers it to 1
        // and the '{' at 0 lowers it to 0, giving the match at 0.
        if (p > 0 && doc->characterAt(p - 1) == QLatin1Char('}')) {
            const int closing = p - 1;
            QTextBlock block = doc->findBlock(p);
            const JSBlockData *data = blockData(block);
            bool matched = false;
            if (data && !data->bracePositions.isEmpty()) {
                int depth = 1;
                for (; block.isValid() && !matched; block = block.previous()) {
                    data = blockData(block);
                    if (!data)
                        continue;
                    for (int k = data->bracePositions.size() - 1; k >= 0; --k) {
                        const int at = block.position() + data->bracePositions.at(k);
                        if (at >= closing)
                            continue;
                        if (doc->characterAt(at) == QLatin1Char('}')) {
                            ++depth;
                        } else if (--depth == 0) {
                            d->matchPositions << closing << at;
                            matched = true;
                            break;
                        }
                    }
                }
            }
            // A brace with no partner is shown in the error colour.
            if (!matched)
                d->errorPositions << closing;
        }
    }

    QList<QTextEdit::ExtraSelection> selections;
    QTextEdit::ExtraSelection current;
    current.cursor = cursor;
    // With no selected text, the full-width format colours the whole cursor line.
    current.cursor.clearSelection();
    current.format.setBackground(d->currentLineColor);
    current.format.setProperty(QTextFormat::FullWidthSelection, true);
    selections << current;
    // Each brace gets a one-character selection carrying the background colour.
    const auto addBraces = [&](const QList<int> &positions, const QColor &color) {
        for (int position : positions) {
            QTextEdit::ExtraSelection brace;
            brace.cursor = QTextCursor(doc);
            brace.cursor.setPosition(position);
            brace.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            brace.format.setBackground(color);
            selections << brace;
        }
    };
    addBraces(d->matchPositions, d->bracketMatchColor);
    addBraces(d->errorPositions, d->bracketErrorColor);
    setExtraSelections(selections);
}

// The theme's palette and style sheet reach the editor as a palette change (its background) or a
// style change.
void JSEdit::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyThemeColors();
}

void JSEdit::applyThemeColors()
{
    const QColor background = palette().color(QPalette::Base);
    // A Base lightness below 128 counts as dark; a (30, 30, 30) background has lightness 30.
    const bool dark = background.lightness() < 128;
    for (const ThemeBackground &area : themeBackgrounds) {
        if (!d->chosenColors.contains(area.role))
            d->*area.color = dark ? area.dark : area.light;
    }
    // The side bar: a light grey bar on a dark editor would glare.
    const struct
    {
        int role;
        QColor SidebarWidget::*color;
        QColor value;
    } sidebarColors[] = {
        { Sidebar, &SidebarWidget::backgroundColor,
          dark ? QColor(0x33, 0x33, 0x33) : QColor(Qt::lightGray) },
        { LineNumber, &SidebarWidget::lineNumberColor,
          dark ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::black) },
        { Background, &SidebarWidget::foldAreaColor, background },
        { FoldArrow, &SidebarWidget::foldArrowColor,
          dark ? QColor(0x6A, 0x6A, 0x6A) : QColor(Qt::lightGray) },
    };
    for (const auto &part : sidebarColors) {
        if (!d->chosenColors.contains(part.role))
            d->sidebar->*part.color = part.value;
    }
    // Legible on the editor's background and on the cursor line, which lies to the same side.
    QHash<int, QColor> code;
    // The cursor-line colour is already updated above, so each unchosen code colour is adjusted
    // against the background first and then against that new line colour.
    for (int role : codeRoles) {
        if (!d->chosenColors.contains(role))
            code.insert(role,
                        legibleColor(legibleColor(JSHighlighter::defaultColor(role), background),
                                     d->currentLineColor));
    }
    d->highlighter->setColors(code);
    updateCursor();
    updateSidebar();
}

void JSEdit::wheelEvent(QWheelEvent *event)
{
    // Only Ctrl on its own zooms; the wheel with any other modifiers scrolls as usual.
    if (event->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A standard wheel notch of 120 gives 6, which is clamped to 3 points. Deltas under 20 give no
    // change. The size stays between 10 and 40 points.
    const int steps = std::clamp(event->angleDelta().y() / 20, -3, 3);
    QFont textFont = font();
    textFont.setPointSize(std::clamp(textFont.pointSize() + steps, 10, 40));
    setFont(textFont);
    updateSidebar();
    event->accept();
}

void JSEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // The side bar's height follows the editor's height.
    updateSidebar();
}
