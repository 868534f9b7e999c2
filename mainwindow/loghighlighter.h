#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours the lines of the debug log: a program start's separator line, the time column, debug
// image references (as anchors named by the image's file name), bracketed and quoted runs, the
// camera exchange and calibration messages, device search errors and the placeholders of folded
// JSON bodies. Its colours are fixed: support staff compare screenshots, so they do not follow
// the theme.
class LogHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Where a log line's message begins: after the 23-character time and the "|" at 23.
    static constexpr int messageColumn = 24;
    // A quoted run: from the first double quote to the last one of the text.
    static QString quotePattern();

    // Colours the document, which becomes the highlighter's parent.
    explicit LogHighlighter(QTextDocument *document);

    // The debug image reference of a log line; group 1 is the image's file name.
    const QRegularExpression &imageExpression() const { return m_imageExpression; }

protected:
    void highlightBlock(const QString &text) override;

private:
    // Formats the first occurrence of each text in the block.
    void formatFirstOccurrences(const QString &text, const QStringList &needles,
                                const QTextCharFormat &format);

    QRegularExpression m_imageExpression;
    QRegularExpression m_quoteExpression;
    QTextCharFormat m_separatorFormat;
    QTextCharFormat m_timeFormat;
    QTextCharFormat m_imageFormat;
    QTextCharFormat m_bracketFormat;
    QTextCharFormat m_quoteFormat;
    QTextCharFormat m_jsonFormat;
    QTextCharFormat m_deviceFormat;
    QTextCharFormat m_errorFormat;
    QStringList m_deviceTexts;
    QStringList m_errorTexts;
    QRegularExpression m_bracketExpression;
};
