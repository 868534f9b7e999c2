/*
 * Keeps the single editor factory in a function-local static, which setFactory replaces and create
 * calls.
 */
#include "lists/ui/offlineexpeditor.h"

namespace {

OfflineExpEditor::Factory &factory()
{
    static OfflineExpEditor::Factory instance;
    return instance;
}

} // namespace

OfflineExpEditor::~OfflineExpEditor() = default;

void OfflineExpEditor::setFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}

std::unique_ptr<OfflineExpEditor> OfflineExpEditor::create(QWidget *parent)
{
    return factory() ? factory()(parent) : nullptr;
}
