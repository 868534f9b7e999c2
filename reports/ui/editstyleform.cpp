#include "reports/ui/editstyleform.h"

#include "ui_editstyleform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

EditStyleForm::EditStyleForm(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::EditStyleForm>())
{
    ui->setupUi(this);
    // The system's fixed-width font at 10 points, so that the sheet's columns line up.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(QLatin1Char('i'))
        != metrics.horizontalAdvance(QLatin1Char('M'))) {
        // A platform without a font theme names none: ask for the generic family.
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::Monospace);
    }
    font.setPointSize(10);
    ui->StyleEdit->setFont(font);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->StyleEdit->setPlainText(qApp->styleSheet());
}

EditStyleForm::~EditStyleForm() = default;

void EditStyleForm::on_ApplyButton_clicked()
{
    ui->ApplyButton->setEnabled(false);
    // Shows the disabled button before the whole program is restyled.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->setStyleSheet(ui->StyleEdit->toPlainText());
    ui->ApplyButton->setEnabled(true);
}
