// The result tables of DataFile: the section builders and the exports made of them.

#include "data/datafile.h"

#include "analysis/numerichelpers.h"
#include "core/baseoutfile.h"
#include "core/textutils.h"
#include "core/valuetable.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingerproperty.h"
#include "data/fingerpropertylist.h"
#include "data/fingersector.h"
#include "params/chakrainfo.h"
#include "params/chakrainformation.h"
#include "params/dosha.h"
#include "params/organ.h"
#include "params/system.h"
#include "params/tooth.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Never destroyed: the account may remove its check while the program ends.
DataFile::PermissionCheck &permissionCheck()
{
    // Built on first call. An empty function means no check is installed, which checkPermission
    // treats as every option off.
    static auto *check = new DataFile::PermissionCheck;
    return *check;
}

// The context must be the one the string was marked with by QT_TRANSLATE_NOOP, or the translation
// is not found and the source text comes back unchanged.
QString trIn(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Uses the "DataFile" context, which matches every QT_TRANSLATE_NOOP("DataFile", ...) mark in this
// file.
QString tableText(const char *text)
{
    return trIn("DataFile", text);
}

// A value that stands for "no value" in the analysis is written as "-".
QVariant dashForNoValue(double value)
{
    // qFuzzyCompare is relative, so a double within about one part in 10^12 of 4 also gives the
    // dash. Every other value, 0 included, stays a number.
    return qFuzzyCompare(value, 4.0) ? QVariant(QStringLiteral("-")) : QVariant(value);
}

// Rows of a section start below its title row when it has one.
struct TableSection
{
    // The section's own table, written in place and not copied.
    ValueTable &table;
    // 1 when the section has a title row, else 0.
    int top;

    // Only the row is shifted. With a title, set(0, 0, ...) lands in row 1 of the table.
    void set(int row, int column, const QVariant &value)
    {
        table.setValue(top + row, column, value);
    }
};

// The title goes into cell (0, 0) only when asked for. Without one, the section's row 0 is the
// table's row 0.
TableSection beginTableSection(ValueTable &table, bool title, const QString &titleText)
{
    if (title)
        table.setValue(0, 0, titleText);
    return TableSection { table, title ? 1 : 0 };
}

// The header rows of an export: time, person and comments of each experiment in its column.
void writeTableHeaderRows(ValueTable &table, const DataFileList &datalist, int firstColumn,
                          int step)
{
    // Row 0 holds the creation time, row 1 "name (sex) birthday" and row 2 the comments. Each
    // experiment writes one column.
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        // exportFullScan passes 2, 1, so experiments fill columns 2, 3, 4 and so on.
        // exportOneFinger passes 2, 4, so a list of one-finger series gets columns 2, 6, 10, each
        // over the value column of the experiment's four-column block in the fingers section.
        const int column = firstColumn + step * k;
        // A colon is allowed here because this is a cell, not a file name as in
        // defaultSaveFileName.
        table.setValue(0, column,
                       file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        // userSex 0 gives "M" and any other value gives "F". An invalid birthday prints as an
        // empty string.
        table.setValue(1, column,
                       QStringLiteral("%1 (%2) %3")
                           .arg(file->userName(),
                                file->userSex() == 0
                                    ? tableText(QT_TRANSLATE_NOOP("DataFile", "M"))
                                    : tableText(QT_TRANSLATE_NOOP("DataFile", "F")),
                                file->userBirthday().toString(QStringLiteral("yyyy-MM-dd"))));
        // The HTML comments become plain text, and their line breaks are dropped so the text stays
        // in one cell.
        QString comments = htmlToPlainText(file->comments());
        comments.remove(QLatin1Char('\n'));
        table.setValue(2, column, comments);
    }
}

// The empty row added first separates the section from what is above it. The section is then
// placed starting at `column`. Column 1 moves a section's title column 0 and its values k + 1 to
// columns 1 and k + 2, under the header rows.
void appendTableSection(ValueTable &result, const ValueTable &section, int column)
{
    result.addRow();
    result.appendBelow(section, column);
}

} // namespace

// Installing an empty function removes the check.
void DataFile::setPermissionCheck(PermissionCheck check)
{
    permissionCheck() = std::move(check);
}

// With no check installed the answer is false.
bool DataFile::checkPermission(const QString &function, const QString &option)
{
    const PermissionCheck &check = permissionCheck();
    return check ? check(function, option) : false;
}

// A null output writes nothing. nextRow and nextCell only separate cells, so nothing trails the
// last cell and an empty table writes nothing. Every row writes columns() cells, which keeps short
// rows aligned.
void DataFile::writeTable(BaseOutFile *out, const ValueTable &table)
{
    if (!out)
        return;
    for (int row = 0; row < table.rows(); ++row) {
        if (row > 0)
            out->nextRow();
        for (int column = 0; column < table.columns(); ++column) {
            if (column > 0)
                out->nextCell();
            out->writeVariant(table.value(row, column));
        }
    }
}

// Writes straight to `out` instead of building a ValueTable: one row of five headings, then one
// row of values. Finger 0 of the before set is taken as left and finger 1 as right. Stress comes
// from the before analysis set.
void DataFile::exportSingleStressTest(BaseOutFile *out) const
{
    const FingerParams *fingers = fingerParams();
    // Writes nothing for a null output, an unloaded finger set or fewer than two fingers.
    if (!out || !fingers->loaded() || fingers->fingers().size() < 2)
        return;
    const FingerParam *left = fingers->fingers().at(0);
    const FingerParam *right = fingers->fingers().at(1);
    out->writeString(trIn("AnalysisParams", "Energy L")).nextCell();
    out->writeString(trIn("AnalysisParams", "Energy R")).nextCell();
    out->writeString(trIn("AnalysisParams", "Form factor L")).nextCell();
    out->writeString(trIn("AnalysisParams", "Form factor R")).nextCell();
    out->writeString(trIn("AnalysisParams", "Stress")).nextRow();
    out->writeDouble(left->energy()).nextCell();
    out->writeDouble(right->energy()).nextCell();
    out->writeDouble(left->outerFormCoeff()).nextCell();
    out->writeDouble(right->outerFormCoeff()).nextCell();
    out->writeDouble(analysisParams()->stress()).nextRow();
}

// Experiment k fills column k + 1 under its default file name. Row 1 stays empty between the names
// and the values. Stress and energy are read whether the analysis set loaded or not.
void DataFile::exportStressTest(BaseOutFile *out, const DataFileList &datalist)
{
    ValueTable table;
    table.setValue(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Parameters")));
    table.setValue(2, 0, trIn("AnalysisParams", "Stress"));
    table.setValue(3, 0, trIn("AnalysisParams", "Energy"));
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        table.setValue(0, k + 1, file->defaultSaveFileName());
        table.setValue(2, k + 1, file->analysisParams()->stress());
        table.setValue(3, k + 1, file->analysisParams()->energy());
    }
    writeTable(out, table);
}

// Each chosen section is built in a table of its own and appended below with one empty row before
// it. The order is fixed whatever the arguments: parameters, lifestyle, chakras, doshas,
// vertebrae, teeth, enneagram, yin-yang, organs and fingers.
void DataFile::exportFullScan(BaseOutFile *out, const DataFileList &datalist, bool parameters,
                              bool lifestyle, bool chakras, const QString &chakrasName,
                              bool centers, bool doshas, bool organs, bool fingers, bool yinYang,
                              bool vertebrae, bool teeth, bool enneagram)
{
    ValueTable result;
    writeTableHeaderRows(result, datalist, 2, 1);
    // Skips the section entirely, separator row included, when it is not chosen.
    const auto add = [&](bool chosen, int column, const std::function<void(ValueTable &)> &build) {
        if (!chosen)
            return;
        ValueTable section;
        build(section);
        appendTableSection(result, section, column);
    };
    add(parameters, 1, [&](ValueTable &t) { exportParameters(datalist, t, true); });
    add(lifestyle, 1, [&](ValueTable &t) { exportLifestyle(datalist, t, true); });
    add(chakras, 1, [&](ValueTable &t) { exportChakras(datalist, t, true, chakrasName, centers); });
    add(doshas, 1, [&](ValueTable &t) { exportDoshas(datalist, t, true); });
    add(vertebrae, 1, [&](ValueTable &t) { exportVertebrae(datalist, t, true); });
    add(teeth, 1, [&](ValueTable &t) { exportTeeth(datalist, t, true); });
    add(enneagram, 1, [&](ValueTable &t) { exportEnneagram(datalist, t, true); });
    add(yinYang, 1, [&](ValueTable &t) { exportYinYang(datalist, t, true); });
    // Column 0 for organs and fingers, because these two sections already put experiment k's
    // values in column k + 2.
    add(organs, 0, [&](ValueTable &t) { exportOrgansAndSystems(datalist, t, true); });
    add(fingers, 0, [&](ValueTable &t) { exportFingersAndSectors(datalist, t, true); });
    writeTable(out, result);
}

// The header rows use step 4 to match the four columns each one-finger series takes. The fingers
// section is appended at column 0 because it places its own columns.
void DataFile::exportOneFinger(BaseOutFile *out, const DataFileList &datalist,
                               const QVector<int> &sectors, const QStringList &parameters)
{
    ValueTable result;
    writeTableHeaderRows(result, datalist, 2, 4);
    ValueTable section;
    exportFingersAndSectors(datalist, section, true, sectors, parameters);
    appendTableSection(result, section, 0);
    writeTable(out, result);
}

// Rows 0 to 5 hold the analysis values, rows 9 and 10 the finger averages, row 12 the energy-field
// heading and rows 13 to 24 the three views. Rows 6 to 8 and 11 stay empty. Row titles are written
// when the first loaded experiment of each kind is met, so kinds that no experiment loaded have no
// titles.
void DataFile::exportParameters(const DataFileList &datalist, ValueTable &table, bool title)
{
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Parameters")));
    bool analysisTitles = false;
    bool fingerTitles = false;
    for (int k = 0; k < datalist.size(); ++k) {
        const DataFile *file = datalist.at(k);
        const int column = k + 1;
        const AnalysisParams *analysis = file->analysisParams();
        if (analysis->loaded()) {
            if (!analysisTitles) {
                analysisTitles = true;
                s.set(0, 0, trIn("AnalysisParams", "Stress"));
                s.set(1, 0, trIn("AnalysisParams", "Energy"));
                s.set(2, 0, trIn("AnalysisParams", "Left energy domination"));
                s.set(3, 0, trIn("AnalysisParams", "Right energy domination"));
                s.set(4, 0, trIn("AnalysisParams", "Resilience"));
                s.set(5, 0, trIn("AnalysisParams", "Energy reserve"));
            }
            s.set(0, column, analysis->stress());
            s.set(1, column, analysis->energy());
            s.set(2, column, dashForNoValue(analysis->leftBalanceEnergyDomination()));
            s.set(3, column, dashForNoValue(analysis->rightBalanceEnergyDomination()));
            // Resilience is dashed when exactly 0, unlike the other values, which are dashed at
            // the no-value marker.
            s.set(4, column,
                  analysis->resilience() == 0.0 ? QVariant(QStringLiteral("-"))
                                                : QVariant(analysis->resilience()));
            s.set(5, column, dashForNoValue(analysis->energyReserve()));
        }
        const FingerParams *fingers = file->fingerParams();
        if (fingers->loaded() && !fingers->fingers().isEmpty()) {
            if (!fingerTitles) {
                fingerTitles = true;
                s.set(9, 0, trIn("FingerParam", "EC"));
                s.set(10, 0, trIn("FingerParam", "FC"));
            }
            // These are plain means over the before set's fingers. The check above ensures at
            // least one finger, so the division cannot be by zero.
            double entropy = 0;
            double form = 0;
            for (const FingerParam *finger : fingers->fingers()) {
                entropy += finger->coeffEntropy();
                form += finger->outerFormCoeff();
            }
            s.set(9, column, entropy / fingers->fingers().size());
            s.set(10, column, form / fingers->fingers().size());
        }
    }
    // The energy-field titles are written even when no experiment has aura data.
    s.set(12, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy field")));
    const char *const views[] = { QT_TRANSLATE_NOOP("DataFile", "Left"),
                                  QT_TRANSLATE_NOOP("DataFile", "Front"),
                                  QT_TRANSLATE_NOOP("DataFile", "Right") };
    // Each view takes four rows: its name, area, energy and one empty row. The front view (v = 1)
    // uses rows 17, 18 and 19.
    for (int v = 0; v < 3; ++v) {
        s.set(13 + 4 * v, 0, tableText(views[v]));
        s.set(14 + 4 * v, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Area")));
        s.set(15 + 4 * v, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    }
    for (int k = 0; k < datalist.size(); ++k) {
        const AuraParams *aura = datalist.at(k)->auraParams();
        if (!aura->loaded())
            continue;
        // The order is left, front, right, matching the titles in `views`.
        const AuraParam *view[] = { aura->left(), aura->front(), aura->right() };
        for (int v = 0; v < 3; ++v) {
            s.set(14 + 4 * v, k + 1, view[v]->area());
            s.set(15 + 4 * v, k + 1, view[v]->energy());
        }
    }
}

// Row 0 is a heading row with "Name" over the labels and "%" over the first value column. Rows 1
// to 6 hold the six spheres. The values of every experiment are rounded half up, and lifestyle
// data is read whether loaded or not.
void DataFile::exportLifestyle(const DataFileList &datalist, ValueTable &table, bool title)
{
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Lifestyle")));
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(0, 1, QStringLiteral("%"));
    const char *const spheres[] = { QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"),
                                    QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
                                    QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
                                    QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
                                    QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"),
                                    QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity") };
    // The sphere names are translated in the LifestyleParams context they were marked in.
    for (int i = 0; i < 6; ++i)
        s.set(i + 1, 0, trIn("LifestyleParams", spheres[i]));
    for (int k = 0; k < datalist.size(); ++k) {
        const LifestyleParams *lifestyle = datalist.at(k)->lifestyleParams();
        for (int i = 0; i < 6; ++i)
            s.set(i + 1, k + 1, roundHalfUp(lifestyle->value(i)));
    }
}

// Seven rows follow the heading row. Row i + 1 shows the value at enneagram index types[i], so the
// names must stay in the same order as `types`.
void DataFile::exportEnneagram(const DataFileList &datalist, ValueTable &table, bool title)
{
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Enneagram")));
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(0, 1, QStringLiteral("%"));
    // The loyalist (5) and the challenger (7) are not part of the table.
    const int types[] = { 0, 1, 2, 3, 4, 6, 8 };
    const char *const names[] = { QT_TRANSLATE_NOOP("EnneagramParams", "Reformer"),
                                  QT_TRANSLATE_NOOP("EnneagramParams", "Helper"),
                                  QT_TRANSLATE_NOOP("EnneagramParams", "Archiever"),
                                  QT_TRANSLATE_NOOP("EnneagramParams", "Individualist"),
                                  QT_TRANSLATE_NOOP("EnneagramParams", "Investigator"),
                                  QT_TRANSLATE_NOOP("EnneagramParams", "Enthusiast"),
                                  QT_TRANSLATE_NOOP("EnneagramParams", "Peacemaker") };
    for (int i = 0; i < 7; ++i)
        s.set(i + 1, 0, trIn("EnneagramParams", names[i]));
    // Every experiment is read, loaded or not.
    for (int k = 0; k < datalist.size(); ++k) {
        const EnneagramParams *enneagram = datalist.at(k)->enneagramParams();
        for (int i = 0; i < 7; ++i)
            s.set(i + 1, k + 1, roundHalfUp(enneagram->value(types[i])));
    }
}

// There are three blocks of a heading row and up to seven chakras each: energy at rows 0 to 7,
// alignment at 9 to 16 and asymmetry at 18 to 25. The mean alignment is in row 27. Labels come
// from the chakra catalogue by position, written once from the first loaded experiment. A
// catalogue shorter than the list leaves an empty label.
void DataFile::exportChakras(const DataFileList &datalist, ValueTable &table, bool title,
                             const QString &titleText, bool centers)
{
    TableSection s = beginTableSection(table, title, titleText);
    const QVector<ChakraInfo *> &catalogue = ChakraInformation::instance()->chakras();
    bool titles = false;
    for (int k = 0; k < datalist.size(); ++k) {
        const ChakraParams *chakras = datalist.at(k)->chakraParams();
        if (!chakras->loaded())
            continue;
        const QVector<ChakraParam *> &items = chakras->chakras();
        if (!titles) {
            titles = true;
            s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
            s.set(0, 1, trIn("ChakraParam", "Energy"));
            s.set(9, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
            s.set(9, 1, trIn("ChakraParam", "Alignment"));
            s.set(18, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
            s.set(18, 1, trIn("ChakraParam", "Asymmetry"));
            s.set(27, 0, trIn("ChakraParams", "Alignment"));
            // Only the first seven chakras of an experiment are shown. Any further ones are left
            // out.
            for (int i = 0; i < items.size() && i < 7; ++i) {
                QString name;
                if (i < catalogue.size())
                    name = centers ? catalogue.at(i)->nameCenter() : catalogue.at(i)->name();
                s.set(1 + i, 0, name);
                s.set(10 + i, 0, name);
                s.set(19 + i, 0, name);
            }
        }
        for (int i = 0; i < items.size() && i < 7; ++i) {
            const ChakraParam *chakra = items.at(i);
            s.set(1 + i, k + 1, chakra->value());
            // The alignment takes the sign of the asymmetry. An align of 3 with an asymmetry of
            // -0.5 is written as -3.
            s.set(10 + i, k + 1, chakra->asymmetry() < 0 ? -chakra->align() : chakra->align());
            s.set(19 + i, k + 1, chakra->asymmetry());
        }
        s.set(27, k + 1, chakras->midAlign());
    }
}

// The deviation block starts at max(5, count + 2), where count is the largest dosha count of any
// experiment. With 3 doshas: rows 1 to 3 hold values, row 4 is empty, row 5 is the heading and
// rows 6 to 8 hold deviations. Names are rewritten by every experiment, so the last one's names
// stand.
void DataFile::exportDoshas(const DataFileList &datalist, ValueTable &table, bool title)
{
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Doshas")));
    int count = 0;
    for (const DataFile *file : datalist)
        count = std::max(count, int(file->organsParams()->doshas().size()));
    const int deviations = std::max(5, count + 2);
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(0, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy deviation")));
    s.set(deviations, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(deviations, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Deviation")));
    for (int k = 0; k < datalist.size(); ++k) {
        const QVector<Dosha *> &doshas = datalist.at(k)->organsParams()->doshas();
        for (int i = 0; i < doshas.size(); ++i) {
            s.set(1 + i, 0, doshas.at(i)->name());
            s.set(1 + i, k + 1, doshas.at(i)->value());
            s.set(deviations + 1 + i, 0, doshas.at(i)->name());
            s.set(deviations + 1 + i, k + 1, doshas.at(i)->dev());
        }
    }
}

// An empty list writes nothing, not even the title. A single experiment gets its balance in column
// 2 beside the energy. With several, each has one column per block, and balances move to a second
// block.
void DataFile::exportVertebrae(const DataFileList &datalist, ValueTable &table, bool title)
{
    if (datalist.isEmpty())
        return;
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Vertebrae")));
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(0, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    const bool single = datalist.size() == 1;
    if (single)
        s.set(0, 2, tableText(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    int count = 0;
    for (const DataFile *file : datalist)
        count = std::max(count, int(file->organsParams()->vertebras().size()));
    // With at most 24 vertebrae, energies fill rows 1 to 24, row 25 stays empty, and row 26 heads
    // the balance block with its values in rows 27 to 50.
    const int balances = count + 2;
    if (!single) {
        s.set(balances, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
        s.set(balances, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    }
    for (int k = 0; k < datalist.size(); ++k) {
        const QVector<System *> &vertebrae = datalist.at(k)->organsParams()->vertebras();
        for (int i = 0; i < vertebrae.size(); ++i) {
            const System *vertebra = vertebrae.at(i);
            // Labels come from the first experiment only, so later experiments are matched to them
            // by position.
            if (k == 0)
                s.set(1 + i, 0, vertebra->name());
            s.set(1 + i, k + 1, vertebra->value());
            if (single) {
                s.set(1 + i, 2, vertebra->balance());
            } else {
                if (k == 0)
                    s.set(balances + 1 + i, 0, vertebra->name());
                s.set(balances + 1 + i, k + 1, vertebra->balance());
            }
        }
    }
}

// Teeth are matched by position to the first experiment's labels. The caption numbers come from
// QString::number, so they always use Latin digits.
void DataFile::exportTeeth(const DataFileList &datalist, ValueTable &table, bool title)
{
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Teeth")));
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(0, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    for (int k = 0; k < datalist.size(); ++k) {
        const QVector<Tooth *> &teeth = datalist.at(k)->organsParams()->teeths();
        for (int i = 0; i < teeth.size(); ++i) {
            const Tooth *tooth = teeth.at(i);
            if (k == 0)
                s.set(1 + i, 0, toothCaption(QString::number(tooth->index()), tooth->name()));
            s.set(1 + i, k + 1, tooth->value());
        }
    }
}

QString DataFile::toothCaption(const QString &number, const QString &name)
{
    // The whole pattern is translated, so a language may reorder the number and the name. %1 takes
    // the number and %2 the name.
    return tableText(QT_TRANSLATE_NOOP("DataFile", "#%1 %2")).arg(number, name);
}

// Rows 1 and 2 hold the yin and yang shares. Meridian values start at row 3, and the balance
// heading follows the last possible meridian row directly, with no empty row. With 12 meridians
// the values fill rows 3 to 14, the heading is row 15 and the balances fill rows 16 to 27.
void DataFile::exportYinYang(const DataFileList &datalist, ValueTable &table, bool title)
{
    TableSection s =
        beginTableSection(table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Yin Yang")));
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(0, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    s.set(1, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Yin")));
    s.set(2, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Yang")));
    int count = 0;
    for (const DataFile *file : datalist)
        count = std::max(count, int(file->organsParams()->meridians().size()));
    const int balances = 3 + count;
    s.set(balances, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "Name")));
    s.set(balances, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    for (int k = 0; k < datalist.size(); ++k) {
        const QVector<System *> &meridians = datalist.at(k)->organsParams()->meridians();
        // The first half of the meridians, rounded down, counts as yin and the rest as yang. 12
        // gives 6 and 6, and 11 gives 5 yin and 6 yang.
        const int yinCount = meridians.size() / 2;
        double yin = 0;
        double yang = 0;
        for (int i = 0; i < meridians.size(); ++i) {
            const System *meridian = meridians.at(i);
            (i < yinCount ? yin : yang) += meridian->value();
            if (k == 0) {
                s.set(3 + i, 0, meridian->name());
                s.set(balances + 1 + i, 0, meridian->name());
            }
            s.set(3 + i, k + 1, meridian->value());
            s.set(balances + 1 + i, k + 1, meridian->balance());
        }
        s.set(1, k + 1, percentShare(yin, yang));
        s.set(2, k + 1, percentShare(yang, yin));
    }
}

// Systems are labelled in column 0 and their organs in column 1 on the rows below each system.
// Experiment k's energy is in column k + 2. A single experiment also gets its balance in column 3
// and no balance block. An empty list writes nothing.
void DataFile::exportOrgansAndSystems(const DataFileList &datalist, ValueTable &table, bool title)
{
    if (datalist.isEmpty())
        return;
    TableSection s = beginTableSection(
        table, title, tableText(QT_TRANSLATE_NOOP("DataFile", "Organs and systems")));
    const bool single = datalist.size() == 1;
    s.set(0, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "System")));
    s.set(0, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Organ")));
    s.set(0, 2, tableText(QT_TRANSLATE_NOOP("DataFile", "Energy")));
    if (single)
        s.set(0, 3, tableText(QT_TRANSLATE_NOOP("DataFile", "Balance")) + QStringLiteral(", %"));
    // The rows follow the first experiment's systems and organs; all full scans share them.
    int rows = 0;
    for (int k = 0; k < datalist.size(); ++k) {
        const OrgansParams *organs = datalist.at(k)->organsParams();
        int row = 1;
        const auto put = [&](int r, int labelColumn, const QString &name, double value,
                             double balance) {
            if (k == 0)
                s.set(r, labelColumn, name);
            s.set(r, k + 2, value);
            if (single)
                s.set(r, 3, balance);
        };
        for (const System *system : organs->systems()) {
            put(row++, 0, system->name(), system->value(), system->balance());
            for (const Organ *organ : organs->organsOf(system))
                put(row++, 1, organ->name(), organ->value(), organ->balance());
        }
        // `rows` ends as the first free row after the longest experiment.
        rows = std::max(rows, row);
    }
    if (single)
        return;
    // One empty row separates the blocks. With two systems of three organs each, rows 1 to 8 are
    // used, row 9 stays empty and the balance block heads row 10.
    const int top = rows + 1;
    s.set(top, 0, tableText(QT_TRANSLATE_NOOP("DataFile", "System")));
    s.set(top, 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Organ")));
    s.set(top, 2, tableText(QT_TRANSLATE_NOOP("DataFile", "Balance")));
    for (int k = 0; k < datalist.size(); ++k) {
        const OrgansParams *organs = datalist.at(k)->organsParams();
        int row = top + 1;
        for (const System *system : organs->systems()) {
            if (k == 0)
                s.set(row, 0, system->name());
            s.set(row++, k + 2, system->balance());
            for (const Organ *organ : organs->organsOf(system)) {
                if (k == 0)
                    s.set(row, 1, organ->name());
                s.set(row++, k + 2, organ->balance());
            }
        }
    }
}

// When the account labels one-finger series by image, the heading reads "Image", the section has
// no title, and statistics sectors replace the finger sectors. Each property gets a block of a
// heading row and one row per finger and sector. A blank row separates it from the next property.
void DataFile::exportFingersAndSectors(const DataFileList &datalist, ValueTable &table, bool title,
                                       const QVector<int> &sectors, const QStringList &parameters)
{
    if (datalist.isEmpty())
        return;
    const bool images =
        checkPermission(QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"));
    const QString labelHeading = images ? tableText(QT_TRANSLATE_NOOP("DataFile", "Image"))
                                        : tableText(QT_TRANSLATE_NOOP("DataFile", "Finger"));
    TableSection s = beginTableSection(
        table, title && !images, tableText(QT_TRANSLATE_NOOP("DataFile", "Fingers and sectors")));
    const bool allSectors = sectors.isEmpty();
    // The whole-finger row is written when no sectors are chosen or when -1 is among them.
    const bool wholeFinger = allSectors || sectors.contains(-1);

    // A one-finger series takes four columns: label, sector, value and one empty column. Any other
    // experiment takes one column and shares the first experiment's labels. Three full scans get
    // bases 0, 1 and 2, with values in columns 2, 3 and 4. Three one-finger series get bases 0, 4
    // and 8.
    QVector<int> bases;
    int base = 0;
    for (const DataFile *file : datalist) {
        bases.append(base);
        base += file->expType() == ExperimentTypes::ONEFINGER_SCAN ? 4 : 1;
    }

    int row = 0;
    // Properties come in catalogue order. A non-empty `parameters` list keeps only the names it
    // holds.
    for (const FingerProperty *property : FingerPropertyList::instance()->properties()) {
        const QString name = property->propertyName();
        if (!parameters.isEmpty() && !parameters.contains(name))
            continue;
        const QByteArray propertyName = name.toLatin1();
        // `end` follows the longest experiment, so the next property starts below all of them.
        int end = row + 1;
        for (int k = 0; k < datalist.size(); ++k) {
            const DataFile *file = datalist.at(k);
            const bool oneFinger = file->expType() == ExperimentTypes::ONEFINGER_SCAN;
            // The first experiment and every one-finger series write labels in their own columns.
            // Other experiments only add values beside the first one's labels.
            const bool labels = k == 0 || oneFinger;
            const int column = bases.at(k);
            if (labels) {
                s.set(row, column, labelHeading);
                s.set(row, column + 1, tableText(QT_TRANSLATE_NOOP("DataFile", "Sector")));
                s.set(row, column + 2, property->propertyDescription());
            }
            int r = row + 1;
            const QVector<FingerParam *> &fingers = file->fingerParams()->fingers();
            for (int f = 0; f < fingers.size(); ++f) {
                const FingerParam *finger = fingers.at(f);
                // One-finger frames are numbered from 1 in list order. Other fingers show their
                // names.
                if (labels)
                    s.set(r, column, oneFinger ? QVariant(f + 1) : QVariant(finger->name()));
                if (wholeFinger) {
                    if (labels)
                        s.set(r, column + 1, trIn("Finger names", "Whole image"));
                    s.set(r, column + 2, finger->property(propertyName.constData()).toDouble());
                    ++r;
                }
                const QVector<FingerSector *> &parts =
                    images ? finger->statSectors() : finger->sectors();
                for (int i = 0; i < parts.size(); ++i) {
                    // A chosen sector index is a position in the list read here, which means the
                    // statistics sectors when `images` is set.
                    if (!allSectors && !sectors.contains(i))
                        continue;
                    if (labels)
                        s.set(r, column + 1, parts.at(i)->name());
                    s.set(r, column + 2,
                          parts.at(i)->property(propertyName.constData()).toDouble());
                    ++r;
                }
            }
            end = std::max(end, r);
        }
        // One empty row between two properties.
        row = end + 1;
    }
}
