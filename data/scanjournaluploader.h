#pragma once

#include <QString>

class DataFile;

// What the re-send of an interrupted scan journal needs of the web service: the login of the
// account now logged in and the upload of an experiment. The web-service layer provides the real
// one; tests give a fake.
class ScanJournalUploader
{
public:
    virtual ~ScanJournalUploader();

    // The login of the logged-in account, empty when nobody is logged in. Asked on the thread
    // that starts the re-send.
    virtual QString currentLogin() const = 0;

    // Sends the experiment as a new experiment of the card and waits for the answer: 0 when the
    // service accepted it, its error code otherwise, -1 when the call itself failed. Called on a
    // worker thread, never on the GUI thread.
    virtual int uploadExperiment(DataFile *dataFile, int cardId) = 0;
};
