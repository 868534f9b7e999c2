#pragma once

// Whether the holder was granted the right to act with administrator rights, and how it asks.
class AdminAuthorizationBase
{
public:
    AdminAuthorizationBase();
    virtual ~AdminAuthorizationBase();

    bool isAuthorized() const;
    void setAuthorized();

    virtual bool authorize() = 0;

private:
    bool m_authorized = false;
};
