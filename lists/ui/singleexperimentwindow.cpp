#include "lists/ui/singleexperimentwindow.h"

#include "core/productinfo.h"
#include "data/datafile.h"
#include "lists/ui/summaryexpwindow.h"

#include <QFileInfo>
#include <QVBoxLayout>

SingleExperimentWindow::SingleExperimentWindow(QWidget *parent)
    : QWidget(parent)
    , m_file(std::make_unique<DataFile>())
    , m_window(new SummaryExpWindow(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_window);
    resize(600, 400);
}

SingleExperimentWindow::~SingleExperimentWindow()
{
    // The result window refers to the file: it goes first.
    delete m_window;
}

bool SingleExperimentWindow::openFile(const QString &fileName)
{
    m_errorText.clear();
    if (!m_file->load(fileName)) {
        m_errorText = m_file->errorText();
        return false;
    }
    if (!m_window->setDataFile(m_file.get())) {
        m_errorText = tr("The file holds no experiment that can be shown.");
        return false;
    }
    m_fileName = fileName;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(fileName).fileName(), productName()));
    return true;
}
