#pragma once

#include "core/singleton.h"
#include "params/chakrainfo.h"

#include <QQmlListProperty>
#include <QVector>

// The process-wide catalogue of the seven chakras (index 0..6, numbers 1..7) with their texts in
// the current language, and the rich-text descriptions built from them. loadItems refills the
// texts of the same seven records, so a record held by a window or a script stays valid across a
// change of language. GUI thread only.
class ChakraInformation : public Singleton<ChakraInformation>
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ChakraInfo> chakras READ chakrasProperty NOTIFY chakrasChanged)

public:
    const QVector<ChakraInfo *> &chakras() const { return m_chakras; }
    QQmlListProperty<ChakraInfo> chakrasProperty();

    // Fills the records with the texts of the current language.
    Q_INVOKABLE void loadItems();
    // The introduction to the chakra view, or to the nervous-system centres (centers).
    Q_INVOKABLE QString getChakrasDescription(bool centers) const;
    // The full description of one chakra (or nervous-system centre) with its measured energy and
    // alignment; empty for an index outside 0..6.
    Q_INVOKABLE QString getChakraDescriptionStr(int index, double value, double align,
                                                bool centers) const;
    // A one-row table with the chakra's picture (not for the centres) and the two values.
    Q_INVOKABLE QString getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                          bool centers) const;
    // The same for a screen of the given device pixel ratio.
    QString getChakraSmallDescriptionTableStr(int index, double value, double align, bool centers,
                                              qreal devicePixelRatio) const;

    // The picture-name suffix for a device pixel ratio: "@2x" above 1.5, "@15x" above 1.0.
    static QString pictureSuffix(qreal devicePixelRatio);

signals:
    void chakrasChanged();

private:
    friend class Singleton<ChakraInformation>;
    ChakraInformation();
    ~ChakraInformation() override;

    QVector<ChakraInfo *> m_chakras;
};
