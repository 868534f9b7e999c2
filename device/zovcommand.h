#pragma once

#include <QString>

// One request of the first- and second-generation command frames: it builds its 4-byte request
// (code, two arguments, XOR of the three), knows the length of its response (checksum byte
// included; 0 when the acknowledgement is all), decodes the response and describes it for the
// log. Multi-byte numbers in responses are big-endian unless a command says otherwise.
class ZovCommand
{
public:
    static constexpr int RequestSize = 4;

    virtual ~ZovCommand();

    QString name() const { return m_name; }

    // The decoded response as a log text.
    virtual QString describe() const = 0;
    // Writes the request into buffer (at least RequestSize bytes) and its length; returns it.
    virtual int buildRequest(char *buffer, int &length) const;
    virtual int responseLength() const;
    // The frame check: false for fewer than responseLength() bytes, otherwise whether the last
    // byte is the XOR of those before it. Commands with a response decode only what passes.
    virtual bool parse(const char *bytes, int count);
    // Decoded fields back to their initial values.
    virtual void reset() = 0;

    static int buildFrame(char *buffer, int code, int first, int second);

protected:
    // The request is code, first and second argument; responseLength 0 for none.
    ZovCommand(const QString &name, int code, int first, int second, int responseLength);
    void setArguments(int first, int second);
    ZovCommand(const ZovCommand &) = default;
    ZovCommand &operator=(const ZovCommand &) = default;

    static int byteAt(const char *bytes, int index);
    static int bigEndian16(const char *bytes, int index);
    static int littleEndian16(const char *bytes, int index);

private:
    QString m_name;
    int m_code;
    int m_first;
    int m_second;
    int m_responseLength;
};
