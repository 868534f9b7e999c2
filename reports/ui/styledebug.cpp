/*
 * Implements the application-wide key filter that opens a style sheet editor window.
 */
#include "reports/ui/styledebug.h"

#include "reports/ui/editstyleform.h"

#include <QCoreApplication>
#include <QKeyEvent>

StyleDebug::StyleDebug(QObject *parent, const QKeySequence &key)
    : QObject(parent)
    , m_key(key)
{ }

StyleDebug *StyleDebug::install(const QKeySequence &key)
{
    auto *filter = new StyleDebug(QCoreApplication::instance(), key);
    QCoreApplication::instance()->installEventFilter(filter);
    return filter;
}

bool StyleDebug::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the key code is compared, so a key sequence with modifiers in m_key never matches.
        // A matching press is swallowed.
        if (QKeySequence(key->key()) == m_key) {
            // Each match opens a new parentless window.
            auto *editor = new EditStyleForm;
            editor->show();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
