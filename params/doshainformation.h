#pragma once

#include "core/singleton.h"
#include "params/doshainfo.h"

#include <QQmlListProperty>
#include <QVector>

// The process-wide catalogue of the three doshas (0 Vata, 1 Pitta, 2 Kapha) with their texts in
// the current language, and the rich-text descriptions built from them. loadItems refills the
// texts of the same three records, so a record held elsewhere stays valid across a change of
// language. GUI thread only.
class DoshaInformation : public Singleton<DoshaInformation>
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<DoshaInfo> doshas READ doshasProperty NOTIFY doshasChanged)

public:
    const QVector<DoshaInfo *> &doshas() const { return m_doshas; }
    QQmlListProperty<DoshaInfo> doshasProperty();

    // Fills the records with the texts of the current language.
    Q_INVOKABLE void loadItems();
    // The introduction followed by the three descriptions, without values.
    Q_INVOKABLE QString getDoshasDescription() const;
    // One dosha's description, with its measured energy and deviation when withvalues is set;
    // empty for an index outside the list.
    Q_INVOKABLE QString getDoshaDescriptionStr(int index, double energy, double deviation,
                                               bool withvalues) const;

signals:
    void doshasChanged();

private:
    friend class Singleton<DoshaInformation>;
    DoshaInformation();
    ~DoshaInformation() override;

    QVector<DoshaInfo *> m_doshas;
};
