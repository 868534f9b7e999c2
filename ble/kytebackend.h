#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the library needs of the system's Bluetooth LE stack. The connection logic (matching, GATT
// set-up, error texts) lives above this interface; the library ships a Qt Bluetooth implementation
// and the tests drive the logic with a scripted one.
namespace kyte {

using Uuid = std::array<uint8_t, 16>;

// Parses "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (hexadecimal digits in either case).
bool parseUuid(const char *text, Uuid &uuid);

struct Device
{
    std::string mac;  // the twelve hexadecimal digits of the device's address, in the system's case
    std::string name; // the device's friendly name
    int nameError = 0; // non-zero when the name could not be read (the system's error code)
};

struct Service
{
    Uuid uuid{};
    bool longUuid = true; // false for a 16-bit UUID
};

struct Characteristic
{
    Uuid uuid{};
    bool longUuid = true;
    bool readable = false;
    bool notifiable = false;
    bool writable = false;
    bool writableWithoutResponse = false;
    bool signedWritable = false;
    int id = 0; // the backend's own reference to the characteristic
};

struct Descriptor
{
    uint16_t handle = 0;
    int id = 0; // the backend's own reference to the descriptor
};

// Result of listing GATT entities: which step failed and the system's code.
struct ListStatus
{
    enum Step { Ok, SizeQuery, Read, CountMismatch };
    Step step = Ok;
    long code = 0;
};

class Backend
{
public:
    using ValueHandler = std::function<void(const uint8_t *data, int size)>;

    virtual ~Backend() = default;

    // The present Bluetooth LE devices; false when the system gives none at all.
    virtual bool devices(std::vector<Device> &list) = 0;
    // Opens the device (index into the last list); false with the system's code on failure.
    virtual bool openDevice(int index, unsigned &error) = 0;
    virtual void closeDevice() = 0;

    virtual ListStatus services(std::vector<Service> &list) = 0;
    // Opens the given service of the open device. noService is set when the system offers no
    // interface for that service at all.
    virtual bool openService(const Service &service, bool &noService, unsigned &error) = 0;
    virtual void closeService() = 0;

    virtual ListStatus characteristics(std::vector<Characteristic> &list) = 0;
    virtual ListStatus descriptors(const Characteristic &characteristic, std::vector<Descriptor> &list) = 0;
    // Switches on notifications in the descriptor; returns the system's result (0 = success).
    virtual long enableNotifications(const Characteristic &characteristic, const Descriptor &descriptor) = 0;
    // Registers the handler for value changes of the characteristic; returns 0 on success. The handler
    // may be called on any thread.
    virtual long registerValueChanged(const Characteristic &characteristic, ValueHandler handler) = 0;
    // After this returns, the handler given to registerValueChanged is no longer called.
    virtual void unregisterValueChanged() = 0;
    virtual bool write(const Characteristic &characteristic, const uint8_t *data, int size, int &error) = 0;
};

// The backend the five functions use. The library's own build supplies the system one; a test
// installs its own before the first call.
Backend &backend();
void setBackend(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> createSystemBackend();

} // namespace kyte
