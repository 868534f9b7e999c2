#pragma once

// The Kyte library: one Bluetooth LE connection to the camera per process, reached through five plain
// C functions that the program resolves by name at run time.

#if defined(_WIN32)
#define KYTE_EXPORT __declspec(dllexport)
#else
#define KYTE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Called for every value the camera notifies. The bytes are valid only during the call.
typedef void (*KyteDataCallback)(const unsigned char *data, int size, void *userValue);

// Finds the device by MAC text (12 hexadecimal digits) or by the beginning of its name, subscribes to
// the notify characteristic and keeps the write characteristic. UUID texts are "{8-4-4-4-12}".
KYTE_EXPORT bool connectKyte(const char *namePrefix, const char *mac, const char *serviceUuid,
                             const char *notifyUuid, const char *writeUuid, KyteDataCallback callback,
                             void *userValue);
KYTE_EXPORT bool sendKyte(const unsigned char *data, int size);
KYTE_EXPORT void closeKyte(void);
KYTE_EXPORT const char *getLastErrorKyte(void);
KYTE_EXPORT const char *getConnectedDeviceMAC(void);

#ifdef __cplusplus
}
#endif
