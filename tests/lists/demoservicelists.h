#pragma once

// List objects of the list tests that talk to the local web service: the program is pointed at
// the service and logged in with its demo account, and the object is built on the service's real
// content source, while the fake one stays installed for every other list.

#include "fakecontentsource.h"
#include "../web/localservice.h"
#include "core/checksums.h"

#include <memory>
#include <utility>

template <typename T, typename... Args>
std::unique_ptr<T> makeOnDemoService(const LocalService &service, Args &&...args)
{
    service.useForProgram();
    FakeContentSource::uninstall();
    ContentSourceManager::instance()->setLoginPassword(QStringLiteral("demo"),
                                                       passwordHash(QStringLiteral("demo")));
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    FakeContentSource::install();
    return made;
}
