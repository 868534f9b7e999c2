/*
 * Holds how the glow ellipse is placed: an auto flag, an Ellipse and an erase radius, each a
 * notifying property whose setter emits only on a real change. loadFromConfig and saveToConfig use
 * the same seven keys in one AppConfig group, opened with beginGroup and closed with endGroup.
 * Both skip the five geometry keys when no ellipse is set.
 */
#include "devicecontrol/ellipsepossettings.h"

#include "analysis/ellipse.h"
#include "core/appconfig.h"

EllipsePosSettings::EllipsePosSettings(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{ }

EllipsePosSettings::~EllipsePosSettings() = default;

void EllipsePosSettings::setIsAuto(bool isAuto)
{
    // Comparing first keeps a repeated value from emitting, so bindings hear only of real changes.
    if (m_isAuto == isAuto)
        return;
    m_isAuto = isAuto;
    emit isAutoChanged();
}

void EllipsePosSettings::setEllipse(Ellipse *ellipse)
{
    // Only the pointers are compared: the same ellipse with new geometry emits nothing here.
    if (m_ellipse == ellipse)
        return;
    m_ellipse = ellipse;
    emit ellipseChanged();
}

void EllipsePosSettings::setEraseRadius(uint radius)
{
    if (m_eraseRadius == radius)
        return;
    m_eraseRadius = radius;
    emit eraseRadiusChanged();
}

void EllipsePosSettings::loadFromConfig(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // Loading writes the members directly, so isAutoChanged and eraseRadiusChanged are not
    // emitted; the ellipse gets its values through its own setters.
    m_isAuto = config->boolValue(QStringLiteral("isauto"), true);
    // With no ellipse the geometry keys are not read, and the stored values stay in the group
    // untouched.
    if (m_ellipse) {
        m_ellipse->setCx(config->doubleValue(QStringLiteral("cx"), 185.0));
        m_ellipse->setCy(config->doubleValue(QStringLiteral("cy"), 142.5));
        m_ellipse->setAxisA(config->doubleValue(QStringLiteral("axisa"), 60.0));
        m_ellipse->setAxisB(config->doubleValue(QStringLiteral("axisb"), 60.0));
        m_ellipse->setTheta(config->doubleValue(QStringLiteral("theta"), Ellipse::upright));
    }
    m_eraseRadius = config->unsignedIntValue(QStringLiteral("eraseradius"), 120);
    config->endGroup();
}

void EllipsePosSettings::saveToConfig(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("isauto"), m_isAuto);
    // A null ellipse writes no geometry keys, so geometry saved earlier remains in the config.
    if (m_ellipse) {
        config->setValue(QStringLiteral("cx"), m_ellipse->cx());
        config->setValue(QStringLiteral("cy"), m_ellipse->cy());
        config->setValue(QStringLiteral("axisa"), m_ellipse->axisA());
        config->setValue(QStringLiteral("axisb"), m_ellipse->axisB());
        config->setValue(QStringLiteral("theta"), m_ellipse->theta());
    }
    config->setValue(QStringLiteral("eraseradius"), m_eraseRadius);
    config->endGroup();
}
