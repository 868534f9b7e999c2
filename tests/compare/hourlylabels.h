#pragma once

#include "compare/ui/labelsdialog.h"
#include "compare/ui/labelsintervaldialog.h"
#include "tests/compare/whenshown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Answers the next labels dialog as a user adding labels every hour ("1 h", "2 h" ...) through
// its interval labels, then closing it.
inline void answerWithHourlyLabels()
{
    whenShown<LabelsDialog>([](LabelsDialog *dialog) {
        whenShown<LabelsIntervalDialog>([](LabelsIntervalDialog *interval) {
            interval->findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->setValue(60);
            interval->findChild<QLineEdit *>(QStringLiteral("SuffixEdit"))
                ->setText(QStringLiteral("h"));
            interval->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("AddLabelsButton")),
                          Qt::LeftButton);
        dialog->reject();
    });
}
