#include "lists/ui/viewexpwidget.h"

#include "core/freedmemory.h"
#include "core/iconcache.h"
#include "core/imageutils.h"
#include "core/productinfo.h"
#include "data/datafile.h"
#include "lists/carditem.h"
#include "lists/ui/propertiesdialog.h"
#include "views/expwindow.h"
#include "web/userdata.h"
#include "widgets/guihelpers.h"
#include "widgets/keyboardreach.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

ViewExpWidget::WindowFactory &windowFactory()
{
    static ViewExpWidget::WindowFactory factory;
    return factory;
}

const QString fullScreenIcon = QStringLiteral(":/images/icons/fullscreen.svg");
const QString fullScreenExitIcon = QStringLiteral(":/images/icons/fullscreen-exit.svg");

} // namespace

void ViewExpWidget::setWindowFactory(WindowFactory factory)
{
    windowFactory() = std::move(factory);
}

ViewExpWidget::ViewExpWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Made after the form: the result windows in the stacked widget refer to it and go first.
    m_dataFile = new DataFile(this);
    resetWindows();
    m_stackedWidget->setCurrentWidget(m_loadingPage);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_fullScreen)
            on_FullViewButton_clicked();
    });
    addAction(m_actionExport);
    QMetaObject::connectSlotsByName(this);
}

ViewExpWidget::~ViewExpWidget()
{
    // The placeholder of the full-screen presentation belongs to the splitter.
    delete m_placeholder;
}

void ViewExpWidget::buildForm()
{
    setObjectName(QStringLiteral("ViewExpWidget"));
    resize(718, 345);
    m_actionExport = new QAction(IconCache::icon(QStringLiteral(":/images/icons/content-save-edit.svg")),
                                 tr("Export"), this);
    m_actionExport->setObjectName(QStringLiteral("actionExport"));
    m_actionExport->setToolTip(tr("Save the experiment under another name"));
    m_actionExport->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *topPanel = new QWidget(this);
    topPanel->setObjectName(QStringLiteral("TopPanelWidget"));
    auto *topLayout = new QHBoxLayout(topPanel);
    topLayout->setObjectName(QStringLiteral("TopPanelLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(topPanel);
    container->setObjectName(QStringLiteral("ToolBarContainer"));
    m_toolBarContainerLayout = new QVBoxLayout(container);
    m_toolBarContainerLayout->setObjectName(QStringLiteral("ToolBarContainerLayout"));
    m_toolBarContainerLayout->setSpacing(0);
    m_toolBarContainerLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(container);
    // Export is reached by its key and by this button.
    m_exportButton = new QToolButton(topPanel);
    m_exportButton->setObjectName(QStringLiteral("ExportButton"));
    m_exportButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_exportButton->setFocusPolicy(Qt::TabFocus);
    m_exportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_exportButton->setProperty("class", QStringLiteral("tabtoolbarbtn"));
    m_exportButton->setDefaultAction(m_actionExport);
    topLayout->addWidget(m_exportButton);
    m_fullViewButton = new QToolButton(topPanel);
    m_fullViewButton->setObjectName(QStringLiteral("FullViewButton"));
    m_fullViewButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_fullViewButton->setFocusPolicy(Qt::TabFocus);
    m_fullViewButton->setIcon(IconCache::icon(fullScreenIcon));
    m_fullViewButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_fullViewButton->setProperty("class", QStringLiteral("tabtoolbarbtn"));
    m_fullViewButton->setText(tr("Full screen"));
    m_fullViewButton->setToolTip(m_fullViewButton->text());
    topLayout->addWidget(m_fullViewButton);
    layout->addWidget(topPanel);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_loadingPage = new QWidget(m_stackedWidget);
    m_loadingPage->setObjectName(QStringLiteral("LoadingPage"));
    auto *pageLayout = new QVBoxLayout(m_loadingPage);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setSpacing(4);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    m_loadingLabel = new QLabel(m_loadingPage);
    m_loadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->setProperty("class", QStringLiteral("largetitle"));
    // A failure is a sentence or two (with the service's reason for a failed calculation): it
    // wraps to the view's width instead of widening the view, and is shown as the text it is.
    m_loadingLabel->setWordWrap(true);
    m_loadingLabel->setTextFormat(Qt::PlainText);
    pageLayout->addWidget(m_loadingLabel);
    m_stackedWidget->addWidget(m_loadingPage);
    layout->addWidget(m_stackedWidget);
}

bool ViewExpWidget::loadExperiment(const QString &fileName, QSharedPointer<CardItem> card,
                                   int expId, const QString &comments)
{
    return load(fileName, card, expId, &comments);
}

bool ViewExpWidget::loadExperiment(const QString &fileName, QSharedPointer<CardItem> card,
                                   int expId)
{
    return load(fileName, card, expId, nullptr);
}

bool ViewExpWidget::load(const QString &fileName, const QSharedPointer<CardItem> &card, int expId,
                         const QString *comments)
{
    if (!m_currentFileName.isEmpty() && fileName == m_currentFileName)
        return true;
    m_currentFileName.clear();
    if (card) {
        m_dataFile->setCardId(card->id());
        m_dataFile->setUserName(card->name());
        m_dataFile->setUserSex(card->sex());
        m_dataFile->setUserBirthday(card->birthday());
    }
    // A failed load has already reset the shared data file: no window may show (or save) it.
    if (!m_dataFile->load(fileName)) {
        showLoadingPage(QString());
        return false;
    }
    if (comments)
        m_dataFile->setComments(*comments);
    m_dataFile->setExpId(expId);
    resetWindows();
    ExpWindow *window = windowForType(m_dataFile->expType());
    if (!window->setDataFile(m_dataFile)) {
        showLoadingPage(QString());
        return false;
    }
    m_stackedWidget->setCurrentWidget(window);
    m_fullViewButton->setEnabled(true);
    m_actionExport->setEnabled(true);
    m_currentToolBar = window->toolBar();
    if (m_currentToolBar) {
        m_currentToolBar->show();
        // The window's views are its tool bar's buttons: Tab reaches them, Space shows one.
        reachToolBarsByTab(m_currentToolBar);
    }
    fitTopButtons();
    m_currentFileName = fileName;
    // Once more after it became visible, so that it lays its content out at its real size.
    QCoreApplication::postEvent(window, new QResizeEvent(window->size(), window->size()));
    // The experiment shown before is free now, its pictures decoded on worker threads among it.
    returnFreedMemorySoon();
    return true;
}

ExpWindow *ViewExpWidget::windowForType(int type)
{
    const bool mayView = UserData::instance()->checkPermission(QStringLiteral("view"));
    const int key = mayView ? type : -1;
    if (ExpWindow *window = m_windows.value(key))
        return window;
    ExpWindow *window = nullptr;
    if (mayView && windowFactory())
        window = windowFactory()(type, this);
    if (!window)
        window = new ExpWindow(nullptr, this);
    connect(window, &ExpWindow::expDataChanged, this, &ViewExpWidget::onexpDataChanged);
    m_stackedWidget->addWidget(window);
    window->installToolBar(m_toolBarContainerLayout);
    m_windows.insert(key, window);
    return window;
}

void ViewExpWidget::resetWindows()
{
    for (int i = 0; i < m_toolBarContainerLayout->count(); ++i) {
        if (QWidget *bar = m_toolBarContainerLayout->itemAt(i)->widget())
            bar->hide();
    }
    // A load in full screen: the title of the previous experiment must not stay on its bar.
    removeFullScreenItems();
    m_currentToolBar = nullptr;
    m_fullViewButton->setEnabled(false);
    m_actionExport->setEnabled(false);
}

void ViewExpWidget::showLoadingPage(const QString &text)
{
    resetWindows();
    m_loadingLabel->setText(text);
    m_stackedWidget->setCurrentWidget(m_loadingPage);
    m_currentFileName.clear();
}

void ViewExpWidget::showStatusText(const QString &text, const QString &prefix)
{
    showLoadingPage(prefix.isEmpty() ? text : prefix + QLatin1Char(' ') + text);
}

QString ViewExpWidget::statusText() const
{
    return m_loadingLabel->text();
}

ExpWindow *ViewExpWidget::currentWindow() const
{
    return qobject_cast<ExpWindow *>(m_stackedWidget->currentWidget());
}

bool ViewExpWidget::save(QString *error)
{
    ExpWindow *window = currentWindow();
    return window && window->save(error);
}

void ViewExpWidget::saveAs()
{
    ExpWindow *window = currentWindow();
    if (!window)
        return;
    const QString filter = tr("%1 files (*.lvd);;All Files (*)").arg(productName());
    const QString name = getSaveFileNameInLastDir(
        this, tr("Save As"), m_dataFile->defaultSaveFileName(QStringLiteral("lvd")), filter);
    if (name.isEmpty())
        return;
    const QString previous = m_dataFile->fileName();
    m_dataFile->setFileName(name);
    QString reason;
    if (!window->save(&reason)) {
        // Later saves (the properties) go to the file that still holds the experiment.
        m_dataFile->setFileName(previous);
        warnFileNotWritten(this, tr("Save As"), name, reason);
    }
}

bool ViewExpWidget::showProperties(bool editable)
{
    QPointer<PropertiesDialog> dialog = new PropertiesDialog(this);
    // An experiment of the lists lives in the download cache under its id: the name it would be
    // saved under tells more. A file the user opened is named as it is.
    dialog->FilenameLabel->setText(m_namesItsFile
                                       ? QFileInfo(m_dataFile->fileName()).fileName()
                                       : m_dataFile->defaultSaveFileName(QStringLiteral("lvd")));
    // In the interface language's words and forms.
    const QLocale locale;
    dialog->CreatedLabel->setText(
        locale.toString(m_dataFile->created().toLocalTime(), QLocale::LongFormat));
    dialog->ModifiedLabel->setText(
        locale.toString(m_dataFile->modified().toLocalTime(), QLocale::LongFormat));
    dialog->NameEdit->setText(m_dataFile->userName());
    dialog->BirthdayEdit->setDate(m_dataFile->userBirthday());
    dialog->CommentsEdit->setPlainText(m_dataFile->comments());
    if (m_dataFile->userSex() != 0) {
        dialog->FemaleButton->setChecked(true);
        dialog->MaleButton->setCheckable(false);
    } else {
        dialog->MaleButton->setChecked(true);
        dialog->FemaleButton->setCheckable(false);
    }
    dialog->setEditEnabled(editable);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return false;
    const bool edited = accepted && editable;
    if (edited) {
        m_dataFile->setModified(QDateTime::currentDateTimeUtc());
        m_dataFile->setUserName(dialog->NameEdit->text());
        m_dataFile->setUserSex(dialog->MaleButton->isChecked() ? 0 : 1);
        m_dataFile->setUserBirthday(dialog->BirthdayEdit->date());
        m_dataFile->setComments(dialog->CommentsEdit->toPlainText());
    }
    delete dialog;
    return edited;
}

void ViewExpWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTopButtons();
}

namespace {

// The width of a tool button that shows its text beside its icon, whatever it shows now.
int widthWithText(const QToolButton *button)
{
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QFontMetrics metrics = button->fontMetrics();
    const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    const QSize contents(option.iconSize.width() + 4 + text.width()
                             + 2 * metrics.horizontalAdvance(QLatin1Char(' ')),
                         qMax(option.iconSize.height(), text.height()));
    return button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, button)
        .width();
}

} // namespace

// Export and Full screen show their texts where the panel has room for them beside the widest
// view button of the tool bar and its arrow for the rest; on a narrower panel they show their
// icons only (the texts stay as their tool tips), so that the view buttons keep their texts.
void ViewExpWidget::fitTopButtons()
{
    if (!m_exportButton || !m_fullViewButton)
        return;
    int widestView = 0;
    if (m_currentToolBar) {
        for (QAction *view : m_currentToolBar->actions())
            if (view->isVisible())
                if (QWidget *button = m_currentToolBar->widgetForAction(view))
                    widestView = qMax(widestView, button->sizeHint().width());
        widestView += m_currentToolBar->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent,
                                                              nullptr, m_currentToolBar);
    }
    const bool room = contentsRect().width()
        >= widthWithText(m_exportButton) + widthWithText(m_fullViewButton) + widestView;
    const Qt::ToolButtonStyle style = room ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    m_exportButton->setToolButtonStyle(style);
    m_fullViewButton->setToolButtonStyle(style);
}

void ViewExpWidget::setLeftInset(int pixels)
{
    if (contentsMargins().left() == pixels)
        return;
    setContentsMargins(pixels, 0, 0, 0);
    fitTopButtons();
}

void ViewExpWidget::on_FullViewButton_clicked()
{
    if (m_fullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
}

void ViewExpWidget::enterFullScreen()
{
    auto *splitter = qobject_cast<QSplitter *>(parentWidget());
    // The presentation takes the host out of its splitter slot and puts it back: elsewhere the
    // embedder hides the button.
    if (!splitter)
        return;
    m_focusBeforeFullScreen = QApplication::focusWidget();
    m_fullViewButton->setText(tr("Back"));
    m_fullViewButton->setToolTip(m_fullViewButton->text());
    m_fullViewButton->setIcon(IconCache::icon(fullScreenExitIcon));
    fitTopButtons();
    if (m_currentToolBar) {
        auto *title = new QLabel(QStringLiteral("  ") + m_dataFile->displayName(), this);
        title->setProperty("class", QStringLiteral("headline"));
        m_titleAction = m_currentToolBar->addWidget(title);
        auto *spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_spacerAction = m_currentToolBar->addWidget(spacer);
        auto *logo = new QLabel(this);
        const int height = m_fullViewButton->height();
        logo->setPixmap(cachedPixmap(QStringLiteral(":/images/logo_small.png"))
                            .scaledToHeight(qMax(1, height - 4), Qt::SmoothTransformation));
        logo->setMaximumHeight(height);
        logo->setMargin(2);
        m_logoAction = m_currentToolBar->addWidget(logo);
    }
    QCoreApplication::processEvents();
    m_savedParent = splitter;
    m_splitterIndex = splitter->indexOf(this);
    m_placeholder = new QWidget;
    splitter->replaceWidget(m_splitterIndex, m_placeholder);
    setParent(nullptr);
    // Without its splitter's parent the detached host would outlive the page it belongs to.
    connect(splitter, &QObject::destroyed, this, [this] { delete this; });
    showFullScreen();
    m_fullScreen = true;
    // The keyboard goes with the experiment into its window.
    activateWindow();
    focusFirstIn(this);
}

void ViewExpWidget::leaveFullScreen()
{
    showNormal();
    if (auto *splitter = qobject_cast<QSplitter *>(m_savedParent.data())) {
        disconnect(splitter, &QObject::destroyed, this, nullptr);
        splitter->replaceWidget(m_splitterIndex, this);
        show();
    }
    delete m_placeholder;
    m_placeholder = nullptr;
    m_fullViewButton->setText(tr("Full screen"));
    m_fullViewButton->setToolTip(m_fullViewButton->text());
    m_fullViewButton->setIcon(IconCache::icon(fullScreenIcon));
    fitTopButtons();
    removeFullScreenItems();
    m_fullScreen = false;
    // Once the window system has let go of the presentation's window (which would take the
    // activation with it).
    if (QWidget *back = m_focusBeforeFullScreen) {
        QTimer::singleShot(0, back, [back] {
            QWidget *window = back->window();
            back->activateWindow();
            // The window system may count the window active already while the widgets lost
            // track of it with the presentation's window; the keys would then go nowhere.
            if (QGuiApplication::focusWindow() == window->windowHandle()
                && QApplication::activeWindow() != window)
                QApplication::setActiveWindow(window);
            back->setFocus(Qt::OtherFocusReason);
        });
    }
}

void ViewExpWidget::removeFullScreenItems()
{
    for (QAction **item : { &m_titleAction, &m_logoAction, &m_spacerAction }) {
        if (!*item)
            continue;
        // Deleting a widget item's action takes it off the bar, and its widget with it.
        delete *item;
        *item = nullptr;
    }
}

void ViewExpWidget::on_actionExport_triggered()
{
    saveAs();
}

void ViewExpWidget::onexpDataChanged(ExpWindow *sender)
{
    emit expDataChanged(sender);
}

void ViewExpWidget::closeEvent(QCloseEvent *event)
{
    // The system's close command must not close the detached full-screen host.
    if (m_fullScreen)
        event->ignore();
    else
        event->accept();
}
