#pragma once

#include <QObject>
#include <QString>

class QVariant;

// A table written cell by cell and row by row, without the writer knowing the file format.
//
// A write puts its value at the current position and does not move; nextCell() and nextRow()
// move. Every operation returns the file itself, so that calls chain. The table is finished when
// the object is destroyed (usually when the last QSharedPointer releases it); a caller that wants
// to know whether the file reached the disk calls close() first.
class BaseOutFile : public QObject
{
    Q_OBJECT

public:
    explicit BaseOutFile(QObject *parent = nullptr);

    // Opens the output for writing, replacing any earlier content.
    virtual bool open(const QString &fileName) = 0;
    virtual BaseOutFile &writeInt(int value) = 0;
    virtual BaseOutFile &writeDouble(double value) = 0;
    virtual BaseOutFile &writeChar(QChar value) = 0;
    virtual BaseOutFile &writeString(const QString &value) = 0;
    // Doubles and floats as numbers, anything else as text.
    virtual BaseOutFile &writeVariant(const QVariant &value) = 0;
    virtual BaseOutFile &nextCell(quint16 count = 1) = 0;
    // Moves count rows down, back to the first cell.
    virtual BaseOutFile &nextRow(quint16 count = 1) = 0;
    // Finishes the table and writes it out; false when the file could not be written. Later calls
    // return the first result. The destructor finishes an open table that nobody closed.
    virtual bool close() = 0;
    // After a failed close(): why, when that is known (what the system said, a missing
    // library), else empty.
    virtual QString errorString() const { return QString(); }

    bool isOpen() const { return m_open; }
    int decimals() const { return m_decimals; }

protected:
    bool m_open = false;
    int m_decimals = 2;
};
