#pragma once

#include <QDialog>

class DeviceController;
class QDialogButtonBox;
class QListWidget;
class QVBoxLayout;
class RemoteDeviceTuner;

// While it is open, a remote operator may tune the local camera through the relay; it lists the
// newest events of the tuner (at most 101 of them).
class TuneDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int keptEvents = 100;

    // The controller defaults to the program's one.
    explicit TuneDeviceDialog(QWidget *parent = nullptr, DeviceController *controller = nullptr);
    // Deletes the tuner, which closes the relay connection.
    ~TuneDeviceDialog() override;

public slots:
    void textEvent(const QString &text);

private:
    QVBoxLayout *m_verticalLayout;
    QListWidget *m_eventsList;
    QDialogButtonBox *m_buttonBox;
    RemoteDeviceTuner *m_tuner;
};
