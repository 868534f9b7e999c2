#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CardWidget;
class ChakraWidget;
class CustomMessageForm;
class DataFile;
class QAbstractButton;
class QAction;
class QLabel;
class QTextEdit;
class QWidget;

// The chakras tab of the full-scan results window, over the window's own widgets: it names the
// tab after the chakras or the nervous centres, switches the chart's views, describes the chakra
// under the mouse, opens the chakra dynamics of the person's card and writes the experiment's
// chakra values as music. The window makes one when it is built and hands it the experiment it
// shows and the header's suffix; the view flags live in the chart and in the settings group
// "chakrawidget".
class ChakrasTab : public QObject
{
    Q_OBJECT

public:
    // The window's widgets the tab works on; none is owned, all must outlive the tab.
    struct Widgets
    {
        QWidget *window = nullptr;
        QAction *actionChakras = nullptr;
        QLabel *headerLabel = nullptr;
        QTextEdit *descriptionLabel = nullptr;
        QAbstractButton *simpleViewButton = nullptr;
        QAbstractButton *onlyCentersButton = nullptr;
        QAbstractButton *balancedButton = nullptr;
        QAbstractButton *dynamicButton = nullptr;
        QAbstractButton *createMusicButton = nullptr;
        ChakraWidget *chakraWidget = nullptr;
        CardWidget *chakrasCard = nullptr;
        CustomMessageForm *chakraMessage = nullptr;
    };

    // Connects the buttons, and the chart's hover when the account may see the descriptions
    // (describe), then applies the stored view settings.
    ChakrasTab(const Widgets &widgets, bool describe, QObject *parent = nullptr);
    ~ChakrasTab() override;

    // The experiment shown (not owned); null for none.
    void setDataFile(const DataFile *dataFile);
    // The text after the title in the tab's header (the chakras' alignment and energy).
    void setHeaderSuffix(const QString &suffix);

    // Names the tab, its header and summary card after the view, and shows the hint in the description box.
    void updateChakraTitles();
    // Reloads the chart's view flags from the settings and sets the buttons to match.
    void applyChakraSettings();

    // The hint the description box shows while no chakra is under the mouse.
    static QString descriptionHint();

public slots:
    void chakraHovered(ChakraWidget *sender, int index);
    void openDynamics();
    void createMusic();

private:
    Widgets m_widgets;
    QPointer<const DataFile> m_dataFile;
    QString m_headerSuffix;
    bool m_buildingMusic = false;
};
