/*
 * Builds the compact editor: a frameless QTextEdit under a fixed tool bar, whose actions reach the
 * on_… slots through connectSlotsByName by object name. Each formatting slot builds a
 * QTextCharFormat and merges it into the selection, or into the word under the cursor when nothing
 * is selected, and also into the format for text typed next. In the other direction, the text
 * edit's cursor and char-format signals set the check state of the bold, italic and alignment
 * actions and the coloured underline of the two colour buttons. This keeps the tool bar in step
 * with the text at the cursor.
 */
#include "reports/ui/smalltexteditorwidget.h"

#include "core/iconcache.h"
#include "core/textutils.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/toolbaricons.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFontDialog>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>

SmallTextEditorWidget::SmallTextEditorWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SmallTextEditorWidget"));
    resize(430, 273);
    setWindowTitle(tr("Small Editor Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_textEdit = new QTextEdit(this);
    // The name "textEdit" is what ties the on_textEdit_… slots to this widget at
    // connectSlotsByName; another name would leave those slots unconnected.
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setFrameShape(QFrame::NoFrame);
    // A note is plain prose: Tab leads on to the next field instead of trapping the keyboard.
    m_textEdit->setTabChangesFocus(true);
    layout->addWidget(m_textEdit);
    // The first argument becomes the action's object name and must match its on_<name>_triggered
    // slot, e.g. "actionAlign_left" for on_actionAlign_left_triggered.
    m_actionBold = newAction("actionBold", tr("Bold"), QStringLiteral("format-bold.svg"), true);
    m_actionItalic =
        newAction("actionItalic", tr("Italic"), QStringLiteral("format-italic.svg"), true);
    m_actionAlignLeft = newAction("actionAlign_left", tr("Align left"),
                                  QStringLiteral("format-align-left.svg"), true);
    m_actionAlignCenter = newAction("actionAlign_center", tr("Align center"),
                                    QStringLiteral("format-align-center.svg"), true);
    m_actionAlignRight = newAction("actionAlign_right", tr("Align right"),
                                   QStringLiteral("format-align-right.svg"), true);
    m_actionFontColor = newAction("actionFont_color", tr("Font color"),
                                  QStringLiteral("format-color-text.svg"), false);
    m_actionBackground = newAction("actionBackground", tr("Background"),
                                   QStringLiteral("format-color-fill.svg"), false);
    m_actionFont = newAction("actionFont", tr("Font"), QStringLiteral("format-font.svg"), false);
    m_actionFont->setToolTip(tr("Select font"));
    // Runs after the text edit and every named action exist, because only children present at this
    // call get connected.
    QMetaObject::connectSlotsByName(this);

    m_textEdit->setWordWrapMode(QTextOption::WordWrap);
    m_textEdit->setProperty("class", QStringLiteral("notop_border"));
    // In an exclusive group, checking one alignment unchecks the other two, and
    // on_textEdit_cursorPositionChanged relies on that when it checks just one.
    auto *alignments = new QActionGroup(this);
    alignments->setExclusive(true);
    for (QAction *action : { m_actionAlignLeft, m_actionAlignCenter, m_actionAlignRight })
        alignments->addAction(action);

    auto *toolBar = new QToolBar(this);
    toolBar->setAutoFillBackground(false);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->setIconSize(toolBarIconSize());
    layout->insertWidget(0, toolBar);
    const QString right = QStringLiteral("right_border");
    for (QAction *action : { m_actionFont, m_actionBold, m_actionItalic, m_actionAlignLeft,
                             m_actionAlignCenter, m_actionAlignRight })
        addToolBarAction(toolBar, action, right, Qt::ToolButtonIconOnly);
    // The two colour buttons are kept because updateColorButton styles them directly to show the
    // current colours.
    m_fontColorButton = addToolBarAction(toolBar, m_actionFontColor, right, Qt::ToolButtonIconOnly);
    m_backgroundButton =
        addToolBarAction(toolBar, m_actionBackground, right, Qt::ToolButtonIconOnly);
    updateToolBarBorders(toolBar, false);
    // Every button of the tool bar stays on it: the editor is never narrower than the bar.
    setMinimumWidth(toolBar->sizeHint().width() + contentsMargins().left()
                    + contentsMargins().right());
    keepUsefulHeight();
}

void SmallTextEditorWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A font or style change alters the line spacing or the frame width, so the minimum height is
    // worked out again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        keepUsefulHeight();
}

// However little room the editor's place has, a few lines of text stay in view below the bar.
void SmallTextEditorWidget::keepUsefulHeight()
{
    const int lines = 3;
    const int frame = 2 * m_textEdit->frameWidth();
    // The document margin is a qreal for each side; it is rounded up and doubled for top and
    // bottom. Example: line spacing 16, margin 4 and no frame give 3 × 16 + 8 + 0 = 56 pixels.
    const int margins = 2 * qCeil(m_textEdit->document()->documentMargin());
    m_textEdit->setMinimumHeight(lines * m_textEdit->fontMetrics().lineSpacing() + margins + frame);
}

SmallTextEditorWidget::~SmallTextEditorWidget() = default;

QAction *SmallTextEditorWidget::newAction(const char *name, const QString &text,
                                          const QString &icon, bool checkable)
{
    auto *action =
        new QAction(IconCache::icon(QStringLiteral(":/images/icons/") + icon), text, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    return action;
}

QString SmallTextEditorWidget::html() const
{
    return htmlBodyText(m_textEdit->toHtml());
}

void SmallTextEditorWidget::setHtml(const QString &text)
{
    m_textEdit->setHtml(text);
}

void SmallTextEditorWidget::clear()
{
    m_textEdit->clear();
}

void SmallTextEditorWidget::setPlaceholderText(const QString &text)
{
    m_textEdit->setPlaceholderText(text);
}

void SmallTextEditorWidget::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = m_textEdit->textCursor();
    // With no selection, the format goes onto the whole word under the cursor rather than onto
    // nothing.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Merging into the edit's current format as well makes the text typed next carry the same
    // format.
    m_textEdit->mergeCurrentCharFormat(format);
}

void SmallTextEditorWidget::updateColorButton(QToolButton *button, const QColor &color)
{
    if (!button)
        return;
    // A transparent or invalid colour means the format sets none, so the style sheet is cleared
    // and the underline goes away. Any other colour becomes a 2-pixel bottom border in its #rrggbb
    // name.
    if (color == QColor(Qt::transparent) || !color.isValid())
        button->setStyleSheet(QString());
    else
        button->setStyleSheet(
            QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid %1;").arg(color.name()));
}

void SmallTextEditorWidget::on_actionBold_triggered()
{
    QTextCharFormat format;
    // By the time triggered fires, the checkable action has already toggled, so isChecked gives
    // the new state.
    format.setFontWeight(m_actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_actionItalic_triggered()
{
    QTextCharFormat format;
    format.setFontItalic(m_actionItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_actionFont_triggered()
{
    bool accepted = false;
    // The dialog opens on the font at the cursor; when it is cancelled, the text stays as it was.
    const QFont font = QFontDialog::getFont(&accepted, m_textEdit->currentFont(), this);
    if (!accepted)
        return;
    QTextCharFormat format;
    format.setFont(font);
    mergeFormatOnWordOrSelection(format);
}

void SmallTextEditorWidget::on_actionFont_color_triggered()
{
    const QColor color = DialogChooser::current()->color(this, m_textEdit->textColor(), QString());
    // An invalid colour is taken as a cancelled choice, and nothing changes.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormatOnWordOrSelection(format);
    // The button shows the colour just applied.
    updateColorButton(m_fontColorButton, color);
}

void SmallTextEditorWidget::on_actionBackground_triggered()
{
    const QColor color =
        DialogChooser::current()->color(this, m_textEdit->textBackgroundColor(), QString());
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setBackground(color);
    mergeFormatOnWordOrSelection(format);
    updateColorButton(m_backgroundButton, color);
}

void SmallTextEditorWidget::on_actionAlign_left_triggered()
{
    m_textEdit->setAlignment(Qt::AlignLeft);
}

void SmallTextEditorWidget::on_actionAlign_center_triggered()
{
    m_textEdit->setAlignment(Qt::AlignCenter);
}

void SmallTextEditorWidget::on_actionAlign_right_triggered()
{
    m_textEdit->setAlignment(Qt::AlignRight);
}

void SmallTextEditorWidget::on_textEdit_cursorPositionChanged()
{
    // The alignment can combine several flags. The horizontal ones are tested left, then centre,
    // then right; justified text matches none of them and leaves the previous check in place.
    const Qt::Alignment alignment = m_textEdit->alignment();
    if (alignment & Qt::AlignLeft)
        m_actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        m_actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_actionAlignRight->setChecked(true);
}

void SmallTextEditorWidget::on_textEdit_currentCharFormatChanged(const QTextCharFormat &format)
{
    const QFont font = format.font();
    m_actionBold->setChecked(font.weight() > 57);
    // Any style other than normal, italic or oblique, checks Italic.
    m_actionItalic->setChecked(font.style() != QFont::StyleNormal);
    // A NoBrush brush means the format sets no colour; the invalid QColor then clears the button's
    // underline.
    updateColorButton(m_fontColorButton,
                      format.foreground().style() == Qt::NoBrush ? QColor()
                                                                 : format.foreground().color());
    updateColorButton(m_backgroundButton,
                      format.background().style() == Qt::NoBrush ? QColor()
                                                                 : format.background().color());
}
