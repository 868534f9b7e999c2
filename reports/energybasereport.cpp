/*
 * Holds the centres flag and offers the energy modules to the report's selection from one fixed
 * table, in the order the caller asks for them. addEnergyModule looks a key up there, checks the
 * account's view permission, builds the caption and icon and hands them to the base report's
 * addModule. hasModule and removeModule read and rewrite the selection that the base report keeps.
 */
#include "reports/energybasereport.h"

#include "core/iconcache.h"
#include "web/userdata.h"

#include <QCoreApplication>

namespace {

struct EnergyModule
{
    // Matched case-sensitively against the key given to addEnergyModule, and passed on as the
    // module's key.
    const char *key;
    // The account's "view" option that allows it; null for a module always offered.
    const char *option;
    const char *caption;
    // A file name under :/images/icons/.
    const char *icon;
};

// The energy modules in the order the options dialog offers them. The analysis and vertebra
// modules have no caption here: the account names them.
const EnergyModule kEnergyModules[] = {
    { "about", nullptr, QT_TRANSLATE_NOOP("FullReportOptionsDialog", "About Lumivex"),
      "information_blue.svg" },
    { "lifestyle", "lifestyle", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Lifestyle"),
      "lifestyle.svg" },
    { "efield", "efield", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy Field"),
      "aura.svg" },
    { "analysis", "analysis", nullptr, "analysis.svg" },
    { "areadiagram", "diagram", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Area diagram"),
      "diagram.svg" },
    { "energydiagram", "diagram", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy diagram"),
      "diagram.svg" },
    { "energybalance", "organs_balance",
      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy balance"), "balance.svg" },
    { "chakras", "chakras", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras"),
      "chakras.svg" },
    { "chakrasdescr", "chakras", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras"),
      "chakras.svg" },
    { "doshas", "doshas", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Doshas"), "ayurveda.svg" },
    { "vertebra", "vertebras", nullptr, "vertebra.svg" },
    { "teeth", "teeth", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Teeth"), "teeth.svg" },
    { "enneagram", "enneagram", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Enneagram"),
      "enneagram.svg" },
    // The account's option is spelt so.
    { "biorhythms", "biorthytms", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Biorhythms"),
      "biorthythms.svg" },
    { "yinyang", "yin_yang", QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Yin - Yang meridians"),
      "yin-yang.svg" },
    { "organs", "organs_energy",
      QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Functional condition of organs and systems"),
      "organs_energy.svg" },
};

// Translates under the options dialog's context, where the table's captions are marked.
QString optionsCaption(const char *text)
{
    return QCoreApplication::translate("FullReportOptionsDialog", text);
}

} // namespace

EnergyBaseReport::EnergyBaseReport(bool centers, QObject *parent)
    : Report(parent)
    , m_centers(centers)
{ }

EnergyBaseReport::~EnergyBaseReport() = default;

bool EnergyBaseReport::hasModule(const QString &key) const
{
    return selectedModules().contains(key, Qt::CaseSensitive);
}

void EnergyBaseReport::addEnergyModule(const QString &key)
{
    const UserData *user = UserData::instance();
    const QString view = QStringLiteral("view");
    // Keys are unique in the table, so at most one module is added; a key not in it adds nothing.
    for (const EnergyModule &module : kEnergyModules) {
        if (key != QLatin1String(module.key))
            continue;
        // A denied module is left out before any caption or icon is built.
        if (module.option && !user->checkPermission(view, QLatin1String(module.option)))
            return;
        QString caption = module.caption ? optionsCaption(module.caption) : QString();
        // The account's translated names replace the null captions of these two; the chakra
        // description gets " description" appended only when it names the chakras.
        if (key == QLatin1String("analysis"))
            caption = user->getTranslated(view, QStringLiteral("analysis_name"));
        else if (key == QLatin1String("vertebra"))
            caption = user->getTranslated(view, QStringLiteral("vertebras_name"));
        else if (key == QLatin1String("chakrasdescr") && !m_centers)
            caption += QLatin1Char(' ')
                + optionsCaption(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "description"));
        // With the centres flag both chakra keys are captioned "Nervous centers", replacing
        // whatever was built above.
        if (m_centers && key.startsWith(QLatin1String("chakras")))
            caption =
                optionsCaption(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Nervous centers"));
        addModule(
            { caption, key,
              IconCache::icon(QStringLiteral(":/images/icons/") + QLatin1String(module.icon)) });
        return;
    }
}

void EnergyBaseReport::removeModule(const QString &key)
{
    // removeAll drops every copy of the key; a key that is not selected leaves the list as it was.
    QStringList keys = selectedModules();
    keys.removeAll(key);
    setModules(keys);
}
