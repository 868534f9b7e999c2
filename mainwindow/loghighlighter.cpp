/*
 * Colours each line of a text log through QSyntaxHighlighter. A line whose message part begins
 * with "---" or "JSON" is handled and finished early. Other lines get image links, bracketed
 * spans, quoted spans, then fixed device and error phrases, in that order. A later pass wins where
 * two spans overlap. Every format is built once in the constructor.
 */
#include "mainwindow/loghighlighter.h"

#include "core/imageutils.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextDocument>

namespace {

// The colour as far from the theme's text background as text needs: the dark blue and red of
// the log are lightened on the dark theme, the red and grey darkened a little on the light one.
QTextCharFormat colourFormat(Qt::GlobalColor colour, bool bold = false)
{
    // The theme's base colour is read now, so formats keep the contrast of the palette at
    // construction time.
    QTextCharFormat format;
    format.setForeground(
        legibleColor(QColor(colour), QGuiApplication::palette().color(QPalette::Base)));
    if (bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

QString LogHighlighter::quotePattern()
{
    // Greedy: on a line with two quoted words the match runs from the first quote to the last, so
    // say "a" and "b" colours "a" and "b" as one span.
    return QStringLiteral("(\".*\")");
}

LogHighlighter::LogHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , m_imageExpression(QStringLiteral("Image\\: (.*\\.png)"))
    , m_quoteExpression(quotePattern())
    , m_separatorFormat(colourFormat(Qt::red, true))
    , m_timeFormat(colourFormat(Qt::gray))
    , m_imageFormat(colourFormat(Qt::blue))
    , m_bracketFormat(colourFormat(Qt::darkBlue))
    , m_quoteFormat(colourFormat(Qt::darkGreen))
    , m_jsonFormat(colourFormat(Qt::darkGreen))
    , m_deviceFormat(colourFormat(Qt::darkMagenta))
    , m_errorFormat(colourFormat(Qt::darkRed, true))
    , m_deviceTexts({ QStringLiteral("Calibration complete"),
                      QStringLiteral("Calibration started"),
                      QStringLiteral("Calibration stopped"),
                      QStringLiteral("Sending 0xc1"),
                      QStringLiteral("Sending 0xc2"),
                      QStringLiteral("Sending 0xce"),
                      QStringLiteral("Sending GetDeviceState2Command"),
                      QStringLiteral("Sending GetDeviceStateCommand"),
                      QStringLiteral("Sending GetFirmwareCommand"),
                      QStringLiteral("Sending GetImageSizeCommand"),
                      QStringLiteral("Sending GetProtocolVersionCommand"),
                      QStringLiteral("Sending GetSerialNumber2Command"),
                      QStringLiteral("Sending SetDischargeEnergyCommand"),
                      QStringLiteral("Sending SetPulseParametersCommand"),
                      QStringLiteral("Sending StartCommand"),
                      QStringLiteral("GetCoilVoltageCommand"),
                      QStringLiteral("SetVideoCameraParametersCommand"),
                      QStringLiteral("GetEnvironmentCommand"),
                      QStringLiteral("Receive inbound command"),
                      QStringLiteral("Read response") })
    , m_errorTexts({ QStringLiteral("Can't get serial number:"),
                     QStringLiteral("Can't open Serial device:"), QStringLiteral("List empty"),
                     QStringLiteral("No suitable devices found.") })
    , m_bracketExpression(QStringLiteral("\\[.*\\]"))
{
    m_imageFormat.setFontUnderline(true);
    // The anchor flag makes image names clickable; the target is set per match in highlightBlock.
    m_imageFormat.setAnchor(true);
    m_jsonFormat.setFontUnderline(true);
    m_imageExpression.optimize();
    m_quoteExpression.optimize();
    m_bracketExpression.optimize();
}

void LogHighlighter::highlightBlock(const QString &text)
{
    // Lines shorter than messageColumn characters have no time and message split and go straight
    // to the pattern passes.
    if (text.size() > messageColumn - 1) {
        const QStringRef message = text.midRef(messageColumn);
        if (message.startsWith(QLatin1String("---"))) {
            // A separator line is coloured whole, and no other pass applies to it.
            setFormat(0, text.size(), m_separatorFormat);
            return;
        }
        // The time prefix is coloured only when the character just before the message column is a
        // pipe.
        if (text.at(messageColumn - 1) == QLatin1Char('|'))
            setFormat(0, messageColumn, m_timeFormat);
        if (message.startsWith(QLatin1String("JSON"))) {
            // A JSON message is underlined to the line's end and skips every later pass, so quotes
            // inside it keep the JSON format.
            setFormat(messageColumn, message.size(), m_jsonFormat);
            return;
        }
    }

    QRegularExpressionMatchIterator images = m_imageExpression.globalMatch(text);
    while (images.hasNext()) {
        const QRegularExpressionMatch match = images.next();
        // The shared image format is retargeted before each setFormat, so each png name links to
        // its own path and shows it as a tool tip.
        m_imageFormat.setAnchorHref(match.captured(1));
        m_imageFormat.setToolTip(match.captured(1));
        setFormat(match.capturedStart(1), match.capturedLength(1), m_imageFormat);
    }
    // Greedy like the quote pattern: "[a] x [b]" is one span from the first bracket to the last.
    QRegularExpressionMatchIterator brackets = m_bracketExpression.globalMatch(text);
    while (brackets.hasNext()) {
        const QRegularExpressionMatch match = brackets.next();
        setFormat(match.capturedStart(), match.capturedLength(), m_bracketFormat);
    }
    QRegularExpressionMatchIterator quotes = m_quoteExpression.globalMatch(text);
    while (quotes.hasNext()) {
        const QRegularExpressionMatch match = quotes.next();
        setFormat(match.capturedStart(), match.capturedLength(), m_quoteFormat);
    }
    // Error phrases are applied after device phrases, so they win where the two overlap.
    formatFirstOccurrences(text, m_deviceTexts, m_deviceFormat);
    formatFirstOccurrences(text, m_errorTexts, m_errorFormat);
}

void LogHighlighter::formatFirstOccurrences(const QString &text, const QStringList &needles,
                                            const QTextCharFormat &format)
{
    // Only the first occurrence of each phrase on a line is coloured.
    for (const QString &needle : needles) {
        const int at = text.indexOf(needle);
        if (at >= 0)
            setFormat(at, needle.size(), format);
    }
}
