/*
 * Builds the measure catalogue. loadItems makes one entry per catalogue row, of the subclass that
 * gives its measure a colour scale, names it after the Qt property, and hands it to addProperty.
 * addProperty adopts the entry and looks up its title on an empty FingerParam template. Entries
 * without a title still join the properties list but add nothing to the names list, so the two
 * lists can differ in length and in index.
 */
#include "fingerpropertylist.h"

#include "data/fingerparam.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertyareac.h"
#include "data/fingerpropertyenergy.h"
#include "data/readonlylistproperty.h"

#include <functional>

FingerPropertyList::FingerPropertyList(QObject *parent)
    : Singleton<FingerPropertyList>(parent)
    , m_template(new FingerParam(this))
{
    loadItems();
}

FingerPropertyList::~FingerPropertyList() = default;

void FingerPropertyList::loadItems()
{
    // Earlier entries are not deleted: they remain children of the catalogue.
    m_properties.clear();
    m_propertyNames.clear();

    using Make = std::function<FingerProperty *(QObject *)>;
    const Make plain = [](QObject *parent) { return new FingerProperty(parent); };
    const Make areaC = [](QObject *parent) { return new FingerPropertyAreaC(parent); };
    const Make energy = [](QObject *parent) { return new FingerPropertyEnergy(parent); };
    // The second member refers to the three makers above, which live until the loop has finished.
    const std::pair<const char *, const Make &> catalogue[] = {
        { "area", plain },
        { "areaC", areaC },
        { "normArea", plain },
        { "midIntensity", plain },
        { "innerArea", plain },
        { "innerNoiseArea", plain },
        { "innerNoiseAreaPercent", plain },
        { "energyAbs", plain },
        { "energyI", energy },
        { "outerFormCoeff", plain },
        { "coeffEntropy", plain },
        { "innerContourLength", plain },
        { "innerContourRadius", plain },
        { "outerContourLength", plain },
        { "outerContourRadius", plain },
    };
    for (const auto &row : catalogue) {
        // Each maker creates the entry with the catalogue as its parent.
        FingerProperty *property = row.second(this);
        property->setPropertyName(QString::fromLatin1(row.first));
        addProperty(property);
    }
    emit propertiesChanged();
    emit propertyNamesChanged();
}

void FingerPropertyList::addProperty(FingerProperty *property)
{
    if (!property)
        return;
    // Reparenting makes the catalogue own entries passed in from elsewhere as well.
    property->setParent(this);
    m_properties.append(property);
    // For the row "area" this reads the template's property "areaDescription". An unknown name
    // yields an invalid variant, hence an empty title, and the entry gets no description.
    const QByteArray titleProperty = (property->propertyName() + QStringLiteral("Description")).toLatin1();
    const QString title = m_template->property(titleProperty.constData()).toString();
    if (!title.isEmpty()) {
        m_propertyNames.append(title);
        property->setPropertyDescription(title);
    }
}

QQmlListProperty<FingerProperty> FingerPropertyList::propertyList()
{
    return readOnlyListProperty(this, &m_properties);
}
