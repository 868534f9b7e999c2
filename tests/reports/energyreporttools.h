#pragma once

// Shared by the energy report tests: full scans made from the parameter-set fixture with parts of
// their tree replaced, and the account options that decide which modules a report offers.

#include "data/datafile.h"
#include "pagetesttools.h"
#include "reportpdf.h"
#include "params/chakrainformation.h"
#include "params/doshainformation.h"
#include "params/organ.h"
#include "params/organsparams.h"
#include "params/system.h"
#include "params/tooth.h"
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

// A text a translator wrote (a translation, a template) with its Latin digits written in the
// interface language's, but for those of its markup (tags, comments, the style sheet), entities
// and placeholders ("[%CHAKRADESCR1%]", "%1", "%L1"). Whatever Latin digit a report built from such
// texts shows, the program wrote.
inline QString translatorsDigitsInLanguage(const QString &text)
{
    const ushort zero = QLocale().zeroDigit().unicode();
    static const QRegularExpression entity(QStringLiteral("&#?[A-Za-z0-9]+;"));
    QString result = text;
    int i = 0;
    const auto skipPast = [&](const QString &end) {
        const int at = result.indexOf(end, i, Qt::CaseInsensitive);
        i = at < 0 ? result.size() : at + end.size();
    };
    while (i < result.size()) {
        const QChar c = result.at(i);
        if (result.midRef(i, 6).compare(QLatin1String("<style"), Qt::CaseInsensitive) == 0) {
            skipPast(QStringLiteral("</style>"));
        } else if (c == QLatin1Char('<')) {
            skipPast(QStringLiteral(">"));
        } else if (result.midRef(i, 2) == QLatin1String("[%")) {
            skipPast(QStringLiteral("%]"));
        } else if (c == QLatin1Char('&')
                   && entity
                          .match(result, i, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchoredMatchOption)
                          .hasMatch()) {
            skipPast(QStringLiteral(";"));
        } else if (c == QLatin1Char('%')) {
            ++i;
            if (i < result.size() && result.at(i) == QLatin1Char('L'))
                ++i;
            while (i < result.size() && result.at(i).unicode() >= '0'
                   && result.at(i).unicode() <= '9')
                ++i;
        } else {
            if (c.unicode() >= '0' && c.unicode() <= '9')
                result[i] = QChar(ushort(zero + (c.unicode() - '0')));
            ++i;
        }
    }
    return result;
}

// The program's translation, giving its texts with their digits in the language's when asked
// (translatorsDigitsInLanguage); a text without a translation is the translator's as well.
class InterfaceTranslator : public QTranslator
{
public:
    explicit InterfaceTranslator(bool languageDigits)
        : m_languageDigits(languageDigits)
    { }
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!m_languageDigits || !sourceText)
            return text;
        return translatorsDigitsInLanguage(text.isEmpty() ? QString::fromUtf8(sourceText) : text);
    }

private:
    bool m_languageDigits;
};

// The program in one of its languages: the translation installed, the language's numbers as the
// default locale and the catalogues read again, as at the login window; undone when it ends. With
// translatorsDigits the translations come in the language's digits (InterfaceTranslator).
class InterfaceLanguage
{
public:
    InterfaceLanguage(const QString &code, const QLocale &locale, bool translatorsDigits = false)
        : m_translator(translatorsDigits)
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

    InterfaceTranslator m_translator;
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

// A report with the texts of its template in the language's digits, as its translations are
// (translatorsDigitsInLanguage): a Latin digit in its output is the program's.
template<class ReportClass>
class TranslatorsDigitsReport : public ReportClass
{
public:
    using ReportClass::ReportClass;
    void templateInLanguageDigits()
    {
        this->setTemplateText(translatorsDigitsInLanguage(this->templateText()));
    }
};

// The names that the experiment's file gives its organs, systems, meridians, vertebrae and teeth
// ("C1", "Tooth 11"): data, whose digits are the file's.
inline QStringList namesWithDigits(const DataFile &file)
{
    QStringList names;
    const OrgansParams *organs = file.organsParams();
    const auto add = [&names](const QString &name) {
        if (name.contains(QRegularExpression(QStringLiteral("[0-9]"))) && !names.contains(name))
            names << name;
    };
    for (const Organ *organ : organs->organs())
        add(organ->name());
    for (const auto *list : { &organs->systems(), &organs->meridians(), &organs->vertebras() })
        for (const System *system : *list)
            add(system->name());
    for (const Tooth *tooth : organs->teeths())
        add(tooth->name());
    return names;
}

// The texts of a report that keep their Latin digits: the report's time ("CREATED") in the fixed
// format of its title page, and the names that the experiments' files give.
inline QStringList keptLatinDigits(QString created, const QList<const DataFile *> &files)
{
    created.remove(QChar(0x2066)).remove(QChar(0x2069)); // its left-to-right isolate
    QStringList kept = created.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const DataFile *file : files)
        kept += namesWithDigits(*file);
    return kept;
}

// What is wrong with the digits of a report printed in a language of other digits, read back from
// its PDF by pdftotext (pages parted by form feeds): every line that holds a Latin digit outside
// the kept texts (a date in its fixed format, the names of the data), named with its page, and
// every page that does not show its number in the language's digits. Empty when nothing is.
inline QStringList latinDigitsPrinted(const QString &printed, const QStringList &kept)
{
    static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    // pdftotext marks the direction of its runs (embeddings, isolates, marks): not text.
    static const QRegularExpression directionMarks(
        QStringLiteral("[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
    QStringList faults;
    QStringList pages = printed.split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    if (pages.isEmpty())
        return { QStringLiteral("nothing printed") };
    for (int page = 0; page < pages.size(); ++page) {
        QStringList lines;
        for (QString line : pages.at(page).split(QLatin1Char('\n')))
            lines << line.remove(directionMarks).trimmed();
        const QString number = QLocale().toString(page + 1);
        if (!lines.contains(number))
            faults << QStringLiteral("page %1: no page number %2").arg(page + 1).arg(number);
        for (const QString &line : lines) {
            QString rest = line;
            for (const QString &text : kept)
                rest.remove(text);
            if (rest.contains(latinDigit))
                faults << QStringLiteral("page %1: \"%2\"").arg(page + 1).arg(line);
        }
    }
    return faults;
}

// What is wrong with the digits of the report of these experiments, printed as a PDF (directly
// or from the document window of that name) and read back by pdftotext (latinDigitsPrinted).
inline QStringList latinDigitsOfPrintedReport(Report &report, const QString &windowName,
                                              const QString &pdf, bool fromDocumentWindow,
                                              const QList<const DataFile *> &files)
{
    if (!ReportPdf::write(report, windowName, pdf, fromDocumentWindow))
        return { QStringLiteral("no PDF written") };
    const QString printed = QString::fromUtf8(
        PageTest::runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }));
    const QStringList kept =
        keptLatinDigits(report.reportValue(QStringLiteral("CREATED")).toString(), files);
    return latinDigitsPrinted(printed, kept);
}

} // namespace EnergyTest
