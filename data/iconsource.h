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

    // Makes the icon from path and stores both under type, replacing an existing entry.
    static void setIcon(int type, const QString &path);

    // The registered path; an empty text for a type without an entry.
    Q_INVOKABLE QString path(int expType) const;
    // The registered icon; a null icon for a type without an entry.
    QIcon icon(int expType) const;

private:
    friend class Singleton<IconSource>;
    IconSource();

    struct Entry
    {
        QString path;
        QIcon icon;
    };
    QHash<int, Entry> m_entries;
};
