// A window of a small program whose messages the translation check extracts.
#include <QCoreApplication>
#include <QWidget>

class ScanWindow : public QWidget
{
    Q_OBJECT

public:
    void retranslate(int fingers)
    {
        setWindowTitle(tr("&Open"));
        setWindowTitle(tr("&Save"));
        setWindowTitle(tr("Save &as"));
        setWindowTitle(tr("&Start"));
        setWindowTitle(tr("<b>%1</b> of %2 scans"));
        setWindowTitle(tr("%n finger(s)", nullptr, fingers));
        setWindowTitle(tr("Press &laquo;Scan&raquo; and wait %L1 s"));
    }
};
