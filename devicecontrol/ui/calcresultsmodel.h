#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class BaseOutFile;

// The images of a test series (area, mean intensity, inner radius) with their running
// statistics: means and spread over the last 10 images, means and standard deviation over the
// last 20, each from the row where its window is full.
class CalcResultsModel : public QAbstractTableModel
{
public:
    explicit CalcResultsModel(QObject *parent = nullptr);

    void addRow(int area, double intensity, int innerRadius);
    void clear();
    void calculate();
    // Header row ("N" and the headers), then one row per image with its 1-based number.
    void exportTo(BaseOutFile *file) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // False, and nothing removed, when the range does not lie inside the table.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    struct Row
    {
        int area = 0;
        double intensity = 0;
        int innerRadius = 0;
        double midArea20 = 0;
        double midIntensity20 = 0;
        double midArea10 = 0;
        double midIntensity10 = 0;
        double diffArea = 0;
        double diffIntensity = 0;
        double stdDevArea = 0;
        double stdDevIntensity = 0;
        double relStdDevArea = 0;
        double relStdDevIntensity = 0;
    };
    static double realColumn(const Row &row, int column);

    QStringList m_headers;
    QVector<Row> m_rows;
};
