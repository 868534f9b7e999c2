#pragma once

#include "data/scanjournaluploader.h"

#include <QString>
#include <QUrl>

// Sends an interrupted scan journal to the web service as an experiment upload, under the
// account that is logged in when the uploader is made. Made on the GUI thread, which is where the
// account, the service's address and the login data are taken; the upload itself runs on the
// re-send's worker thread with an HTTP client of its own, since the program's shared one belongs
// to the GUI thread.
class ServiceJournalUploader : public ScanJournalUploader
{
public:
    ServiceJournalUploader();
    ~ServiceJournalUploader() override;

    QString currentLogin() const override;
    int uploadExperiment(DataFile *dataFile, int cardId) override;

private:
    QString m_login;
    QString m_loginData;
    QUrl m_endPoint;
    int m_timeout;
};
