/*
 * Puts one experiment host in a top-level window of its own. The constructor builds the tool bar
 * with Save and Info, hides the host's own Full screen and Export buttons, and restores the
 * geometry stored under one key; the destructor writes that geometry back. openFile loads through
 * the host with a default-constructed card, and only on success records the name and sets the
 * title. Info opens the host's properties as editable and, once an edit is accepted, saves through
 * the host, warning with the reason when the write fails.
 */
#include "lists/ui/singleexperimentwindow.h"

#include "core/appconfig.h"
#include "core/iconcache.h"
#include "data/datafile.h"
#include "lists/carditem.h"
#include "lists/ui/viewexpwidget.h"
#include "widgets/guihelpers.h"
#include "widgets/keyboardreach.h"
#include "widgets/screenfit.h"

#include <QAction>
#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One key for every window of this class, so the last one destroyed sets the geometry the next one
// opens with.
const QString geometryKey = QStringLiteral("sewin/geometry_se");

} // namespace

SingleExperimentWindow::SingleExperimentWindow(QWidget *parent)
    : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SingleExperimentWindow"));
    // Only the default size: a stored geometry restored at the end of the constructor overrides
    // it.
    resize(700, 450);
    setUnifiedTitleAndToolBarOnMac(true);
    m_actionSave = new QAction(IconCache::icon(QStringLiteral(":/images/icons/content-save.svg")),
                               tr("Save"), this);
    m_actionSave->setObjectName(QStringLiteral("actionSave"));
    m_actionInfo = new QAction(IconCache::icon(QStringLiteral(":/images/icons/information.svg")),
                               tr("Info"), this);
    m_actionInfo->setObjectName(QStringLiteral("actionInfo"));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainLayoutWidget"));
    auto *layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("MainLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(central);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setWindowTitle(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));
    m_toolBar->addAction(m_actionSave);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actionInfo);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // Save and Info are reached by Tab, as the experiment's own views are.
    reachToolBarsByTab(m_toolBar);
    // Connects the two on_action..._triggered slots by the object names set above, so those names
    // must stay "actionSave" and "actionInfo".
    QMetaObject::connectSlotsByName(this);

    // Closing deletes the window, which runs the destructor and so stores the geometry.
    setAttribute(Qt::WA_DeleteOnClose);
    // Made without a parent; adding it to the layout below puts it under the central widget, which
    // then owns it.
    m_host = new ViewExpWidget;
    // Full screen moves the host out of a splitter, which this window does not give it.
    m_host->fullViewButton()->hide();
    // Save does what the host's Export button does.
    m_host->exportButton()->hide();
    m_host->setNamesItsFile(true);
    layout->addWidget(m_host);

    // An empty value, when nothing has been stored yet, keeps the default size.
    const QByteArray geometry = AppConfig::instance()->value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        ScreenFit::restoreGeometry(this, geometry);
}

SingleExperimentWindow::~SingleExperimentWindow()
{
    AppConfig::instance()->setValue(geometryKey, saveGeometry());
}

bool SingleExperimentWindow::openFile(const QString &fileName)
{
    const auto card = QSharedPointer<CardItem>::create();
    // -1 goes to the host as the experiment id. Asking again for the file the host already shows
    // returns true without loading it again.
    if (!m_host->loadExperiment(fileName, card, -1))
        return false;
    m_fileName = fileName;
    // Only the bare file name, without its folder.
    setWindowTitle(QFileInfo(fileName).fileName());
    return true;
}

void SingleExperimentWindow::on_actionSave_triggered()
{
    // saveAs asks for the name itself, does nothing when the user cancels, and keeps the previous
    // file name when the write fails.
    m_host->saveAs();
}

void SingleExperimentWindow::on_actionInfo_triggered()
{
    // False when the dialog was cancelled or went away while open; nothing is written then.
    if (!m_host->showProperties(true))
        return;
    QString reason;
    if (!m_host->save(&reason))
        warnFileNotWritten(this, tr("Info"), m_host->dataFile()->fileName(), reason);
}
