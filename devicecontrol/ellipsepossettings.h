#pragma once

#include <QObject>
#include <QString>

class Ellipse;

// How the ellipse around the finger glow is placed on every captured frame, and how much of the
// frame is analysed: fitted to each frame's glow (isAuto) or the manual ellipse held here, and
// the radius of the analysis area around the centre.
class EllipsePosSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuto READ isAuto WRITE setIsAuto NOTIFY isAutoChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse WRITE setEllipse NOTIFY ellipseChanged)
    Q_PROPERTY(uint eraseRadius READ eraseRadius WRITE setEraseRadius NOTIFY eraseRadiusChanged)

public:
    explicit EllipsePosSettings(QObject *parent = nullptr);
    ~EllipsePosSettings() override;

    bool isAuto() const { return m_isAuto; }
    void setIsAuto(bool isAuto);
    Ellipse *ellipse() const { return m_ellipse; }
    // Replaces the pointer only: nothing is copied, ownership does not move.
    void setEllipse(Ellipse *ellipse);
    uint eraseRadius() const { return m_eraseRadius; }
    void setEraseRadius(uint radius);

    // The seven values of a settings group; missing keys give the camera frame's defaults.
    Q_INVOKABLE void loadFromConfig(const QString &group = QStringLiteral("ellipsesettings"));
    Q_INVOKABLE void saveToConfig(const QString &group = QStringLiteral("ellipsesettings")) const;

signals:
    void isAutoChanged();
    void ellipseChanged();
    void eraseRadiusChanged();

private:
    bool m_isAuto = true;
    Ellipse *m_ellipse;
    uint m_eraseRadius = 120;
};
