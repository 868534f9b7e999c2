#include "lists/ui/comparelistpanel.h"

#include "data/experimenttypes.h"
#include "lists/expitem.h"
#include "web/contentsourcemanager.h"
#include "web/downloadsource.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A function-local static, built on first use. setHooks affects later calls only, so panels
// created earlier stay as they are.
CompareListPanel::Hooks &hooks()
{
    static CompareListPanel::Hooks installed;
    return installed;
}

// A panel with the Add button alone.
class PlainCompareListPanel : public CompareListPanel
{
public:
    explicit PlainCompareListPanel(QWidget *parent)
        : CompareListPanel(parent)
        , m_add(new QPushButton(tr("Add"), this))
    {
        setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_add);
        layout->addStretch();
        // The button's click is forwarded as the panel's own addClicked signal.
        connect(m_add, &QPushButton::clicked, this, &CompareListPanel::addClicked);
    }
    void setAddButtonEnabled(bool enabled) override { m_add->setEnabled(enabled); }
    bool isAddButtonEnabled() const override { return m_add->isEnabled(); }

private:
    QPushButton *m_add;
};

// Only these four scan types can be compared. Every other type fails allComparable.
bool comparableType(ExperimentTypes::Type type)
{
    return type == ExperimentTypes::ENVIRONMENT_SCAN || type == ExperimentTypes::FULL_SCAN
        || type == ExperimentTypes::STRESSTEST_SCAN || type == ExperimentTypes::ONEFINGER_SCAN;
}

} // namespace

CompareListPanel::CompareListPanel(QWidget *parent)
    : QWidget(parent)
{ }

CompareListPanel::~CompareListPanel() = default;

void CompareListPanel::setHooks(Hooks newHooks)
{
    hooks() = std::move(newHooks);
}

CompareListPanel *CompareListPanel::create(QWidget *parent)
{
    if (hooks().createPanel)
        return hooks().createPanel(parent);
    return new PlainCompareListPanel(parent);
}

bool CompareListPanel::containsAll(const Experiments &experiments)
{
    if (hooks().containsAll)
        return hooks().containsAll(experiments);
    // With no hook, only an empty list counts as wholly in the compare list.
    return experiments.isEmpty();
}

bool CompareListPanel::allComparable(const Experiments &experiments)
{
    if (hooks().allComparable)
        return hooks().allComparable(experiments);
    // The source is looked up once per call. When it is missing, any non-empty list fails, while
    // an empty one still passes.
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (const QSharedPointer<ExpItem> &experiment : experiments) {
        // For a cached FULL_SCAN followed by a null pointer, the first passes and the second
        // returns false.
        if (!experiment || !comparableType(experiment->exptype()) || !source
            || !source->exists(experiment->id()))
            return false;
    }
    return true;
}
