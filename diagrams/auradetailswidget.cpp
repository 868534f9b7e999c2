/*
 * Builds the details panel: a caption over a row holding a 150×120 finger picture and a column
 * with the sector name, the finger name and a grid of area, energy and mean intensity. The label
 * members are kept so that clear and setSector can rewrite them in place. setSector fills them
 * from a FingerParam and its sector list. clear blanks them and puts a hint where the picture was.
 */
#include "auradetailswidget.h"

#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/fingersector.h"
#include "views/fingerpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Makes a parentless label, which the layout that receives it reparents. The optional style class
// goes into the dynamic "class" property, which style sheets can select on.
QLabel *styledLabel(const QString &objectName, const char *styleClass = nullptr)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    if (styleClass)
        label->setProperty("class", QLatin1String(styleClass));
    return label;
}

} // namespace

AuraDetailsWidget::AuraDetailsWidget(QWidget *parent)
    : QWidget(parent)
    , m_fingerName(styledLabel(QStringLiteral("FingerNameLabel"), "headline"))
    , m_sectorName(styledLabel(QStringLiteral("SectorNameLabel"), "title"))
    , m_area(styledLabel(QStringLiteral("AreaValueLabel")))
    , m_energy(styledLabel(QStringLiteral("EnergyValueLabel")))
    , m_intensity(styledLabel(QStringLiteral("IntensityValueLabel")))
    , m_fingerPanel(new FingerPanel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *caption = new QLabel(tr("Energy View Details"));
    caption->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(caption);

    auto *body = new QWidget;
    body->setProperty("class", QStringLiteral("panelwidget"));
    auto *bodyLayout = new QHBoxLayout(body);
    layout->addWidget(body);

    auto *pictureHolder = new QWidget;
    pictureHolder->setFixedSize(150, 120);
    auto *pictureLayout = new QVBoxLayout(pictureHolder);
    pictureLayout->setSpacing(0);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(m_fingerPanel);
    bodyLayout->addWidget(pictureHolder);

    auto *information = new QWidget;
    information->setMaximumHeight(120);
    auto *informationLayout = new QVBoxLayout(information);
    informationLayout->setContentsMargins(0, 0, 0, 0);
    informationLayout->addWidget(m_sectorName);
    informationLayout->addWidget(m_fingerName);
    auto *values = new QWidget;
    values->setObjectName(QStringLiteral("AuraFingerParamsWidget"));
    auto *grid = new QGridLayout(values);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Area")), 0, 0);
    grid->addWidget(m_area, 0, 1);
    // The energy caption is the translated word and the energy unit text joined by a comma.
    grid->addWidget(new QLabel(QStringLiteral("%1,%2").arg(tr("Energy"), energyUnitText(true))), 1,
                    0);
    grid->addWidget(m_energy, 1, 1);
    grid->addWidget(new QLabel(tr("Average glow intensity")), 2, 0);
    grid->addWidget(m_intensity, 2, 1);
    // Captions take 30 parts of the width and values 70, so at 300 pixels wide they get about 90
    // and 210.
    grid->setColumnStretch(0, 30);
    grid->setColumnStretch(1, 70);
    informationLayout->addWidget(values);
    bodyLayout->addWidget(information);
}

void AuraDetailsWidget::clear()
{
    for (QLabel *label : { m_fingerName, m_sectorName, m_area, m_energy, m_intensity })
        label->clear();
    // The hint replaces the picture until the next setSector, and the finger name overlay is
    // turned off with it.
    m_fingerPanel->clearImage(
        tr("Hover over each energy view image to select an organ or system to view."));
    m_fingerPanel->setShowFingerName(false);
}

void AuraDetailsWidget::setSector(const FingerParam *finger, int sector)
{
    // A null finger changes nothing at all, not even the finger name.
    if (!finger)
        return;
    m_fingerPanel->setFingerParam(finger);
    m_fingerPanel->setShowFingerName(true);
    // With sector -1 neither the panel mark nor the value labels are touched, so the earlier
    // sector's texts stay beside the new finger name.
    if (sector != -1) {
        m_fingerPanel->addSelectedSector(-1);
        m_fingerPanel->addSelectedSector(sector);
        const QVector<FingerSector *> &sectors = finger->sectors();
        // An index outside the finger's sector list, or a null entry, leaves the sector name and
        // values as they were, though the mark has already been passed to the panel.
        if (sector >= 0 && sector < sectors.size() && sectors.at(sector)) {
            const FingerSector *record = sectors.at(sector);
            m_sectorName->setText(record->name());
            m_area->setText(localeInteger(record->area()));
            m_energy->setText(localeDecimal(record->energyI(), 2));
            m_intensity->setText(localeDecimal(record->midIntensity(), 2));
        }
    }
    // Set in every case past the null check, whatever the sector.
    m_fingerName->setText(finger->name());
}
