#include "analysis/devicetype.h"

#include <cstring>
#include <iterator>

namespace {

// The only place where the names are defined; the row index is the enumeration value.
constexpr const char *DeviceTypeNames[] = { "UNKNOWN", "LUMIVEX", "LUMIVEX2", "LUMIVEX3",
                                            "EMULATOR", "CORVANE", "ZETT", "RUNA" };
constexpr int DeviceTypeCount = int(std::size(DeviceTypeNames));
static_assert(DeviceTypeCount == DeviceType::RUNA + 1, "one name per device type");

} // namespace

QByteArray DeviceType::name() const
{
    const int index = int(m_type);
    if (index < 0 || index >= DeviceTypeCount)
        return QByteArray(DeviceTypeNames[UNKNOWN]);
    return QByteArray(DeviceTypeNames[index]);
}

void DeviceType::setName(const char *text)
{
    setName(QByteArray(text ? text : ""));
}

void DeviceType::setName(const QByteArray &text)
{
    // The text ends at its first NUL, as a stored 8-bit string does.
    const QByteArray key(text.constData(), int(qstrnlen(text.constData(), uint(text.size()))));
    for (int index = 0; index < DeviceTypeCount; ++index) {
        if (key == DeviceTypeNames[index]) {
            m_type = Type(index);
            return;
        }
    }
    m_type = UNKNOWN;
}
