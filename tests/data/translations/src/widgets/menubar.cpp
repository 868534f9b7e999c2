// A second window: its mnemonics may repeat those of the first.
#include <QWidget>

class MenuBar : public QWidget
{
    Q_OBJECT

public:
    void retranslate() { setWindowTitle(tr("&Settings")); }
};
