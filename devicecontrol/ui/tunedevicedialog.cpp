/*
 * Shows a modal, fixed-size dialog that lists the text events of a RemoteDeviceTuner it creates on
 * construction and deletes in its destructor. With WA_DeleteOnClose, closing the dialog destroys
 * it, and the tuner with it. Each event the tuner emits reaches textEvent, which appends it to the
 * list, dropping the oldest row to keep the list bounded, and the list scrolls to each new row.
 */
#include "devicecontrol/ui/tunedevicedialog.h"

#include "devicecontrol/remotedevicetuner.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

TuneDeviceDialog::TuneDeviceDialog(QWidget *parent, DeviceController *controller)
    : QDialog(parent)
    , m_verticalLayout(new QVBoxLayout(this))
    , m_eventsList(new QListWidget(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this))
    , m_tuner(nullptr)
{
    setObjectName(QStringLiteral("TuneDeviceDialog"));
    resize(500, 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tune device"));
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_eventsList->setObjectName(QStringLiteral("EventsList"));
    m_eventsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_eventsList->setSelectionMode(QAbstractItemView::NoSelection);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_verticalLayout->addWidget(m_eventsList);
    m_verticalLayout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The tuner has no QObject parent, so the destructor's delete is the only thing that frees it.
    m_tuner = new RemoteDeviceTuner(nullptr, controller);
    connect(m_tuner, &RemoteDeviceTuner::textEvent, this, &TuneDeviceDialog::textEvent);
    connect(m_eventsList->model(), &QAbstractItemModel::rowsInserted, m_eventsList,
            &QListWidget::scrollToBottom);
}

TuneDeviceDialog::~TuneDeviceDialog()
{
    delete m_tuner;
}

void TuneDeviceDialog::textEvent(const QString &text)
{
    // Trims before adding: at 101 rows the oldest goes first, so the list settles at 101 rows.
    if (m_eventsList->count() > keptEvents)
        delete m_eventsList->takeItem(0);
    m_eventsList->addItem(text);
}
