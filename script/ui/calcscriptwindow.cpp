/*
 * Builds the script editor window: a JavaScript editor and an output pane, with a searchable tree
 * of the given experiments' parameters beside them, and runs the editor's text in a ScriptProcess
 * engine. The constructor loads each data file once and hands the encoded trees to the engine. For
 * each file that loads, it keeps a tree model and a Source combo entry: a combo index also indexes
 * m_models and m_dataFiles, while the entry's data holds the engine's experiment index. Run and
 * Run all go through startRuns, which queues combo entries; each finished signal lands in
 * runFinished, which logs the ending and starts the next queued entry. Engine output goes through
 * log or logPlain into appendOutput, which bounds the pane and keeps it following the newest text.
 */
#include "script/ui/calcscriptwindow.h"

#include "analysis/fingertype.h"
#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/iconsource.h"
#include "data/lvddocumentmodel.h"
#include "script/paramproxyfilter.h"
#include "script/scriptprocess.h"
#include "script/scripttree.h"
#include "script/ui/jsedit.h"
#include "widgets/dialogchooser.h"
#include "widgets/guihelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <numeric>

namespace {

// Settings keys: the last script file, the time limit in seconds, the engine's memory limit in MiB
// and the page the Help action opens.
const char scriptFileKey[] = "calcscript/filename";
const char timeLimitKey[] = "calcscript/timeLimit";
const char memoryLimitKey[] = "calcscript/memoryLimit";
const char helpUrlKey[] = "calcscript/helpUrl";
// Opened by Help when the setting under helpUrlKey is absent.
const char defaultHelpUrl[] = "https://developer.mozilla.org/en-US/docs/Web/JavaScript";
const int defaultTimeLimitSeconds = 60;
// A day: longer limits would overflow the milliseconds.
const int maximumTimeLimitSeconds = 24 * 60 * 60;
// In MiB: the engine itself takes some tens; scripts over the experiments of a list take little
// more.
const int defaultMemoryLimit = 1024;
// A memory setting outside minimumMemoryLimit..maximumMemoryLimit falls back to the default in
// memoryLimit().
const int minimumMemoryLimit = 64;
const int maximumMemoryLimit = 1024 * 1024;

// Reads the time limit in seconds and turns it into the milliseconds that ScriptProcess::run
// takes. Zero, negative or over-a-day settings fall back to 60 s: 0 gives 60000 and 90 gives
// 90000. The day bound keeps seconds * 1000 at most 86400000, well inside int.
int configuredTimeLimitMs()
{
    const int seconds =
        AppConfig::instance()->intValue(QLatin1String(timeLimitKey), defaultTimeLimitSeconds);
    if (seconds <= 0 || seconds > maximumTimeLimitSeconds)
        return defaultTimeLimitSeconds * 1000;
    return seconds * 1000;
}

// Icons come from the resource folder of images, through the shared cache.
QIcon formIcon(const char *name)
{
    return IconCache::icon(QStringLiteral(":/images/icons/") + QLatin1String(name));
}

// A sunken styled frame that holds either the editor or the output pane.
QFrame *sunkenPanel(const char *objectName, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Creates a layout of type Layout on widget, which takes ownership of it, with the same margin on
// all four sides.
template<class Layout>
Layout *boxLayout(const char *objectName, QWidget *widget, int spacing, int margins)
{
    auto *layout = new Layout(widget);
    layout->setObjectName(QLatin1String(objectName));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins, margins, margins, margins);
    return layout;
}

} // namespace

// Order matters here. setupForm creates the widgets that everything after it uses, and the editor
// must exist before setupActions connects to it. The experiments must be in the Source combo
// before the engine starts with them and before one is selected.
CalcScriptWindow::CalcScriptWindow(const QStringList &fileNames, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_fileNames(fileNames)
    , m_timeLimitMs(configuredTimeLimitMs())
{
    setupForm();
    centerOnScreen(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    // The editor is created here, not in setupForm, and placed into the container that setupForm
    // leaves empty.
    m_editor = new JSEdit(this);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setTabStopDistance(4.0);
    m_editor->setObjectName(QStringLiteral("JSEditor"));
    m_editor->setStyleSheet(QStringLiteral("#JSEditor{ border: 0; padding: 0; }"));
    // This object name and the splitter's must match those given in setupForm, since findChild
    // looks them up by name.
    findChild<QWidget *>(QStringLiteral("EditorContainerWidget"))->layout()->addWidget(m_editor);
    // The editor starts with three quarters of the height and the output with one quarter.
    findChild<QSplitter *>(QStringLiteral("EditorLogSplitter"))->setSizes({ 300, 100 });

    QFont logFont = m_log->font();
    logFont.setFamily(QStringLiteral("Courier New"));
    logFont.setPointSize(10);
    m_log->setFont(logFont);

    setupActions();

    // The Insert button opens the reference menu at once and sits just before Help on the tool
    // bar.
    auto *insertButton = new QToolButton(this);
    insertButton->setObjectName(QStringLiteral("InsertButton"));
    insertButton->setText(tr("Insert"));
    // The menu has no parent; m_functionMenu holds it, and the button only shows it.
    m_functionMenu.reset(createFunctionMenu());
    insertButton->setMenu(m_functionMenu.get());
    insertButton->setPopupMode(QToolButton::InstantPopup);
    insertButton->setIcon(formIcon("view-list-outline.svg"));
    insertButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->insertWidget(m_actionHelp, insertButton);

    // The tree shows the current experiment's model through this filter, so the search field
    // narrows the first column without touching the model.
    m_filter = new ParamProxyFilter(this);
    m_filter->setFilterKeyColumn(0);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_tree->setModel(m_filter);

    // Fills m_models, m_dataFiles and the Source combo. With no file loaded, the combo stays empty
    // and setRunning keeps Run disabled.
    const QVector<QByteArray> experiments = loadExperiments();
    m_tree->setColumnWidth(0, 200);
    // A change of selection reaches on_DataCombo_currentIndexChanged, which puts that model into
    // the filter. m_engine is still null at this point, so the selectExperiment call made from
    // there does nothing; the explicit selection after start repeats it.
    if (m_dataCombo->count() > 0)
        m_dataCombo->setCurrentIndex(0);

    m_engine = new ScriptProcess(this);
    m_engine->setMemoryLimit(memoryLimit());
    connect(m_engine, &ScriptProcess::printed, this, &CalcScriptWindow::log);
    // omitted reports paragraphs the engine dropped while the pane lagged behind; %n picks the
    // plural form.
    connect(m_engine, &ScriptProcess::omitted, this, [this](int paragraphs) {
        logPlain(tr("[%n paragraph(s) of output left out]", nullptr, paragraphs));
    });
    connect(m_engine, &ScriptProcess::pictureShown, this, &CalcScriptWindow::showImage);
    connect(m_engine, &ScriptProcess::finished, this, &CalcScriptWindow::runFinished);
    QString engineError;
    // If the start fails, the reason is shown in the pane and setRunning keeps Run and Run all
    // disabled through m_engineStarted.
    m_engineStarted = m_engine->start(experiments, &engineError);
    if (!m_engineStarted)
        logPlain(tr("The script engine could not be started: %1").arg(engineError));
    // The selection is repeated now that the engine exists; selectExperiment maps the combo entry
    // to the engine's experiment index.
    selectExperiment(m_dataCombo->currentIndex());
    setRunning(false);

    // The remembered script is reopened. A missing or unreadable one leaves an empty untitled
    // editor in its place.
    const QString stored = AppConfig::instance()->stringValue(QLatin1String(scriptFileKey));
    if (stored.isEmpty() || !QFileInfo::exists(stored) || !loadScript(stored))
        setScriptFileName(QString());
}

// Only a named script is remembered; an untitled window leaves the earlier setting as it was.
CalcScriptWindow::~CalcScriptWindow()
{
    if (!m_scriptFileName.isEmpty())
        AppConfig::instance()->setValue(QLatin1String(scriptFileKey), m_scriptFileName);
}

// Reads the engine's memory limit in MiB. For example, 32 or 2000000 fall back to 1024, while 64
// and 1048576 are kept.
int CalcScriptWindow::memoryLimit() const
{
    const int mebibytes =
        AppConfig::instance()->intValue(QLatin1String(memoryLimitKey), defaultMemoryLimit);
    if (mebibytes < minimumMemoryLimit || mebibytes > maximumMemoryLimit)
        return defaultMemoryLimit;
    return mebibytes;
}

// Builds the widget tree by hand, with the object names the rest of the window relies on.
// connectSlotsByName at the end binds the on_<objectName>_<signal> slots, and the constructor
// finds EditorContainerWidget and EditorLogSplitter by name.
void CalcScriptWindow::setupForm()
{
    setObjectName(QStringLiteral("CalcScriptWindow"));
    resize(1000, 650);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setWindowTitle(tr("Script editor"));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *centralLayout = boxLayout<QHBoxLayout>("horizontalLayout", central, 4, 8);
    auto *splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("splitter"));
    centralLayout->addWidget(splitter);

    auto *container = new QWidget(splitter);
    container->setObjectName(QStringLiteral("ContainerWidget"));
    auto *containerLayout = boxLayout<QVBoxLayout>("verticalLayout_2", container, 4, 0);
    auto *editorLogSplitter = new QSplitter(Qt::Vertical, container);
    editorLogSplitter->setObjectName(QStringLiteral("EditorLogSplitter"));
    containerLayout->addWidget(editorLogSplitter);
    QFrame *editorContainer = sunkenPanel("EditorContainerWidget", editorLogSplitter);
    editorContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    boxLayout<QVBoxLayout>("EditorContainerLayout", editorContainer, 4, 0);
    QFrame *logWidget = sunkenPanel("LogWidget", editorLogSplitter);
    auto *logLayout = boxLayout<QVBoxLayout>("verticalLayout_3", logWidget, 0, 0);
    auto *outputLabel = new QLabel(tr("Output"), logWidget);
    outputLabel->setObjectName(QStringLiteral("label"));
    outputLabel->setFrameShape(QFrame::StyledPanel);
    outputLabel->setFrameShadow(QFrame::Raised);
    logLayout->addWidget(outputLabel);
    // A plain-text edit takes paragraphs of rich text as well, and lays out only the paragraphs
    // it shows, so that a pane of thousands of paragraphs, trimmed at its top as new ones come,
    // costs no more than a short one.
    m_log = new QPlainTextEdit(logWidget);
    m_log->setObjectName(QStringLiteral("LogTextEdit"));
    m_log->setReadOnly(true);
    // Only the newest paragraphs stay (this also keeps no undo history of the output).
    m_log->setMaximumBlockCount(maximumOutputParagraphs);
    m_log->setStyleSheet(QStringLiteral("#LogTextEdit{\n    border:0;\n    padding:0;\n}"));
    // The pane follows the newest output until the user scrolls away from its end, and again once
    // the user scrolls back there. Its height grows after an append as well, when the layout
    // finds that a paragraph wraps.
    QScrollBar *bar = m_log->verticalScrollBar();
    // When actionTriggered is emitted, the slider position already holds the user's move but the
    // value does not yet. Comparing that position with the maximum tells whether the user left the
    // end or came back to it.
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar] { m_followOutput = bar->sliderPosition() >= bar->maximum(); });
    connect(bar, &QAbstractSlider::sliderMoved, this,
            [this, bar](int position) { m_followOutput = position >= bar->maximum(); });
    // When the range grows while the pane follows, the view jumps to the new end, for example when
    // a paragraph wraps into more lines after it was appended.
    connect(bar, &QAbstractSlider::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_followOutput)
            bar->setValue(maximum);
    });
    logLayout->addWidget(m_log);

    auto *params = new QWidget(splitter);
    params->setObjectName(QStringLiteral("ParamsContainerWidget"));
    params->setMaximumWidth(400);
    auto *paramsLayout = boxLayout<QVBoxLayout>("verticalLayout", params, 4, 0);
    auto *dataWidget = new QWidget(params);
    dataWidget->setObjectName(QStringLiteral("DataWidget"));
    auto *grid = boxLayout<QGridLayout>("gridLayout", dataWidget, 4, 0);
    auto *sourceLabel = new QLabel(tr("Source"), dataWidget);
    sourceLabel->setObjectName(QStringLiteral("label_3"));
    m_dataCombo = new QComboBox(dataWidget);
    m_dataCombo->setObjectName(QStringLiteral("DataCombo"));
    m_dataCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_dataCombo->setIconSize(QSize(16, 16));
    auto *searchLabel = new QLabel(tr("Search"), dataWidget);
    searchLabel->setObjectName(QStringLiteral("label_2"));
    m_search = new QLineEdit(dataWidget);
    m_search->setObjectName(QStringLiteral("ParamSearchEdit"));
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(tr("Type to search parameter..."));
    grid->addWidget(sourceLabel, 0, 0);
    grid->addWidget(m_dataCombo, 0, 1);
    grid->addWidget(searchLabel, 1, 0);
    grid->addWidget(m_search, 1, 1);
    paramsLayout->addWidget(dataWidget);
    m_tree = new QTreeView(params);
    m_tree->setObjectName(QStringLiteral("ParamsTree"));
    m_tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setAlternatingRowColors(true);
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    paramsLayout->addWidget(m_tree);
    setCentralWidget(central);

    m_toolBar = new QToolBar(tr("toolBar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // Each action is added to the tool bar as it is created, so the order of these calls is the
    // order of the buttons. Their object names let connectSlotsByName bind the
    // on_action..._triggered slots.
    auto action = [this](const char *name, const QString &text, const char *icon) {
        auto *created = new QAction(formIcon(icon), text, this);
        created->setObjectName(QLatin1String(name));
        m_toolBar->addAction(created);
        return created;
    };
    m_actionNew = action("actionNew", tr("New"), "file-document.svg");
    m_actionOpen = action("actionOpen", tr("Open"), "folder-open.svg");
    m_actionSave = action("actionSave", tr("Save"), "content-save.svg");
    m_actionSaveAs = action("actionSaveAs", tr("Save as"), "content-save-edit.svg");
    m_toolBar->addSeparator();
    m_actionCut = action("actionCut", tr("Cut"), "content-cut.svg");
    m_actionCopy = action("actionCopy", tr("Copy"), "content-copy.svg");
    m_actionPaste = action("actionPaste", tr("Paste"), "content-paste.svg");
    m_toolBar->addSeparator();
    m_actionUndo = action("actionUndo", tr("Undo"), "undo.svg");
    m_actionRedo = action("actionRedo", tr("Redo"), "redo.svg");
    m_toolBar->addSeparator();
    m_actionHelp = action("actionHelp", tr("Help"), "help-circle.svg");
    m_toolBar->addSeparator();
    m_actionRun = action("actionRun", tr("Run"), "play.svg");
    m_actionStop = action("actionStop", tr("Stop"), "stop.svg");
    m_actionRunAll = action("actionRunAll", tr("Run all"), "play-box-multiple.svg");
    m_toolBar->addSeparator();
    m_actionExportFingerImages =
        action("actionExportFingerImages", tr("Export"), "image-outline.svg");
    m_actionExportFingerImages->setToolTip(tr("Export finger images"));

    // Binds every on_<name>_<signal> slot to the child with that object name; renaming a widget or
    // action leaves its slot unconnected.
    QMetaObject::connectSlotsByName(this);
}

// Runs after the editor exists, because the edit actions act on it and their enabled state follows
// its signals. Each action also starts from the editor's or clipboard's current state, since those
// signals report only later changes.
void CalcScriptWindow::setupActions()
{
    m_actionNew->setShortcut(QKeySequence::New);
    m_actionOpen->setShortcut(QKeySequence::Open);
    m_actionSave->setShortcut(QKeySequence::Save);
    m_actionCut->setShortcut(QKeySequence::Cut);
    m_actionCopy->setShortcut(QKeySequence::Copy);
    m_actionPaste->setShortcut(QKeySequence::Paste);
    m_actionUndo->setShortcut(QKeySequence::Undo);
    m_actionRedo->setShortcut(QKeySequence::Redo);

    connect(m_actionUndo, &QAction::triggered, m_editor, &JSEdit::undo);
    connect(m_actionRedo, &QAction::triggered, m_editor, &JSEdit::redo);
    connect(m_actionCut, &QAction::triggered, m_editor, &JSEdit::cut);
    connect(m_actionCopy, &QAction::triggered, m_editor, &JSEdit::copy);
    connect(m_actionPaste, &QAction::triggered, m_editor, &JSEdit::paste);
    connect(m_editor, &JSEdit::undoAvailable, m_actionUndo, &QAction::setEnabled);
    connect(m_editor, &JSEdit::redoAvailable, m_actionRedo, &QAction::setEnabled);
    connect(m_editor, &JSEdit::copyAvailable, m_actionCut, &QAction::setEnabled);
    connect(m_editor, &JSEdit::copyAvailable, m_actionCopy, &QAction::setEnabled);
    QTextDocument *document = m_editor->document();
    m_actionUndo->setEnabled(document->isUndoAvailable());
    m_actionRedo->setEnabled(document->isRedoAvailable());
    m_actionCut->setEnabled(false);
    m_actionCopy->setEnabled(false);

    // Paste is enabled only while the clipboard holds text.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &CalcScriptWindow::clipboardDataChanged);
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        m_actionPaste->setEnabled(data->hasText());

    // Save and the title's unsaved mark follow the document's modified flag.
    setWindowModified(document->isModified());
    m_actionSave->setEnabled(document->isModified());
    connect(document, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(document, &QTextDocument::modificationChanged, m_actionSave, &QAction::setEnabled);
    m_editor->setFocus();
}

// Each path is loaded into its own DataFile. A file that loads gets a tree model, a kept DataFile
// and a Source entry, so a combo index, m_models and m_dataFiles stay aligned. For example, with
// paths a, b and c where b fails, the combo has a at 0 with data 0 and c at 1 with data 2. The
// returned vector then holds trees at 0 and 2 and an empty array at 1.
QVector<QByteArray> CalcScriptWindow::loadExperiments()
{
    // Item i of "lumivexs" is the experiment of path i, and stays undefined when that file does
    // not load; each "Source" entry keeps the index of its item.
    QVector<QByteArray> experiments(m_fileNames.size());
    for (int i = 0; i < m_fileNames.size(); ++i) {
        const QString &path = m_fileNames.at(i);
        QSharedPointer<DataFile> dataFile(new DataFile);
        if (!dataFile->load(path))
            continue;
        m_models.append(new LVDDocumentModel(dataFile->rootNode(), this));
        m_dataFiles.append(dataFile);
        // The encoded tree is what the engine turns into item i of lumivexs.
        experiments[i] = ScriptTree::encode(*dataFile->rootNode());
        const QString name = dataFile->defaultSaveFileName();
        // The entry shows the file's save name followed by the path's file name, and stores i as
        // its data.
        m_dataCombo->addItem(
            IconSource::instance()->icon(dataFile->expType()),
            name + QLatin1String(" (") + QFileInfo(path).fileName() + QLatin1Char(')'), i);
    }
    return experiments;
}

// Takes a combo entry, not an engine index, and sends the path index stored in that entry. It is
// ignored before the engine exists and for -1, which an empty combo gives.
void CalcScriptWindow::selectExperiment(int entry)
{
    if (m_engine && entry >= 0 && entry < m_dataCombo->count())
        m_engine->selectExperiment(m_dataCombo->itemData(entry).toInt());
}

// Engine output is shown as HTML when Qt's guess finds markup, and as plain text otherwise. The
// window's own messages go through logPlain, so error texts and file names in them are never read
// as markup.
void CalcScriptWindow::log(const QString &msg)
{
    appendOutput(msg, Qt::mightBeRichText(msg));
}

void CalcScriptWindow::logPlain(const QString &text)
{
    appendOutput(text, false);
}

// Every append passes through here. The pane drops its oldest paragraphs past its count,
// trimOutput bounds the characters, and the view moves to the end only while it follows output.
void CalcScriptWindow::appendOutput(const QString &text, bool richText)
{
    if (richText)
        m_log->appendHtml(text);
    else
        m_log->appendPlainText(text);
    trimOutput();
    if (m_followOutput)
        m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

// Removes whole paragraphs from the top until the character count fits or only one paragraph is
// left, so a single oversized paragraph stays. Each pass selects from position 0 to the start of
// the second paragraph, which is the first paragraph and its separator.
void CalcScriptWindow::trimOutput()
{
    // The pane bounds the count of paragraphs itself; long paragraphs are bounded here.
    QTextDocument *document = m_log->document();
    if (document->characterCount() <= maximumOutputCharacters)
        return;
    QTextCursor cursor(document);
    while (document->characterCount() > maximumOutputCharacters && document->blockCount() > 1) {
        cursor.setPosition(0);
        cursor.setPosition(document->firstBlock().next().position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// Each picture opens its own parentless tool window that deletes itself when closed. The title
// carries the picture's size, for example "Image 640x480", and the label scales the picture to the
// window.
void CalcScriptWindow::showImage(const QImage &image)
{
    auto *window = new QWidget(nullptr, Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Image")
                           + QStringLiteral(" %1x%2").arg(image.width()).arg(image.height()));
    auto *layout = new QHBoxLayout(window);
    auto *label = new QLabel(window);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(image));
    layout->addWidget(label);
    window->show();
}

// A cancelled save prompt keeps the window open; WA_DeleteOnClose deletes the window only once the
// close is accepted.
void CalcScriptWindow::closeEvent(QCloseEvent *event)
{
    if (askSaveChanges())
        event->accept();
    else
        event->ignore();
}

void CalcScriptWindow::clipboardDataChanged()
{
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        m_actionPaste->setEnabled(data->hasText());
}

void CalcScriptWindow::insertText(const QString &text)
{
    // Through the editor's own cursor: a selection is replaced, and Undo takes it back.
    m_editor->insertPlainText(text);
}

// The inserted text is the action's label, so a menu entry is exactly what lands in the editor.
void CalcScriptWindow::functionSelected()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        insertText(action->text());
}

// Resets the window to the given script name; an empty name also clears the editor and shows
// untitled.js. Callers load the text before calling, because the modified flag is cleared here.
void CalcScriptWindow::setScriptFileName(const QString &name)
{
    m_scriptFileName = name;
    QString shown;
    if (name.isEmpty()) {
        m_editor->clear();
        shown = QStringLiteral("untitled.js");
    } else {
        shown = QFileInfo(name).fileName();
    }
    // Clearing the editor can announce a change that setModified(false) does not take back.
    m_editor->document()->setModified(false);
    // Qt shows the unsaved mark in place of [*] while windowModified is set.
    setWindowTitle(tr("%1[*] - %2").arg(shown, QCoreApplication::applicationName()));
    setWindowModified(false);
    m_actionSave->setEnabled(false);
}

// Returns false without touching the editor when the file cannot be opened. The text is read as
// UTF-8, the same encoding writeScript uses.
bool CalcScriptWindow::loadScript(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    setScriptFileName(path);
    return true;
}

// Returns true when the caller may replace or close the text: nothing was modified, the user
// discarded the changes, or the save succeeded. Returns false on Cancel and on a failed or
// cancelled save.
bool CalcScriptWindow::askSaveChanges()
{
    if (!m_editor->document()->isModified())
        return true;
    switch (DialogChooser::current()->askSaveChanges(
        this, QCoreApplication::applicationName(),
        tr("The document has been modified.\nDo you want to save your changes?"))) {
    case DialogChooser::SaveChoice::Save:
        return on_actionSave_triggered();
    case DialogChooser::SaveChoice::Cancel:
        return false;
    case DialogChooser::SaveChoice::Discard:
        break;
    }
    return true;
}

void CalcScriptWindow::on_actionNew_triggered()
{
    if (askSaveChanges())
        setScriptFileName(QString());
}

void CalcScriptWindow::on_actionOpen_triggered()
{
    // The opened script takes the editor's place: unsaved edits are saved or given up first.
    if (!askSaveChanges())
        return;
    const QString path =
        getOpenFileNameInLastDir(this, tr("Open script"), QString(), tr("Scripts (*.js)"));
    if (path.isEmpty())
        return;
    // A failed load leaves the editor text and the script name as they were.
    if (!loadScript(path))
        DialogChooser::current()->critical(this, QObject::tr("Error"),
                                           QObject::tr("Could not open \"%1\"").arg(path));
}

// Writes the editor text as UTF-8 and reports any failure to the user itself, so callers only
// check the result.
bool CalcScriptWindow::writeScript(const QString &fileName)
{
    // The old content stays until the new one is wholly written.
    QSaveFile file(fileName);
    QString reason;
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_editor->toPlainText().toUtf8());
        if (commitSaveFile(file, &reason))
            return true;
    } else {
        reason = file.errorString();
    }
    DialogChooser::current()->critical(this, QObject::tr("Error"),
                                       fileNotWrittenText(fileName, reason));
    return false;
}

// Untitled scripts and resource paths, which cannot be written, go through Save as. The result
// tells whether the text was written, and askSaveChanges passes it on.
bool CalcScriptWindow::on_actionSave_triggered()
{
    if (m_scriptFileName.isEmpty() || m_scriptFileName.startsWith(QLatin1String(":/")))
        return on_actionSaveAs_triggered();
    if (!writeScript(m_scriptFileName))
        return false;
    m_editor->document()->setModified(false);
    setWindowModified(false);
    m_actionSave->setEnabled(false);
    return true;
}

bool CalcScriptWindow::on_actionSaveAs_triggered()
{
    // The dialog starts in the remembered folder and takes a bare name as its proposal.
    const QString chosen = getSaveFileNameInLastDir(
        this, tr("Save script"), QFileInfo(m_scriptFileName).fileName(), tr("Scripts (*.js)"));
    // A cancelled dialog counts as not saved, so the close or New that asked for the save is
    // cancelled as well.
    if (chosen.isEmpty())
        return false;
    // The window takes the new name only once the text is there, so a failed write leaves the
    // old name and the unsaved mark.
    if (!writeScript(chosen))
        return false;
    setScriptFileName(chosen);
    return true;
}

// Run and Run all need an idle, started engine and at least one loaded experiment.
void CalcScriptWindow::setRunning(bool running)
{
    const bool runnable = !running && m_engineStarted && m_dataCombo->count() > 0;
    m_actionRun->setEnabled(runnable);
    m_actionRunAll->setEnabled(runnable);
    m_actionStop->setEnabled(running);
    // Stop takes the place of Run while a script runs, where the user looks for it (the tool
    // bar's end may lie behind its extension button).
    m_actionRun->setVisible(!running);
    m_actionStop->setVisible(running);
}

// Starts one run of the editor text when entries is empty, or one run per listed combo entry. The
// text is taken once, so edits made during Run all do not change later runs, and a start while the
// engine runs is ignored. Run all with no entries clears the pane and returns without running or
// changing the buttons.
void CalcScriptWindow::startRuns(const QVector<int> &entries, bool headers)
{
    if (m_engine->isRunning())
        return;
    m_log->clear();
    m_followOutput = true;
    m_program = m_editor->toPlainText();
    m_pendingEntries = entries;
    m_headers = headers;
    if (headers && entries.isEmpty())
        return;
    setRunning(true);
    // A single run uses the experiment already selected in the engine.
    if (entries.isEmpty())
        m_engine->run(m_program, m_timeLimitMs);
    else
        runNext();
}

// Needs a non-empty m_pendingEntries. Takes the next entry and prints its header with the entry
// text escaped, so a name holding "<" stays text. It then selects that experiment in the engine
// before running.
void CalcScriptWindow::runNext()
{
    const int entry = m_pendingEntries.takeFirst();
    if (m_headers)
        log(tr("<b>Results for %1</b>").arg(m_dataCombo->itemText(entry).toHtmlEscaped()));
    selectExperiment(entry);
    m_engine->run(m_program, m_timeLimitMs);
}

// Reports in the pane how the run ended, then either continues the queue or restores the engine's
// selection and the buttons.
void CalcScriptWindow::runFinished(const ScriptOutcome &outcome)
{
    switch (outcome.ending) {
    case ScriptOutcome::Completed:
        break;
    case ScriptOutcome::Failed:
        if (outcome.line > 0)
            logPlain(tr("Uncaught exception at line %1: %2").arg(outcome.line).arg(outcome.error));
        else
            logPlain(tr("Uncaught exception: %1").arg(outcome.error));
        break;
    case ScriptOutcome::TimedOut:
        // The limit is shown in seconds in the user's locale, for example 60000 ms as 60.
        logPlain(tr("The script was stopped: it ran longer than %1 s.")
                     .arg(QLocale().toString(m_timeLimitMs / 1000.0)));
        break;
    case ScriptOutcome::Stopped:
        logPlain(tr("The script was stopped."));
        break;
    case ScriptOutcome::OutOfMemory:
        logPlain(tr("The script was ended: it needed more than the %1 MiB of memory that the "
                    "script engine may take (setting \"calcscript/memoryLimit\").")
                     .arg(m_engine->memoryLimit()));
        break;
    case ScriptOutcome::EngineFailed:
        logPlain(tr("The script engine failed: %1").arg(outcome.error));
        break;
    }
    if (outcome.picturesLeftOut > 0) {
        logPlain(tr("%n picture window(s) not opened: one run opens at most %1.", nullptr,
                    outcome.picturesLeftOut)
                     .arg(ScriptOutcome::maximumPicturesPerRun));
    }
    if (outcome.engineEnded)
        logPlain(tr("The script engine ended with the script: what earlier runs kept is gone."));

    // Stopping ends Run all as well; any other ending goes on with the next experiment.
    if (outcome.ending == ScriptOutcome::Stopped)
        m_pendingEntries.clear();
    if (!m_pendingEntries.isEmpty()) {
        runNext();
        return;
    }
    // Run all selected each experiment in turn, so the engine is set back to the one shown in
    // Source.
    if (m_headers)
        selectExperiment(m_dataCombo->currentIndex());
    setRunning(false);
}

void CalcScriptWindow::on_actionRun_triggered()
{
    startRuns({}, false);
}

// Queues every Source entry in order; three entries give 0, 1 and 2.
void CalcScriptWindow::on_actionRunAll_triggered()
{
    QVector<int> entries(m_dataCombo->count());
    std::iota(entries.begin(), entries.end(), 0);
    startRuns(entries, true);
}

// How the stop ends is reported later, through finished and runFinished.
void CalcScriptWindow::on_actionStop_triggered()
{
    m_engine->stop();
}

// Switches the tree to the chosen file's model, applies the search text to it again and makes it
// the engine's lumivex. Index -1, which an emptied combo gives, is ignored.
void CalcScriptWindow::on_DataCombo_currentIndexChanged(int index)
{
    if (index < 0 || index >= m_models.size())
        return;
    m_filter->setSourceModel(m_models.at(index));
    on_ParamSearchEdit_textChanged(m_search->text());
    selectExperiment(index);
}

// The search matches anywhere in the first column, without regard to case; "temp" becomes
// "*temp*".
void CalcScriptWindow::on_ParamSearchEdit_textChanged(const QString &arg1)
{
    m_filter->setFilterWildcard(QLatin1Char('*') + arg1 + QLatin1Char('*'));
}

// Maps the clicked filter index back to the current model and inserts that parameter's path at the
// cursor.
void CalcScriptWindow::on_ParamsTree_doubleClicked(const QModelIndex &index)
{
    const int source = m_dataCombo->currentIndex();
    if (source < 0 || source >= m_models.size())
        return;
    insertText(m_models.at(source)->pathOf(m_filter->mapToSource(index)));
}

// Opens the page from the settings, or the default reference page when none is set, with the
// desktop's handler.
void CalcScriptWindow::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(QUrl(AppConfig::instance()->stringValue(
        QLatin1String(helpUrlKey), QLatin1String(defaultHelpUrl))));
}

// Writes the ten finger pictures of the current full-scan experiment as PNG files named by hand
// and finger into a chosen folder. Other experiment kinds and a cancelled folder choice do
// nothing. Failed files are collected and reported together at the end.
void CalcScriptWindow::on_actionExportFingerImages_triggered()
{
    const int current = m_dataCombo->currentIndex();
    if (current < 0 || current >= m_dataFiles.size())
        return;
    const QSharedPointer<DataFile> &dataFile = m_dataFiles.at(current);
    if (dataFile->expType() != ExperimentTypes::FULL_SCAN)
        return;
    const QString folder = DialogChooser::current()->directory(
        this, tr("Select a directory to save the pictures"), QString());
    if (folder.isEmpty())
        return;
    const QString prefix = QDir(folder).absolutePath() + QDir::separator();
    static const char *const names[] = {
        "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5"
    };
    QStringList failed;
    FingerParams *fingers = dataFile->fingerParams(false);
    // The loop index is cast to FingerType::Type, so names must follow that enum's order. A
    // missing finger set or a missing finger counts as a failed file.
    for (int finger = 0; finger < 10; ++finger) {
        const QString path = prefix + QLatin1String(names[finger]) + QLatin1String(".png");
        FingerParam *param = fingers ? fingers->get(FingerType::Type(finger)) : nullptr;
        QString reason;
        if (!param || !writePictureFile(param->picture(), path, "PNG", -1, &reason))
            failed.append(fileNotWrittenLine(path, reason));
    }
    if (!failed.isEmpty())
        DialogChooser::current()->critical(
            this, QObject::tr("Error"),
            tr("Could not write the pictures:\n%1").arg(failed.join(QLatin1Char('\n'))));
}

// Adds a titled submenu whose entries insert their own text when triggered, and gives each entry
// an empty shortcut.
QMenu *CalcScriptWindow::addFunctionSubmenu(QMenu *menu, const QString &title,
                                            const QStringList &entries)
{
    // The submenus go with the reference menu, which goes with the window.
    auto *submenu = new QMenu(menu);
    for (const QString &entry : entries) {
        QAction *action = submenu->addAction(entry);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, &CalcScriptWindow::functionSelected);
    }
    menu->addMenu(submenu)->setText(title);
    return submenu;
}

// Builds the Insert menu with one submenu per JavaScript built-in. Its entries are signatures with
// brackets for optional arguments, inserted as they stand. The menu has no parent; the window
// keeps it through m_functionMenu.
QMenu *CalcScriptWindow::createFunctionMenu()
{
    auto *menu = new QMenu;
    // Entries are read as UTF-8, so the ellipsis in the Function list stays one character.
    auto add = [this, menu](const char *title, std::initializer_list<const char *> entries) {
        QStringList texts;
        for (const char *entry : entries)
            texts.append(QString::fromUtf8(entry));
        addFunctionSubmenu(menu, QLatin1String(title), texts);
    };
    add("Global",
        { "console.log(text)", "NaN", "Infinity", "undefined", "eval(x)", "parseInt(string, radix)",
          "parseFloat(string)", "isNaN(number)", "isFinite(number)", "decodeURI(encodedURI)",
          "decodeURIComponent(encodedURIComponent)", "encodeURI(uri)",
          "encodeURIComponent(uriComponent)" });
    add("Object",
        { "new Object([value])",
          "Object.getPrototypeOf(O)",
          "Object.getOwnPropertyDescriptor(O, P)",
          "Object.getOwnPropertyNames(O)",
          "Object.create(O [, Properties])",
          "Object.defineProperty(O, P, Attributes)",
          "Object.defineProperties(O, Properties)",
          "Object.keys(O)",
          "Object.seal(O)",
          "Object.isSealed(O)",
          "Object.freeze(O)",
          "Object.isFrozen(O)",
          "Object.preventExtensions(O)",
          "Object.isExtensible(O)",
          "toString()",
          "toLocaleString()",
          "valueOf()",
          "hasOwnProperty(V)",
          "isPrototypeOf(V)",
          "propertyIsEnumerable(V)" });
    add("Function",
        { "new Function([arg1[, arg2[, ...argN]],] functionBody)", "toString()",
          "apply(thisArg, argArray)", "call(thisArg [, arg1 [, arg2, ...]])",
          "bind(thisArg [, arg1 [, arg2, \u2026]])" });
    add("Array",
        { "new Array(element0, element1[, ...[, elementN]])",
          "toString()",
          "toLocaleString()",
          "concat([item1 [, item2 [, ...]]])",
          "join(separator)",
          "pop()",
          "push([item1 [, item2 [, ...]]])",
          "reverse()",
          "shift()",
          "slice(start, end)",
          "sort(comparefn)",
          "splice(start, deleteCount[, item1 [, item2 [, ...]]])",
          "unshift([item1 [, item2 [, ...]]])",
          "indexOf(searchElement [, fromIndex])",
          "lastIndexOf(searchElement [, fromIndex])",
          "every(callbackfn [, thisArg])",
          "some(callbackfn [, thisArg])",
          "forEach(callbackfn [, thisArg])",
          "map(callbackfn [, thisArg])",
          "filter(callbackfn [, thisArg])",
          "reduce(callbackfn [, initialValue])",
          "reduceRight(callbackfn [, initialValue])" });
    add("String",
        { "new String(thing)",
          "toString()",
          "valueOf()",
          "charAt(pos)",
          "charCodeAt(pos)",
          "concat([string1 [, string2 [, ...]]])",
          "indexOf(searchString ,position)",
          "lastIndexOf(searchString, position)",
          "localeCompare(that)",
          "match(regexp)",
          "replace(searchValue, replaceValue)",
          "search(regexp)",
          "slice(start, end)",
          "split(separator, limit)",
          "substring(start, end)",
          "toLowerCase()",
          "toLocaleLowerCase()",
          "toUpperCase()",
          "toLocaleUpperCase()",
          "trim()" });
    add("Boolean", { "new Boolean([value])", "toString()", "valueOf()" });
    add("Number",
        { "new Number(value)", "toString(radix)", "toLocaleString()", "toFixed(fractionDigits)",
          "toExponential(fractionDigits)", "toPrecision(precision)" });
    add("Math",
        { "Math.E",
          "Math.LN10",
          "Math.LN2",
          "Math.LOG2E",
          "Math.LOG10E",
          "Math.PI",
          "Math.SQRT1_2",
          "Math.SQRT2",
          "Math.abs(x)",
          "Math.acos(x)",
          "Math.asin(x)",
          "Math.atan(x)",
          "Math.atan2(y, x)",
          "Math.ceil(x)",
          "Math.cos(x)",
          "Math.exp(x)",
          "Math.floor(x)",
          "Math.log(x)",
          "Math.max([value1 [, value2 [, ...]]])",
          "Math.min([value1 [, value2 [, ...]]])",
          "Math.pow(x, y)",
          "Math.random()",
          "Math.round(x)",
          "Math.sin(x)",
          "Math.sqrt(x)",
          "Math.tan(x)" });
    add("Date",
        { "new Date(year, month[, day[, hour[, minute[, second[, millisecond]]]]])",
          "toString()",
          "toDateString()",
          "toTimeString()",
          "toLocaleString()",
          "toLocaleDateString()",
          "toLocaleTimeString()",
          "valueOf()",
          "getTime()",
          "getFullYear()",
          "getUTCFullYear()",
          "getMonth()",
          "getUTCMonth()",
          "getDate()",
          "getUTCDate()",
          "getDay()",
          "getUTCDay()",
          "getHours()",
          "getUTCHours()",
          "getMinutes()",
          "getUTCMinutes()",
          "getSeconds()",
          "getUTCSeconds()",
          "getMilliseconds()",
          "getUTCMilliseconds()",
          "getTimezoneOffset()",
          "setTime(time)",
          "setMilliseconds(ms)",
          "setUTCMilliseconds(ms)",
          "setSeconds(sec [, ms])",
          "setUTCSeconds(sec [, ms])",
          "setMinutes(min [, sec [, ms]])",
          "setUTCMinutes(min [, sec [, ms]])",
          "setHours(hour [, min [, sec [, ms]]])",
          "setUTCHours(hour [, min [, sec [, ms]]])",
          "setDate(date)",
          "setUTCDate(date)",
          "setMonth(month [, date])",
          "setUTCMonth(month [, date])",
          "setFullYear(year [, month [, date]])",
          "setUTCFullYear(year [, month [, date]])",
          "toUTCString()",
          "toISOString()",
          "toJSON()" });
    add("RegExp", { "new RegExp(pattern[, flags])", "exec(string)", "test(string)", "toString()" });
    add("Error",
        { "new Error([message[, fileName[, lineNumber]]])", "name", "message", "toString()" });
    add("JSON", { "JSON.parse(text [, reviver])", "JSON.stringify(value [, replacer [, space]])" });
    return menu;
}
