#pragma once

#include <QPlainTextEdit>

class JSEditPrivate;
class QTextBlock;

// The script window's code editor: JavaScript coloured as it is typed, a side bar with line
// numbers and fold arrows, folding from an opening brace to its partner, the cursor's line and
// brace pair painted, marks, and zoom with Ctrl and the wheel. Its colours follow the theme: on a
// dark background the cursor line, brace marks and side bar are dark, and the code's colours are
// lightened as far as text needs, on the cursor line too; a colour set through setColor stays.
class JSEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool bracketsMatchingEnabled READ isBracketsMatchingEnabled WRITE
                   setBracketsMatchingEnabled NOTIFY bracketsMatchingEnabledChanaged)
    Q_PROPERTY(bool codeFoldingEnabled READ isCodeFoldingEnabled WRITE setCodeFoldingEnabled NOTIFY
                   codeFoldingEnabledChanged)
    Q_PROPERTY(bool lineNumbersVisible READ isLineNumbersVisible WRITE setLineNumbersVisible NOTIFY
                   lineNumbersVisibleChanged)
    Q_PROPERTY(bool textWrapEnabled READ isTextWrapEnabled WRITE setTextWrapEnabled NOTIFY
                   textWrapEnabledChanged)

public:
    explicit JSEdit(QWidget *parent = nullptr);
    ~JSEdit() override;

    void setColor(int role, const QColor &color);
    void setKeywords(const QStringList &keywords);
    QStringList keywords() const;

    bool isBracketsMatchingEnabled() const;
    bool isCodeFoldingEnabled() const;
    bool isLineNumbersVisible() const;
    bool isTextWrapEnabled() const;

    bool isFoldable(int line) const;
    bool isFolded(int line) const;

signals:
    void bracketsMatchingEnabledChanaged();
    void codeFoldingEnabledChanged();
    void lineNumbersVisibleChanged();
    void textWrapEnabledChanged();

public slots:
    void updateSidebar();
    void mark(const QString &str, Qt::CaseSensitivity sens);
    void mark(const QString &str);
    void setBracketsMatchingEnabled(bool enable);
    void setCodeFoldingEnabled(bool enable);
    void setLineNumbersVisible(bool visible);
    void setTextWrapEnabled(bool enable);
    void fold(int line);
    void unfold(int line);
    void toggleFold(int line);
    void updateCursor();
    void updateSidebar(const QRect &rect, int d);

protected:
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyThemeColors();
    int findClosingBrace(int position) const;
    int foldEnd(const QTextBlock &block) const;

    JSEditPrivate *d;
};
