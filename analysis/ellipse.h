#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The ellipse fitted to, or placed around, a finger's glow: centre (cx, cy) and the two semi-axes
// in picture pixels, orientation theta in radians (3 pi / 2 is the upright finger). Each setter
// stores and signals only a real change: two values count as equal when they differ by at most
// one part in 10^12 of the smaller magnitude, so 0 equals only 0.
class Ellipse : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cx READ cx WRITE setCx NOTIFY cxChanged)
    Q_PROPERTY(double cy READ cy WRITE setCy NOTIFY cyChanged)
    Q_PROPERTY(double axisA READ axisA WRITE setAxisA NOTIFY axisAChanged)
    Q_PROPERTY(double axisB READ axisB WRITE setAxisB NOTIFY axisBChanged)
    Q_PROPERTY(double theta READ theta WRITE setTheta NOTIFY thetaChanged)

public:
    // The orientation of an upright finger.
    static constexpr double upright = 4.71238898038469;

    explicit Ellipse(QObject *parent = nullptr);
    ~Ellipse() override;

    // Whether two values count as the same under the change rule above.
    static bool fuzzyEqual(double a, double b);

    double cx() const { return m_cx; }
    double cy() const { return m_cy; }
    double axisA() const { return m_axisA; }
    double axisB() const { return m_axisB; }
    double theta() const { return m_theta; }

    Q_INVOKABLE void setCx(double cx);
    Q_INVOKABLE void setCy(double cy);
    Q_INVOKABLE void setAxisA(double axisA);
    Q_INVOKABLE void setAxisB(double axisB);
    Q_INVOKABLE void setTheta(double theta);

    // Sets every value that is not exactly 0 to 0, signalling each one that changed.
    Q_INVOKABLE void reset();
    // Copies cx, cy, axisA, axisB, theta in that order, each signalled right after it is stored.
    Q_INVOKABLE void assign(const Ellipse *other);
    Q_INVOKABLE void set(double cx, double cy, double axisA, double axisB, double theta);

    // A semi-axis of 0 or less.
    Q_INVOKABLE bool isNull() const;
    // Whether the centre lies outside a w x h frame whose first row and column count as outside.
    Q_INVOKABLE bool notIn(int w, int h) const;
    // The smaller semi-axis.
    Q_INVOKABLE double radius() const;

    // The five values as fixed-point numbers with six decimals ("." whatever the locale), joined by
    // the splitter, which is taken literally.
    Q_INVOKABLE QString toString(const QString &splitter = QStringLiteral("|")) const;
    // Reads the form written by toString; empty pieces are skipped, and anything but exactly five
    // pieces changes nothing. A piece that is no number reads as 0.
    Q_INVOKABLE void fromString(const QString &string,
                                const QString &splitter = QStringLiteral("|"));

signals:
    void cxChanged();
    void cyChanged();
    void axisAChanged();
    void axisBChanged();
    void thetaChanged();

private:

    double m_cx = 0.0;
    double m_cy = 0.0;
    double m_axisA = 0.0;
    double m_axisB = 0.0;
    double m_theta = 0.0;
};

Q_DECLARE_METATYPE(const Ellipse *)
