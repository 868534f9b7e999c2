/*
 * Holds one row per image of a series and fills in its statistics columns on demand. addRow
 * appends only the three measured values. calculate then recomputes every row's window statistics
 * in one pass and signals the change of columns 3 onward, so the statistics are stale until it is
 * called again. data, headerData and exportTo read the same thirteen columns, and realColumn maps
 * a column number to its value for every column except the two integer ones. clear and removeRows
 * take rows out and keep attached views informed through the begin/end calls.
 */
#include "devicecontrol/ui/calcresultsmodel.h"

#include "core/textutils.h"
#include "reports/baseoutfile.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// Window of the "(10)" columns: the mean, the range as a percent of that mean.
constexpr int ShortWindow = 10;
// Window of the "(20)" columns: the mean and the sample standard deviation.
constexpr int LongWindow = 20;
} // namespace

CalcResultsModel::CalcResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers { QStringLiteral("Area"),
                  QStringLiteral("Intensity"),
                  QStringLiteral("Inner radius"),
                  QStringLiteral("Mid Area(20)"),
                  QStringLiteral("Mid Intensity(20)"),
                  QStringLiteral("Mid Area(10)"),
                  QStringLiteral("Mid Intensity(10)"),
                  QStringLiteral("Diff Area,%"),
                  QStringLiteral("Diff Intensity,%"),
                  QStringLiteral("St.Dev(Area)"),
                  QStringLiteral("St.Dev(Int)"),
                  QStringLiteral("St.Dev(Area)/Mid(Area),%"),
                  QStringLiteral("St.Dev(Int)/Mid(In),%") }
{ }

void CalcResultsModel::addRow(int area, double intensity, int innerRadius)
{
    // The new row always goes at the end, so its index equals the old count.
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    Row record;
    record.area = area;
    record.intensity = intensity;
    record.innerRadius = innerRadius;
    m_rows.append(record);
    endInsertRows();
}

void CalcResultsModel::clear()
{
    // An empty table returns early, since removing rows 0 to -1 would be an invalid range.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
}

void CalcResultsModel::calculate()
{
    const int n = m_rows.size();
    if (n == 0)
        return;
    for (int j = 0; j < n; ++j) {
        Row &row = m_rows[j];
        // Every statistic is reset first, so rows before a full window show 0 rather than a value
        // left from an earlier calculation.
        row.midArea20 = row.midIntensity20 = row.midArea10 = row.midIntensity10 = 0;
        row.diffArea = row.diffIntensity = 0;
        row.stdDevArea = row.stdDevIntensity = row.relStdDevArea = row.relStdDevIntensity = 0;
        // A window of 10 rows is full from the 10th image on (row 9).
        if (j >= ShortWindow - 1) {
            double sumArea = 0, sumIntensity = 0;
            // Min and max start from the window's last row, which the loop visits as well, so they
            // end as the true extremes of the window.
            double minArea = m_rows[j].area, maxArea = minArea;
            double minIntensity = m_rows[j].intensity, maxIntensity = minIntensity;
            for (int k = j - ShortWindow + 1; k <= j; ++k) {
                const double area = m_rows[k].area;
                const double intensity = m_rows[k].intensity;
                sumArea += area;
                sumIntensity += intensity;
                minArea = std::min(minArea, area);
                maxArea = std::max(maxArea, area);
                minIntensity = std::min(minIntensity, intensity);
                maxIntensity = std::max(maxIntensity, intensity);
            }
            row.midArea10 = sumArea / ShortWindow;
            row.midIntensity10 = sumIntensity / ShortWindow;
            // The spread is the window's range as a percent of its mean. Example: nine areas of
            // 100 and one of 110 give mean 101 and (110 - 100) * 100 / 101 ≈ 9.90. A mean whose
            // size is under 1e-5 gives 100 instead of being divided by.
            row.diffArea = std::fabs(row.midArea10) < 1e-5
                               ? 100.0
                               : (maxArea - minArea) * 100.0 / row.midArea10;
            row.diffIntensity = std::fabs(row.midIntensity10) < 1e-5
                                    ? 100.0
                                    : (maxIntensity - minIntensity) * 100.0 / row.midIntensity10;
        }
        // Rows 19 onward get the 20-image statistics; rows 9 to 18 get only the 10-image ones.
        if (j >= LongWindow - 1) {
            double sumArea = 0, sumIntensity = 0;
            for (int k = j - LongWindow + 1; k <= j; ++k) {
                sumArea += m_rows[k].area;
                sumIntensity += m_rows[k].intensity;
            }
            row.midArea20 = sumArea / LongWindow;
            row.midIntensity20 = sumIntensity / LongWindow;
            double squaresArea = 0, squaresIntensity = 0;
            for (int k = j - LongWindow + 1; k <= j; ++k) {
                const double da = m_rows[k].area - row.midArea20;
                const double di = m_rows[k].intensity - row.midIntensity20;
                squaresArea += da * da;
                squaresIntensity += di * di;
            }
            // Dividing by 19 (LongWindow - 1) gives the sample standard deviation. Example: ten
            // areas of 99 and ten of 101 give mean 100, a sum of squares of 20, sqrt(20 / 19) ≈
            // 1.03, and so relStdDevArea ≈ 1.03%.
            row.stdDevArea = std::sqrt(squaresArea / (LongWindow - 1));
            row.stdDevIntensity = std::sqrt(squaresIntensity / (LongWindow - 1));
            // Unlike diffArea, a near-zero mean here gives 0, not 100.
            row.relStdDevArea = std::fabs(row.midArea20) <= 1e-5
                                    ? 0.0
                                    : row.stdDevArea * 100.0 / row.midArea20;
            row.relStdDevIntensity = std::fabs(row.midIntensity20) <= 1e-5
                                         ? 0.0
                                         : row.stdDevIntensity * 100.0 / row.midIntensity20;
        }
    }
    // Columns 0 to 2 hold the measured values, which calculate never changes, so only columns 3 to
    // the last are reported.
    emit dataChanged(index(0, 3), index(n - 1, m_headers.size() - 1), {});
}

// Columns 0 and 2 are integers that data and exportTo read from the row directly; they, and any
// number past 12, give 0 here.
double CalcResultsModel::realColumn(const Row &row, int column)
{
    switch (column) {
    case 1: return row.intensity;
    case 3: return row.midArea20;
    case 4: return row.midIntensity20;
    case 5: return row.midArea10;
    case 6: return row.midIntensity10;
    case 7: return row.diffArea;
    case 8: return row.diffIntensity;
    case 9: return row.stdDevArea;
    case 10: return row.stdDevIntensity;
    case 11: return row.relStdDevArea;
    case 12: return row.relStdDevIntensity;
    default: return 0;
    }
}

void CalcResultsModel::exportTo(BaseOutFile *file) const
{
    if (!file)
        return;
    // The header line starts with "N" for the numbering column, so it has one cell more than
    // m_headers.
    file->writeString(QStringLiteral("N"));
    for (const QString &header : m_headers)
        file->nextCell(1).writeString(header);
    file->nextRow(1);
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        // Row numbers in the file start at 1; each row writes the three measured values, then the
        // statistics from column 3 on.
        file->writeInt(i + 1).nextCell(1).writeInt(row.area).nextCell(1);
        file->writeDouble(row.intensity).nextCell(1).writeInt(row.innerRadius);
        for (int column = 3; column < m_headers.size(); ++column)
            file->nextCell(1).writeDouble(realColumn(row, column));
        file->nextRow(1);
    }
}

int CalcResultsModel::rowCount(const QModelIndex &) const
{
    return m_rows.size();
}

int CalcResultsModel::columnCount(const QModelIndex &) const
{
    return m_headers.size();
}

QVariant CalcResultsModel::data(const QModelIndex &index, int role) const
{
    // Only display text is given; any other role, an invalid index, or a row or column past the
    // table yields an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size()
        || index.column() >= m_headers.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    if (index.column() == 0)
        return row.area;
    if (index.column() == 2)
        return row.innerRadius;
    // Every real-valued column, measured or computed, is shown with two decimals in the locale's
    // form.
    return localeDecimal(realColumn(row, index.column()), 2);
}

QVariant CalcResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

bool CalcResultsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Written as row > size - count rather than row + count > size, so a very large count cannot
    // overflow. Example: with 5 rows, row 3 and count 3 gives 3 > 2 and is refused.
    if (row < 0 || count <= 0 || row > m_rows.size() - count)
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}
