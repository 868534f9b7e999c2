#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>

// Which camera generation or model produced an image, or that none is known. The name is the
// form stored in files and written to the log; it comes from one fixed table of eight rows whose
// order is the enumeration's.
class DeviceType
{
    Q_GADGET

public:
    enum Type : qint32 {
        UNKNOWN = 0,
        LUMIVEX = 1,
        LUMIVEX2 = 2,
        LUMIVEX3 = 3,
        EMULATOR = 4,
        CORVANE = 5,
        ZETT = 6,
        RUNA = 7,
    };
    Q_ENUM(Type)

    DeviceType() = default;
    DeviceType(Type type)
        : m_type(type)
    { }

    Type type() const { return m_type; }
    void clear() { m_type = UNKNOWN; }
    void set(Type type) { m_type = type; }

    // The table's row for the value. A value outside the table (never written by the program) is
    // named "UNKNOWN", like the absence of device information.
    QByteArray name() const;
    // Exact, case-sensitive match against the table; anything else, the empty text included,
    // gives UNKNOWN.
    void setName(const char *text);
    void setName(const QByteArray &text);

    // The third generation and its models; the emulator counts as one of them.
    bool isThirdGeneration() const { return m_type > LUMIVEX2; }

    bool operator==(const DeviceType &other) const { return m_type == other.m_type; }
    bool operator!=(const DeviceType &other) const { return m_type != other.m_type; }

private:
    Type m_type = UNKNOWN;
};

