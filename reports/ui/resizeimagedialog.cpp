/*
 * Builds a small modal dialog with width and height spin boxes and a "Keep ratio" check box. The
 * ratio is fixed from the first values shown: while it is on, editing one side sets the other
 * through widthChanged() and heightChanged(). m_updating keeps each update from bouncing back.
 * getSize() runs the dialog and writes the values back only on OK.
 */
#include "reports/ui/resizeimagedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *sizeSpin(QWidget *parent, int value)
{
    auto *spin = new QSpinBox(parent);
    // Values outside the range are clamped: 0 becomes 1 and 20000 becomes 15000.
    spin->setRange(1, 15000);
    spin->setValue(value);
    return spin;
}

} // namespace

ResizeImageDialog::ResizeImageDialog(QWidget *parent, int width, int height)
    : QDialog(parent)
{
    setWindowTitle(tr("Resize image"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setMaximumSize(300, 300);

    auto *layout = new QVBoxLayout(this);
    m_widthSpin = sizeSpin(this, width);
    m_heightSpin = sizeSpin(this, height);
    const std::pair<QString, QSpinBox *> rows[] = { { tr("Image width"), m_widthSpin },
                                                    { tr("Image height"), m_heightSpin } };
    for (const auto &row : rows) {
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(row.first, this));
        line->addWidget(row.second);
        layout->addLayout(line);
    }
    m_keepRatio = new QCheckBox(tr("Keep ratio"), this);
    m_keepRatio->setChecked(true);
    layout->addWidget(m_keepRatio);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The spin boxes clamp what they were given; the ratio is that of the values they show.
    m_initialWidth = m_widthSpin->value();
    m_initialHeight = m_heightSpin->value();
    connect(m_widthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ResizeImageDialog::widthChanged);
    connect(m_heightSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ResizeImageDialog::heightChanged);
    connect(m_keepRatio, &QCheckBox::stateChanged, this, &ResizeImageDialog::aspectChanged);
}

int ResizeImageDialog::imageWidth() const
{
    return m_widthSpin->value();
}

int ResizeImageDialog::imageHeight() const
{
    return m_heightSpin->value();
}

bool ResizeImageDialog::getSize(QWidget *parent, int &width, int &height)
{
    ResizeImageDialog dialog(parent, width, height);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    width = dialog.imageWidth();
    height = dialog.imageHeight();
    return true;
}

void ResizeImageDialog::widthChanged(int width)
{
    // Both sides are at most 15000, so the product is at most 225,000,000 and fits in int.
    if (!m_keepRatio->isChecked() || m_updating || m_initialWidth <= 0)
        return;
    m_updating = true;
    // Integer division: starting at 400x300, a width of 200 gives height 200*300/400 = 150, and
    // 201 gives 150 too.
    m_heightSpin->setValue(width * m_initialHeight / m_initialWidth);
    m_updating = false;
}

void ResizeImageDialog::heightChanged(int height)
{
    if (!m_keepRatio->isChecked() || m_updating || m_initialHeight <= 0)
        return;
    m_updating = true;
    m_widthSpin->setValue(height * m_initialWidth / m_initialHeight);
    m_updating = false;
}

void ResizeImageDialog::aspectChanged(int value)
{
    // Turning the ratio back on snaps the height to the current width; turning it off changes
    // nothing.
    if (value == Qt::Checked)
        widthChanged(m_widthSpin->value());
}
