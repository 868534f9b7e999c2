#pragma once

#include "../web/localservice.h"
#include "web/userdata.h"

#include <QJsonObject>
#include <QUrl>

// A main window checks for updates when it opens: the account's update address points at the
// test's own service, never at the edition's default host (a check still waiting there when the
// test ends would hold the network thread and leave its objects behind).
inline void checkUpdatesAt(const LocalService &service)
{
    UserData::instance()->readFunctions(QJsonObject {
        { QStringLiteral("functions"),
          QJsonObject { { QStringLiteral("urls"),
                          QJsonObject { { QStringLiteral("update"),
                                          service.url().toString(QUrl::RemovePath)
                                              + QStringLiteral("/update/lumivex") } } } } } });
}
