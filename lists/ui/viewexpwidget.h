#pragma once

#include <QSharedPointer>
#include <QStackedWidget>

#include <memory>

class CardItem;
class DataFile;
class ExpWindow;
class SummaryExpWindow;
class QLabel;

// Stands in for the experiment host until it exists: a loading page with a caption and a text,
// and the result page of the loaded experiment, with the calls the experiment lists make.
class ViewExpWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit ViewExpWidget(QWidget *parent = nullptr);
    ~ViewExpWidget() override;

    // Loads the data file with the card's person and the experiment's id and comments and shows
    // it; true at once for the file already shown; false when it does not load or cannot be
    // shown.
    bool loadExperiment(const QString &fileName, QSharedPointer<CardItem> card, int expId,
                        const QString &comments);
    // The loading page with the caption, a blank and the text; the loaded file is forgotten.
    void showStatusText(const QString &text, const QString &caption);
    void save();

    QString statusText() const;
    QString loadedFileName() const { return m_loadedFileName; }
    SummaryExpWindow *resultWindow() const { return m_window; }
    bool isShowingResult() const;

signals:
    void expDataChanged(ExpWindow *sender);

private:
    QLabel *m_status = nullptr;
    SummaryExpWindow *m_window = nullptr;
    std::unique_ptr<DataFile> m_file;
    QString m_loadedFileName;
};
