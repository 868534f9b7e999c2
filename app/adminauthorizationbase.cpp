/*
 * Holds the authorized flag, which starts false; setAuthorized only ever sets it and nothing here
 * clears it.
 */
#include "app/adminauthorizationbase.h"

AdminAuthorizationBase::AdminAuthorizationBase() = default;

AdminAuthorizationBase::~AdminAuthorizationBase() = default;

bool AdminAuthorizationBase::isAuthorized() const
{
    return m_authorized;
}

void AdminAuthorizationBase::setAuthorized()
{
    m_authorized = true;
}
