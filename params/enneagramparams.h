/*
 * Declares the enneagram result object used from QML: each of the nine types has a score property
 * with its own change signal and a constant title property, plus index-based invokables for value,
 * title, colour and description. All score setters funnel into the private setScore, and all score
 * reads go to one fixed-size array of nine doubles.
 */
#pragma once

#include "data/paramsbase.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <array>

// The nine enneagram-type scores of a full scan (percent values the web service computes), with
// each type's translated title, colour and description, and the types ordered by score.
class EnneagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double reformer READ reformer WRITE setReformer NOTIFY reformerChanged)
    Q_PROPERTY(QString reformerDescription READ reformerDescription CONSTANT)
    Q_PROPERTY(double helper READ helper WRITE setHelper NOTIFY helperChanged)
    Q_PROPERTY(QString helperDescription READ helperDescription CONSTANT)
    Q_PROPERTY(double archiever READ archiever WRITE setArchiever NOTIFY archieverChanged)
    Q_PROPERTY(QString archieverDescription READ archieverDescription CONSTANT)
    Q_PROPERTY(
        double individualist READ individualist WRITE setIndividualist NOTIFY individualistChanged)
    Q_PROPERTY(QString individualistDescription READ individualistDescription CONSTANT)
    Q_PROPERTY(
        double investigator READ investigator WRITE setInvestigator NOTIFY investigatorChanged)
    Q_PROPERTY(QString investigatorDescription READ investigatorDescription CONSTANT)
    Q_PROPERTY(double loyalist READ loyalist WRITE setLoyalist NOTIFY loyalistChanged)
    Q_PROPERTY(QString loyalistDescription READ loyalistDescription CONSTANT)
    Q_PROPERTY(double enthusiast READ enthusiast WRITE setEnthusiast NOTIFY enthusiastChanged)
    Q_PROPERTY(QString enthusiastDescription READ enthusiastDescription CONSTANT)
    Q_PROPERTY(double challenger READ challenger WRITE setChallenger NOTIFY challengerChanged)
    Q_PROPERTY(QString challengerDescription READ challengerDescription CONSTANT)
    Q_PROPERTY(double peacemaker READ peacemaker WRITE setPeacemaker NOTIFY peacemakerChanged)
    Q_PROPERTY(QString peacemakerDescription READ peacemakerDescription CONSTANT)

public:
    // Builds the translated description lists; the scores stay 0 until load runs.
    explicit EnneagramParams(DataFile *parent = nullptr);
    ~EnneagramParams() override;

    // Reads path + "/common"; the eighth type's leaf is "chalennger".
    void load(const QString &path, ExperimentTypes::Type type) override;

    // Getter and setter pairs map to fixed indexes 0..8 in table order; the setters go through
    // setScore, so assigning an unchanged value emits nothing.
    double reformer() const { return m_scores[0]; }
    void setReformer(double value) { setScore(0, value); }
    double helper() const { return m_scores[1]; }
    void setHelper(double value) { setScore(1, value); }
    double archiever() const { return m_scores[2]; }
    void setArchiever(double value) { setScore(2, value); }
    double individualist() const { return m_scores[3]; }
    void setIndividualist(double value) { setScore(3, value); }
    double investigator() const { return m_scores[4]; }
    void setInvestigator(double value) { setScore(4, value); }
    double loyalist() const { return m_scores[5]; }
    void setLoyalist(double value) { setScore(5, value); }
    double enthusiast() const { return m_scores[6]; }
    void setEnthusiast(double value) { setScore(6, value); }
    double challenger() const { return m_scores[7]; }
    void setChallenger(double value) { setScore(7, value); }
    double peacemaker() const { return m_scores[8]; }
    void setPeacemaker(double value) { setScore(8, value); }
    // These return the short translated title, not the long text; being CONSTANT, a QML binding
    // reads them without any change notification.
    QString reformerDescription() const { return title(0); }
    QString helperDescription() const { return title(1); }
    QString archieverDescription() const { return title(2); }
    QString individualistDescription() const { return title(3); }
    QString investigatorDescription() const { return title(4); }
    QString loyalistDescription() const { return title(5); }
    QString enthusiastDescription() const { return title(6); }
    QString challengerDescription() const { return title(7); }
    QString peacemakerDescription() const { return title(8); }

    // value and title return 0.0 and an empty string for an index outside 0..8.
    Q_INVOKABLE double value(int index) const;
    Q_INVOKABLE QString title(int index) const;
    // An invalid colour for an index outside 0..8.
    Q_INVOKABLE QColor color(int index) const;
    // The general text, then the text for a score below 70 or for 70 and more.
    Q_INVOKABLE QString fullDescription(int index) const;
    // Always 9, the bound for the index-based calls.
    Q_INVOKABLE int count() const { return kTypes; }
    // The type indexes by score, highest first; equal scores keep their index order.
    QList<int> sortedIndexes() const;

signals:
    // Each signal belongs to one score; setScore selects it through a table in the same order.
    void reformerChanged();
    void helperChanged();
    void archieverChanged();
    void individualistChanged();
    void investigatorChanged();
    void loyalistChanged();
    void enthusiastChanged();
    void challengerChanged();
    void peacemakerChanged();

private:
    // Sizes the score array and the signal table in setScore; the text lists and the tables in the
    // source file are sized 9 separately.
    static constexpr int kTypes = 9;
    // Stores a score and emits its signal when it changed; index must be 0..8, as it is not
    // checked.
    void setScore(int index, double value);

    // Value-initialised, so every score is 0.0 before load.
    std::array<double, kTypes> m_scores {};
    // Long texts per type in index order, filled in the constructor.
    QStringList m_general;
    QStringList m_imbalanced; // for a score below 70
    QStringList m_balanced; // for a score of 70 or more
};
