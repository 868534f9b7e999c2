/*
 * Tests SelectDeviceDialog against a controller whose transports are a scripted serial transport
 * and the emulator. The serial transport lists two units at once but never opens. Tests cover
 * automatic versus list mode, the selected-device label and description, the texts the dialog
 * returns, the warning when no unit can be chosen, connecting to a chosen emulator, and the
 * program's default transports with their icons. FakeDialogChooser records warnings instead of
 * showing them.
 */
#include "../device/devicetestenv.h"
#include "../device/scriptedtransport.h"
#include "../widgets/fakedialogchooser.h"
#include "core/appconfig.h"
#include "device/zovhardwareemulator.h"
#include "devicecontrol/devicecontroller.h"
#include "devicecontrol/ui/selectdevicedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// A serial transport with the given units (listed at once; it never opens) and the emulator.
DeviceWorker::Options transports(const QVector<HardwareItem> &units)
{
    DeviceWorker::Options options;
    // The units are copied into the factory, which builds new transports each time it is called.
    options.transports = [units] {
        auto *serial = new ScriptedTransport(QStringLiteral("Serial"));
        // Opening always fails with "no port", so the search never connects a serial unit;
        // enumerateDevices lists the units at once anyway.
        serial->setOpenResult(false, QStringLiteral("no port"));
        serial->setUnits(units);
        serial->enumerateDevices();
        auto *emulator = new ZovHardwareEmulator;
        emulator->enumerateDevices();
        // Two transports, which is the hardwareList size each test waits for.
        return QList<ZovHardware *> { serial, emulator };
    };
    options.searchInterval = 10;
    return options;
}

// Each unit's last field is the text shown in DescriptionText, e.g. "second port" for ttyUSB1.
const QVector<HardwareItem> ttyUnits {
    { QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB0"), QStringLiteral("FT1"),
      QStringLiteral("first port") },
    { QStringLiteral("ttyUSB1"), QStringLiteral("ttyUSB1"), QStringLiteral("FT2"),
      QStringLiteral("second port") },
};

template<typename T>
T *child(QWidget *parent, const char *name)
{
    // Returns null when no child has that name and type.
    return parent->findChild<T *>(QLatin1String(name));
}

void pressOk(SelectDeviceDialog &dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

} // namespace

class tst_SelectDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<DeviceTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void emptyPreferenceIsAuto()
    {
        DeviceController controller(transports(ttyUnits));
        QTRY_COMPARE(controller.hardwareList().size(), 2);
        SelectDeviceDialog dialog(nullptr, &controller);
        // The unit list follows the radio button from the start.
        QVERIFY(child<QRadioButton>(&dialog, "AutoButton")->isChecked());
        // An empty hardware and name mean automatic: the list stays disabled and the label hidden,
        // while the combos still show the first transport and its first unit.
        QVERIFY(!child<QWidget>(&dialog, "DeviceList")->isEnabled());
        dialog.setSelection(QString(), QString());
        QVERIFY(child<QRadioButton>(&dialog, "AutoButton")->isChecked());
        QVERIFY(child<QLabel>(&dialog, "SelectedDeviceLabel")->isHidden());
        QVERIFY(!child<QWidget>(&dialog, "DeviceList")->isEnabled());
        QCOMPARE(child<QComboBox>(&dialog, "TypeCombo")->currentText(), QStringLiteral("Serial"));
        QCOMPARE(child<QComboBox>(&dialog, "NameCombo")->currentText(), QStringLiteral("ttyUSB0"));
    }

    void listedUnitIsSelected()
    {
        DeviceController controller(transports(ttyUnits));
        QTRY_COMPARE(controller.hardwareList().size(), 2);
        SelectDeviceDialog dialog(nullptr, &controller);
        // Naming a listed unit switches to list mode, shows the label "Selected device:\n<type>
        // (<name>)" as plain text, and fills the description.
        dialog.setSelection(QStringLiteral("Serial"), QStringLiteral("ttyUSB1"));
        QVERIFY(child<QRadioButton>(&dialog, "FromListButton")->isChecked());
        auto *label = child<QLabel>(&dialog, "SelectedDeviceLabel");
        QVERIFY(!label->isHidden());
        QCOMPARE(label->text(), QStringLiteral("Selected device:\nSerial (ttyUSB1)"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(child<QWidget>(&dialog, "DeviceList")->isEnabled());
        QCOMPARE(child<QComboBox>(&dialog, "NameCombo")->currentText(), QStringLiteral("ttyUSB1"));
        QCOMPARE(child<QPlainTextEdit>(&dialog, "DescriptionText")->toPlainText(),
                 QStringLiteral("second port"));
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QString hardware;
        QString name;
        dialog.selection(hardware, name);
        QCOMPARE(hardware, QStringLiteral("Serial"));
        QCOMPARE(name, QStringLiteral("ttyUSB1"));
    }

    void autoGivesTwoEmptyTexts()
    {
        DeviceController controller(transports(ttyUnits));
        QTRY_COMPARE(controller.hardwareList().size(), 2);
        SelectDeviceDialog dialog(nullptr, &controller);
        dialog.setSelection(QStringLiteral("Serial"), QStringLiteral("ttyUSB1"));
        QTest::mouseClick(child<QRadioButton>(&dialog, "AutoButton"), Qt::LeftButton);
        QVERIFY(child<QLabel>(&dialog, "SelectedDeviceLabel")->isHidden());
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Automatic mode overwrites both texts with empty strings, so the preset "x" and "y" must
        // not survive.
        QString hardware = QStringLiteral("x");
        QString name = QStringLiteral("y");
        dialog.selection(hardware, name);
        QCOMPARE(hardware, QString());
        QCOMPARE(name, QString());
    }

    void noUnitsWarns()
    {
        FakeDialogChooser chooser;
        // The serial transport lists no units; with it first, the name combo is empty, and OK
        // warns and rejects the dialog.
        DeviceController controller(transports({}));
        QTRY_COMPARE(controller.hardwareList().size(), 2);
        SelectDeviceDialog dialog(nullptr, &controller);
        dialog.setSelection(QString(), QString());
        QTest::mouseClick(child<QRadioButton>(&dialog, "FromListButton"), Qt::LeftButton);
        QCOMPARE(child<QComboBox>(&dialog, "NameCombo")->count(), 0);
        pressOk(dialog);
        QCOMPARE(chooser.warnings, QStringList { QStringLiteral("Please select suitable device") });
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(child<QLabel>(&dialog, "SelectedDeviceLabel")->isHidden());
    }

    void emulatorChoiceOpensTheEmulator()
    {
        DeviceController controller(transports(ttyUnits));
        QTRY_COMPARE(controller.hardwareList().size(), 2);
        SelectDeviceDialog dialog(nullptr, &controller);
        dialog.setSelection(QString(), QString());
        QTest::mouseClick(child<QRadioButton>(&dialog, "FromListButton"), Qt::LeftButton);
        auto *type = child<QComboBox>(&dialog, "TypeCombo");
        // Choosing the Emulator type selects its single unit, also named Emulator.
        type->setCurrentIndex(type->findText(QStringLiteral("Emulator")));
        QCOMPARE(child<QLabel>(&dialog, "SelectedDeviceLabel")->text(),
                 QStringLiteral("Selected device:\nEmulator (Emulator)"));
        pressOk(dialog);
        QString hardware;
        QString name;
        dialog.selection(hardware, name);
        // The dialog's selection, given to the controller, connects it to the emulator.
        controller.setPrefferedHardwareAndName(hardware, name);
        QTRY_VERIFY(controller.connected());
        QCOMPARE(controller.deviceType(), DeviceType::EMULATOR);
    }

    // The program's own transports, listed as the device thread lists them without a test's
    // help: every type shows its picture, and the emulator offers its unit although no search
    // ever tries it, so that "Select from list:" with "Emulator" is accepted at once.
    void programTransportsCanBeChosen()
    {
        // A preference that names no transport keeps the search away from this machine's ports.
        AppConfig::instance()->setValue(QStringLiteral("device/hardware"),
                                        QStringLiteral("NoTransport"));
        // These are the program's own transports, not scripted ones; the preference set just above
        // names none of them.
        DeviceWorker::Options options;
        options.transports = &DeviceWorker::createDefaultTransports;
        options.searchInterval = 10;
        DeviceController controller(options);
        ZovHardware *emulator = nullptr;
        // Retried until the device thread has listed the emulator transport and its one unit.
        QTRY_VERIFY((emulator = transportNamed(controller, QStringLiteral("Emulator"))));
        QTRY_COMPARE(emulator->deviceList().size(), 1);

        FakeDialogChooser chooser;
        SelectDeviceDialog dialog(nullptr, &controller);
        dialog.setSelection(QString(), QString());
        auto *type = child<QComboBox>(&dialog, "TypeCombo");
        // Each transport has a row with a 16 × 16 icon; the row's text is printed if an icon is
        // missing.
        QCOMPARE(type->count(), controller.hardwareList().size());
        for (int row = 0; row < type->count(); ++row)
            QVERIFY2(!type->itemIcon(row).pixmap(QSize(16, 16)).isNull(),
                     qPrintable(type->itemText(row)));
        QTest::mouseClick(child<QRadioButton>(&dialog, "FromListButton"), Qt::LeftButton);
        type->setCurrentIndex(type->findText(QStringLiteral("Emulator")));
        // The emulator's unit is offered at once, so OK raises no warning.
        QCOMPARE(child<QComboBox>(&dialog, "NameCombo")->currentText(), QStringLiteral("Emulator"));
        pressOk(dialog);
        QVERIFY(chooser.warnings.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The search passed over the Bluetooth transport, so its library (which this application
        // folder lacks) was never looked for.
        QVERIFY(!m_env->log().contains(QStringLiteral("Error loading library")));
    }

private:
    static ZovHardware *transportNamed(const DeviceController &controller, const QString &name)
    {
        // Linear search by type name; null until the transport is listed, which is why callers
        // retry.
        for (ZovHardware *transport : controller.hardwareList())
            if (transport->typeName() == name)
                return transport;
        return nullptr;
    }

    std::unique_ptr<DeviceTestEnv> m_env;
};

QTEST_MAIN(tst_SelectDeviceDialog)
#include "tst_selectdevicedialog.moc"
