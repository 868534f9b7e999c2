#pragma once

#include <QWidget>

class DataFile;
class QLayout;
class QToolBar;

// The base of every window that shows one stored experiment. The experiment host hands the window
// its data file after each load, places the window's tool bar in its own strip and saves through
// the window it shows. A bare ExpWindow is the empty window of experiment types without a window
// of their own.
class ExpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExpWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~ExpWindow() override;

    DataFile *dataFile() const { return m_dataFile; }
    QWidget *host() const { return m_host; }
    // The name every save dialog of a result window proposes for the experiment.
    QString defaultSaveFileName(const QString &extension, const QString &suffix) const;

public slots:
    // Whether the window can show the experiment; an override calls the base first and fills
    // all of its views anew (the window is reused for every experiment of its type).
    virtual bool setDataFile(DataFile *dataFile);
    // Writes the experiment with the wait cursor shown; false when it was not written, and error,
    // when given, then says why.
    virtual bool save(QString *error = nullptr);
    // The window's own data that belongs with the experiment's list entry; empty for none.
    virtual QString viewData();
    // Puts the window's tool bar, if it has one, into the host's tool-bar strip.
    virtual void installToolBar(QLayout *layout);
    // The descendant tool bar named "mainToolBar"; null without one.
    virtual QToolBar *toolBar();

signals:
    // The data viewData returns was changed by the user.
    void expDataChanged(ExpWindow *sender);

private:
    DataFile *m_dataFile = nullptr;
    QWidget *m_host = nullptr;
};
