// A stand-in for the Kyte library in transport tests: the five functions, scripted through a few
// extra ones, delivering "notifications" from a thread of its own as the real library does.
#include <cstring>
#include <string>
#include <thread>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
using Callback = void (*)(const unsigned char *, int, void *);
bool connectResult = true;
bool sendResult = true;
std::string lastError;
std::string mac = "e0d1b2c3d4f5";
std::string lastPrefix;
std::string lastMac;
std::string sent;
Callback callback = nullptr;
void *userValue = nullptr;
}

FAKE_EXPORT bool connectKyte(const char *prefix, const char *macText, const char *, const char *, const char *,
                             Callback cb, void *user)
{
    lastPrefix = prefix ? prefix : "(null)";
    lastMac = macText ? macText : "(null)";
    if (!connectResult) {
        lastError = "No device with name \"LX-\" found.";
        return false;
    }
    callback = cb;
    userValue = user;
    return true;
}

#ifndef FAKE_KYTE_WITHOUT_SEND
FAKE_EXPORT bool sendKyte(const unsigned char *data, int size)
{
    if (!sendResult) {
        lastError = "Write error: 31";
        return false;
    }
    sent.assign(reinterpret_cast<const char *>(data), size_t(size));
    return true;
}
#endif

FAKE_EXPORT void closeKyte()
{
    callback = nullptr;
    userValue = nullptr;
    lastError.clear();
}

FAKE_EXPORT const char *getLastErrorKyte()
{
    return lastError.c_str();
}

FAKE_EXPORT const char *getConnectedDeviceMAC()
{
    return mac.c_str();
}

// Script and inspection.
FAKE_EXPORT void fakeKyteScript(bool connects, bool sends)
{
    connectResult = connects;
    sendResult = sends;
}

FAKE_EXPORT const char *fakeKyteLastArguments()
{
    static std::string text;
    text = lastPrefix + "|" + lastMac;
    return text.c_str();
}

FAKE_EXPORT int fakeKyteSent(char *buffer, int size)
{
    const int n = int(sent.size()) < size ? int(sent.size()) : size;
    std::memcpy(buffer, sent.data(), size_t(n));
    return n;
}

// Calls the client's callback from another thread, as the system's event thread would.
FAKE_EXPORT void fakeKyteNotify(const unsigned char *data, int size)
{
    std::thread([=] {
        if (callback)
            callback(data, size, userValue);
    }).join();
}
