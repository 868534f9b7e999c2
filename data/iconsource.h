#pragma once

#include "core/singleton.h"

#include <QHash>
#include <QIcon>
#include <QString>

// The process-wide table of experiment-type icons: for each type (an ExperimentTypes::Type value)
// the icon's resource path and the icon made from it. GUI thread only.
class IconSource : public Singleton<IconSource>
{
    Q_OBJECT
public:
    ~IconSource() override;

    // Registers the icon of every experiment type that has one (the engine calls it at start-up).
    static void registerExperimentTypeIcons();

    // Stores path under type, replacing an existing entry; the icon is made from it when first
    // asked for (reading the pictures is left to the windows that show them).
    static void setIcon(int type, const QString &path);

    // The registered path; an empty text for a type without an entry.
    Q_INVOKABLE QString path(int expType) const;
    // The registered icon, the same on every call; a null icon for a type without an entry.
    QIcon icon(int expType) const;

private:
    friend class Singleton<IconSource>;
    IconSource();

    struct Entry
    {
        QString path;
        QIcon icon;
    };
    mutable QHash<int, Entry> m_entries;
};
