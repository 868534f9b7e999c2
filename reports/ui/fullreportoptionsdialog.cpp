/*
 * Shows a report's modules in a check list that can be reordered, with at least one row kept
 * ticked. The list opens in the order and with the ticks last stored in AppConfig under
 * settingsKey(), then the dialog sizes itself around it. Pressing OK writes the current order and
 * ticks back under the same key before the dialog closes. selectedModules() reads the ticks from
 * the list itself, so it also reflects changes that were never stored.
 */
#include "reports/ui/fullreportoptionsdialog.h"

#include "core/appconfig.h"
#include "reports/report.h"
#include "widgets/guihelpers.h"
#include "widgets/itemorderlist.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QVBoxLayout>

FullReportOptionsDialog::FullReportOptionsDialog(const Report *report, QWidget *parent,
                                                 const QString &settingsPrefix)
    : QDialog(parent)
    , m_settingsPrefix(settingsPrefix)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FullReportOptionsDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(307, 373);
    setWindowTitle(tr("Report options"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(8, 8, 8, 8);
    m_list = new ItemOrderList(this);
    m_list->setObjectName(QStringLiteral("ItemList"));
    layout->addWidget(m_list);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // on_buttonBox_clicked is wired here by name, so it depends on the object name "buttonBox" set
    // above; renaming the button box silently stops OK from saving the order.
    QMetaObject::connectSlotsByName(this);

    if (report) {
        for (const ReportModule &module : report->modules())
            m_list->addItem(module.caption, module.icon, module.key, true);
    }
    // Set after the rows are added, since every row is added ticked.
    m_list->setKeepOneChecked(true);

    // A stored value that cannot be read to its end reads as nothing: all rows stay ticked in
    // the report's order.
    ItemOrderEntries stored;
    // Each stored pair holds a module key and its tick.
    for (const auto &pair : AppConfig::instance()->pairList(settingsKey()))
        stored.append(ItemOrderEntry { pair.first, pair.second });
    m_list->applyOrder(stored);

    // The dialog opens with every row in view where the screen has room for them; on a smaller
    // screen it opens as large as the screen lets it, and the list scrolls (it keeps a few rows).
    const int frame = m_list->frameWidth();
    const int rows = m_list->count();
    const int rowHeight = rows > 0 ? m_list->sizeHintForRow(0) : 0;
    const int width = 2 * frame + int(1.2 * m_list->sizeHintForColumn(0));
    // First the list's minimum is raised to hold all rows, so sizeHint() gives the full size; then
    // the minimum drops to at most four rows so the dialog can still shrink. Example: rowHeight
    // 20, 6 rows, frame 1 gives allRows 28*6+2+16 = 186, and the later minimum is min(186, 28*4+2)
    // = 114.
    const int allRows = (rowHeight + 8) * rows + 2 * frame + 16;
    m_list->setMinimumSize(width, allRows);
    const QSize whole = sizeHint();
    m_list->setMinimumSize(width, qMin(allRows, (rowHeight + 8) * 4 + 2 * frame));
    resize(whole);
    centerOnScreen(this);
}

FullReportOptionsDialog::~FullReportOptionsDialog() = default;

QString FullReportOptionsDialog::settingsKey() const
{
    return m_settingsPrefix + QStringLiteral("tabs");
}

QStringList FullReportOptionsDialog::selectedModules() const
{
    QStringList keys;
    for (const ItemOrderEntry &entry : m_list->items()) {
        if (entry.checked)
            keys << entry.key;
    }
    return keys;
}

void FullReportOptionsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only OK stores anything; any other role returns without writing the settings.
    if (m_buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    AppConfig::PairList pairs;
    for (const ItemOrderEntry &entry : m_list->items())
        pairs.append(qMakePair(entry.key, entry.checked));
    AppConfig::instance()->setPairList(settingsKey(), pairs);
    accept();
}
