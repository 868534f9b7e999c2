#pragma once

#include <QKeySequence>
#include <QObject>

// The program-wide key filter of the style sheet editor: the key (whatever modifiers are held)
// opens one more editor window. Installed only when the program runs with debug information.
class StyleDebug : public QObject
{
    Q_OBJECT

public:
    StyleDebug(QObject *parent, const QKeySequence &key);

    // Creates the filter as a child of the application object and installs it there.
    static StyleDebug *install(const QKeySequence &key);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QKeySequence m_key;
};
