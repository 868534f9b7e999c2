#pragma once

// The window in which a finished report is edited before it is printed, saved as PDF or shared.
// It shows the report as the pages it prints to (ExtTextEdit in page mode); the page settings
// (margins, page numbers, header and footer pictures) and the window geometry are kept per
// document name. The edited text itself is not kept: closing discards it. The window deletes
// itself when closed.

#include <QMainWindow>
#include <QTextFormat>
#include <QMap>
#include <QUrl>
#include <QVariant>

#include <memory>

class ExtTextEdit;
class PageItem;
class PageOptionsDialog;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QToolButton;
class ShareButton;

namespace Ui {
class EditDocumentWindow;
}

class EditDocumentWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditDocumentWindow(const QString &name, QWidget *parent = nullptr);
    ~EditDocumentWindow() override;

    QString documentName() const { return m_name; }
    QString title() const { return m_title; }
    ExtTextEdit *editor() const { return m_editor; }
    ShareButton *shareButton() const { return m_shareButton; }

    // Loads the document and takes its title (window title and default file name).
    void setHtml(const QString &html, const QString &title);
    void addImageResources(const QMap<QUrl, QVariant> &images);
    void addImageResource(const QString &name, const QImage &image);
    void addImageResource(const QString &name, const QPixmap &pixmap);

    // The share button's share-data function: writes the document as a PDF file into the
    // download cache folder and gives its content. On a failure the user is told and the
    // content stays empty, so nothing is shared.
    void makeShareFile(QString &name, QString &data, QString &type);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cursorPositionChanged();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionAlign_justify_triggered();
    void on_actionFont_color_triggered();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionUnderline_triggered();
    void clipboardDataChanged();
    void textFamily(const QString &f);
    void textSize(const QString &p);
    void on_actionPrint_triggered();
    void on_actionBackground_triggered();
    void on_actionSave_triggered();
    void on_actionPageOptions_triggered();
    void onSingleTimer();

private:
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    // Asks for the text colour (ForegroundBrush) or its background (BackgroundBrush) and applies
    // it.
    void chooseColor(QTextFormat::Property property);
    void updateColorButton(QToolButton *button, const QColor &color);
    // Prints every page into the PDF file; false, and the user told, when it was not written.
    bool writePdf(const QString &fileName);
    void fillPageOptions(PageOptionsDialog *dialog) const;
    void applyPageOptions(const PageOptionsDialog *dialog);
    QString geometryKey() const;

    std::unique_ptr<Ui::EditDocumentWindow> ui;
    QString m_name;
    QToolButton *m_fontColorButton = nullptr;
    QToolButton *m_backgroundButton = nullptr;
    QFontComboBox *m_fontBox = nullptr;
    QComboBox *m_sizeBox = nullptr;
    QString m_title;
    ExtTextEdit *m_editor = nullptr;
    ShareButton *m_shareButton = nullptr;
    PageItem *m_header = nullptr;
    PageItem *m_footer = nullptr;
};
