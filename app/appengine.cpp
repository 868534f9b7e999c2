#include "appengine.h"

#include "fatalsignalreport.h"
#include "qtcataloguetranslator.h"
#include "windowsmodule.h"

#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/languageitem.h"
#include "core/objectproperties.h"
#include "core/productinfo.h"
#include "core/textutils.h"
#include "data/fingerpropertylist.h"
#include "data/iconsource.h"
#include "lists/exptypesmodel.h"
#include "params/analysiszoneslist.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"
#include "web/contentsourcemanager.h"
#include "web/networkmanager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QPixmapCache>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTranslator>

#include <memory>

namespace {

const char kOrganizationDomain[] = "lumivex.example";
const char kLanguageFolder[] = ":/lang";

AppEngine::DiskSpaceProbe &diskSpaceProbe()
{
    static AppEngine::DiskSpaceProbe probe;
    return probe;
}

bool measureVolume(const QString &path, qint64 &available, qint64 &total)
{
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return false;
    available = volume.bytesAvailable();
    total = volume.bytesTotal();
    return true;
}

} // namespace

void AppEngine::setDiskSpaceProbe(DiskSpaceProbe probe)
{
    diskSpaceProbe() = std::move(probe);
}

void AppEngine::applyStartupSettings()
{
    QCoreApplication::setOrganizationName(productName());
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganizationDomain));
    QCoreApplication::setApplicationVersion(productVersion());
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // No window of the program paints with OpenGL. Without this, Qt makes every top-level
    // window able to host OpenGL children, which loads the system's OpenGL stack (on Linux a
    // software renderer with its compiler) before the first window can appear.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QString AppEngine::productName()
{
    return ::productName();
}

QString AppEngine::languageCodeForLocale(const QString &localeName)
{
    const QString name = localeName.toLower();
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    // Our translation files carry codes of their own for these languages.
    if (language == QLatin1String("zh")) {
        const QLocale locale(localeName);
        const bool traditional = locale.country() == QLocale::Taiwan
            || locale.script() == QLocale::TraditionalChineseScript;
        return traditional ? QStringLiteral("tw") : QStringLiteral("cn");
    }
    if (language == QLatin1String("ja"))
        return QStringLiteral("jp");
    if (language == QLatin1String("sv"))
        return QStringLiteral("se");
    return language;
}

AppEngine::AppEngine()
{
    QCoreApplication::addLibraryPath(appDirPath() + QLatin1String("plugins"));
    QPixmapCache::setCacheLimit(1048576);

    DebugLogger::instance()->setLogFolder(QStringLiteral("logs"));
    // From here on a signal that ends the program is noted in the log too.
    FatalSignalReport::setLogFile(DebugLogger::instance()->logFilePath());
    writeDebugLog(QStringLiteral("-------------------------"));
    writeDebugLog(QStringLiteral("Start %1 (%2)!").arg(productName(), productVersion()));
    writeDebugLog(QStringLiteral("CPU: %1").arg(QSysInfo::currentCpuArchitecture()));
    writeDebugLog(
        QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()));
    writeDebugLog(QStringLiteral("OS Version: %1").arg(QSysInfo::productVersion()));

    // Help and version print their text and end the program with 0; an unknown option is
    // reported and ends it with 1.
    QCommandLineParser parser;
    parser.setApplicationDescription(productName());
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption debugOption(QStringLiteral("d"), tr("Show debug information"));
    parser.addOption(debugOption);
    // Qt prints the help, the version or the error and ends the program; the log says why.
    if (!parser.parse(QCoreApplication::arguments()))
        writeDebugLog(
            QStringLiteral("Command line refused, the program ends: %1").arg(parser.errorText()));
    else if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
             || parser.isSet(QStringLiteral("version")))
        writeDebugLog(QStringLiteral("Command line asks for the help or the version, which is "
                                     "printed; the program ends"));
    parser.process(*QCoreApplication::instance());
    m_debug = parser.isSet(debugOption);

    AppConfig::instance()->load(configFilePath());
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    ContentSourceManager::initialize();
    loadLanguages();
    measureDiskSpace();
    m_startYear = QDate::currentDate().year() + 10;
}

AppEngine::~AppEngine()
{
    writeDebugLog(QStringLiteral("Exit from %1!").arg(productName()));
    // The windows' shared state ends first: the device thread (which stores the device settings
    // while the settings store is there), the compare list, the value cache.
    WindowsModule::stopStarted();
    ContentSourceManager::destroyInstance();
    AppConfig::destroyInstance();
    IconSource::destroyInstance();
    ExpTypesModel::destroyInstance();
    ChakraInformation::destroyInstance();
    AnalysisZonesList::destroyInstance();
    FingerPropertyList::destroyInstance();
    DoshaInformation::destroyInstance();
    FatalSignalReport::setLogFile(QString());
    DebugLogger::destroyInstance();
}

void AppEngine::loadLanguages()
{
    qDeleteAll(m_languages);
    m_languages.clear();

    QString selected = AppConfig::instance()->stringValue(QStringLiteral("lang/sellang"));
    // The default locale is the system's: the program never sets another.
    if (selected.isEmpty())
        selected = languageCodeForLocale(QLocale().name());

    m_currentLangIndex = -1;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }

    // Each translation's name for its language comes from the list the build makes beside
    // them: only the translation in use is read.
    m_languages.append(new LanguageItem(QStringLiteral("English"), QStringLiteral("en"), this));
    int index = 0;
    QFile names(QLatin1String(kLanguageFolder) + QLatin1String("/names.txt"));
    if (names.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(names.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const int tab = line.indexOf(QLatin1Char('\t'));
            if (tab <= 0)
                continue;
            const QString code = line.left(tab);
            m_languages.append(new LanguageItem(line.mid(tab + 1), code, this));
            if (code == selected)
                index = m_languages.size() - 1;
        }
    }
    setCurrentLangIndex(index);
}

void AppEngine::measureDiskSpace()
{
    qint64 available = 0;
    qint64 total = 0;
    const DiskSpaceProbe &probe = diskSpaceProbe();
    const QString folder = dataDirPath();
    const bool measured =
        probe ? probe(folder, available, total) : measureVolume(folder, available, total);
    if (!measured)
        return;
    m_freeDiskSpace = available;
    m_totalDiskSpace = total;
    m_noFreeDiskSpace = available < lowDiskSpaceLimit;
}

QVariant AppEngine::languages() const
{
    QVariantList list;
    for (const LanguageItem *item : m_languages)
        list.append(
            objectPropertyValues(item, { QStringLiteral("objectName"), QStringLiteral("values") }));
    return list;
}

QString AppEngine::currentLanguage() const
{
    if (m_currentLangIndex < 0 || m_currentLangIndex >= m_languages.size())
        return QString();
    return m_languages.at(m_currentLangIndex)->name();
}

QString AppEngine::currentLanguageLocale() const
{
    if (m_currentLangIndex < 0 || m_currentLangIndex >= m_languages.size())
        return QString();
    return m_languages.at(m_currentLangIndex)->locale();
}

// Each translation names its own language under this message; the build lists those names
// (lang/names.txt) so that the language box is filled without reading every translation.
[[maybe_unused]] const char *const kLanguageName = QT_TRANSLATE_NOOP("Language", "Langname");

// Qt itself lays the application out right to left when the installed translation says so in
// this context; the program's own windows read the "QApplication" one (rtl()).
[[maybe_unused]] const char *const kQtLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool AppEngine::rtl() const
{
    return QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
        == QLatin1String("RTL");
}

void AppEngine::setCurrentLangIndex(int value)
{
    if (value == m_currentLangIndex || value < 0 || value >= m_languages.size())
        return;
    m_currentLangIndex = value;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // Qt's catalogue first: the translator installed last is asked first, so the program's own
    // texts win where both translate one.
    installQtTranslator(m_languages.at(value)->locale());
    if (value > 0) {
        auto translator = std::make_unique<QTranslator>(this);
        const QString file = QStringLiteral("lumivex_%1.qm").arg(m_languages.at(value)->locale());
        if (translator->load(file, QLatin1String(kLanguageFolder))) {
            m_translator = translator.release();
            QCoreApplication::installTranslator(m_translator);
        } else {
            writeDebugLog(QStringLiteral("The translation %1 could not be read").arg(file));
        }
    }
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"),
                                    m_languages.at(value)->locale());
    // Dates, times and numbers follow the interface language, not the system.
    QLocale::setDefault(localeOf(m_languages.at(value)->locale()));
    // Icons that point along the reading direction are resource files the language picks under
    // one name, and an icon keeps its renderings in the pixmap cache under itself, not under the
    // file it read: drawn for the former language, a shared icon would point the former way until
    // the cache let its rendering go. Everything is drawn afresh, as after a change of theme.
    QPixmapCache::clear();
    // The experiment types' names and the translated catalogues follow the new language.
    ExpTypesModel::instance()->reload();
    ChakraInformation::instance()->loadItems();
    AnalysisZonesList::instance()->loadItems();
    FingerPropertyList::instance()->loadItems();
    DoshaInformation::instance()->loadItems();
    emit currentLangIndexChanged();
}

void AppEngine::installQtTranslator(const QString &code)
{
    delete m_qtTranslator; // removes it from the application
    m_qtTranslator = nullptr;
    if (code == QLatin1String("en"))
        return;
    // Qt names its catalogues by the locale ("qt_zh_TW", "qt_ja", "qt_sv", "qt_pt_PT"): the
    // language's locale finds the right one for our own codes ("tw", "jp", "se", ...). The "qt"
    // catalogue brings the catalogues of Qt's modules with it.
    auto *translator = new QtCatalogueTranslator(this);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!translator->load(localeOf(code), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        delete translator;
        writeDebugLog(QStringLiteral("No Qt translation for the language \"%1\" in %2")
                          .arg(code, folder));
        return;
    }
    m_qtTranslator = translator;
    QCoreApplication::installTranslator(m_qtTranslator);
}

QString AppEngine::remoteHostUrlAccountsAjax() const
{
    return NetworkManager::instance()->accountsUrl();
}

QString AppEngine::capitalize(const QString &str)
{
    if (str.isEmpty())
        return str;
    QString result = str.toLower();
    result[0] = result.at(0).toUpper();
    return result;
}

QStringList AppEngine::getDaysList(bool withempty) const
{
    QStringList days;
    if (withempty)
        days.append(tr("DD"));
    for (int day = 1; day <= 31; ++day)
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    return days;
}

QString AppEngine::getMonthShortName(int month) const
{
    return month < 0 ? QString() : monthName(uint(month));
}

int AppEngine::getWeekNumber(const QDate &date) const
{
    return date.weekNumber();
}

QStringList AppEngine::getMonthList(bool withempty) const
{
    QStringList months;
    if (withempty)
        months.append(tr("MM"));
    for (uint month = 0; month < 12; ++month)
        months.append(monthName(month));
    return months;
}

QStringList AppEngine::getYearList(bool withempty) const
{
    QStringList years;
    if (withempty)
        years.append(tr("YYYY"));
    const int lastYear = QDate::currentDate().year() - 100;
    for (int year = m_startYear; year >= lastYear; --year)
        years.append(QString::number(year));
    return years;
}

int AppEngine::daysInMonth(int year, int month) const
{
    if (month < 1 || month > 12)
        return 0;
    return QDate(year, month, 1).daysInMonth();
}

int AppEngine::currentTimeStamp() const
{
    return int(QDateTime::currentSecsSinceEpoch());
}
