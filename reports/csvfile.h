#pragma once

#include "core/baseoutfile.h"

#include <QLocale>

#include <memory>

class QSaveFile;
class QTextStream;

// A ";"-separated table in the system's encoding. Texts are always quoted (inner quotes doubled,
// ";" dropped, and "'" put before a text that would read as a formula); numbers written as
// numbers are not, and use the system's decimal separator with two decimals and no group
// separators.
//
// The file is written to a temporary file that replaces the target only when the table is
// finished, so an existing table is never left half overwritten.
class CSVFile : public BaseOutFile
{
    Q_OBJECT

public:
    explicit CSVFile(QObject *parent = nullptr);
    ~CSVFile() override;

    bool open(const QString &fileName) override;
    CSVFile &writeInt(int value) override;
    CSVFile &writeDouble(double value) override;
    CSVFile &writeChar(QChar value) override;
    CSVFile &writeString(const QString &value) override;
    CSVFile &writeVariant(const QVariant &value) override;
    CSVFile &nextCell(quint16 count = 1) override;
    CSVFile &nextRow(quint16 count = 1) override;
    bool close() override;
    QString errorString() const override { return m_error; }

private:
    QString formatDouble(double value) const;
    // A text a spreadsheet would take for a formula: it starts with "=", "+", "-" or "@", is
    // longer than that character and is no number.
    bool readsAsFormula(const QString &text) const;
    void writeRaw(const QString &text);

    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
    QLocale m_locale;
    bool m_closed = false;
    bool m_written = false;
    QString m_error;
};
