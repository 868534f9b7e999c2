/*
 * Chooses who answers a time-label request. A factory installed through setFactory is kept in one
 * function-local static and wins when present; otherwise an adapter passes every call to the
 * program's label dialog.
 */
#include "compare/ui/addlabelrequest.h"

#include "reports/ui/addlabeldialog.h"

namespace {
AddLabelRequest::Factory &installedFactory()
{
    static AddLabelRequest::Factory factory;
    return factory;
}

// The program's answer: the label dialog the recorded series and the video list share.
class AddLabelDialogRequest : public AddLabelRequest
{
public:
    explicit AddLabelDialogRequest(QWidget *parent)
        : m_dialog(parent)
    { }

    void setMaxTime(int seconds) override { m_dialog.setMaximumSeconds(seconds); }
    int exec() override { return m_dialog.exec(); }
    int time() const override { return m_dialog.seconds(); }
    QString labelText() const override { return m_dialog.name(); }

private:
    AddLabelDialog m_dialog;
};
} // namespace

AddLabelRequest::~AddLabelRequest() = default;

std::unique_ptr<AddLabelRequest> AddLabelRequest::create(QWidget *parent)
{
    // An empty std::function tests false, so installing an empty factory brings the dialog adapter
    // back.
    if (installedFactory())
        return installedFactory()(parent);
    return std::make_unique<AddLabelDialogRequest>(parent);
}

void AddLabelRequest::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
