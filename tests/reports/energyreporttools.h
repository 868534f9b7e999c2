#pragma once

// Shared by the energy report tests: full scans made from the parameter-set fixture with parts of
// their tree replaced, and the account options that decide which modules a report offers.

#include "data/datafile.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"
#include "web/userdata.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <initializer_list>
#include <memory>
#include <utility>

namespace EnergyTest {

// Every "view" option the energy reports ask for, each on unless named in `off`.
inline void setViewOptions(const QStringList &off = {})
{
    QJsonObject view;
    for (const char *option : { "lifestyle", "efield", "analysis", "diagram", "organs_balance",
                                "chakras", "chakras_description", "doshas", "vertebras", "teeth",
                                "enneagram", "biorthytms", "yin_yang", "organs_energy", "fingers" })
        view.insert(QLatin1String(option), !off.contains(QLatin1String(option)));
    view.insert(QStringLiteral("analysis_name"), QStringLiteral("Analysis"));
    view.insert(QStringLiteral("vertebras_name"), QStringLiteral("Spine"));
    UserData::instance()->readFunctions(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { "view", view } } } });
}

// "count" meridians named "Meridian <i>", with values 1 + i on both hands.
inline QString meridians(int count)
{
    QString items;
    for (int i = 0; i < count; ++i)
        items += QStringLiteral("<Name%1 value=\"Meridian %1\"/><Left_value%1 value=\"%2\"/>"
                                "<Right_value%1 value=\"%2\"/>")
                     .arg(i)
                     .arg(1 + i);
    return QStringLiteral("<meridians>%1</meridians>").arg(items);
}

// Lifestyle scores in sphere order.
inline QString lifestyle(const QList<double> &scores)
{
    const char *const leaves[] = { "physical",   "nutrition", "environment",
                                   "psychology", "sleeping",  "hormonal" };
    QString items;
    for (int i = 0; i < scores.size() && i < 6; ++i)
        items +=
            QStringLiteral("<%1 value=\"%2\"/>").arg(QLatin1String(leaves[i])).arg(scores.at(i));
    return QStringLiteral("<lifestyle><common>%1</common></lifestyle>").arg(items);
}

// The fixture full scan with texts of its tree replaced (and a lifestyle node when given), loaded
// from a file in `dir`.
inline std::unique_ptr<DataFile> fullScan(const QTemporaryDir &dir,
                                          const QMap<QString, QString> &replace = {},
                                          const QString &lifestyleNode = QString())
{
    QFile fixture(QStringLiteral(LUMIVEX_TEST_DATA_DIR "/paramsets/fullscan.lvd"));
    if (!fixture.open(QIODevice::ReadOnly))
        return nullptr;
    QString text = QString::fromUtf8(fixture.readAll());
    for (auto it = replace.constBegin(); it != replace.constEnd(); ++it) {
        if (!text.contains(it.key()))
            return nullptr;
        text.replace(it.key(), it.value());
    }
    text.replace(QStringLiteral("</energy>"), lifestyleNode + QStringLiteral("</energy>"));
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("scan%1.lvd").arg(++serial));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        return nullptr;
    out.close();
    auto file = std::make_unique<DataFile>();
    if (!file->load(path) || file->expType() != ExperimentTypes::FULL_SCAN)
        return nullptr;
    return file;
}

// The fixture's meridian node, to be replaced.
inline QString fixtureMeridians()
{
    return QStringLiteral("<meridians><Name0 value=\"Yin of Heart\"/><Left_value0 value=\"1\"/>"
                          "<Right_value0 value=\"2\"/></meridians>");
}

// The program in one of its languages: the translation installed, the language's numbers as the
// default locale and the catalogues read again, as at the login window; undone when it ends.
class InterfaceLanguage
{
public:
    InterfaceLanguage(const QString &code, const QLocale &locale)
    {
        m_loaded = m_translator.load(QStringLiteral(":/lang/lumivex_%1.qm").arg(code));
        QCoreApplication::installTranslator(&m_translator);
        QLocale::setDefault(locale);
        reload();
    }
    ~InterfaceLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_before);
        reload();
    }
    bool loaded() const { return m_loaded; }

private:
    static void reload()
    {
        ChakraInformation::instance()->loadItems();
        DoshaInformation::instance()->loadItems();
    }

    QTranslator m_translator;
    QLocale m_before;
    bool m_loaded = false;
};

// The numbers with decimals in the text of the HTML that the language does not write so: a decimal
// sign other than its own, or digits of another script (Latin or Arabic-Indic).
inline QStringList foreignDecimals(const QString &html, const QLocale &language)
{
    static const QRegularExpression number(
        QStringLiteral("[0-9\\x{0660}-\\x{0669}]+[.,\\x{066B}][0-9\\x{0660}-\\x{0669}]+"));
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    const QString own = language.toString(1.0, 'f', 1).mid(1, 1);
    QStringList foreign;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        const QString digits = language.toString(0) + language.toString(9);
        for (const QChar c : found) {
            if (c.isDigit() ? (c < digits.at(0) || c > digits.at(1)) : QString(c) != own) {
                foreign << found;
                break;
            }
        }
    }
    return foreign;
}

// A value of a report with a number it holds (with decimals, then what follows it).
struct NumberValue
{
    const char *module;
    const char *value;
    double number;
    int decimals;
    const char *suffix;
};

// The rows of a table of report values in German and in Arabic: the language's code and numbers,
// the module, the value and the number as the language writes it (no group separator).
inline void addNumberRows(std::initializer_list<NumberValue> values)
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    for (const auto &language :
         { std::make_pair("de", QLocale(QLocale::German, QLocale::Germany)),
           std::make_pair("ar", QLocale(QLocale::Arabic, QLocale::Egypt)) }) {
        QLocale numbers = language.second;
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const NumberValue &value : values)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language.first),
                                                                 QLatin1String(value.value))))
                << QString::fromLatin1(language.first) << language.second
                << QString::fromLatin1(value.module) << QString::fromLatin1(value.value)
                << numbers.toString(value.number, 'f', value.decimals)
                    + QLatin1String(value.suffix);
    }
}

// What is wrong with the numbers of the HTML's text: the expected number missing, or numbers with
// decimals that the language does not write so. Empty when nothing is.
inline QString numbersFault(const QString &html, const QLocale &language, const QString &expected)
{
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    if (!text.contains(expected))
        return expected + QStringLiteral(" not in: ") + text;
    const QStringList foreign = foreignDecimals(html, language);
    return foreign.isEmpty() ? QString()
                             : QStringLiteral("foreign: ") + foreign.join(QStringLiteral(", "));
}

} // namespace EnergyTest
