#pragma once

#include <QColor>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QSyntaxHighlighter>

// Colours JavaScript block by block in one pass, records each block's braces in its JSBlockData,
// carries an open block comment to the next block in the block state (Start or InComment), and
// lays a marked text over all its occurrences.
class JSHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum ScanState {
        Start = 0,
        InNumber = 1,
        InIdentifier = 2,
        InString = 3,
        InComment = 4,
        InRegExp = 5
    };

    explicit JSHighlighter(QTextDocument *parent);

    void setColor(int role, const QColor &color);
    // Several colours at once, coloured again once, and only when one of them changed.
    void setColors(const QHash<int, QColor> &roleColors);
    QColor color(int role) const { return colors.value(role); }
    // The colour a role has until it is set: chosen for a light background (the code editor
    // moves them as far from a dark one as text needs).
    static QColor defaultColor(int role);
    void setKeywords(const QStringList &keywords);
    QStringList keywords() const;
    void mark(const QString &str, Qt::CaseSensitivity caseSensitivity);

protected:
    void highlightBlock(const QString &text) override;

private:
    QSet<QString> keywordSet;
    QSet<QString> builtInSet;
    QHash<int, QColor> colors;
    QString markText;
    Qt::CaseSensitivity markCaseSensitivity = Qt::CaseInsensitive;
};
