#pragma once

#include "web/jsonrpcmessage.h"

#include <QDialog>

class ContentSource;
class InformationLabel;
class QLabel;

// The web service's record of a device (first and last start, last calibration, scan and
// capture counts) beside the chip id and serial number the device reported. The record is asked
// for once, shortly after the dialog is made.
class DeviceInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // The request goes through the given source (owned from here on), or a new one of the
    // program's content source manager.
    DeviceInfoDialog(const QString &chipId, const QString &serialNumber,
                     QWidget *parent = nullptr, ContentSource *source = nullptr);
    ~DeviceInfoDialog() override;

    // How long after construction the request goes out.
    static constexpr int RequestDelay = 100;

public slots:
    void readDeviceResponse(const JsonRpcMessage &response);

private:
    QLabel *addRow(const QString &caption, const char *captionName, const char *valueName);

    QString m_chipId;
    ContentSource *m_source;
    InformationLabel *m_loadingLabel;
    InformationLabel *m_errorLabel;
    QWidget *m_gridWidget;
    QLabel *m_chipIdLabel;
    QLabel *m_initDateLabel;
    QLabel *m_lastCaptureLabel;
    QLabel *m_lastCalLabel;
    QLabel *m_expCountLabel;
    QLabel *m_scansCountLabel;
    QLabel *m_serialLabel;
};
