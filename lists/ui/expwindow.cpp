/*
 * Shows a centred three-line summary of a data file: the experiment name, the user name and the
 * local creation time. It also keeps a view-data string, which setViewData announces with
 * viewDataChanged.
 */
#include "lists/ui/expwindow.h"

#include "data/datafile.h"
#include "lists/exptypesmodel.h"

#include <QLabel>
#include <QVBoxLayout>

ExpWindow::ExpWindow(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

ExpWindow::~ExpWindow() = default;

bool ExpWindow::setDataFile(DataFile *file)
{
    // A null file, or one of unknown type, is refused, and the previous file, text and view data
    // stay as they were.
    if (!file || file->expType() == ExperimentTypes::UNKNOWN_SCAN)
        return false;
    m_file = file;
    m_viewData.clear();
    m_label->setText(summary());
    return true;
}

QString ExpWindow::summary() const
{
    if (!m_file)
        return QString();
    return QStringLiteral("%1\n%2\n%3")
        .arg(ExpTypesModel::instance()->getExpName(m_file->expType()), m_file->userName(),
             m_file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void ExpWindow::setViewData(const QString &data)
{
    m_viewData = data;
    emit viewDataChanged();
}

bool ExpWindow::save()
{
    // Returns false when no file has been set.
    return m_file && m_file->saveFile();
}
