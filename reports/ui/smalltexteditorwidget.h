/*
 * Declares the compact rich-text editor. Its accessors hand out the inner QTextEdit, the tool bar
 * actions and the two colour buttons, so an owner can read or drive them directly. The private
 * slot names follow Qt's on_<object>_<signal> pattern, which the constructor matches against child
 * object names.
 */
#pragma once

#include <QWidget>

class QAction;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

// A compact rich-text editor with its own tool bar (font, bold, italic, three alignments, text
// and background colour). It takes HTML and gives back what lies inside the document's body.
class SmallTextEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SmallTextEditorWidget(QWidget *parent = nullptr);
    ~SmallTextEditorWidget() override;

    // The HTML inside the body, trimmed.
    QString html() const;
    // Replaces the whole content, reading the text as HTML.
    void setHtml(const QString &text);
    void clear();
    void setPlaceholderText(const QString &text);

    // The text edit and the actions returned here are children of this widget and are deleted with
    // it; callers must not delete them.
    QTextEdit *textEdit() const { return m_textEdit; }
    QAction *boldAction() const { return m_actionBold; }
    QAction *italicAction() const { return m_actionItalic; }
    QAction *alignLeftAction() const { return m_actionAlignLeft; }
    QAction *alignCenterAction() const { return m_actionAlignCenter; }
    QAction *alignRightAction() const { return m_actionAlignRight; }
    QAction *fontColorAction() const { return m_actionFontColor; }
    QAction *backgroundAction() const { return m_actionBackground; }
    // These are the tool bar buttons of the colour actions, whose style sheet carries the colour
    // underline.
    QToolButton *fontColorButton() const { return m_fontColorButton; }
    QToolButton *backgroundButton() const { return m_backgroundButton; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // Each name must match an object name and signal exactly; if it does not, connectSlotsByName
    // leaves that slot unconnected without error.
    void on_textEdit_cursorPositionChanged();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionFont_color_triggered();
    void on_actionBackground_triggered();
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionFont_triggered();
    void on_textEdit_currentCharFormatChanged(const QTextCharFormat &format);

private:
    QAction *newAction(const char *name, const QString &text, const QString &icon, bool checkable);
    void keepUsefulHeight();
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    // Static, because it touches only the button it is given; a null button is ignored.
    static void updateColorButton(QToolButton *button, const QColor &color);

    QTextEdit *m_textEdit = nullptr;
    QAction *m_actionBold = nullptr;
    QAction *m_actionItalic = nullptr;
    QAction *m_actionAlignLeft = nullptr;
    QAction *m_actionAlignCenter = nullptr;
    QAction *m_actionAlignRight = nullptr;
    QAction *m_actionFontColor = nullptr;
    QAction *m_actionBackground = nullptr;
    QAction *m_actionFont = nullptr;
    QToolButton *m_fontColorButton = nullptr;
    QToolButton *m_backgroundButton = nullptr;
};
