/*
 * A main window that edits a report as a paged rich-text document and prints, saves or shares it
 * as a PDF. An ExtTextEdit holds the document and its page setup, and the window keeps its Header
 * and Footer blocks for the page options dialog. The tool bar's actions format the selection or
 * the word under the cursor, and the editor's cursor and format signals set those actions back to
 * match the text. The window deletes itself on close and keeps its geometry under a key built from
 * its name, read in the constructor and written in the destructor.
 */
#include "reports/ui/editdocumentwindow.h"

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/textutils.h"
#include "reports/pagedecoration.h"
#include "reports/reportprinter.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/pageoptionsdialog.h"
#include "reports/ui/sharebutton.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"
#include "widgets/screenfit.h"

#include "ui_editdocumentwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

EditDocumentWindow::EditDocumentWindow(const QString &name, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::EditDocumentWindow>())
    , m_name(name)
{
    applyLayoutDirection(this);
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    // The share button calls back here when it shares. makeShareFile fills the title, data and
    // type, and leaves them as they were when no PDF was written.
    m_shareButton = new ShareButton(this, [this](QString &title, QString &data, QString &type) {
        makeShareFile(title, data, type);
    });
    ui->toolBar->insertWidget(ui->actionPrint, m_shareButton);

    m_editor = new ExtTextEdit(m_name, this);
    auto *document = new QTextDocument(this);
    m_editor->setDocument(document);
    m_editor->documentChanged();
    m_editor->setUsePageMode(true);
    // The Header and Footer blocks are kept for fillPageOptions and applyPageOptions, which read
    // and change them directly.
    m_header = m_editor->block(QStringLiteral("Header"));
    m_footer = m_editor->block(QStringLiteral("Footer"));
    ui->horizontalLayout->addWidget(m_editor);

    connect(m_editor, &QTextEdit::cursorPositionChanged, this,
            &EditDocumentWindow::cursorPositionChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
            &EditDocumentWindow::currentCharFormatChanged);

    m_fontColorButton = toolButtonForAction(ui->actionFont_color);
    m_backgroundButton = toolButtonForAction(ui->actionBackground);

    // Print shows only when the system lists a printer; Save writes a PDF either way.
    ui->actionPrint->setVisible(!QPrinterInfo::availablePrinterNames().isEmpty());

    // The group is exclusive, so checking one alignment in cursorPositionChanged unchecks the
    // others.
    auto *alignments = new QActionGroup(this);
    alignments->setExclusive(true);
    for (QAction *action : { ui->actionAlign_left, ui->actionAlign_center, ui->actionAlign_right,
                             ui->actionAlign_justify })
        alignments->addAction(action);

    connect(m_editor, &QTextEdit::undoAvailable, ui->actionUndo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, ui->actionRedo, &QAction::setEnabled);
    connect(ui->actionUndo, &QAction::triggered, m_editor, &QTextEdit::undo);
    connect(ui->actionRedo, &QAction::triggered, m_editor, &QTextEdit::redo);
    // The signals report only changes, so the actions start from the document's present state.
    ui->actionUndo->setEnabled(document->isUndoAvailable());
    ui->actionRedo->setEnabled(document->isRedoAvailable());

    connect(ui->actionCut, &QAction::triggered, m_editor, &QTextEdit::cut);
    connect(ui->actionCopy, &QAction::triggered, m_editor, &QTextEdit::copy);
    connect(ui->actionPaste, &QAction::triggered, m_editor, &QTextEdit::paste);
    connect(ui->actionInsertImage, &QAction::triggered, m_editor, &ExtTextEdit::insertImage);
    connect(m_editor, &QTextEdit::copyAvailable, ui->actionCut, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::copyAvailable, ui->actionCopy, &QAction::setEnabled);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditDocumentWindow::clipboardDataChanged);
    // Nothing is selected yet; copyAvailable enables cut and copy once text is selected.
    ui->actionCut->setEnabled(false);
    ui->actionCopy->setEnabled(false);
    // Paste starts enabled only when the clipboard already holds text.
    clipboardDataChanged();

    // Each widget and spacer goes in before Bold, so they appear in this order ahead of it:
    // spacer, font box, spacer, size box, spacer.
    addToolBarSpacer(ui->toolBar, ui->actionBold, 4);
    m_fontBox = new QFontComboBox(ui->toolBar);
    ui->toolBar->insertWidget(ui->actionBold, m_fontBox);
    connect(m_fontBox, &QComboBox::textActivated, this, &EditDocumentWindow::textFamily);
    addToolBarSpacer(ui->toolBar, ui->actionBold, 4);
    m_sizeBox = new QComboBox(ui->toolBar);
    m_sizeBox->setObjectName(QStringLiteral("comboSize"));
    m_sizeBox->setEditable(true);
    m_sizeBox->setMinimumWidth(m_sizeBox->fontMetrics().horizontalAdvance(QStringLiteral("000"))
                               + 40);
    for (int size : QFontDatabase::standardSizes())
        m_sizeBox->addItem(QString::number(size));
    connect(m_sizeBox, &QComboBox::textActivated, this, &EditDocumentWindow::textSize);
    // The size box starts on the application font's size when that is a standard size; otherwise
    // it stays on its first item.
    const int current = m_sizeBox->findText(QString::number(QApplication::font().pointSize()));
    if (current >= 0)
        m_sizeBox->setCurrentIndex(current);
    ui->toolBar->insertWidget(ui->actionBold, m_sizeBox);
    addToolBarSpacer(ui->toolBar, ui->actionBold, 4);

    // Wide enough for the whole tool bar, where the screen has room for it (the window is fitted
    // to the screen as it opens); the form's width leaves its last buttons behind the arrow.
    resize(qMax(width(), ui->toolBar->sizeHint().width()), height());
    // Restores the geometry the destructor saved under the same key.
    ScreenFit::restoreGeometry(this,
                               AppConfig::instance()->value(geometryKey()).toByteArray());
}

EditDocumentWindow::~EditDocumentWindow()
{
    // With WA_DeleteOnClose the destructor runs when the window closes, so the geometry is saved
    // on every close.
    AppConfig::instance()->setValue(geometryKey(), saveGeometry());
}

QString EditDocumentWindow::geometryKey() const
{
    // Example: the name Report gives the key Report/geometry_edit, so windows with different names
    // keep separate geometry.
    return m_name + QLatin1String("/geometry_edit");
}

void EditDocumentWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}

void EditDocumentWindow::setHtml(const QString &html, const QString &title)
{
    m_title = title;
    m_editor->setHtmlDocument(html, title);
    // The title is the report's default file name; its date and time read in their order after
    // a name in a right-to-left language too.
    setWindowTitle(figuresLeftToRight(title));
    // One second after the text is set, onSingleTimer changes the width and scrolls to the top.
    QTimer::singleShot(1000, this, &EditDocumentWindow::onSingleTimer);
}

void EditDocumentWindow::addImageResources(const QMap<QUrl, QVariant> &images)
{
    m_editor->addImageResources(images);
}

void EditDocumentWindow::addImageResource(const QString &name, const QImage &image)
{
    m_editor->addImageResource(name, image);
}

void EditDocumentWindow::addImageResource(const QString &name, const QPixmap &pixmap)
{
    m_editor->addPixmapResource(name, pixmap);
}

void EditDocumentWindow::onSingleTimer()
{
    // A one-pixel change of size gives the window and editor a new resize event with the loaded
    // document; the view then returns to the first page.
    resize(width() + 1, height());
    m_editor->verticalScrollBar()->setValue(0);
}

void EditDocumentWindow::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = m_editor->textCursor();
    // With no selection the change covers the word under the cursor. Through
    // mergeCurrentCharFormat it also applies to the text typed next.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
}

void EditDocumentWindow::updateColorButton(QToolButton *button, const QColor &color)
{
    if (!button)
        return;
    // A transparent color, which currentCharFormatChanged passes when the text sets no color,
    // removes the colored bar from the button.
    if (color.alpha() == 0)
        button->setStyleSheet(QString());
    else
        button->setStyleSheet(
            QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid %1;").arg(color.name()));
}

void EditDocumentWindow::on_actionBold_triggered()
{
    QTextCharFormat format;
    format.setFontWeight(ui->actionBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::on_actionItalic_triggered()
{
    QTextCharFormat format;
    format.setFontItalic(ui->actionItalic->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::on_actionUnderline_triggered()
{
    QTextCharFormat format;
    format.setUnderlineStyle(ui->actionUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                              : QTextCharFormat::NoUnderline);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::textFamily(const QString &f)
{
    QTextCharFormat format;
    // The chosen family replaces the whole family list of the word or selection.
    format.setFontFamilies({ f });
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::textSize(const QString &p)
{
    const double points = p.toDouble();
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormatOnWordOrSelection(format);
}

void EditDocumentWindow::chooseColor(QTextFormat::Property property)
{
    // One method serves both color buttons. The property picks the color the dialog starts from
    // and the button that shows the result.
    const bool foreground = property == QTextFormat::ForegroundBrush;
    const QColor initial = foreground ? m_editor->textColor() : m_editor->textBackgroundColor();
    const QColor color = DialogChooser::current()->color(this, initial, QString());
    // An invalid color leaves the text and the button as they were.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setProperty(property, QBrush(color));
    mergeFormatOnWordOrSelection(format);
    updateColorButton(foreground ? m_fontColorButton : m_backgroundButton, color);
}

void EditDocumentWindow::on_actionFont_color_triggered()
{
    chooseColor(QTextFormat::ForegroundBrush);
}

void EditDocumentWindow::on_actionBackground_triggered()
{
    chooseColor(QTextFormat::BackgroundBrush);
}

void EditDocumentWindow::on_actionAlign_left_triggered()
{
    m_editor->setAlignment(Qt::AlignLeft);
}

void EditDocumentWindow::on_actionAlign_center_triggered()
{
    m_editor->setAlignment(Qt::AlignCenter);
}

void EditDocumentWindow::on_actionAlign_right_triggered()
{
    m_editor->setAlignment(Qt::AlignRight);
}

void EditDocumentWindow::on_actionAlign_justify_triggered()
{
    m_editor->setAlignment(Qt::AlignJustify);
}

void EditDocumentWindow::cursorPositionChanged()
{
    // Qt::AlignCenter contains AlignHCenter, so centering is found through that bit. An alignment
    // with none of the four bits leaves the checked action as it was.
    const Qt::Alignment a = m_editor->alignment();
    if (a & (Qt::AlignLeft | Qt::AlignHCenter)) {
        if (a & Qt::AlignLeft)
            ui->actionAlign_left->setChecked(true);
        else
            ui->actionAlign_center->setChecked(true);
    } else if (a & (Qt::AlignRight | Qt::AlignJustify)) {
        if (a & Qt::AlignRight)
            ui->actionAlign_right->setChecked(true);
        else
            ui->actionAlign_justify->setChecked(true);
    }
}

void EditDocumentWindow::currentCharFormatChanged(const QTextCharFormat &format)
{
    const QFont f = format.font();
    // QFontInfo gives the family actually matched. When the box lacks that family or size,
    // findText returns -1 and the box shows no current item.
    m_fontBox->setCurrentIndex(m_fontBox->findText(QFontInfo(f).family()));
    m_sizeBox->setCurrentIndex(m_sizeBox->findText(QString::number(f.pointSize())));
    ui->actionBold->setChecked(f.weight() > 57);
    // Any style but normal, oblique included, checks Italic.
    ui->actionItalic->setChecked(f.style() != QFont::StyleNormal);
    ui->actionUnderline->setChecked(f.underline());
    // Text without its own color shows no bar on the button.
    updateColorButton(m_fontColorButton,
                      format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                       : QColor(Qt::transparent));
    updateColorButton(m_backgroundButton,
                      format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                                       : QColor(Qt::transparent));
}

void EditDocumentWindow::clipboardDataChanged()
{
    ui->actionPaste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

void EditDocumentWindow::on_actionPrint_triggered()
{
    // Full page places the origin at the paper's corner. The paper size and millimetre margins
    // come from the editor's page setup.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(m_editor->paperSize())));
    printer.setPageMargins(m_editor->pageMargins(), QPageLayout::Millimeter);
    auto *dialog = new QPrintDialog(&printer, this);
    // The page range is limited to the document's pages. Print to file, selection, current page
    // and page size choices are hidden.
    dialog->setMinMax(1, m_editor->pageCount());
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setWindowTitle(tr("Print Document"));
    if (dialog->exec() == QDialog::Accepted) {
        // For all pages, 0 is passed for both bounds, the same values writePdf passes for a whole
        // document.
        const bool all = printer.printRange() == QPrinter::AllPages;
        m_editor->print(&printer, all ? 0 : printer.fromPage(), all ? 0 : printer.toPage(),
                        printer.pageOrder() == QPrinter::LastPageFirst, printer.copyCount(),
                        printer.collateCopies());
    }
    delete dialog;
}

bool EditDocumentWindow::writePdf(const QString &fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(m_editor->paperSize())));
    // savePdfFile gets the printer to write the file with and calls back into the editor to print
    // every page once, in order, without collating.
    return savePdfFile(
        this, fileName, [this](QPrinter *pdf) { m_editor->print(pdf, 0, 0, false, 1, false); },
        &printer);
}

void EditDocumentWindow::on_actionSave_triggered()
{
    // An empty name means no file was chosen, and nothing is written.
    const QString fileName = getPdfFileNameInLastDir(this, m_title);
    if (!fileName.isEmpty())
        writePdf(fileName);
}

void EditDocumentWindow::makeShareFile(QString &name, QString &data, QString &type)
{
    // The PDF goes into the export download source's cache folder and is read back as Base64 for
    // the share button.
    const DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source) {
        DialogChooser::current()->warning(this, tr("Share"),
                                          tr("There is no folder to write the document to."));
        return;
    }
    // The title comes from the data: it must not lead out of the cache folder, nor make a hidden
    // file there.
    QString base = sanitizeFileName(m_title);
    // Leading dots are stripped after sanitizing, so a result of ..x becomes x. One that is empty
    // or all dots becomes document.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("document");
    const QString fileName = source->cacheDir() + base + QLatin1String(".pdf");
    // Writing the PDF blocks the GUI thread under the wait cursor. The cursor is restored right
    // after the call, whether or not writing succeeded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writePdf(fileName);
    QApplication::restoreOverrideCursor();
    // On failure, name, data and type keep their values.
    if (!written)
        return;
    type = QStringLiteral("pdf");
    data = fileToBase64(fileName);
    // The share title is the unsanitized report title; only the cached file's name is cleaned.
    name = m_title;
}

void EditDocumentWindow::fillPageOptions(PageOptionsDialog *dialog) const
{
    // Copies the editor's page setup and the header and footer block settings into the dialog;
    // applyPageOptions reads the same fields back.
    dialog->setPageInfo(m_editor->paperSizeName(), m_editor->paperSizeMM());
    dialog->setMargins(m_editor->pageMargins());
    dialog->setShowPageNumbers(m_editor->showPageNumbers());
    dialog->setPageNumbersAlignment(m_editor->pageNumbersAlignment());
    dialog->setPageNumbersFontSize(m_editor->pageNumbersFontSize());
    dialog->setHeaderAlignment(m_header->alignment());
    dialog->setHeaderSize(m_header->size());
    dialog->setHeaderPicture(QPixmap::fromImage(m_header->picture()));
    dialog->setFooterAlignment(m_footer->alignment());
    dialog->setFooterSize(m_footer->size());
    dialog->setFooterPicture(QPixmap::fromImage(m_footer->picture()));
}

void EditDocumentWindow::applyPageOptions(const PageOptionsDialog *dialog)
{
    m_editor->setPageMargins(dialog->margins());
    m_editor->setShowPageNumbers(dialog->showPageNumbers());
    m_editor->setPageNumbersAlignment(dialog->pageNumbersAlignment());
    m_editor->setPageNumbersFontSize(dialog->pageNumbersFontSize());
    m_header->setAlignment(dialog->headerAlignment());
    m_header->setSize(dialog->headerSize());
    // A picture is replaced only when the user changed it, so an untouched picture keeps its image
    // instead of one converted back from the dialog's pixmap.
    if (dialog->headerPictureChanged())
        m_header->setPicture(dialog->headerPicture().toImage());
    m_footer->setAlignment(dialog->footerAlignment());
    m_footer->setSize(dialog->footerSize());
    if (dialog->footerPictureChanged())
        m_footer->setPicture(dialog->footerPicture().toImage());
    // The blocks' claims on the margins changed with them.
    m_editor->printer()->updateMargins();
    // The document is then laid out again with the new margins, and the view repainted.
    m_editor->updateDocument();
    m_editor->viewport()->update();
}

void EditDocumentWindow::on_actionPageOptions_triggered()
{
    auto *dialog = new PageOptionsDialog(this);
    fillPageOptions(dialog);
    // Cancel leaves the page setup as it was.
    if (dialog->exec() == QDialog::Accepted)
        applyPageOptions(dialog);
    delete dialog;
}
