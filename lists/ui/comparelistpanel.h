#pragma once

#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class ExpItem;

// The compare list panel as the experiment list pages use it: its Add button, and the signals
// to compare a type and to add the selection. The program installs the real panel and the
// compare list's rules; until then a plain panel with an Add button stands in, nothing counts
// as compared, and an experiment is comparable when its type is and its file is cached.
class CompareListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CompareListPanel(QWidget *parent = nullptr);
    ~CompareListPanel() override;

    virtual void setAddButtonEnabled(bool enabled) = 0;
    virtual bool isAddButtonEnabled() const = 0;

    using Experiments = QVector<QSharedPointer<ExpItem>>;
    struct Hooks
    {
        std::function<CompareListPanel *(QWidget *parent)> createPanel;
        // True when every experiment is in the compare list (also for none).
        std::function<bool(const Experiments &)> containsAll;
        // True when every experiment can be compared (also for none).
        std::function<bool(const Experiments &)> allComparable;
    };
    // Installs the program's panel and rules; empty members keep the stand-ins.
    static void setHooks(Hooks hooks);
    static CompareListPanel *create(QWidget *parent);
    static bool containsAll(const Experiments &experiments);
    static bool allComparable(const Experiments &experiments);

signals:
    void compare(int exptype);
    void addClicked();
};
