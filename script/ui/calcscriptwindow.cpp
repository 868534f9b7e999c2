#include "script/ui/calcscriptwindow.h"

#include "analysis/fingertype.h"
#include "core/appconfig.h"
#include "core/fileutils.h"
#include "core/imageutils.h"
#include "data/datafile.h"
#include "data/experimenttypes.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/iconsource.h"
#include "data/lvddocumentmodel.h"
#include "script/paramproxyfilter.h"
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
#include <QSaveFile>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char scriptFileKey[] = "calcscript/filename";
const char timeLimitKey[] = "calcscript/timeLimit";
const char helpUrlKey[] = "calcscript/helpUrl";
const char defaultHelpUrl[] = "https://developer.mozilla.org/en-US/docs/Web/JavaScript";
const int defaultTimeLimitSeconds = 60;
// A day: longer limits would overflow the milliseconds.
const int maximumTimeLimitSeconds = 24 * 60 * 60;

int configuredTimeLimitMs()
{
    const int seconds =
        AppConfig::instance()->intValue(QLatin1String(timeLimitKey), defaultTimeLimitSeconds);
    if (seconds <= 0 || seconds > maximumTimeLimitSeconds)
        return defaultTimeLimitSeconds * 1000;
    return seconds * 1000;
}

QIcon formIcon(const char *name)
{
    return QIcon(QStringLiteral(":/images/icons/") + QLatin1String(name));
}

QFrame *sunkenPanel(const char *objectName, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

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

CalcScriptWindow::CalcScriptWindow(const QStringList &fileNames, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_fileNames(fileNames)
    , m_timeLimitMs(configuredTimeLimitMs())
{
    setupForm();
    centerOnScreen(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    m_editor = new JSEdit(this);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setTabStopDistance(4.0);
    m_editor->setObjectName(QStringLiteral("JSEditor"));
    m_editor->setStyleSheet(QStringLiteral("#JSEditor{ border: 0; padding: 0; }"));
    findChild<QWidget *>(QStringLiteral("EditorContainerWidget"))->layout()->addWidget(m_editor);
    findChild<QSplitter *>(QStringLiteral("EditorLogSplitter"))->setSizes({ 300, 100 });

    QFont logFont = m_log->currentFont();
    logFont.setFamily(QStringLiteral("Courier New"));
    logFont.setPointSize(10);
    m_log->setCurrentFont(logFont);

    setupActions();

    auto *insertButton = new QToolButton(this);
    insertButton->setObjectName(QStringLiteral("InsertButton"));
    insertButton->setText(tr("Insert"));
    m_functionMenu.reset(createFunctionMenu());
    insertButton->setMenu(m_functionMenu.get());
    insertButton->setPopupMode(QToolButton::InstantPopup);
    insertButton->setIcon(formIcon("view-list-outline.svg"));
    insertButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->insertWidget(m_actionHelp, insertButton);

    QString engineError;
    m_runtime = ScriptRuntime::create(this, &engineError);
    if (!m_runtime)
        logPlain(tr("The script engine could not be loaded: %1").arg(engineError));

    m_filter = new ParamProxyFilter(this);
    m_filter->setFilterKeyColumn(0);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_tree->setModel(m_filter);

    loadExperiments();
    m_tree->setColumnWidth(0, 200);
    if (m_dataCombo->count() == 0 || !m_runtime) {
        m_actionRun->setEnabled(false);
        m_actionRunAll->setEnabled(false);
    }
    if (m_dataCombo->count() > 0)
        m_dataCombo->setCurrentIndex(0);

    const QString stored = AppConfig::instance()->stringValue(QLatin1String(scriptFileKey));
    if (stored.isEmpty() || !QFileInfo::exists(stored) || !loadScript(stored))
        setScriptFileName(QString());
}

CalcScriptWindow::~CalcScriptWindow()
{
    if (!m_scriptFileName.isEmpty())
        AppConfig::instance()->setValue(QLatin1String(scriptFileKey), m_scriptFileName);
    // Picture objects may still point here; the engine goes first.
    m_runtime.reset();
}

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
    m_log = new QTextEdit(logWidget);
    m_log->setObjectName(QStringLiteral("LogTextEdit"));
    m_log->setReadOnly(true);
    m_log->setStyleSheet(QStringLiteral("#LogTextEdit{\n    border:0;\n    padding:0;\n}"));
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
    m_actionRunAll = action("actionRunAll", tr("Run all"), "play-box-multiple.svg");
    m_toolBar->addSeparator();
    m_actionExportFingerImages =
        action("actionExportFingerImages", tr("Export"), "image-outline.svg");
    m_actionExportFingerImages->setToolTip(tr("Export finger images"));

    QMetaObject::connectSlotsByName(this);
}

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

    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &CalcScriptWindow::clipboardDataChanged);
    if (const QMimeData *data = QApplication::clipboard()->mimeData())
        m_actionPaste->setEnabled(data->hasText());

    setWindowModified(document->isModified());
    m_actionSave->setEnabled(document->isModified());
    connect(document, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(document, &QTextDocument::modificationChanged, m_actionSave, &QAction::setEnabled);
    m_editor->setFocus();
}

void CalcScriptWindow::loadExperiments()
{
    for (const QString &path : qAsConst(m_fileNames)) {
        QSharedPointer<DataFile> dataFile(new DataFile);
        if (!dataFile->load(path))
            continue;
        m_models.append(new LVDDocumentModel(dataFile->rootNode(), this));
        m_dataFiles.append(dataFile);
        if (m_runtime)
            m_runtime->addExperiment(*dataFile->rootNode());
        const QString name = dataFile->defaultSaveFileName();
        m_dataCombo->addItem(IconSource::instance()->icon(dataFile->expType()),
                             name + QLatin1String(" (") + QFileInfo(path).fileName()
                                 + QLatin1Char(')'));
    }
}

QImage CalcScriptWindow::decodePicture(const QString &base64)
{
    return imageFromBase64(base64);
}

void CalcScriptWindow::log(const QString &msg)
{
    m_log->append(msg);
}

void CalcScriptWindow::logPlain(const QString &text)
{
    m_log->append(text.toHtmlEscaped());
}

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

void CalcScriptWindow::functionSelected()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        insertText(action->text());
}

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
    setWindowTitle(tr("%1[*] - %2").arg(shown, QCoreApplication::applicationName()));
    setWindowModified(false);
    m_actionSave->setEnabled(false);
}

bool CalcScriptWindow::loadScript(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    setScriptFileName(path);
    return true;
}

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
    const QString path =
        getOpenFileNameInLastDir(this, tr("Open script"), QString(), tr("Scripts (*.js)"));
    if (path.isEmpty())
        return;
    if (!loadScript(path))
        DialogChooser::current()->critical(this, QObject::tr("Error"),
                                           QObject::tr("Could not open \"%1\"").arg(path));
}

bool CalcScriptWindow::writeScript(const QString &fileName)
{
    // The old content stays until the new one is wholly written.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_editor->toPlainText().toUtf8());
        if (commitSaveFile(file))
            return true;
    }
    DialogChooser::current()->critical(this, QObject::tr("Error"),
                                       QObject::tr("Could not write to file \"%1\"").arg(fileName));
    return false;
}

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
    if (chosen.isEmpty())
        return false;
    // The window takes the new name only once the text is there, so a failed write leaves the
    // old name and the unsaved mark.
    if (!writeScript(chosen))
        return false;
    setScriptFileName(chosen);
    return true;
}

void CalcScriptWindow::runScript(const QString &program)
{
    if (!m_runtime)
        return;
    const ScriptOutcome outcome = m_runtime->evaluate(program, m_timeLimitMs);
    if (outcome.stopped) {
        logPlain(tr("The script was stopped: it ran longer than %1 s.")
                     .arg(QLocale().toString(m_timeLimitMs / 1000.0)));
    } else if (outcome.failed) {
        logPlain(tr("Uncaught exception at line %1: %2").arg(outcome.line).arg(outcome.error));
    }
}

void CalcScriptWindow::on_actionRun_triggered()
{
    m_log->clear();
    runScript(m_editor->toPlainText());
}

void CalcScriptWindow::on_actionRunAll_triggered()
{
    if (!m_runtime)
        return;
    m_log->clear();
    const QString program = m_editor->toPlainText();
    for (int i = 0; i < m_dataCombo->count(); ++i) {
        log(tr("<b>Results for %1</b>").arg(m_dataCombo->itemText(i).toHtmlEscaped()));
        m_runtime->selectExperiment(i);
        runScript(program);
    }
    m_runtime->selectExperiment(m_dataCombo->currentIndex());
}

void CalcScriptWindow::on_DataCombo_currentIndexChanged(int index)
{
    if (index < 0 || index >= m_models.size())
        return;
    m_filter->setSourceModel(m_models.at(index));
    on_ParamSearchEdit_textChanged(m_search->text());
    if (m_runtime)
        m_runtime->selectExperiment(index);
}

void CalcScriptWindow::on_ParamSearchEdit_textChanged(const QString &arg1)
{
    m_filter->setFilterWildcard(QLatin1Char('*') + arg1 + QLatin1Char('*'));
}

void CalcScriptWindow::on_ParamsTree_doubleClicked(const QModelIndex &index)
{
    const int source = m_dataCombo->currentIndex();
    if (source < 0 || source >= m_models.size())
        return;
    insertText(m_models.at(source)->pathOf(m_filter->mapToSource(index)));
}

void CalcScriptWindow::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(QUrl(AppConfig::instance()->stringValue(
        QLatin1String(helpUrlKey), QLatin1String(defaultHelpUrl))));
}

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
    for (int finger = 0; finger < 10; ++finger) {
        const QString path = prefix + QLatin1String(names[finger]) + QLatin1String(".png");
        FingerParam *param = fingers ? fingers->get(FingerType::Type(finger)) : nullptr;
        if (!param || !writePictureFile(param->picture(), path, "PNG"))
            failed.append(QDir::toNativeSeparators(path));
    }
    if (!failed.isEmpty())
        DialogChooser::current()->critical(
            this, QObject::tr("Error"),
            tr("Could not write the pictures:\n%1").arg(failed.join(QLatin1Char('\n'))));
}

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

QMenu *CalcScriptWindow::createFunctionMenu()
{
    auto *menu = new QMenu;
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
