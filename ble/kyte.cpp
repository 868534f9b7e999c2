/*
 * Implements the five exported Kyte functions on top of a replaceable Backend, keeping all
 * connection state in one function-local static State. connectKyte runs the chain: backend()
 * creates the system backend when none was installed, openDevice picks the first device matching
 * the MAC or name prefix, parseUuid reads the three UUID texts, and setupCharacteristics opens the
 * matching service, subscribes to the notify characteristic and keeps the write one for sendKyte.
 * Each failure leaves a text in lastError, and a specific text set early is kept over the generic
 * ones added later. closeHandles undoes the set-up in reverse order and is shared by closeKyte,
 * setBackend and the failure paths.
 */
#include "kyte.h"
#include "kytebackend.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <strings.h>

namespace kyte {

namespace {

// One connection per process, as the program uses it: one client thread calls the five functions.
struct State
{
    // Owned here; null until backend() or setBackend installs one, and sendKyte refuses to run
    // without it.
    std::unique_ptr<Backend> backend;
    // Together with serviceOpen, tells closeHandles what to release; sendKyte needs both true.
    bool deviceOpen = false;
    bool serviceOpen = false;
    Uuid serviceUuid{};
    Uuid notifyUuid{};
    Uuid writeUuid{};
    // Set by setupCharacteristics and handed back to the backend by every sendKyte.
    Characteristic writeCharacteristic;
    // MAC text of the device examined last in openDevice, at most twelve characters; returned by
    // getConnectedDeviceMAC.
    char mac[1000] = {};
    // Empty means no error recorded; connectKyte relies on that to add a generic text only when
    // nothing more specific was set.
    char lastError[1024] = {};

    // The value handler runs on the Bluetooth stack's thread; the lock makes sure that no client
    // callback runs once closeKyte has returned.
    std::recursive_mutex callbackLock;
    KyteDataCallback callback = nullptr;
    void *userValue = nullptr;
};

// A function-local static is built on first use, so the library needs no initialisation call.
State &state()
{
    static State s;
    return s;
}

void setLastError(const char *format, ...) __attribute__((format(printf, 1, 2)));
void setLastError(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a longer text at the end of the buffer.
    vsnprintf(state().lastError, sizeof(state().lastError), format, args);
    va_end(args);
}

bool hasLastError()
{
    return state().lastError[0] != '\0';
}

// An empty text counts as not given: an empty MAC or prefix would otherwise match every device.
bool given(const char *text)
{
    return text && *text;
}

// Takes the same lock as onValueChanged, so a change waits for a callback that is running and no
// callback sees a half-set pair.
void setClientCallback(KyteDataCallback callback, void *userValue)
{
    State &s = state();
    std::lock_guard<std::recursive_mutex> lock(s.callbackLock);
    s.callback = callback;
    s.userValue = userValue;
}

// Given to the backend as the value handler; frames of zero or negative size never reach the
// client.
void onValueChanged(const uint8_t *data, int size)
{
    State &s = state();
    std::lock_guard<std::recursive_mutex> lock(s.callbackLock);
    if (s.callback && size > 0)
        s.callback(data, size, s.userValue);
}

// A MAC match wins over the name. A name that could not be read rejects the device and leaves its
// error in lastError, so connectKyte keeps that text instead of its not-found message. The name
// test is a case-insensitive prefix: prefix "kyte" matches "KYTE-Cam".
bool matches(const Device &device, const char *namePrefix, const char *mac)
{
    if (given(mac) && !device.mac.empty() && strcasecmp(mac, device.mac.c_str()) == 0)
        return true;
    if (given(namePrefix)) {
        if (device.nameError != 0) {
            setLastError("Error reading device name: %d", device.nameError);
            return false;
        }
        return strncasecmp(device.name.c_str(), namePrefix, strlen(namePrefix)) == 0;
    }
    return false;
}

// Only the first matching device is tried: the loop stops after it whether opening succeeds or
// not. s.mac is rewritten for each device visited, so after a success it holds the opened device's
// MAC.
bool openDevice(const char *namePrefix, const char *mac)
{
    State &s = state();
    // Flags and error text are reset at the start of each attempt.
    s.deviceOpen = false;
    s.serviceOpen = false;
    s.lastError[0] = '\0';

    std::vector<Device> devices;
    if (!s.backend->devices(devices)) {
        setLastError("No devices present");
        return false;
    }
    for (size_t i = 0; i < devices.size(); ++i) {
        const Device &device = devices[i];
        memset(s.mac, 0, sizeof(s.mac));
        snprintf(s.mac, sizeof(s.mac), "%.12s", device.mac.c_str());
        if (!matches(device, namePrefix, mac))
            continue;
        unsigned error = 0;
        if (s.backend->openDevice(static_cast<int>(i), error))
            s.deviceOpen = true;
        else
            setLastError("CreateFile error: %u", error);
        break;
    }
    return s.deviceOpen;
}

// The backend's closeService takes no argument and so holds one service at a time; a service left
// open by an earlier candidate is closed first.
bool openServiceDevice(const Service &service)
{
    State &s = state();
    if (s.serviceOpen) {
        s.backend->closeService();
        s.serviceOpen = false;
    }
    bool noService = false;
    unsigned error = 0;
    if (s.backend->openService(service, noService, error)) {
        s.serviceOpen = true;
        return true;
    }
    if (noService)
        setLastError("No service device present");
    else
        setLastError("CreateFile error: %u", error);
    return false;
}

// Switches on notifications of a characteristic with the notify UUID. Returns true only when every
// descriptor write and the registration succeeded: a characteristic whose notifications could not be
// switched on would deliver no frames.
bool setUpNotifications(const Characteristic &characteristic)
{
    State &s = state();
    std::vector<Descriptor> descriptors;
    const ListStatus listed = s.backend->descriptors(characteristic, descriptors);
    switch (listed.step) {
    case ListStatus::SizeQuery:
        setLastError("BluetoothGATTGetDescriptors - Buffer Size 0x%08x", static_cast<unsigned>(listed.code));
        return false;
    case ListStatus::Read:
        setLastError("BluetoothGATTGetDescriptors - Actual Data 0x%08x", static_cast<unsigned>(listed.code));
        return false;
    case ListStatus::CountMismatch:
        setLastError("buffer size and buffer size actual size mismatch");
        return false;
    case ListStatus::Ok:
        break;
    }

    bool allWritten = true;
    for (const Descriptor &descriptor : descriptors) {
        if (descriptor.handle >= 255)
            continue;
        const long result = s.backend->enableNotifications(characteristic, descriptor);
        if (result != 0) {
            setLastError("BluetoothGATTSetDescriptorValue - Actual Data 0x%08x", static_cast<unsigned>(result));
            allWritten = false;
        }
    }
    // Descriptor writes are attempted even without the notify property, but such a characteristic
    // is rejected here, so a readable-only match fails.
    if (!characteristic.notifiable)
        return false;
    const long registered = s.backend->registerValueChanged(characteristic, onValueChanged);
    if (registered != 0) {
        setLastError("BluetoothGATTRegisterEvent error: %d", static_cast<int>(registered));
        return false;
    }
    // The handler stays registered only when every descriptor write succeeded; otherwise it is
    // removed again and the characteristic counts as not set up.
    if (!allWritten)
        s.backend->unregisterValueChanged();
    return allWritten;
}

// Looks at services with the configured long UUID in listing order and stops once both
// characteristics are found. A failed size or count listing ends the search, a failed read moves
// on to the next service. Example: if the first matching service holds only the notify
// characteristic, the loop stops there and the result is false, because opening another service
// would close this one.
bool setupCharacteristics()
{
    State &s = state();
    std::vector<Service> services;
    const ListStatus listedServices = s.backend->services(services);
    if (listedServices.step != ListStatus::Ok) {
        setLastError("BluetoothGATTGetServices error 0x%08x\n", static_cast<unsigned>(listedServices.code));
        return false;
    }

    bool notifyDone = false;
    bool writeFound = false;
    for (const Service &service : services) {
        if (notifyDone && writeFound)
            break;
        // 16-bit service UUIDs are never compared.
        if (!service.longUuid || service.uuid != s.serviceUuid)
            continue;
        if (!openServiceDevice(service))
            continue;

        std::vector<Characteristic> characteristics;
        const ListStatus listed = s.backend->characteristics(characteristics);
        if (listed.step == ListStatus::SizeQuery || listed.step == ListStatus::CountMismatch) {
            setLastError("BluetoothGATTGetCharacteristics error sz 0x%08x", static_cast<unsigned>(listed.code));
            break;
        }
        if (listed.step == ListStatus::Read) {
            setLastError("BluetoothGATTGetCharacteristics error 0x%08x", static_cast<unsigned>(listed.code));
            continue;
        }

        bool serviceUsed = false;
        for (const Characteristic &characteristic : characteristics) {
            if (!characteristic.longUuid)
                continue;
            if (!notifyDone && characteristic.uuid == s.notifyUuid
                && (characteristic.readable || characteristic.notifiable)) {
                // A failed set-up leaves notifyDone false, so a later characteristic with the same
                // UUID gets another try.
                notifyDone = setUpNotifications(characteristic);
                serviceUsed = serviceUsed || notifyDone;
            }
            if (!writeFound && characteristic.uuid == s.writeUuid
                && (characteristic.writable || characteristic.writableWithoutResponse
                    || characteristic.signedWritable)) {
                s.writeCharacteristic = characteristic;
                writeFound = true;
                serviceUsed = true;
            }
        }
        // A later matching service would replace the open service; keep the one in use.
        if (serviceUsed && !(notifyDone && writeFound))
            break;
    }
    return notifyDone && writeFound;
}

// Unregisters the value handler before closing anything, so no frame arrives through a service
// being torn down; each close runs only while its flag is set, so a second call only unregisters
// again.
void closeHandles()
{
    State &s = state();
    s.backend->unregisterValueChanged();
    if (s.serviceOpen) {
        s.backend->closeService();
        s.serviceOpen = false;
    }
    if (s.deviceOpen) {
        s.backend->closeDevice();
        s.deviceOpen = false;
    }
}

} // namespace

// Accepts exactly 38 characters: braces, 32 hexadecimal digits and four hyphens. Bytes are stored
// in text order, two digits each: "{01234567-..." gives uuid[0] = 0x01 and uuid[1] = 0x23.
bool parseUuid(const char *text, Uuid &uuid)
{
    static const int groups[] = {8, 4, 4, 4, 12};
    if (!text || text[0] != '{' || strlen(text) != 38 || text[37] != '}')
        return false;
    const char *p = text + 1;
    int byte = 0;
    for (int g = 0; g < 5; ++g) {
        if (g > 0 && *p++ != '-')
            return false;
        for (int i = 0; i < groups[g]; i += 2) {
            unsigned value = 0;
            for (int k = 0; k < 2; ++k, ++p) {
                const char c = *p;
                value <<= 4;
                if (c >= '0' && c <= '9')
                    value |= unsigned(c - '0');
                else if (c >= 'a' && c <= 'f')
                    value |= unsigned(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F')
                    value |= unsigned(c - 'A' + 10);
                else
                    return false;
            }
            uuid[byte++] = static_cast<uint8_t>(value);
        }
    }
    // The group sizes total 32 digits, so every text that passes the earlier checks yields 16
    // bytes.
    return byte == 16;
}

// Creates the system backend lazily, so a backend installed by setBackend beforehand is kept.
Backend &backend()
{
    State &s = state();
    if (!s.backend)
        s.backend = createSystemBackend();
    return *s.backend;
}

// Handles held by the old backend are closed through it before it is destroyed, and the client
// callback is cleared so the new backend cannot reach it.
void setBackend(std::unique_ptr<Backend> newBackend)
{
    State &s = state();
    if (s.backend)
        closeHandles();
    setClientCallback(nullptr, nullptr);
    s.backend = std::move(newBackend);
    s.lastError[0] = '\0';
    memset(s.mac, 0, sizeof(s.mac));
}

} // namespace kyte

using namespace kyte;

extern "C" {

bool connectKyte(const char *namePrefix, const char *mac, const char *serviceUuid, const char *notifyUuid,
                 const char *writeUuid, KyteDataCallback callback, void *userValue)
{
    backend();
    State &s = state();
    // Installed before the device is opened, so frames arriving during set-up already reach the
    // client.
    setClientCallback(callback, userValue);

    if (!openDevice(namePrefix, mac)) {
        if (!hasLastError()) {
            if (given(namePrefix))
                setLastError("No device with name \"%s\" found.", namePrefix);
            else
                setLastError("No device with MAC \"%s\" found.", mac ? mac : "");
        }
        return false;
    }

    // The UUIDs are parsed only after the device opened; a malformed one closes the device again.
    const char *texts[] = {serviceUuid, notifyUuid, writeUuid};
    Uuid *uuids[] = {&s.serviceUuid, &s.notifyUuid, &s.writeUuid};
    for (int i = 0; i < 3; ++i) {
        if (!parseUuid(texts[i], *uuids[i])) {
            closeHandles();
            setClientCallback(nullptr, nullptr);
            setLastError("Malformed UUID \"%s\".", texts[i] ? texts[i] : "");
            return false;
        }
    }

    if (setupCharacteristics())
        return true;

    closeHandles();
    setClientCallback(nullptr, nullptr);
    if (!hasLastError())
        setLastError("No suitable characteristics found.");
    return false;
}

// A zero size with a null pointer is passed on; a negative size or missing bytes fail without
// touching the backend.
bool sendKyte(const unsigned char *data, int size)
{
    State &s = state();
    if (!s.backend || !s.deviceOpen || !s.serviceOpen)
        return false;
    if (size < 0 || (size > 0 && !data)) {
        setLastError("Write error: %d", 22);
        return false;
    }
    int error = 0;
    if (!s.backend->write(s.writeCharacteristic, data, size, error)) {
        setLastError("Write error: %d", error);
        return false;
    }
    return true;
}

// The callback is cleared last: setClientCallback waits for a callback that is running, so none
// runs after return.
void closeKyte(void)
{
    State &s = state();
    if (s.backend)
        closeHandles();
    s.lastError[0] = '\0';
    setClientCallback(nullptr, nullptr);
}

// Points into the static state; the text changes with the next failing call.
const char *getLastErrorKyte(void)
{
    return state().lastError;
}

// Empty until openDevice has examined a device; setBackend clears it.
const char *getConnectedDeviceMAC(void)
{
    return state().mac;
}

} // extern "C"
