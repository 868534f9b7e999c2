#include "compare/ui/addlabelrequest.h"

#include "compare/ui/timelabeldialog.h"

namespace {
AddLabelRequest::Factory &installedFactory()
{
    static AddLabelRequest::Factory factory;
    return factory;
}
} // namespace

AddLabelRequest::~AddLabelRequest() = default;

std::unique_ptr<AddLabelRequest> AddLabelRequest::create(QWidget *parent)
{
    if (installedFactory())
        return installedFactory()(parent);
    return std::make_unique<TimeLabelDialog>(parent);
}

void AddLabelRequest::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
