// Feeds arbitrary bytes to the login-data cipher as a cipher text: deciphering must not crash,
// and a compressed payload must never inflate past the plain-size limit, whatever size it states.
// What deciphers must encipher and decipher again unchanged.
#include "web/stringcipher.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// The seeds in tests/data/stringcipher are enciphered under this key.
const quint64 Key = 0x0123456789abcdefULL;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const StringCipher cipher = [] {
        // Every input with a wrong version byte warns; the fuzzer's output would drown in it.
        qInstallMessageHandler(quiet);
        return StringCipher(Key);
    }();

    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QByteArray plain = cipher.decipher(input);
    // Without compression the payload is a part of the input; with it, the limit holds.
    if (plain.size() > qMax(input.size(), StringCipher::maxPlainSize))
        std::abort();
    if (!plain.isEmpty() && cipher.decipher(cipher.encipher(plain)) != plain)
        std::abort();
    return 0;
}
