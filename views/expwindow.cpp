/*
 * Base widget that stores the data file the host hands it, saves through that file with a wait
 * cursor, and puts a tool bar it finds into a given layout.
 */
#include "expwindow.h"

#include "data/datafile.h"
#include "widgets/toolbaricons.h"

#include <QGuiApplication>
#include <QLayout>
#include <QToolBar>

ExpWindow::ExpWindow(QWidget *parent, QWidget *host)
    : QWidget(parent)
    , m_host(host)
{ }

ExpWindow::~ExpWindow() = default;

QString ExpWindow::defaultSaveFileName(const QString &extension, const QString &suffix) const
{
    return m_dataFile ? m_dataFile->defaultSaveFileName(extension, suffix) : QString();
}

bool ExpWindow::setDataFile(DataFile *dataFile)
{
    m_dataFile = dataFile;
    // The base accepts any data file, null included.
    return true;
}

bool ExpWindow::save(QString *error)
{
    // Without a data file the result is false and error is left untouched.
    if (!m_dataFile)
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_dataFile->saveFile(error);
    QGuiApplication::restoreOverrideCursor();
    return saved;
}

QString ExpWindow::viewData()
{
    return QString();
}

void ExpWindow::installToolBar(QLayout *layout)
{
    QToolBar *bar = toolBar();
    if (!bar || !layout)
        return;
    // Icons are 24 pixels when large tool-bar icons are on, otherwise 16.
    const int edge = largeToolBarIcons() ? 24 : 16;
    bar->setIconSize(QSize(edge, edge));
    layout->addWidget(bar);
}

QToolBar *ExpWindow::toolBar()
{
    // findChild searches all descendants, not only direct children.
    return findChild<QToolBar *>(QStringLiteral("mainToolBar"));
}
