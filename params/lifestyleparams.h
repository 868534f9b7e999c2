#pragma once

#include "data/paramsbase.h"

#include <QColor>
#include <QMetaType>
#include <QStringList>

#include <array>

// A sphere's norm band in percent: below lower is "Lower", above upper "Ideal", else "Normal".
struct LifestyleNormData
{
    double lower = 0.0;
    double upper = 0.0;
};
Q_DECLARE_METATYPE(LifestyleNormData)

// The six lifestyle-sphere scores of a full scan (percent values the web service computes), each
// placed against its norm band, with an overall status and the spheres' translated titles,
// descriptions, conclusions and norms. A free-standing instance (no DataFile) serves titles,
// zones, norms, colours and texts only.
class LifestyleParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double physical READ physical WRITE setPhysical NOTIFY physicalChanged)
    Q_PROPERTY(QString physicalDescription READ physicalDescription CONSTANT)
    Q_PROPERTY(double nutrition READ nutrition WRITE setNutrition NOTIFY nutritionChanged)
    Q_PROPERTY(QString nutritionDescription READ nutritionDescription CONSTANT)
    Q_PROPERTY(double environment READ environment WRITE setEnvironment NOTIFY environmentChanged)
    Q_PROPERTY(QString environmentDescription READ environmentDescription CONSTANT)
    Q_PROPERTY(double psychology READ psychology WRITE setPsychology NOTIFY psychologyChanged)
    Q_PROPERTY(QString psychologyDescription READ psychologyDescription CONSTANT)
    Q_PROPERTY(double sleeping READ sleeping WRITE setSleeping NOTIFY sleepingChanged)
    Q_PROPERTY(QString sleepingDescription READ sleepingDescription CONSTANT)
    Q_PROPERTY(double hormonal READ hormonal WRITE setHormonal NOTIFY hormonalChanged)
    Q_PROPERTY(QString hormonalDescription READ hormonalDescription CONSTANT)

public:
    enum LifeStyleStatus { Lower = 0, Normal = 1, Ideal = 2 };
    Q_ENUM(LifeStyleStatus)
    // 0 all Ideal, 1 three to five Ideal, 2 one or two Ideal, 3 all Normal, 4 any Lower.
    enum LifeStyleFullStatus {
        AllIdeal = 0,
        MostlyIdeal = 1,
        SomeIdeal = 2,
        AllNormal = 3,
        SomeLower = 4
    };
    Q_ENUM(LifeStyleFullStatus)

    explicit LifestyleParams(DataFile *parent = nullptr);
    ~LifestyleParams() override;

    // Reads path + "/common"; the "W" leaves where the person's sex is not 0 and they exist.
    void load(const QString &path, ExperimentTypes::Type type) override;

    double physical() const { return m_scores[0]; }
    void setPhysical(double value) { setScore(0, value); }
    double nutrition() const { return m_scores[1]; }
    void setNutrition(double value) { setScore(1, value); }
    double environment() const { return m_scores[2]; }
    void setEnvironment(double value) { setScore(2, value); }
    double psychology() const { return m_scores[3]; }
    void setPsychology(double value) { setScore(3, value); }
    double sleeping() const { return m_scores[4]; }
    void setSleeping(double value) { setScore(4, value); }
    double hormonal() const { return m_scores[5]; }
    void setHormonal(double value) { setScore(5, value); }
    QString physicalDescription() const { return title(0); }
    QString nutritionDescription() const { return title(1); }
    QString environmentDescription() const { return title(2); }
    QString psychologyDescription() const { return title(3); }
    QString sleepingDescription() const { return title(4); }
    QString hormonalDescription() const { return title(5); }

    Q_INVOKABLE double value(int index) const;
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE QString fullDescription(int index) const;
    Q_INVOKABLE QString conclusion(int index) const;
    // The sphere's three norm lines as HTML; an index outside 0..5 gives an empty text.
    Q_INVOKABLE QString normsText(int index) const;
    Q_INVOKABLE QColor color(int index) const;
    Q_INVOKABLE LifeStyleStatus status(int index) const;
    Q_INVOKABLE LifeStyleFullStatus fullStatus() const { return m_fullStatus; }
    Q_INVOKABLE int count() const { return kSpheres; }
    Q_INVOKABLE QString normsTable() const;
    Q_INVOKABLE LifestyleNormData normData(int index) const;
    Q_INVOKABLE QColor normColor(int status) const;
    Q_INVOKABLE QStringList statusZones() const;

signals:
    void physicalChanged();
    void nutritionChanged();
    void environmentChanged();
    void psychologyChanged();
    void sleepingChanged();
    void hormonalChanged();

private:
    static constexpr int kSpheres = 6;
    void setScore(int index, double value);
    static LifeStyleStatus statusOf(int index, double score);

    std::array<double, kSpheres> m_scores {};
    QStringList m_descriptions;
    QStringList m_conclusions;
    LifeStyleFullStatus m_fullStatus = SomeIdeal;
};
