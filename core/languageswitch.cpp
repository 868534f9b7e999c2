/*
 * Keeps the one live language switch in a file-local pointer that the constructor sets and the
 * destructor clears, and turns a language code into the locale for dates and numbers.
 */
#include "core/languageswitch.h"

namespace {

LanguageSwitch *current = nullptr;

} // namespace

LanguageSwitch *LanguageSwitch::instance()
{
    return current;
}

QLocale LanguageSwitch::localeOf(const QString &code)
{
    // The codes that are not the language's own name, and languages written in more than one
    // script or spoken in many countries, named in full.
    static const struct
    {
        const char *code;
        QLocale::Language language;
        QLocale::Script script;
        QLocale::Country country;
    } named[] = {
        { "en", QLocale::English, QLocale::LatinScript, QLocale::UnitedStates },
        { "cn", QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China },
        { "tw", QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan },
        { "jp", QLocale::Japanese, QLocale::JapaneseScript, QLocale::Japan },
        { "se", QLocale::Swedish, QLocale::LatinScript, QLocale::Sweden },
        { "sr", QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia },
        { "bs", QLocale::Bosnian, QLocale::LatinScript, QLocale::BosniaAndHerzegowina },
    };
    // The parsed code is the fallback; a code in the table above replaces it with the full
    // language, script and country given there.
    QLocale locale(code);
    for (const auto &entry : named) {
        if (code == QLatin1String(entry.code)) {
            locale = QLocale(entry.language, entry.script, entry.country);
            break;
        }
    }
    // A code that names no language, such as an empty one, parses to the C locale and falls back
    // to English as used in the United States.
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    const QLocale system = QLocale::system();
    // Language and script must both match: for "de" with a system locale of German in Austria, the
    // Austrian forms are kept, while "tw" on a Simplified Chinese system keeps the Traditional
    // Chinese locale for Taiwan.
    if (system.language() == locale.language() && system.script() == locale.script())
        return system;
    return locale;
}

LanguageSwitch::LanguageSwitch()
{
    Q_ASSERT_X(!current, "LanguageSwitch", "a second language switch");
    current = this;
}

LanguageSwitch::~LanguageSwitch()
{
    // Only the instance that is current clears the pointer, so deleting an instance that a later
    // one has replaced leaves the later one reachable.
    if (current == this)
        current = nullptr;
}
