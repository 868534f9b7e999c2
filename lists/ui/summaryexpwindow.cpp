/*
 * Shows a centred three-line text for the loaded experiment: its type name, the person and the
 * local creation time. It also keeps the view data string a caller sets and emits expDataChanged
 * on each set.
 */
#include "lists/ui/summaryexpwindow.h"

#include "data/datafile.h"
#include "lists/exptypesmodel.h"

#include <QLabel>
#include <QVBoxLayout>

SummaryExpWindow::SummaryExpWindow(QWidget *parent)
    : ExpWindow(parent)
    , m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

SummaryExpWindow::~SummaryExpWindow() = default;

bool SummaryExpWindow::setDataFile(DataFile *file)
{
    // An unknown scan is refused before the base class is given the file.
    if (!file || file->expType() == ExperimentTypes::UNKNOWN_SCAN || !ExpWindow::setDataFile(file))
        return false;
    // A newly taken experiment starts with no view data.
    m_viewData.clear();
    m_label->setText(summary());
    return true;
}

QString SummaryExpWindow::summary() const
{
    const DataFile *file = dataFile();
    if (!file)
        return QString();
    return QStringLiteral("%1\n%2\n%3")
        .arg(ExpTypesModel::instance()->getExpName(file->expType()), file->userName(),
             file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void SummaryExpWindow::setViewData(const QString &data)
{
    m_viewData = data;
    emit expDataChanged(this);
}
