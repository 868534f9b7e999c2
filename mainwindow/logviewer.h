#pragma once

#include <QHash>
#include <QPair>
#include <QPlainTextEdit>
#include <QVector>

class LogHighlighter;

// The read-only view of the debug log in the log window. It reads the log file once and shows
// every line (cut to 200 characters) in a fixed-pitch font, coloured by a LogHighlighter. The
// indented JSON bodies that the service client and the device relay log are folded into one
// clickable placeholder line each; a click on it shows the body in a pop-up, a click on a debug
// image reference shows the picture at double size. Program starts and calibration runs are
// collected as events to jump to. Ctrl+wheel changes the font size. GUI thread only.
class LogViewer : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Every displayed line is cut to this many characters.
    static constexpr int maxLineLength = 200;
    static constexpr int minFontSize = 10;
    static constexpr int maxFontSize = 40;

    explicit LogViewer(QWidget *parent = nullptr);

    // Replaces the shown text, the events and the folded bodies with those of the file; images
    // are looked up in imageFolder (ending in a separator). False, changing nothing, when the file
    // is missing or cannot be read.
    bool loadLogFile(const QString &fileName, const QString &imageFolder);
    // The names of the events in file order, repeats included.
    QStringList eventNames() const;
    // The folded body of the placeholder at a displayed line, as rich text; empty without one.
    QString jsonBlock(int line) const { return m_jsonBlocks.value(line); }
    // Selects the next match from the caret, wrapping round the document once; a text found
    // nowhere leaves caret and selection as they were.
    void search(const QString &text, bool backward, bool caseSensitive, bool wholeWords);

public slots:
    // Puts the line of the event with this name at the top of the view (the last one of that
    // name); an unknown name changes nothing.
    void scrollToEvent(const QString &event);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // A pop-up child that closes on the next click elsewhere and deletes itself.
    QWidget *newPopup();
    void showPopup(QWidget *popup, const QSize &size, const QPoint &globalPos);
    void showImage(const QString &fileName, const QPoint &globalPos);
    void showJsonBlock(int line, const QPoint &globalPos);

    LogHighlighter *m_highlighter;
    QVector<QPair<QString, int>> m_events;
    QString m_imageFolder;
    QHash<int, QString> m_jsonBlocks;
};
