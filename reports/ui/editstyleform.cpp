#include "reports/ui/editstyleform.h"

#include "ui_editstyleform.h"
#include "widgets/guihelpers.h"

#include <QApplication>

EditStyleForm::EditStyleForm(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::EditStyleForm>())
{
    ui->setupUi(this);
    // The system's fixed-width font at 10 points, so that the sheet's columns line up.
    ui->StyleEdit->setFont(fixedPitchFont(10));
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
