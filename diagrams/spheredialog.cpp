/*
 * Shows one sphere of the lifestyle widget, taken by index, or an empty sphere when no widget is
 * given, as a fixed-size dialog centred on screen. The title joins the caption with the score, the
 * icon is drawn for the sphere's number at the label's size, the screen's pixel ratio and the
 * current theme.
 */
#include "spheredialog.h"

#include "core/textutils.h"
#include "core/ui/thememanager.h"
#include "diagrams/lifestylepictures.h"
#include "diagrams/lifestylewidget.h"
#include "widgets/guihelpers.h"

#include "ui_spheredialogform.h"

SphereDialog::SphereDialog(const LifeStyleWidget *widget, int index, const QString &description,
                           const QString &norms, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SphereDialogForm>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const LifestyleSphere sphere = widget ? widget->sphere(index) : LifestyleSphere();
    // The dialog names the score cut down to a whole percent.
    m_ui->TitleLabel->setText(sphere.caption + tr(": %1%").arg(localeInteger(int(sphere.value))));
    m_ui->DescriptionLabel->setText(description);
    m_ui->NormsLabel->setText(QStringLiteral("<br>") + norms);
    m_ui->IconLabel->setPixmap(lifestyleSphereIcon(sphere.number, m_ui->IconLabel->size(),
                                                   devicePixelRatioF(),
                                                   ThemeManager::instance()->isDark(), false));
    m_ui->gridLayout->setAlignment(m_ui->IconLabel, Qt::AlignHCenter | Qt::AlignTop);
    // The dialog takes its layout's size and cannot be resized, so long texts widen or lengthen
    // it.
    m_ui->verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);
}

SphereDialog::~SphereDialog() = default;
