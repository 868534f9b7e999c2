/*
 * Builds a fixed-size dialog that shows a share link and its QR code in a grid, each with a copy
 * button, and an OK button under both. The copy buttons reach their slots through
 * connectSlotsByName, which matches slot names against the buttons' object names.
 */
#include "web/ui/sharelinkdialog.h"

#include "core/iconcache.h"
#include "web/qrcodegenerator.h"
#include "widgets/guihelpers.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

namespace {

QToolButton *copyButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    // This object name is what connectSlotsByName matches to on_<name>_clicked; renaming it
    // disconnects the copy action.
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    button->setIcon(IconCache::icon(QStringLiteral(":/images/icons/content-copy.svg")));
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

ShareLinkDialog::ShareLinkDialog(const QString &url, QWidget *parent)
    : QDialog(parent)
    , m_url(url)
    , m_gridLayout(new QGridLayout(this))
    , m_urlLabel(new QLabel(this))
    , m_copyUrlButton(copyButton("CopyUrlButton", this))
    , m_qrLabel(new QLabel(this))
    , m_copyQrButton(copyButton("CopyQrButton", this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("ShareLinkDialog"));
    resize(187, 102);
    setWindowTitle(tr("Dialog"));
    // Removes the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setContentsMargins(8, 8, 8, 8);
    m_urlLabel->setObjectName(QStringLiteral("URLLabel"));
    m_urlLabel->setAlignment(Qt::AlignCenter);
    m_qrLabel->setObjectName(QStringLiteral("QRLabel"));
    m_qrLabel->setAlignment(Qt::AlignCenter);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_gridLayout->addWidget(m_urlLabel, 0, 0);
    m_gridLayout->addWidget(m_copyUrlButton, 0, 1);
    m_gridLayout->addWidget(m_qrLabel, 1, 0);
    m_gridLayout->addWidget(m_copyQrButton, 1, 1);
    // Row 0 holds the link and its copy button, row 1 the QR code and its button, and row 2 the OK
    // box across both columns.
    m_gridLayout->addWidget(m_buttonBox, 2, 0, 1, 2);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs after every child has its object name, so both on_..._clicked slots are found.
    QMetaObject::connectSlotsByName(this);

    // The service's text is shown, never interpreted: escaped, and a link only to a web page.
    const QUrl target(url, QUrl::TolerantMode);
    const bool webPage = target.isValid()
        && (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"));
    m_urlLabel->setTextFormat(Qt::RichText);
    m_urlLabel->setOpenExternalLinks(webPage);
    // Escaping shows any markup in the link as literal text, so "<b>" appears as written; an
    // address that is not a web page is shown as plain text with no link.
    m_urlLabel->setText(webPage ? QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped())
                                : url.toHtmlEscaped());

    const QImage code = QrCodeGenerator().imageOfText(url, 200, 0, QrCodeGenerator::Ecc::MEDIUM);
    m_qrLabel->setPixmap(QPixmap::fromImage(code));

    // The dialog then takes the layout's size and cannot be resized, which overrides the resize
    // above; centring comes after this so it uses the final size.
    m_gridLayout->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);
}

ShareLinkDialog::~ShareLinkDialog() = default;

void ShareLinkDialog::on_CopyUrlButton_clicked()
{
    QGuiApplication::clipboard()->setText(m_url);
}

void ShareLinkDialog::on_CopyQrButton_clicked()
{
    // Copies the pixmap the label is showing, which is the generated QR image.
    QGuiApplication::clipboard()->setPixmap(m_qrLabel->pixmap(Qt::ReturnByValue));
}
