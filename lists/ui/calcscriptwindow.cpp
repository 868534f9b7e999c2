/*
 * Opens a top-level window that shows the given file names in a list and deletes itself when
 * closed.
 */
#include "lists/ui/calcscriptwindow.h"

#include <QListWidget>
#include <QVBoxLayout>

CalcScriptWindow::CalcScriptWindow(const QStringList &fileNames, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_fileNames(fileNames)
{
    setObjectName(QStringLiteral("CalcScriptWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Script console"));
    auto *layout = new QVBoxLayout(this);
    auto *list = new QListWidget(this);
    // The names appear in the order given.
    list->addItems(fileNames);
    layout->addWidget(list);
}

CalcScriptWindow::~CalcScriptWindow() = default;
