/*
 * Fixed name and version texts, built at compile time by QStringLiteral.
 */
#include "core/productinfo.h"

QString productName()
{
    return QStringLiteral("Lumivex");
}

QString productVersion()
{
    return QStringLiteral("6.1.3.88");
}
