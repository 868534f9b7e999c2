#pragma once

#include "core/languageswitch.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class LanguageItem;
class QTranslator;

// The program's start-up and shut-down, and the process-wide facts that windows show: the
// interface languages, right-to-left text, the debug switch, the data folder's disk figures and
// the texts of date-entry fields. AppEngineWidgets adds the widget side; exactly one exists.
class AppEngine : public LanguageSwitch
{
    Q_OBJECT
    Q_PROPERTY(QVariant languages READ languages CONSTANT)
    Q_PROPERTY(int currentLanguageIndex READ currentLanguageIndex WRITE setCurrentLangIndex NOTIFY
                   currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLangIndexChanged)
    Q_PROPERTY(
        QString currentLanguageLocale READ currentLanguageLocale NOTIFY currentLangIndexChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY currentLangIndexChanged)
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    Q_PROPERTY(bool isNoFreeDiskSpace READ isNoFreeDiskSpace CONSTANT)
    Q_PROPERTY(qint64 freeDiskSpace READ freeDiskSpace CONSTANT)
    Q_PROPERTY(qint64 totalDiskSpace READ totalDiskSpace CONSTANT)
    Q_PROPERTY(QString lxDeviceName READ lxDeviceName CONSTANT)
    Q_PROPERTY(int startYear READ startYear CONSTANT)
    Q_PROPERTY(QString remoteHostUrlAccountsAjax READ remoteHostUrlAccountsAjax CONSTANT)

public:
    // Below this many bytes available on the data folder's volume the user is warned.
    static constexpr qint64 lowDiskSpaceLimit = 104857600;

    // Measures the volume that holds path: bytes available to the user and its size. False
    // when the volume cannot be examined.
    using DiskSpaceProbe =
        std::function<bool(const QString &path, qint64 &available, qint64 &total)>;
    // Replaces the measurement for engines created afterwards; an empty probe restores the real
    // one. For tests.
    static void setDiskSpaceProbe(DiskSpaceProbe probe);

    // Settings that must precede the application object.
    static void applyStartupSettings();
    static QString productName();

    // The language code for a system locale name ("de_DE" gives "de"; Chinese of China and
    // Taiwan, Japanese and Swedish give the codes of our translation files "cn", "tw", "jp"
    // and "se").
    static QString languageCodeForLocale(const QString &localeName);

    ~AppEngine() override;

    QVariant languages() const;
    QVector<LanguageItem *> languageItems() const override { return m_languages; }
    int currentLanguageIndex() const override { return m_currentLangIndex; }
    QString currentLanguage() const;
    QString currentLanguageLocale() const override;
    bool rtl() const;
    bool isDebug() const { return m_debug; }
    bool isDesktop() const { return true; }
    bool isTablet() const { return false; }
    bool isNoFreeDiskSpace() const { return m_noFreeDiskSpace; }
    qint64 freeDiskSpace() const { return m_freeDiskSpace; }
    qint64 totalDiskSpace() const { return m_totalDiskSpace; }
    QString lxDeviceName() const { return productName(); }
    int startYear() const { return m_startYear; }
    // The web service's accounts page for the current server, as it is when read.
    QString remoteHostUrlAccountsAjax() const;

    Q_INVOKABLE static QString capitalize(const QString &str);
    Q_INVOKABLE QStringList getDaysList(bool withempty) const;
    Q_INVOKABLE QString getMonthShortName(int month) const;
    Q_INVOKABLE int getWeekNumber(const QDate &date) const;
    Q_INVOKABLE QStringList getMonthList(bool withempty) const;
    Q_INVOKABLE QStringList getYearList(bool withempty) const;
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    Q_INVOKABLE int currentTimeStamp() const;

public slots:
    void setCurrentLangIndex(int value) override;

protected:
    AppEngine();

private:
    void loadLanguages();
    void measureDiskSpace();
    // Installs Qt's own catalogue for the language (button, dialog and menu texts of Qt's
    // widgets), removing the previous language's; none for English or where Qt has none.
    void installQtTranslator(const QString &code);

    // The translation of the language in use (none for English), read when it is chosen.
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
    int m_currentLangIndex = 0;
    QVector<LanguageItem *> m_languages;
    bool m_debug = false;
    int m_startYear = 0;
    bool m_noFreeDiskSpace = false;
    qint64 m_freeDiskSpace = 0;
    qint64 m_totalDiskSpace = 0;
};
