/*
 * Tests the application engine AppEngineWidgets: the start banner, start-up settings, shutdown
 * writing settings and caches, language choice and switching with its translators, locale and
 * mirrored icons, date lists, disk-space checks, tool bar icon sizes and the relay transport's
 * address. init builds a fresh EngineFixture for each test, and cleanup destroys it, which also
 * destroys the engine. The engine itself comes into being at the first
 * AppEngineWidgets::instance() call inside a test. So anything a test writes through the fixture
 * or sets as the default locale before that call is what the engine reads when it starts.
 */
#include "enginefixture.h"

#include "compare/compare.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "core/appconfig.h"
#include "core/debuglogger.h"
#include "core/languageitem.h"
#include "device/zovhardwareweb.h"
#include "lists/expitemtype.h"
#include "lists/exptypesmodel.h"
#include "views/experimentpropertycache.h"
#include "web/networkmanager.h"
#include "widgets/toolbaricons.h"

#include <QtTest>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QNetworkProxyFactory>
#include <QPixmapCache>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTranslator>
#include <QWebSocketServer>

// One full scan of the compare list, as an experiment list hands it over.
static QByteArray resourceText(const QString &path)
{
    // Returns the file's bytes, or an empty array when it cannot be opened. The icon tests use the
    // empty result to see that a resource is missing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts one experiment with the given id and the FULL_SCAN type, paired with a blank CardItem, into
// the Compare singleton's list.
static void addCompareEntry(int id)
{
    QSharedPointer<ExpItem> experiment(new ExpItem);
    experiment->setId(id);
    experiment->setExptype(ExperimentTypes::FULL_SCAN);
    Compare::instance()->addExperiment(QSharedPointer<CardItem>(new CardItem), experiment);
}

class tst_AppEngine : public QObject
{
    Q_OBJECT

private:
    // Held through a pointer so that each test gets a new fixture, and with it a new temporary
    // folder and a new engine.
    std::unique_ptr<EngineFixture> m_fixture;

    // The "Langname" text in the "Language" context. With no translator installed it comes back
    // untranslated as "Langname", so it shows which language's translator is active.
    static QString langName() { return QCoreApplication::translate("Language", "Langname"); }

private slots:
    void init()
    {
        // The fixture must exist before the engine, because the engine reads the program folder,
        // the disk probe and the locale that the fixture sets.
        m_fixture = std::make_unique<EngineFixture>();
        QVERIFY(m_fixture->isValid());
    }

    // Destroying the fixture destroys the engine and undoes the folder, module, probe and locale
    // overrides before the next test.
    void cleanup() { m_fixture.reset(); }

    void startupBannerComesFirst()
    {
        // The first instance() call creates the engine, which writes the banner to the fixture's
        // log.
        AppEngineWidgets::instance();
        const QStringList expected {
            QStringLiteral("-------------------------"),
            QStringLiteral("Start Lumivex (6.1.3.88)!"),
            QStringLiteral("CPU: ") + QSysInfo::currentCpuArchitecture(),
            QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()),
            QStringLiteral("OS Version: ") + QSysInfo::productVersion(),
        };
        // Only the first lines are compared, because the engine may log more after the banner.
        QCOMPARE(m_fixture->logMessages().mid(0, expected.size()), expected);
        QVERIFY(!AppEngineWidgets::instance()->isDebug());
        // The start year is the current year plus 10, the same first year that getYearList gives
        // in dateEntryLists.
        QCOMPARE(AppEngineWidgets::instance()->startYear(), QDate::currentDate().year() + 10);
    }

    void startupSettings()
    {
        // Set before the application object existed (in main below).
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Lumivex"));
        // The version string is also the one the start banner shows.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("6.1.3.88"));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
        QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
                 Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

        // The engine's own: plug-ins beside the program, a large pixmap cache, the system's proxy.
        const QString plugins = appDirPath() + QStringLiteral("plugins");
        // The folder must exist before the check: canonicalPath of a missing folder is empty and
        // would never be found in the library paths.
        QVERIFY(QDir().mkpath(plugins));
        // Switching the system proxy off first means the later check only passes if the engine
        // turned it back on.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        AppEngineWidgets::instance();
        QVERIFY(QCoreApplication::libraryPaths().contains(QDir(plugins).canonicalPath()));
        // QPixmapCache counts its limit in kilobytes.
        QCOMPARE(QPixmapCache::cacheLimit(), 1048576);
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
    }

    void shutdownWritesSettingsAndEndsTheLog()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        addCompareEntry(7);
        QCOMPARE(Compare::instance()->count(), 1);
        // Changed before shutdown, so the file can only hold true if shutdown wrote the flag.
        engine->setLargeIcons(true);
        // Destroying the engine writes config.ini and ends the log, and everything below reads the
        // results from disk.
        AppEngineWidgets::destroyInstance();

        // The theme and the icon size reached the file: both were stored before the settings
        // store was deleted.
        QCOMPARE(m_fixture->setting(QStringLiteral("theme/largeicons")).toBool(), true);
        // Only the presence of these keys is checked, because their values depend on the system
        // theme.
        QVERIFY(m_fixture->setting(QStringLiteral("theme/auto")).isValid());
        QVERIFY(m_fixture->setting(QStringLiteral("theme/dark")).isValid());
        // "en" comes from the en_US default locale that the fixture sets.
        QCOMPARE(m_fixture->setting(QStringLiteral("lang/sellang")).toString(),
                 QStringLiteral("en"));
        // The log ends with the farewell, written before the logger went last of all.
        QCOMPARE(m_fixture->logMessages().last(), QStringLiteral("Exit from Lumivex!"));
        // The compare list went with the engine.
        QCOMPARE(Compare::instance()->count(), 0);
        // Destroys the Compare singleton that the count check reached again, so it does not carry
        // over into the next test.
        Compare::destroyInstance();
    }

    void shutdownWritesTheValueCache()
    {
        AppEngineWidgets::instance();
        const QString cacheFile = ExperimentPropertyCache::instance()->filePath();
        ExperimentPropertyCache::instance()->insert(8, { { QStringLiteral("p"), 1.5 } });
        // The cache is not written while the engine runs, only at shutdown.
        QVERIFY(!QFile::exists(cacheFile));
        AppEngineWidgets::destroyInstance();
        QVERIFY(QFile::exists(cacheFile));
        // The next run reads it back.
        QCOMPARE(ExperimentPropertyCache::instance()->values(8).value(QStringLiteral("p")),
                 QVariant(1.5));
        // Destroys the cache that the read created again, so the next test starts without it.
        ExperimentPropertyCache::destroyInstance();
    }

    // An empty saved value means no setting is written. The program's codes differ from the locale
    // names in places: ja becomes jp, sv becomes se, and zh_CN and zh_TW become cn and tw. A saved
    // code without a translation ("xx") falls back to English, not to the system language.
    void selectsLanguage_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("name");

        QTest::newRow("German system") << ""
                                       << "de_DE"
                                       << "de"
                                       << "Deutsch";
        QTest::newRow("saved code without a file") << "xx"
                                                   << "de_DE"
                                                   << "en"
                                                   << "English";
        QTest::newRow("saved code wins") << "fr"
                                         << "de_DE"
                                         << "fr"
                                         << "Français";
        QTest::newRow("English system") << ""
                                        << "en_GB"
                                        << "en"
                                        << "English";
        QTest::newRow("system without a file") << ""
                                               << "fi_FI"
                                               << "en"
                                               << "English";
        QTest::newRow("Japanese system") << ""
                                         << "ja_JP"
                                         << "jp"
                                         << "日本語";
        QTest::newRow("Swedish system") << ""
                                        << "sv_SE"
                                        << "se"
                                        << "Svenska";
        QTest::newRow("Chinese of China") << ""
                                          << "zh_CN"
                                          << "cn"
                                          << "简体中文";
        QTest::newRow("Chinese of Taiwan") << ""
                                           << "zh_TW"
                                           << "tw"
                                           << "繁體中文";
    }

    void selectsLanguage()
    {
        QFETCH(QString, saved);
        QFETCH(QString, systemLocale);
        QFETCH(QString, selected);
        QFETCH(QString, name);

        // An empty row writes nothing, so the engine sees no saved language and chooses from the
        // locale.
        if (!saved.isEmpty())
            m_fixture->setSetting(QStringLiteral("lang/sellang"), saved);
        // The default locale plays the system locale, and it must be set before the engine starts.
        QLocale::setDefault(QLocale(systemLocale));

        AppEngineWidgets *engine = AppEngineWidgets::instance();
        QCOMPARE(engine->currentLanguageLocale(), selected);
        QCOMPARE(engine->currentLanguage(), name);
        // The chosen code is stored back into the settings, even when it replaces an unusable
        // saved one.
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")), selected);
        // Exactly the selected language's translator is installed (none for English).
        QCOMPARE(langName(), selected == QLatin1String("en") ? QStringLiteral("Langname") : name);
        QCOMPARE(engine->rtl(), false);
    }

    // The order is fixed: English first, then the remaining codes in alphabetical order.
    void languageList()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        const QStringList codes { "en", "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                  "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
        QStringList listed;
        for (const LanguageItem *item : engine->languageItems())
            listed.append(item->locale());
        QCOMPARE(listed, codes);

        // The "languages" property is a list of maps. QVariantMap keys come sorted, so the keys
        // must be exactly "locale" and "name".
        const QVariantList languages = engine->property("languages").toList();
        QCOMPARE(languages.size(), codes.size());
        const QVariantMap first = languages.first().toMap();
        QCOMPARE(first.keys(), (QStringList { "locale", "name" }));
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("English"));
        const QVariantMap german = languages.at(codes.indexOf(QStringLiteral("de"))).toMap();
        QCOMPARE(german.value(QStringLiteral("name")).toString(), QStringLiteral("Deutsch"));
        QCOMPARE(german.value(QStringLiteral("locale")).toString(), QStringLiteral("de"));

        // Each name is the one its own translation gives, though only the translation in use
        // is read.
        for (const LanguageItem *item : engine->languageItems().mid(1)) {
            // English, the first item, is skipped, since it installs no translator. Each other
            // language's catalogue is loaded here only to read its "Langname".
            QTranslator translation;
            QVERIFY(translation.load(QStringLiteral(":/lang/lumivex_%1.qm").arg(item->locale())));
            QCOMPARE(item->name(), translation.translate("Language", "Langname"));
            QVERIFY(!item->name().isEmpty());
        }
    }

    // The login window shows each language with its flag.
    void everyLanguageHasAFlag()
    {
        // Every language in the list needs an SVG flag of 30 by 20 named after its code.
        for (const LanguageItem *item : AppEngineWidgets::instance()->languageItems()) {
            const QString path = QStringLiteral(":/lang/images/%1.svg").arg(item->locale());
            const QImage flag(path);
            QVERIFY2(!flag.isNull(), qPrintable(path));
            QCOMPARE(flag.size(), QSize(30, 20));
        }
    }

    void languageItemNotifiesChanges()
    {
        LanguageItem item(QStringLiteral("English"), QStringLiteral("en"));
        QSignalSpy names(&item, &LanguageItem::nameChanged);
        QSignalSpy locales(&item, &LanguageItem::localeChanged);
        // Setting the values the item already holds emits no signal, so the counts stay 0 until
        // real changes.
        item.setName(QStringLiteral("English"));
        item.setLocale(QStringLiteral("en"));
        QCOMPARE(names.count(), 0);
        QCOMPARE(locales.count(), 0);
        item.setName(QStringLiteral("Deutsch"));
        item.setLocale(QStringLiteral("de"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(locales.count(), 1);
        QCOMPARE(item.name(), QStringLiteral("Deutsch"));
        QCOMPARE(item.locale(), QStringLiteral("de"));
    }

    void switchingLanguage()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        // The icons are read in the left-to-right state so that they can be compared after the
        // switch.
        const QByteArray undoIcon = resourceText(QStringLiteral(":/images/icons/undo.svg"));
        const QByteArray redoIcon = resourceText(QStringLiteral(":/images/icons/redo.svg"));
        const QByteArray rightArrowIcon =
            resourceText(QStringLiteral(":/images/icons/arrow-right.svg"));
        const QByteArray nextIcon = resourceText(QStringLiteral(":/images/icons/skip-next.svg"));
        const QByteArray toEndIcon = resourceText(QStringLiteral(":/images/icons/skip-forward.svg"));
        QVERIFY(!nextIcon.isEmpty() && !toEndIcon.isEmpty());
        // Undo and redo must differ, or the swap below could not be seen.
        QVERIFY(!undoIcon.isEmpty() && undoIcon != redoIcon);
        QSignalSpy changed(engine, &AppEngine::currentLangIndexChanged);
        int arabic = -1;
        for (int i = 0; i < engine->languageItems().size(); ++i) {
            if (engine->languageItems().at(i)->locale() == QLatin1String("ar"))
                arabic = i;
        }
        // Index 0 is English, so Arabic must be found further along the list.
        QVERIFY(arabic > 0);

        engine->setCurrentLangIndex(arabic);
        // One change emits exactly one currentLangIndexChanged.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(engine->currentLanguageIndex(), arabic);
        QCOMPARE(engine->currentLanguage(), QStringLiteral("العربية"));
        QVERIFY(engine->rtl());
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
                 QStringLiteral("ar"));
        // Qt lays the windows out from right to left as well.
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        // Icons that point along the reading direction point the other way, under their own names.
        QCOMPARE(resourceText(QStringLiteral(":/images/icons/undo.svg")), redoIcon);
        // In right-to-left mode the left arrow's path serves the right arrow's picture.
        QCOMPARE(resourceText(QStringLiteral(":/images/icons/arrow-left.svg")), rightArrowIcon);
        // A chart begins at the right: Previous and To begin point right.
        QCOMPARE(resourceText(QStringLiteral(":/images/icons/skip-previous.svg")), nextIcon);
        // "To begin" takes the picture of "To end", as "Previous" takes the picture of "Next".
        QCOMPARE(resourceText(QStringLiteral(":/images/icons/skip-backward.svg")), toEndIcon);

        // Switching back to English restores left-to-right mode, the original icons and no
        // translator.
        engine->setCurrentLangIndex(0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!engine->rtl());
        QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(resourceText(QStringLiteral(":/images/icons/undo.svg")), undoIcon);
        QCOMPARE(resourceText(QStringLiteral(":/images/icons/skip-next.svg")), nextIcon);
        // The left arrow is no longer the right arrow's picture.
        QVERIFY(resourceText(QStringLiteral(":/images/icons/arrow-left.svg")) != rightArrowIcon);
        QCOMPARE(langName(), QStringLiteral("Langname"));
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
                 QStringLiteral("en"));
    }

    // Qt's own widgets (standard buttons, message boxes, file and colour dialogs, the context
    // menu of a text field) speak the interface language too, from Qt's catalogues.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");
        // The expected texts are the Qt catalogues' translations of the standard Save and Cancel
        // buttons.
        QTest::newRow("German") << "de" << QStringLiteral("Speichern")
                                << QStringLiteral("Abbrechen");
        QTest::newRow("Russian") << "ru" << QStringLiteral("Сохранить")
                                 << QStringLiteral("Отмена");
        QTest::newRow("Arabic") << "ar" << QStringLiteral("احفظ") << QStringLiteral("ألغِ");
        QTest::newRow("Japanese, whose code is not the language's")
            << "jp" << QStringLiteral("保存") << QStringLiteral("キャンセル");
        QTest::newRow("Chinese of Taiwan") << "tw" << QStringLiteral("儲存")
                                           << QStringLiteral("取消");
        QTest::newRow("Chinese of China") << "cn" << QStringLiteral("保存")
                                          << QStringLiteral("取消");
        // Qt's Swedish catalogue is of an older kind, with the buttons under another context.
        QTest::newRow("Swedish") << "se" << QStringLiteral("Spara") << QStringLiteral("Avbryt");
        QTest::newRow("English") << "en" << QStringLiteral("Save") << QStringLiteral("Cancel");
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, save);
        QFETCH(QString, cancel);
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        int index = -1;
        for (int i = 0; i < engine->languageItems().size(); ++i) {
            if (engine->languageItems().at(i)->locale() == code)
                index = i;
        }
        QVERIFY(index >= 0);
        // From another language, so that the previous one's catalogue must give way.
        const int german = [engine] {
            for (int i = 0; i < engine->languageItems().size(); ++i) {
                if (engine->languageItems().at(i)->locale() == QLatin1String("de"))
                    return i;
            }
            return -1;
        }();
        QVERIFY(german > 0);
        // Switching first to German, or to English when the target is German, makes the next
        // switch a real change. Setting the current index again is ignored, as
        // ignoredLanguageIndex shows.
        engine->setCurrentLangIndex(index == german ? 0 : german);
        engine->setCurrentLangIndex(index);
        const auto buttonTexts = [] {
            QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
            // The ampersand marks the shortcut letter in the Save text and is removed before
            // comparing.
            return QStringList { buttons.button(QDialogButtonBox::Save)->text().remove(
                                     QLatin1Char('&')),
                                 buttons.button(QDialogButtonBox::Cancel)->text() };
        };
        QCOMPARE(buttonTexts(), QStringList({ save, cancel }));
        engine->setCurrentLangIndex(0);
        // Back in English no Qt catalogue remains, so the untranslated texts return.
        QCOMPARE(buttonTexts(), QStringList({ QStringLiteral("Save"), QStringLiteral("Cancel") }));
    }

    // Dates, times and numbers take the forms of the interface language, whatever the system's.
    void localeFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("localeName");
        QTest::newRow("German") << "de"
                                << "de_DE";
        QTest::newRow("Russian") << "ru"
                                 << "ru_RU";
        // The program's Arabic uses the Egyptian locale, and jp maps to ja_JP.
        QTest::newRow("Arabic") << "ar"
                                << "ar_EG";
        QTest::newRow("Japanese, whose code is not the language's") << "jp"
                                                                    << "ja_JP";
        QTest::newRow("Chinese of China") << "cn"
                                          << "zh_CN";
        QTest::newRow("Chinese of Taiwan") << "tw"
                                           << "zh_TW";
        QTest::newRow("Swedish") << "se"
                                 << "sv_SE";
        QTest::newRow("Serbian") << "sr"
                                 << "sr_RS";
        QTest::newRow("English") << "en"
                                 << "en_US";
    }

    void localeFollowsTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, localeName);
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        // Whatever the default locale was, the language's own takes its place.
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        int index = -1;
        for (int i = 0; i < engine->languageItems().size(); ++i) {
            if (engine->languageItems().at(i)->locale() == code)
                index = i;
        }
        QVERIFY(index >= 0);
        // Moves away from the target language first, because setting the current index again
        // changes nothing.
        engine->setCurrentLangIndex(index == 0 ? 1 : 0);
        engine->setCurrentLangIndex(index);
        // The Finnish default set above must have been replaced by the language's own locale.
        QCOMPARE(QLocale().name(), localeName);
        const QDate date(2023, 11, 20);
        // The long date is compared to what the named locale itself produces, not to fixed text.
        QCOMPARE(QLocale().toString(date, QLocale::LongFormat),
                 QLocale(localeName).toString(date, QLocale::LongFormat));
        // Only Arabic reads from right to left.
        QCOMPARE(QLocale().textDirection(),
                 code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }

    void experimentTypesFollowTheLanguage()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        ExpTypesModel *types = ExpTypesModel::instance();
        // Guarded pointer to one item of the model, used to see whether the switch rebuilds the
        // items.
        QPointer<ExpItemType> before = types->get(5);
        QCOMPARE(types->getExpName(ExperimentTypes::MEDITATION_SCAN),
                 QStringLiteral("Meditation Scan"));
        int german = -1;
        for (int i = 0; i < engine->languageItems().size(); ++i) {
            if (engine->languageItems().at(i)->locale() == QLatin1String("de"))
                german = i;
        }
        QVERIFY(german > 0);

        engine->setCurrentLangIndex(german);
        // The language switch deletes the old type items, so any pointer held to them becomes
        // null.
        QVERIFY(before.isNull());
        const QString meditation =
            QCoreApplication::translate("ExpTypesModel", "Meditation Scan");
        // Makes sure the German catalogue really translates this name, or the next comparison
        // would prove nothing.
        QVERIFY(meditation != QLatin1String("Meditation Scan"));
        QCOMPARE(types->getExpName(ExperimentTypes::MEDITATION_SCAN), meditation);
        // Resets to English so the shared model is not left in German.
        engine->setCurrentLangIndex(0);
    }

    void shutdownDeletesTheExperimentTypes()
    {
        AppEngineWidgets::instance();
        QPointer<ExpTypesModel> types = ExpTypesModel::instance();
        AppEngineWidgets::destroyInstance();
        // The model singleton is deleted with the engine at shutdown.
        QVERIFY(types.isNull());
    }

    void accountsPageOfTheCurrentServer()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        AppConfig::instance()->setValue(QStringLiteral("web/server"),
                                        QStringLiteral("http://127.0.0.1:8123"));
        // Setting the server again after changing web/server makes the network manager take the
        // new address.
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        const QString url = engine->property("remoteHostUrlAccountsAjax").toString();
        QCOMPARE(url, NetworkManager::instance()->accountsUrl());
        QVERIFY2(url.startsWith(QStringLiteral("http://127.0.0.1:8123")), qPrintable(url));
        // Destroys the network singleton so the next test reads its server afresh.
        NetworkManager::destroyInstance();
    }

    void ignoredLanguageIndex_data()
    {
        QTest::addColumn<int>("index"); // -2 stands for the number of languages
        QTest::newRow("current") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("count") << -2;
    }

    void ignoredLanguageIndex()
    {
        QFETCH(int, index);
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), QStringLiteral("marker"));
        QSignalSpy changed(engine, &AppEngine::currentLangIndexChanged);
        // -2 becomes the list size, one past the last valid index.
        engine->setCurrentLangIndex(index == -2 ? engine->languageItems().size() : index);
        QCOMPARE(changed.count(), 0);
        // An ignored index leaves index 0 selected, and the "marker" value shows that nothing was
        // written to the settings.
        QCOMPARE(engine->currentLanguageIndex(), 0);
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
                 QStringLiteral("marker"));
    }

    void dateEntryLists()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        const int year = QDate::currentDate().year();

        const QStringList years = engine->getYearList(true);
        // 112 entries: the "YYYY" label plus 111 years from year + 10 down to year - 100, since 10
        // + 100 + 1 = 111.
        QCOMPARE(years.size(), 112);
        QCOMPARE(years.first(), QStringLiteral("YYYY"));
        QCOMPARE(years.at(1), QString::number(year + 10));
        QCOMPARE(years.last(), QString::number(year - 100));
        QCOMPARE(engine->getYearList(false).size(), 111);

        // Days come zero-padded to two digits, with "DD" prepended only when the label is asked
        // for.
        const QStringList days = engine->getDaysList(false);
        QCOMPARE(days.size(), 31);
        QCOMPARE(days.first(), QStringLiteral("01"));
        QCOMPARE(days.last(), QStringLiteral("31"));
        QCOMPARE(engine->getDaysList(true).first(), QStringLiteral("DD"));

        const QStringList months = engine->getMonthList(true);
        QCOMPARE(months.size(), 13);
        QCOMPARE(months.first(), QStringLiteral("MM"));
        QCOMPARE(months.at(1), QStringLiteral("Jan"));
        QCOMPARE(months.last(), QStringLiteral("Dec"));
        // Month indexes start at 0, so 12 and -1 fall outside and give an empty string.
        QCOMPARE(engine->getMonthShortName(0), QStringLiteral("Jan"));
        QCOMPARE(engine->getMonthShortName(12), QString());
        QCOMPARE(engine->getMonthShortName(-1), QString());

        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Allows two seconds between the engine's time stamp and the test's own clock.
        QVERIFY(qAbs(engine->currentTimeStamp() - now) <= 2);
    }

    void capitalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        // Only the first character is raised; all the rest are lowered, and a digit first stays as
        // it is.
        QTest::newRow("words in mixed case") << "hELLO wORLD Again"
                                             << "Hello world again";
        QTest::newRow("one letter") << "x"
                                    << "X";
        QTest::newRow("not a letter first") << "1ST Place"
                                            << "1st place";
    }

    void capitalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(AppEngine::capitalize(text), expected);
    }

    void daysInMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("leap February") << 2024 << 2 << 29;
        QTest::newRow("February") << 2023 << 2 << 28;
        // 1900 is a century year that is not divisible by 400, so its February has 28 days.
        QTest::newRow("century February") << 1900 << 2 << 28;
        QTest::newRow("December") << 2024 << 12 << 31;
        QTest::newRow("April") << 2024 << 4 << 30;
        // Month numbers outside 1 to 12 give 0 days, not an error.
        QTest::newRow("month 0") << 2024 << 0 << 0;
        QTest::newRow("month 13") << 2024 << 13 << 0;
    }

    void daysInMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(AppEngineWidgets::instance()->daysInMonth(year, month), days);
    }

    void weekNumber_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        // The expected numbers follow ISO 8601 weeks: 3 January 2021, a Sunday, belongs to week 53
        // of 2020, and 30 December 2024 belongs to week 1 of 2025.
        QTest::newRow("first days in the last week of the year before") << QDate(2021, 1, 3) << 53;
        QTest::newRow("last days in the first week of the next year") << QDate(2024, 12, 30) << 1;
        QTest::newRow("mid-year") << QDate(2024, 6, 15) << 24;
    }

    void weekNumber()
    {
        QFETCH(QDate, date);
        QFETCH(int, week);
        QCOMPARE(AppEngineWidgets::instance()->getWeekNumber(date), week);
    }

    void diskSpace_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("low");
        // The limit is 104857600 bytes: one byte less counts as low, exactly the limit does not,
        // and 0 is low.
        QTest::newRow("one byte short") << qint64(104857599) << true;
        QTest::newRow("exactly the limit") << qint64(104857600) << false;
        QTest::newRow("nothing") << qint64(0) << true;
    }

    void diskSpace()
    {
        QFETCH(qint64, available);
        QFETCH(bool, low);
        // Replaces the fixture's default probe before the engine is created.
        m_fixture->setDiskSpace(available, 500000000000);
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        QCOMPARE(engine->isNoFreeDiskSpace(), low);
        QCOMPARE(engine->freeDiskSpace(), available);
        QCOMPARE(engine->totalDiskSpace(), qint64(500000000000));
    }

    void unmeasurableDiskGivesNoWarning()
    {
        m_fixture->setUnmeasurableDisk();
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        // A probe that fails reports zero sizes but raises no low-space warning.
        QCOMPARE(engine->isNoFreeDiskSpace(), false);
        QCOMPARE(engine->freeDiskSpace(), qint64(0));
        QCOMPARE(engine->totalDiskSpace(), qint64(0));
    }

    void measuresTheRealVolume()
    {
        // An empty probe makes the engine measure the real volume, the one holding the fixture's
        // temporary program folder.
        AppEngine::setDiskSpaceProbe({});
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        const QStorageInfo volume(m_fixture->path());
        QVERIFY(engine->totalDiskSpace() > 0);
        QCOMPARE(engine->totalDiskSpace(), volume.bytesTotal());
        QCOMPARE(engine->isNoFreeDiskSpace(), volume.bytesAvailable() < 104857600);
    }

    void toolbarIcons()
    {
        AppEngineWidgets *engine = AppEngineWidgets::instance();
        QCOMPARE(engine->toolbarIconSize(), QSize(16, 16));
        QVERIFY(!largeToolBarIcons());
        QSignalSpy changed(engine, &AppEngineWidgets::largeIconsChanged);
        engine->setLargeIcons(true);
        // Setting the same value again emits no largeIconsChanged signal.
        engine->setLargeIcons(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(engine->toolbarIconSize(), QSize(24, 24));
        // Windows below the engine size their tool bars from the same flag.
        QVERIFY(largeToolBarIcons());
        QCOMPARE(toolBarIconSize(), QSize(24, 24));
    }

    void relayTransportFollowsTheServiceEndpoints()
    {
        // The relay transport takes its address from the engine, which follows the service's
        // endpoints, also when the server changes.
        QWebSocketServer first(QStringLiteral("relay"), QWebSocketServer::NonSecureMode);
        QWebSocketServer second(QStringLiteral("relay"), QWebSocketServer::NonSecureMode);
        // Both servers listen on ports that the system picks, so two runs never clash.
        QVERIFY(first.listen(QHostAddress::LocalHost));
        QVERIFY(second.listen(QHostAddress::LocalHost));
        // Written into config.ini before the engine reads it at start.
        m_fixture->setSetting(QStringLiteral("web/server"), QStringLiteral("http://127.0.0.1"));
        m_fixture->setSetting(QStringLiteral("web/relayPort"), first.serverPort());
        AppEngineWidgets::instance();
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        {
            QSignalSpy reached(&first, &QWebSocketServer::newConnection);
            // The first transport lives only inside this block, so it is gone before the port
            // changes.
            ZovHardwareWeb transport;
            transport.connectToHost();
            QVERIFY(reached.wait(10000));
        }

        // Changing the port while the engine runs and setting the server again must send the next
        // transport to the second server.
        AppConfig::instance()->setValue(QStringLiteral("web/relayPort"), second.serverPort());
        NetworkManager::instance()->setServer(QStringLiteral("en"));
        QSignalSpy reached(&second, &QWebSocketServer::newConnection);
        ZovHardwareWeb transport;
        transport.connectToHost();
        QVERIFY(reached.wait(10000));
        NetworkManager::destroyInstance();
    }

    void largeIconsFromSettings()
    {
        m_fixture->setSetting(QStringLiteral("theme/largeicons"), true);
        // Clears the free flag first, so it can only become true by the engine reading the saved
        // setting.
        setLargeToolBarIcons(false);
        QCOMPARE(AppEngineWidgets::instance()->toolbarIconSize(), QSize(24, 24));
        QVERIFY(largeToolBarIcons());
    }
};

int main(int argc, char *argv[])
{
    // Applied before QApplication exists, because Qt only honours attributes such as the high-DPI
    // ones when they are set before the application object.
    AppEngine::applyStartupSettings();
    // The engine reads the program's command line: QtTest's own options stay out of it.
    int appArgc = 1;
    // The application sees only the program name, while qExec below still gets the full command
    // line for QtTest's options.
    QApplication app(appArgc, argv);
    tst_AppEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appengine.moc"
