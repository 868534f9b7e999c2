#pragma once

#include <QXmlStreamEntityResolver>

// Resolves the HTML named character references that experiment data files may carry without
// declaring them. A name that is not known becomes the replacement character U+FFFD, so that an
// unknown reference never makes a file unreadable.
class XmlStreamEntityResolver : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString &name) override;

    // The number of names in the table.
    static int entityCount();
};
