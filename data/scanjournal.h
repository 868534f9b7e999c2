#pragma once

#include "data/experimenttypes.h"

#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QString>

#include <memory>

class DataFile;
class ScanJournalUploader;

// The scan journal "tmpdata.tmp": an environment series written record by record while it runs,
// so that it survives a crash and can be sent at the next start. A Qt data stream (version 15):
// a header (login, card id, name, sex, birthday, chip id, creation time in UTC, experiment type)
// and then one text per record, "time;area;intensity" or "lbl;index;text". There is at most one
// journal; all functions below may be called from any thread.

// The file in the experiment download folder (the data folder's "cache").
QString scanJournalPath();
bool scanJournalExists();
void removeScanJournal();

// Starts a new journal with its header, replacing an old one. False when it could not be written.
bool writeScanJournal(const QString &login, int cardId, const QString &name, int sex,
                      const QDate &birthday, const QString &chipId, const QDateTime &created,
                      ExperimentTypes::Type type);
// Appends one record when a journal exists; without one the record is dropped. False when a
// journal exists and the record could not be written.
bool appendScanJournalRecord(const QString &record);

// Reads the journal into the data file (person, chip id, times, type, the records as offline
// data, the series length) and gives the stored login and card id. False when there is no
// journal to read. A damaged journal reads as far as it can.
bool loadScanJournal(DataFile *dataFile, QString &login, int &cardId);

// What a re-send did.
enum class ScanJournalResend {
    NoJournal, // nothing to send
    Unreadable, // the journal could not be read; it stays
    Discarded, // it held no record and was deleted
    KeptForOtherAccount, // it belongs to another login (or nobody is logged in); it stays
    Sent, // the service accepted it; it was deleted
    SendFailed, // the service refused it or could not be reached; it stays
};

// Sends an interrupted series left by an earlier run as a new experiment of its card, but only
// under the login that recorded it. Runs on a worker thread and returns at once; the journal is
// deleted once the service accepted it or when it held no record. A journal that a new series
// replaced meanwhile is never deleted.
QFuture<ScanJournalResend> resendScanJournal(std::shared_ptr<ScanJournalUploader> uploader);
