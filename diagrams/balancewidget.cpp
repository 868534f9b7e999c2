/*
 * Builds the paired-organ balance view: a plot, a systems combo centred under it and a wrapping
 * key label. setData refills the combo from loaded organ values. A change of combo index runs
 * currentIndexChanged, which numbers each paired organ of the chosen system, writes the key and
 * hands the left, right and balance values to the plot. allSystemsText and toPixmap briefly switch
 * the plot and key to all systems, then restore the shown system.
 */
#include "balancewidget.h"

#include "core/imageutils.h"
#include "core/textutils.h"
#include "data/datafile.h"
#include "params/organsparams.h"
#include "plot/energybalanceplot.h"
#include "widgets/guihelpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

BalanceWidget::BalanceWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_plot = new EnergyBalancePlot(this);
    layout->addWidget(m_plot);

    auto *row = new QHBoxLayout;
    m_systems = new QComboBox(this);
    m_systems->setMinimumWidth(200);
    m_systems->setFocusPolicy(Qt::NoFocus);
    row->addStretch();
    row->addWidget(m_systems);
    row->addStretch();
    layout->addLayout(row);
    // Row 0 is "All systems"; row i above 0 stands for system i-1 in currentIndexChanged.
    connect(m_systems, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceWidget::currentIndexChanged);

    m_key = new QLabel(this);
    m_key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_key->setAlignment(Qt::AlignCenter);
    m_key->setWordWrap(true);
    layout->addWidget(m_key);
}

void BalanceWidget::setData(const DataFile *dataFile, bool reset)
{
    const OrgansParams *params = dataFile ? dataFile->organsParams() : nullptr;
    // Organ values that are not loaded would empty the view; the last loaded ones stay.
    if (!params || !params->loaded())
        return;
    m_params = params;
    // A reset starts at all systems; otherwise the combo's index is kept, and an index of -1
    // counts as 0.
    const int kept = reset ? 0 : std::max(m_systems->currentIndex(), 0);
    QStringList names { tr("All systems") };
    for (const System *system : params->systems())
        names.append(system->name());
    // The current index is set below, once; the slot runs through the combo's signal then.
    {
        // The blocker keeps clear and insert from firing the slot on a half-filled list. Index -1
        // makes the later setCurrentIndex a real change even when the kept index is the same, so
        // the slot runs exactly once.
        const QSignalBlocker blocker(m_systems);
        m_systems->clear();
        m_systems->insertItems(0, names);
        m_systems->setCurrentIndex(-1);
    }
    // A system index the new experiment does not have falls back to all systems.
    m_systems->setCurrentIndex(kept < names.size() ? kept : 0);
}

QString BalanceWidget::currentSystemName() const
{
    return m_systems->currentText();
}

void BalanceWidget::setCurrentSystemIndex(int index)
{
    m_systems->setCurrentIndex(index);
}

void BalanceWidget::currentIndexChanged(int index)
{
    // Index -1, or no organ values yet, leaves the plot and the key as they are.
    if (index < 0 || !m_params)
        return;
    QStringList labels;
    QStringList key;
    QVector<EnergyBalancePlot::LeftRightEntry> entries;
    // Row 0 passes -1 to systemOrgans, the call used for all organs.
    for (const Organ *organ : m_params->systemOrgans(index - 1)) {
        // Unpaired organs are skipped and get no number, so the numbers run 1, 2, 3 over paired
        // organs only.
        if (!organ->isPair())
            continue;
        const int number = labels.size() + 1;
        labels.append(localeInteger(number));
        // Example: the third paired organ reads "3. " followed by its name, and entries are joined
        // by two spaces.
        key.append(QStringLiteral("%1. %2").arg(localeInteger(number), organ->name()));
        entries.append({ organ->leftValue(), organ->rightValue(), organ->balance() });
    }
    m_key->setText(key.join(QStringLiteral("  ")));
    m_plot->setLeftRightEnergies(labels, entries);
}

// Fills the label with the all-systems key, reads it, then restores the shown system without
// touching the combo. When the combo has no index, -1 returns early and the all-systems content
// stays.
QString BalanceWidget::allSystemsText()
{
    const int shown = m_systems->currentIndex();
    currentIndexChanged(0);
    const QString text = m_key->text();
    currentIndexChanged(shown);
    return text;
}

QPixmap BalanceWidget::toPixmap(int width, int height, double scale, bool allSystems, bool withKey)
{
    const int shown = m_systems->currentIndex();
    // Only the plot and key are switched, never the combo; they are restored once the parts are
    // drawn.
    if (allSystems)
        currentIndexChanged(0);
    if (width < 0 || height < 0) {
        // One negative size gives the 900 x 650 default.
        width = 900;
        height = 650;
    }
    QList<QPixmap> parts;
    QPixmap plot = m_plot->toPixmap(width, height, scale);
    // The ratio is reset to 1 so that joinPixmaps works in device pixels. The key is laid out at
    // the plot's logical width: a 1800-pixel plot at scale 2 gives a key 900 wide.
    plot.setDevicePixelRatio(1);
    parts.append(plot);
    if (withKey) {
        QPixmap key = labelToPixmap(m_key, int(plot.width() / scale), scale);
        key.setDevicePixelRatio(1);
        parts.append(key);
    }
    if (allSystems)
        currentIndexChanged(shown);
    QPixmap picture = joinPixmaps(parts, true, 0, Qt::white, Qt::AlignLeft);
    // The joined picture gets the scale back as its ratio.
    picture.setDevicePixelRatio(scale);
    return picture;
}

bool BalanceWidget::saveImage(const QString &fileName, bool allSystems, QString *error)
{
    // Saved at the default size and scale 1, with the key, as PNG.
    return writePictureFile(toPixmap(-1, -1, 1.0, allSystems, true), fileName, "PNG", -1, error);
}
