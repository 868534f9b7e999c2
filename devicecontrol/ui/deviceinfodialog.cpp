/*
 * Builds a dialog that shows a device's stored record beside the chip id and serial number passed
 * in, and fills it from one JSON-RPC call. The constructor lays out a loading note, a hidden error
 * note and a form of value labels. The chip id and serial are filled at once and the rest read
 * "Unknown". It then connects the content source's ready signal to readDeviceResponse and
 * schedules the request RequestDelay milliseconds later. readDeviceResponse hides the loading
 * note, writes whatever dates and counts the reply holds, and shows the error note only when the
 * reply was not a response or carried a nonzero errorcode.
 */
#include "devicecontrol/ui/deviceinfodialog.h"

#include "core/debuglogger.h"
#include "core/textutils.h"
#include "web/contentsource.h"
#include "web/contentsourcemanager.h"
#include "widgets/guihelpers.h"
#include "widgets/informationlabel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

DeviceInfoDialog::DeviceInfoDialog(const QString &chipId, const QString &serialNumber,
                                   QWidget *parent, ContentSource *source)
    : QDialog(parent)
    , m_chipId(chipId)
{
    setObjectName(QStringLiteral("DeviceInfoDialog"));
    setWindowTitle(tr("Device info"));
    resize(225, 258);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    m_loadingLabel = new InformationLabel(this);
    m_loadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
    m_loadingLabel->setText(tr("Loading device info..."));
    layout->addWidget(m_loadingLabel);
    m_errorLabel = new InformationLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    m_errorLabel->setText(tr("Error loading data"));
    layout->addWidget(m_errorLabel);
    m_gridWidget = new QWidget(this);
    m_gridWidget->setObjectName(QStringLiteral("GridWidget"));
    m_gridWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The grid widget's layout must be this QFormLayout before any addRow call, because addRow
    // finds the form through m_gridWidget->layout() and casts it.
    auto *form = new QFormLayout(m_gridWidget);
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(4);
    form->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_gridWidget);
    // Each call adds one caption and value pair in order, so the rows appear top to bottom as
    // listed here, and the returned value label is kept for later updates.
    m_chipIdLabel = addRow(tr("Chip ID"), "label", "ChipIDLabel");
    m_initDateLabel = addRow(tr("Initiation date"), "label_2", "InitDateLabel");
    m_lastCaptureLabel = addRow(tr("Last capture date"), "label_3", "LastCaptureLabel");
    m_lastCalLabel = addRow(tr("Last calibration date"), "label_4", "LastCalLabel");
    m_expCountLabel = addRow(tr("Total amount of scans"), "label_5", "ExpCountLabel");
    m_scansCountLabel = addRow(tr("Total amount of captures"), "label_6", "ScansCountLabel");
    m_serialLabel = addRow(tr("Serial number"), "label_7", "SerialLabel");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // With a fixed-size constraint the dialog follows its layout's size hint, so it grows or
    // shrinks as the value texts change, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centerOnScreen(this);

    m_errorLabel->hide();
    // The error note is prepared here but stays hidden until a reply fails.
    m_errorLabel->setType(InformationLabel::Error);
    m_chipIdLabel->setText(chipId);
    m_serialLabel->setText(serialNumber);

    // The source is reparented whichever way it came, so it is deleted with the dialog.
    m_source = source ? source : ContentSourceManager::instance()->createSource(this);
    m_source->setParent(this);
    // The reply handler is connected before the timer is started, so the answer to the request
    // cannot arrive unhandled.
    connect(m_source, &ContentSource::ready, this, &DeviceInfoDialog::readDeviceResponse);
    // The source is the timer's context: a dialog closed and deleted before it fires asks for
    // nothing.
    QTimer::singleShot(RequestDelay, m_source, [this] {
        m_loadingLabel->show();
        m_errorLabel->hide();
        m_source->sendRequest(QStringLiteral("dev_getDeviceInfo"),
                              QJsonObject { { QStringLiteral("chipid"), m_chipId } });
    });
}

DeviceInfoDialog::~DeviceInfoDialog() = default;

QLabel *DeviceInfoDialog::addRow(const QString &caption, const char *captionName,
                                 const char *valueName)
{
    auto *captionLabel = new QLabel(caption, m_gridWidget);
    captionLabel->setObjectName(QLatin1String(captionName));
    // "Unknown" stays in any field the reply does not set, for example when firststart is missing
    // or zero.
    auto *value = new QLabel(tr("Unknown"), m_gridWidget);
    value->setObjectName(QLatin1String(valueName));
    // Chip ids and serial numbers come from the device: shown as they are, never as markup.
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The cast relies on the QFormLayout installed in the constructor; captions and values become
    // children of the grid widget.
    static_cast<QFormLayout *>(m_gridWidget->layout())->addRow(captionLabel, value);
    return value;
}

void DeviceInfoDialog::readDeviceResponse(const JsonRpcMessage &response)
{
    m_loadingLabel->hide();
    bool failed = false;
    // Anything other than a Response, such as an error message, goes to the else branch and is
    // logged with the message's own error text and code.
    if (response.type() == JsonRpcMessage::Response) {
        const QJsonObject result = response.result().toObject();
        // A missing errorcode reads as 0 and counts as success.
        const int errorcode = result.value(QStringLiteral("errorcode")).toInt();
        if (errorcode != 0) {
            DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2) errcode: %3")
                                               .arg(response.errorMessage())
                                               .arg(response.errorCode())
                                               .arg(errorcode));
            failed = true;
        } else {
            const QJsonObject info = result.value(QStringLiteral("deviceinfo")).toObject();
            // Reads one integer field of the device info; a missing or non-numeric key gives 0.
            const auto seconds = [&info](const char *key) {
                return info.value(QLatin1String(key)).toInt();
            };
            // A firststart of 0 or less is taken as "no record": every date and count label keeps
            // "Unknown" and no error is shown.
            if (seconds("firststart") > 0) {
                m_initDateLabel->setText(timestampText(quint32(seconds("firststart"))));
                // A zero laststart or lastcalibration leaves its label at "Unknown". For example,
                // firststart 5000 and laststart 0 set only the initiation date among these two.
                if (seconds("laststart") != 0)
                    m_lastCaptureLabel->setText(timestampText(quint32(seconds("laststart"))));
                if (seconds("lastcalibration") != 0)
                    m_lastCalLabel->setText(timestampText(quint32(seconds("lastcalibration"))));
                // The two counts are written whenever a record exists, even when they are 0.
                m_expCountLabel->setText(QString::number(seconds("expcount")));
                m_scansCountLabel->setText(QString::number(seconds("scancount")));
            }
        }
    } else {
        DebugLogger::instance()->write(QStringLiteral("Err: %1 (%2)")
                                           .arg(response.errorMessage())
                                           .arg(response.errorCode()));
        failed = true;
    }
    // Covers both failure paths and hides the note again after a successful reply.
    m_errorLabel->setVisible(failed);
    // The fixed-size dialog may have changed size with the new texts, so it is centred again.
    centerOnScreen(this);
}
