#pragma once

#include <QObject>

// Where the desktop's light or dark preference comes from. The theme manager follows whichever
// source it is given; the desktop portal is the real one, tests hand in a fake.
class SystemThemeSource : public QObject
{
    Q_OBJECT

public:
    explicit SystemThemeSource(QObject *parent = nullptr);
    ~SystemThemeSource() override;

    // The preference as last seen; a source that knows nothing reports light.
    virtual bool isSystemDark() const = 0;

signals:
    // The preference changed to dark (true) or light (false).
    void changed(bool dark);
};
