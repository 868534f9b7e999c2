// The document editor window: its form and tool bar, formatting state, geometry per document
// name, saving and sharing the document as PDF, page setup, and a report-like document edited,
// saved and closed from end to end.

#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "reports/pagedecoration.h"
#include "reports/ui/editdocumentwindow.h"
#include "reports/ui/exttextedit.h"
#include "reports/ui/pageoptionsdialog.h"
#include "reports/ui/sharebutton.h"
#include "tests/reports/editortesttools.h"
#include "tests/widgets/fakedialogchooser.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"
#include "web/ui/sharehelper.h"
#include "widgets/guihelpers.h"
#include "widgets/overlaywidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTextBlock>
#include <QTextFragment>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One record per call of the share handler installed in init, holding the arguments it received.
struct ShareCall
{
    QString title;
    QString content;
    QString type;
    // Stays -1 until a call fills it; a call stores its ShareKind here as an int.
    int kind = -1;
    // True when some top-level widget had a visible OverlayWidget during the call and the helper
    // had a parent widget.
    bool overlayShown = false;
};

// Runs the page setup of the window and lets `handle` work on the dialog while it is open.
void runPageSetup(EditDocumentWindow *window,
                  const std::function<void(PageOptionsDialog *)> &handle)
{
    // The timer is queued before the trigger because the page setup dialog is modal: the single
    // shot fires inside the dialog's event loop, where the dialog is the active modal widget. If
    // another widget is modal at that moment, handle is not called.
    QTimer::singleShot(0, [handle] {
        if (auto *dialog = qobject_cast<PageOptionsDialog *>(QApplication::activeModalWidget()))
            handle(dialog);
    });
    // The checks after runPageSetup rely on this trigger returning only once the dialog has
    // closed.
    window->findChild<QAction *>(QStringLiteral("actionPageOptions"))->trigger();
}

QAbstractButton *dialogButton(PageOptionsDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

QSpinBox *spin(QWidget *dialog, const char *name)
{
    return dialog->findChild<QSpinBox *>(QLatin1String(name));
}

} // namespace

class TestEditDocumentWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAndToolBar();
    void widensByOnePixelAfterLoading();
    void boldFollowsTheWeight_data();
    void boldFollowsTheWeight();
    void colourButtonsAndAlignment();
    void geometryIsKeptPerDocumentName();
    void saveAsPdf_data();
    void saveAsPdf();
    void unwritableFolderIsReported();
    void shareWritesIntoTheCacheFolder();
    void shareKinds_data();
    void shareKinds();
    void shareButtonWithoutDataDoesNothing();
    void pageSetupKeepsAStoredTopMargin();
    void restoreDefaultsClearsTheStoredFooter();
    void cancelledPageSetupChangesNothing();
    void reportEditedSavedAndClosed();

private:
    EditDocumentWindow *openWindow(const QString &name, int pages = 3,
                                   const QString &title = QStringLiteral("Report"));
    QStringList toolBarOrder(EditDocumentWindow *window) const;
    // The path ends with a separator so that file names can be appended directly, as
    // shareWritesIntoTheCacheFolder does.
    QString cacheDir() const
    {
        return m_env->filePath(QStringLiteral("cache")) + QDir::separator();
    }

    // Rebuilt for every test in init and dropped in cleanup.
    std::unique_ptr<EditorTestEnvironment> m_env;
    // Answers the dialogs with nextFileName and nextColor, and records start paths, filters and
    // warnings for the checks.
    std::unique_ptr<FakeDialogChooser> m_chooser;
    QList<ShareCall> m_shares;
};

void TestEditDocumentWindow::init()
{
    m_env = std::make_unique<EditorTestEnvironment>();
    QVERIFY(m_env->isValid());
    m_chooser = std::make_unique<FakeDialogChooser>();
    // The cache folder must exist before the download source is created on it.
    QVERIFY(QDir().mkpath(cacheDir()));
    ContentSourceManager::instance()->createDownloadSource(
        cacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    m_shares.clear();
    // Shares in these tests go to this recorder, which captures this and appends to m_shares.
    ShareHelper::setHandler([this](ShareHelper *helper, const QString &title,
                                   const QString &content, const QString &type, ShareKind kind) {
        bool overlay = false;
        // Overlays are looked for under every top-level widget, not only under the helper's
        // parent.
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *cover : top->findChildren<OverlayWidget *>())
                overlay = overlay || cover->isVisible();
        m_shares.append({ title, content, type, int(kind), overlay && helper->parentWidget() });
    });
}

void TestEditDocumentWindow::cleanup()
{
    // The handler captures this, so it is removed before the test's state is torn down.
    ShareHelper::setHandler({});
    // Windows are first gathered as QPointers and deleted afterwards; a pointer cleared by an
    // earlier delete yields null, and deleting null does nothing.
    QList<QPointer<EditDocumentWindow>> windows;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<EditDocumentWindow *>(top))
            windows.append(window);
    for (const QPointer<EditDocumentWindow> &window : windows)
        delete window.data();
    // Torn down in the reverse order of init: the download source goes before the environment that
    // holds its folder.
    ContentSourceManager::destroyInstance();
    m_chooser.reset();
    m_env.reset();
}

EditDocumentWindow *TestEditDocumentWindow::openWindow(const QString &name, int pages,
                                                       const QString &title)
{
    auto *window = new EditDocumentWindow(name);
    // The image is registered before setHtml so that the img tag finds it.
    window->addImageResource(QStringLiteral("mark.png"), EditorTestEnvironment::picture(80, 40));
    window->setHtml(
        QStringLiteral("<p>Mark <img src=\"mark.png\"></p>") + PageTest::pagedHtml(pages), title);
    // The window deletes itself on close; any window still open is deleted in cleanup.
    window->show();
    return window;
}

QStringList TestEditDocumentWindow::toolBarOrder(EditDocumentWindow *window) const
{
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QStringList order;
    for (QAction *action : toolBar->actions()) {
        // Separators are listed as "|".
        if (action->isSeparator()) {
            order << QStringLiteral("|");
            continue;
        }
        QWidget *widget = toolBar->widgetForAction(action);
        // A named action is listed by its name even when the tool bar shows it as a widget. Only
        // unnamed entries are identified by their widget, and unnamed widgets of other kinds, such
        // as spacers, by their width, e.g. "4px".
        if (!action->objectName().isEmpty())
            order << action->objectName();
        else if (qobject_cast<ShareButton *>(widget))
            order << QStringLiteral("share");
        else if (qobject_cast<QFontComboBox *>(widget))
            order << QStringLiteral("font");
        else if (widget && widget->objectName() == QLatin1String("comboSize"))
            order << QStringLiteral("size");
        else if (widget)
            order << QStringLiteral("%1px").arg(widget->width());
    }
    return order;
}

void TestEditDocumentWindow::formAndToolBar()
{
    EditDocumentWindow *window = openWindow(QStringLiteral("form"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->objectName(), QStringLiteral("EditDocumentWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Report"));

    const struct
    {
        const char *name;
        const char *text;
        bool checkable;
    } actions[] = { { "actionSave", "Save", false },
                    { "actionPrint", "Print", false },
                    { "actionCut", "Cut", false },
                    { "actionCopy", "Copy", false },
                    { "actionPaste", "Paste", false },
                    { "actionUndo", "Undo", false },
                    { "actionRedo", "Redo", false },
                    { "actionBold", "Bold", true },
                    { "actionItalic", "Italic", true },
                    { "actionUnderline", "Underline", true },
                    { "actionAlign_left", "Align left", true },
                    { "actionAlign_center", "Align center", true },
                    { "actionAlign_right", "Align right", true },
                    { "actionAlign_justify", "Align justify", true },
                    { "actionFont_color", "Font color", false },
                    { "actionBackground", "Background", false },
                    { "actionInsertImage", "Insert image", false },
                    { "actionPageOptions", "Page setup", false } };
    // Each action must exist under its object name, with the given text and checkability and with
    // an icon.
    for (const auto &expected : actions) {
        auto *action = window->findChild<QAction *>(QLatin1String(expected.name));
        QVERIFY2(action, expected.name);
        QCOMPARE(action->text(), QLatin1String(expected.text));
        QCOMPARE(action->isCheckable(), expected.checkable);
        QVERIFY2(!action->icon().isNull(), expected.name);
    }

    // No printer here: Print is hidden, the share button still sits where it belongs.
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionPrint"))->isVisible());
    // Hidden actions still appear in the tool bar's action list, so actionPrint keeps its place
    // here.
    const QStringList order { "actionSave",
                              "share",
                              "actionPrint",
                              "|",
                              "actionCut",
                              "actionCopy",
                              "actionPaste",
                              "|",
                              "actionUndo",
                              "actionRedo",
                              "4px",
                              "font",
                              "4px",
                              "size",
                              "4px",
                              "actionBold",
                              "actionItalic",
                              "actionUnderline",
                              "|",
                              "actionAlign_left",
                              "actionAlign_center",
                              "actionAlign_right",
                              "actionAlign_justify",
                              "|",
                              "actionFont_color",
                              "actionBackground",
                              "|",
                              "actionInsertImage",
                              "|",
                              "actionPageOptions" };
    QCOMPARE(toolBarOrder(window), order);

    auto *share = window->shareButton();
    QCOMPARE(share->toolTip(), QStringLiteral("Share picture"));
    QStringList targets;
    // Each menu entry is listed as text=data; the data is the share kind passed on, so Link
    // carries 4, not its position 3.
    for (QAction *action : share->menu()->actions())
        targets << QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt());
    QCOMPARE(targets, QStringList({ "Facebook=0", "Twitter=1", "Telegram=2", "Link=4" }));

    // The alignments exclude each other.
    auto *left = window->findChild<QAction *>(QStringLiteral("actionAlign_left"));
    auto *justify = window->findChild<QAction *>(QStringLiteral("actionAlign_justify"));
    // Left is checked first, so the second trigger has to uncheck it.
    left->trigger();
    justify->trigger();
    QVERIFY(justify->isChecked() && !left->isChecked());
    QCOMPARE(window->editor()->alignment(), Qt::AlignJustify);
}

void TestEditDocumentWindow::widensByOnePixelAfterLoading()
{
    EditDocumentWindow *window = openWindow(QStringLiteral("timer"), 4);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int width = window->width();
    // Scrolling away from the top lets the check below show that the window itself moves back to
    // 0.
    window->editor()->verticalScrollBar()->setValue(300);
    // The widening comes later from the event loop, so the width is polled rather than read once.
    QTRY_COMPARE(window->width(), width + 1);
    QCOMPARE(window->editor()->verticalScrollBar()->value(), 0);
}

void TestEditDocumentWindow::boldFollowsTheWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("demi-bold") << 63 << true;
    QTest::newRow("just below") << 57 << false;
    QTest::newRow("bold") << 75 << true;
    QTest::newRow("normal") << 50 << false;
}

void TestEditDocumentWindow::boldFollowsTheWeight()
{
    QFETCH(int, weight);
    QFETCH(bool, bold);
    EditDocumentWindow *window = openWindow(QStringLiteral("bold"));
    auto *action = window->findChild<QAction *>(QStringLiteral("actionBold"));
    // The action starts in the opposite state, so the check fails unless the format change sets
    // it.
    action->setChecked(!bold);
    QTextCharFormat format;
    // The rows bracket the threshold: 57 and 50 are not bold, 63 and 75 are.
    format.setFontWeight(weight);
    format.setFontPointSize(12);
    // The signal is emitted directly, so the window reacts as it would to a cursor move, without
    // any typing into the editor.
    emit window->editor()->currentCharFormatChanged(format);
    QCOMPARE(action->isChecked(), bold);
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("comboSize"))->currentText(),
             QStringLiteral("12"));
}

void TestEditDocumentWindow::colourButtonsAndAlignment()
{
    EditDocumentWindow *window = openWindow(QStringLiteral("colours"));
    ExtTextEdit *editor = window->editor();
    QTextCursor cursor(editor->document());
    // Position 1 lies inside "Mark", the first word of the document.
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    auto *fontColor = window->findChild<QAction *>(QStringLiteral("actionFont_color"));
    QToolButton *button = toolButtonForAction(fontColor);

    // The fake chooser answers the colour dialog with this colour.
    m_chooser->nextColor = QColor(0xff, 0x00, 0x00);
    fontColor->trigger();
    QCOMPARE(button->styleSheet(),
             QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid #ff0000;"));
    // The word under the cursor took the colour.
    QCOMPARE(editor->document()->begin().begin().fragment().charFormat().foreground().color(),
             QColor(Qt::red));
    // A transparent choice clears the button's colour bar.
    m_chooser->nextColor = QColor(Qt::transparent);
    fontColor->trigger();
    QVERIFY(button->styleSheet().isEmpty());
    // A cancelled dialog changes nothing.
    m_chooser->nextColor = QColor();
    fontColor->trigger();
    QVERIFY(button->styleSheet().isEmpty());

    auto *background = window->findChild<QAction *>(QStringLiteral("actionBackground"));
    m_chooser->nextColor = QColor(0x00, 0x80, 0x00);
    background->trigger();
    QCOMPARE(toolButtonForAction(background)->styleSheet(),
             QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid #008000;"));
    // The background colour went to the same first fragment.
    QCOMPARE(editor->document()->begin().begin().fragment().charFormat().background().color(),
             QColor(0x00, 0x80, 0x00));

    auto *justify = window->findChild<QAction *>(QStringLiteral("actionAlign_justify"));
    auto *left = window->findChild<QAction *>(QStringLiteral("actionAlign_left"));
    editor->setAlignment(Qt::AlignJustify);
    // Moving to the end and back makes the window read the first paragraph's alignment again.
    editor->moveCursor(QTextCursor::End);
    editor->moveCursor(QTextCursor::Start);
    QVERIFY(justify->isChecked());
    // A paragraph without a horizontal alignment keeps the buttons as they are.
    editor->moveCursor(QTextCursor::End);
    // AlignTop has no horizontal part.
    editor->setAlignment(Qt::AlignTop);
    editor->moveCursor(QTextCursor::Start);
    editor->moveCursor(QTextCursor::End);
    QVERIFY(justify->isChecked() && !left->isChecked());
}

void TestEditDocumentWindow::geometryIsKeptPerDocumentName()
{
    EditDocumentWindow *params = openWindow(QStringLiteral("paramsreport"));
    params->resize(640, 380);
    params->move(40, 30);
    delete params;
    const QByteArray stored =
        AppConfig::instance()->value(QStringLiteral("paramsreport/geometry_edit")).toByteArray();
    QVERIFY(!stored.isEmpty());
    // A document name that was never opened has no stored geometry.
    QVERIFY(
        AppConfig::instance()->value(QStringLiteral("energyfullreport/geometry_edit")).isNull());

    // A window under the same name restores the stored size even before it is shown.
    auto *again = new EditDocumentWindow(QStringLiteral("paramsreport"));
    QCOMPARE(again->size(), QSize(640, 380));
    auto *other = new EditDocumentWindow(QStringLiteral("energyfullreport"));
    // A new window has the form's size, widened to its whole tool bar.
    const auto *bar = other->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(bar);
    // The default height is 450, and the width is 950 or the tool bar's preferred width, whichever
    // is larger.
    QCOMPARE(other->size(), QSize(qMax(950, bar->sizeHint().width()), 450));
    delete again;
    delete other;
}

void TestEditDocumentWindow::saveAsPdf_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name gets .pdf") << "out"
                                         << "out.pdf";
    QTest::newRow("pdf kept") << "out.pdf"
                              << "out.pdf";
    // Another suffix is the user's choice: a PDF under that very name.
    QTest::newRow("other suffix kept") << "out.txt"
                                       << "out.txt";
}

void TestEditDocumentWindow::saveAsPdf()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    EditDocumentWindow *window = openWindow(QStringLiteral("save"), 3, QStringLiteral("My report"));
    // The fake save dialog returns this path.
    m_chooser->nextFileName = m_env->filePath(chosen);
    window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    // The dialog starts at the window title with ".pdf" added.
    QCOMPARE(QFileInfo(m_chooser->startPaths.last()).fileName(), QStringLiteral("My report.pdf"));
    QCOMPARE(m_chooser->filters.last(), QStringLiteral("*.pdf"));
    QVERIFY(m_chooser->warnings.isEmpty());

    // The helper returns an empty string when the file passes its checks for the given page count,
    // and otherwise the problem it found.
    const QString problem = EditorTestEnvironment::numberedA4Pdf(m_env->filePath(written),
                                                                 window->editor()->pageCount());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestEditDocumentWindow::unwritableFolderIsReported()
{
    EditDocumentWindow *window = openWindow(QStringLiteral("unwritable"));
    // A plain file standing where a folder should be makes the chosen path impossible to create.
    const QString blocker = m_env->filePath(QStringLiteral("file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_chooser->nextFileName = blocker + QStringLiteral("/out.pdf");
    window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    // Exactly one warning, naming the file, and no file written.
    QCOMPARE(m_chooser->warnings.size(), 1);
    QVERIFY(m_chooser->warnings.first().contains(QStringLiteral("out.pdf")));
    QVERIFY(!QFileInfo::exists(m_chooser->nextFileName));
}

void TestEditDocumentWindow::shareWritesIntoTheCacheFolder()
{
    // The title "../x" would lead out of the cache folder if it were used as a path.
    EditDocumentWindow *window = openWindow(QStringLiteral("share"), 2, QStringLiteral("../x"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Entry 2 is Telegram, share kind 2.
    window->shareButton()->menu()->actions().at(2)->trigger();

    QCOMPARE(m_shares.size(), 1);
    const ShareCall call = m_shares.first();
    QCOMPARE(call.title, QStringLiteral("../x"));
    QCOMPARE(call.type, QStringLiteral("pdf"));
    QCOMPARE(call.kind, 2);
    // The overlay was shown while the share ran and is gone afterwards.
    QVERIFY(call.overlayShown);
    // The content is the PDF in base64.
    QVERIFY(QByteArray::fromBase64(call.content.toLatin1()).startsWith("%PDF"));
    // The file stays in the cache folder, under a name that cannot lead out of it.
    const QStringList files =
        QDir(cacheDir()).entryList({ QStringLiteral("*.pdf") }, QDir::Files | QDir::Hidden);
    QCOMPARE(files, QStringList(QStringLiteral("x.pdf")));
    // The shared bytes are exactly those of the file left in the cache.
    QCOMPARE(QByteArray::fromBase64(call.content.toLatin1()),
             readFileBytes(cacheDir() + files.first()));
    QVERIFY(window->findChildren<OverlayWidget *>().isEmpty());
    // The folder above cache, where "../x.pdf" would resolve, does not receive the file.
    QVERIFY(!QDir(m_env->path()).exists(QStringLiteral("x.pdf")));
}

void TestEditDocumentWindow::shareKinds_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("kind");
    QTest::newRow("Facebook") << 0 << 0;
    QTest::newRow("Twitter") << 1 << 1;
    QTest::newRow("Telegram") << 2 << 2;
    // The Link entry, fourth in the menu, maps to share kind 4.
    QTest::newRow("Link") << 3 << 4;
}

void TestEditDocumentWindow::shareKinds()
{
    QFETCH(int, entry);
    QFETCH(int, kind);
    QWidget host;
    // The share-data function fills title, content and type through references, and the button
    // hands them to the share handler.
    ShareButton button(&host, [](QString &, QString &content, QString &type) {
        // A share-data function that leaves the title empty still shares.
        content = QStringLiteral("UE5H");
        type = QString();
    });
    button.menu()->actions().at(entry)->trigger();
    QCOMPARE(m_shares.size(), 1);
    QCOMPARE(m_shares.first().kind, kind);
    // The empty title is passed on as it is.
    QCOMPARE(m_shares.first().title, QString());
    QCOMPARE(m_shares.first().content, QStringLiteral("UE5H"));
}

void TestEditDocumentWindow::shareButtonWithoutDataDoesNothing()
{
    QWidget host;
    // No share-data function at all.
    ShareButton empty(&host, {});
    empty.menu()->actions().at(0)->trigger();
    // The window could not make its PDF: nothing goes out.
    ShareButton failed(&host, [](QString &title, QString &, QString &) { title = "t"; });
    failed.menu()->actions().at(3)->trigger();
    QVERIFY(m_shares.isEmpty());

    // Not called by a menu entry: nothing either.
    ShareButton direct(&host, [](QString &, QString &content, QString &) { content = "x"; });
    // share() called directly, not through a menu entry, shares nothing.
    direct.share();
    QVERIFY(m_shares.isEmpty());
}

void TestEditDocumentWindow::pageSetupKeepsAStoredTopMargin()
{
    // The key prefix is the document name of the window opened next.
    AppConfig::instance()->setValue(QStringLiteral("setup/pagemargin_top"), 60);
    EditDocumentWindow *window = openWindow(QStringLiteral("setup"));
    // -1 remains if the handler never runs, and the check then fails.
    int shown = -1;
    runPageSetup(window, [&shown](PageOptionsDialog *dialog) {
        shown = spin(dialog, "TopMarginSpin")->value();
        dialog->accept();
    });
    QCOMPARE(shown, 60);
    // After OK the editor takes the margin the dialog showed.
    QCOMPARE(window->editor()->pageMargins().top(), 60.0);
}

void TestEditDocumentWindow::restoreDefaultsClearsTheStoredFooter()
{
    AppConfig *config = AppConfig::instance();
    // Stored under "doc_Footer", so the window named "doc" loads it as its footer when it opens.
    config->setValue(QStringLiteral("doc_Footer/picture"),
                     imageToBase64(EditorTestEnvironment::picture(50, 10), "PNG", -1));
    config->setValue(QStringLiteral("doc_Footer/size"), QSizeF(50, 10));
    EditDocumentWindow *window = openWindow(QStringLiteral("doc"));
    QVERIFY(!window->editor()->block(QStringLiteral("Footer"))->picture().isNull());
    runPageSetup(window, [](PageOptionsDialog *dialog) {
        // Restore defaults first, then OK to keep the result.
        dialogButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY(window->editor()->block(QStringLiteral("Footer"))->picture().isNull());
    QCOMPARE(window->editor()->block(QStringLiteral("Footer"))->size(), QSizeF(0, 0));
    // The header keeps its picture; only the footer is cleared.
    QVERIFY(!window->editor()->block(QStringLiteral("Header"))->picture().isNull());
    // Deleting the window writes its settings, so the stored footer picture is empty afterwards.
    delete window;
    QVERIFY(config->imageValue(QStringLiteral("doc_Footer/picture"), QImage()).isNull());
}

void TestEditDocumentWindow::cancelledPageSetupChangesNothing()
{
    EditDocumentWindow *window = openWindow(QStringLiteral("cancel"));
    ExtTextEdit *editor = window->editor();
    const QMarginsF margins = editor->pageMargins();
    const QImage header = editor->block(QStringLiteral("Header"))->picture();
    runPageSetup(window, [](PageOptionsDialog *dialog) {
        // Three changes in the dialog and then Cancel: margins, header picture and page numbers
        // must stay as they were.
        spin(dialog, "LeftMarginSpin")->setValue(40);
        dialog->findChild<QPushButton *>(QStringLiteral("HeaderClearPictureButton"))->click();
        dialog->findChild<QCheckBox *>(QStringLiteral("ShowPageNumbersCheck"))->setChecked(false);
        dialogButton(dialog, QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(editor->pageMargins(), margins);
    QVERIFY(editor->showPageNumbers());
    QCOMPARE(editor->block(QStringLiteral("Header"))->picture(), header);
}

void TestEditDocumentWindow::reportEditedSavedAndClosed()
{
    // A report-like document with pictures, opened as a results window opens its report.
    QPointer<EditDocumentWindow> window =
        new EditDocumentWindow(QStringLiteral("energyfullreport"));
    // The picture is 540 by 300 but shown at 180 by 100.
    window->addImageResources({ { QUrl(QStringLiteral("chart.png")),
                                  EditorTestEnvironment::picture(540, 300, Qt::darkGreen) } });
    window->setHtml(QStringLiteral("<h1>Conclusions</h1>"
                                   "<p><img src=\"chart.png\" width=\"180\" height=\"100\"></p>")
                        + PageTest::pagedHtml(4),
                    QStringLiteral("Client (Conclusions)"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int pagesBefore = window->editor()->pageCount();
    // The report as it opens, its picture fitted to the screen, is where Undo begins.
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("actionUndo"))->isEnabled());

    runPageSetup(window, [](PageOptionsDialog *dialog) {
        spin(dialog, "TopMarginSpin")->setValue(30);
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(window->editor()->pageMargins().top(), 30.0);

    // A bare name, so the saved file gets ".pdf" added.
    m_chooser->nextFileName = m_env->filePath(QStringLiteral("conclusions"));
    window->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    const QString problem = EditorTestEnvironment::numberedA4Pdf(
        m_env->filePath(QStringLiteral("conclusions.pdf")), window->editor()->pageCount());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The 30 top margin must not leave fewer pages than the document had at opening.
    QVERIFY(window->editor()->pageCount() >= pagesBefore);

    // The window deletes itself on close, which turns the QPointer null.
    window->close();
    // The deletion happens later in the event loop, so it is polled.
    QTRY_VERIFY(window.isNull());
    // Closing stored the margin under the document name.
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("energyfullreport/pagemargin_top"), 0),
             30);
    EditDocumentWindow next(QStringLiteral("energyfullreport"));
    // A new window under the same name starts with the stored margin.
    QCOMPARE(next.editor()->pageMargins().top(), 30.0);
}

QTEST_MAIN(TestEditDocumentWindow)
#include "tst_editdocumentwindow.moc"
