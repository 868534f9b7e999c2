/*
 * Shows HTML in a read-only text view that fills a bordered window. A click in the text closes the
 * window, and WA_DeleteOnClose then deletes it. setHtml picks pop-up or tool-window flags and
 * loads the text. Two timer steps follow: the first fits the height to the document, and the
 * second places the window centred over its parent as a pop-up or centred on the screen as a tool
 * window.
 */
#include "widgets/quickinfowidget.h"

#include "widgets/clickeventtextedit.h"
#include "widgets/guihelpers.h"

#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

QuickInfoWidget::QuickInfoWidget(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Description"));
    resize(650, 51);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new ClickEventTextEdit(this);
    m_text->setUndoRedoEnabled(false);
    m_text->setReadOnly(true);
    m_text->setProperty("class", QStringLiteral("tooltipclass"));
    layout->addWidget(m_text);
    connect(m_text, &ClickEventTextEdit::clicked, this, &QWidget::close);
}

void QuickInfoWidget::setHtml(const QString &html, bool asToolWindow)
{
    if (asToolWindow) {
        // Changing window flags hides a widget, so this must happen before the caller shows it.
        setWindowFlags(Qt::Tool);
        m_text->setStyleSheet(QStringLiteral("border: 0;"));
    } else {
        setWindowFlags(Qt::Popup);
    }
    m_text->setHtml(html);
    // The document's height is known only once the view has its width.
    QTimer::singleShot(1, m_text, [this, asToolWindow] {
        fitHeight(asToolWindow);
        // The pop-up itself is the context: closed (and so deleted) before the step runs, it
        // cancels the step instead of leaving it a deleted pop-up to place.
        QTimer::singleShot(1, this, [this, asToolWindow] { place(asToolWindow); });
    });
}

void QuickInfoWidget::fitHeight(bool asToolWindow)
{
    const QMargins margins = m_text->contentsMargins();
    const int h = int(margins.top() + m_text->document()->size().height() + margins.bottom());
    if (asToolWindow) {
        // A tool window's height is capped at the screen's available height. A pop-up fixes the
        // view's height instead and leaves the window's size to the layout.
        if (QScreen *screen = widgetScreen(this))
            setFixedHeight(qMin(h, screen->availableGeometry().height()));
    } else {
        m_text->setFixedHeight(h);
    }
}

void QuickInfoWidget::place(bool asToolWindow)
{
    if (asToolWindow) {
        centerOnScreen(this);
    } else if (QWidget *parent = parentWidget()) {
        // Centres over the parent in global coordinates, because the pop-up is a top-level window.
        move(parent->mapToGlobal(
            QPoint((parent->width() - width()) / 2, (parent->height() - height()) / 2)));
    }
}

void QuickInfoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawWidgetBorder(&painter, this);
}
