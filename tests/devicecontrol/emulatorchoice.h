#pragma once

// Answers the device choice dialog as a user who picks the emulated camera from the list.

#include "devicecontrol/ui/selectdevicedialog.h"

#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

// Accepted with "Emulator" chosen; any other dialog, or a list without the emulator, is rejected.
inline int chooseEmulator(QDialog *dialog)
{
    auto *select = qobject_cast<SelectDeviceDialog *>(dialog);
    if (!select)
        return int(QDialog::Rejected);
    QTest::mouseClick(select->findChild<QRadioButton *>(QStringLiteral("FromListButton")),
                      Qt::LeftButton);
    auto *type = select->findChild<QComboBox *>(QStringLiteral("TypeCombo"));
    const int emulator = type->findText(QStringLiteral("Emulator"));
    if (emulator < 0)
        return int(QDialog::Rejected);
    type->setCurrentIndex(emulator);
    return int(QDialog::Accepted);
}
