#include "extractupdate/zipreader.h"

#include <Poco/Zip/ZipException.h>

#include <zlib.h>

#include <cstring>

namespace fernlift {

namespace {

    constexpr std::uint32_t localHeaderSignature = 0x04034b50;
    constexpr std::uint32_t centralHeaderSignature = 0x02014b50;
    constexpr std::uint32_t endSignature = 0x06054b50;
    constexpr std::uint32_t descriptorSignature = 0x08074b50;
    constexpr std::size_t blockSize = 8192;

    std::time_t fromDosTime(std::uint16_t time, std::uint16_t date)
    {
        std::tm local {};
        local.tm_year = 80 + (date >> 9);
        local.tm_mon = ((date >> 5) & 0x0f) - 1;
        local.tm_mday = date & 0x1f;
        local.tm_hour = time >> 11;
        local.tm_min = (time >> 5) & 0x3f;
        local.tm_sec = (time & 0x1f) * 2;
        local.tm_isdst = -1;
        return std::mktime(&local);
    }

    [[noreturn]] void fail(const std::string &message)
    {
        throw Poco::Zip::ZipException(message);
    }

    std::uint64_t littleEndian(const std::string &bytes, std::size_t at, std::size_t size)
    {
        std::uint64_t value = 0;
        for (std::size_t i = size; i > 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
        return value;
    }

    // The ZIP64 extra field holds the 64-bit sizes whose 32-bit places in the header are all ones.
    void readZip64Extra(const std::string &extra, ZipEntryInfo &entry)
    {
        for (std::size_t at = 0; at + 4 <= extra.size();) {
            const auto id = littleEndian(extra, at, 2);
            const auto size = std::size_t(littleEndian(extra, at + 2, 2));
            at += 4;
            if (size > extra.size() - at)
                fail("Corrupt extra field of " + entry.name);
            if (id == 0x0001) {
                entry.zip64 = true;
                std::size_t field = at;
                if (entry.uncompressedSize == 0xffffffffu && field + 8 <= at + size) {
                    entry.uncompressedSize = littleEndian(extra, field, 8);
                    field += 8;
                }
                if (entry.compressedSize == 0xffffffffu && field + 8 <= at + size)
                    entry.compressedSize = littleEndian(extra, field, 8);
            }
            at += size;
        }
    }

    [[noreturn]] void failRatio(const ZipEntryInfo &entry)
    {
        fail("Compression ratio too high: " + entry.name + " (more than "
             + std::to_string(maxCompressionRatio) + " to 1)");
    }

    // Whether `produced` bytes from `consumed` compressed ones pass the ratio bound.
    bool ratioPasses(std::uint64_t produced, std::uint64_t consumed)
    {
        return produced <= ratioFreeSize || produced / maxCompressionRatio <= consumed;
    }

    // An entry refused by what its header declares, before anything is inflated.
    void checkDeclaredSizes(const ZipEntryInfo &entry, std::uint64_t limit,
                            const std::string &overLimit)
    {
        if (entry.uncompressedSize > limit)
            fail(overLimit + entry.name);
        if (entry.method != 0 && !ratioPasses(entry.uncompressedSize, entry.compressedSize))
            failRatio(entry);
    }

} // namespace

ZipReader::ZipReader(std::istream &in)
    : m_in(in)
    , m_buffer(2 * blockSize)
{ }

bool ZipReader::fill()
{
    if (m_pos == m_end) {
        m_pos = m_end = 0;
    }
    if (m_end == m_buffer.size() && m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    if (m_end == m_buffer.size())
        return true;
    m_in.read(m_buffer.data() + m_end, std::streamsize(m_buffer.size() - m_end));
    const auto got = std::size_t(m_in.gcount());
    m_end += got;
    return got > 0;
}

void ZipReader::readExact(char *data, std::size_t size)
{
    while (size > 0) {
        if (available() == 0 && !fill())
            fail("Unexpected end of archive");
        const std::size_t n = std::min(size, available());
        std::memcpy(data, m_buffer.data() + m_pos, n);
        m_pos += n;
        data += n;
        size -= n;
    }
}

std::uint32_t ZipReader::readU32()
{
    unsigned char bytes[4];
    readExact(reinterpret_cast<char *>(bytes), 4);
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

std::uint16_t ZipReader::readU16()
{
    unsigned char bytes[2];
    readExact(reinterpret_cast<char *>(bytes), 2);
    return std::uint16_t(bytes[0] | bytes[1] << 8);
}

std::uint64_t ZipReader::readU64()
{
    const std::uint64_t low = readU32();
    return low | std::uint64_t(readU32()) << 32;
}

bool ZipReader::next(ZipEntryInfo &entry)
{
    if (m_dataPending)
        fail("The data of the previous entry was not read");
    if (m_finished)
        return false;
    if (available() < 4)
        fill();
    if (available() == 0) {
        m_finished = true;
        return false;
    }
    const std::uint32_t signature = readU32();
    if (signature == centralHeaderSignature || signature == endSignature) {
        m_finished = true;
        return false;
    }
    if (signature != localHeaderSignature)
        fail("Not a local file header");
    readU16(); // version needed
    entry.flags = readU16();
    entry.method = readU16();
    const std::uint16_t time = readU16();
    const std::uint16_t date = readU16();
    entry.crc = readU32();
    entry.compressedSize = readU32();
    entry.uncompressedSize = readU32();
    const std::uint16_t nameLength = readU16();
    const std::uint16_t extraLength = readU16();
    entry.name.assign(nameLength, '\0');
    readExact(entry.name.data(), nameLength);
    entry.zip64 = false;
    std::string extra(extraLength, '\0');
    readExact(extra.data(), extraLength);
    readZip64Extra(extra, entry);
    entry.modified = fromDosTime(time, date);
    if (entry.name.find('\0') != std::string::npos)
        fail("Illegal entry name containing a null character");
    if (entry.flags & 0x01)
        fail("Encrypted entries are not supported: " + entry.name);
    if (entry.method != 0 && entry.method != 8)
        fail("Unsupported compression method of " + entry.name);
    if (!entry.sizesFollow() && !entry.zip64
        && (entry.compressedSize == 0xffffffffu || entry.uncompressedSize == 0xffffffffu))
        fail("Sizes of " + entry.name + " are missing");
    if (entry.sizesFollow() && entry.method == 0)
        fail("A stored entry must declare its size: " + entry.name);
    m_dataPending = true;
    return true;
}

std::uint64_t ZipReader::skipData(const ZipEntryInfo &entry, std::uint64_t limit,
                                  const std::string &overLimit)
{
    if (entry.sizesFollow()) {
        std::uint64_t size = 0;
        readData(
            entry, limit, [&size](const char *, std::size_t n) { size += n; }, overLimit);
        return size;
    }
    if (!m_dataPending)
        fail("No entry to read");
    checkDeclaredSizes(entry, limit, overLimit);
    m_dataPending = false;
    for (std::uint64_t left = entry.compressedSize; left > 0;) {
        if (available() == 0 && !fill())
            fail("Unexpected end of archive");
        const auto n = std::size_t(std::min<std::uint64_t>(left, available()));
        m_pos += n;
        left -= n;
    }
    return entry.uncompressedSize;
}

void ZipReader::readData(const ZipEntryInfo &entry, std::uint64_t limit, const Sink &sink,
                         const std::string &overLimit)
{
    if (!m_dataPending)
        fail("No entry to read");
    m_dataPending = false;
    const bool known = !entry.sizesFollow();
    if (known) {
        checkDeclaredSizes(entry, limit, overLimit);
        limit = entry.uncompressedSize;
    }
    std::uint32_t crc = std::uint32_t(crc32(0, nullptr, 0));
    std::uint64_t produced = 0;
    std::uint64_t consumed = 0;
    const auto deliver = [&](const char *data, std::size_t size) {
        if (size > limit - produced)
            fail(known ? "More data than declared: " + entry.name : overLimit + entry.name);
        crc = std::uint32_t(crc32(crc, reinterpret_cast<const Bytef *>(data), uInt(size)));
        produced += size;
        sink(data, size);
    };

    if (entry.method == 0) {
        std::uint64_t left = entry.compressedSize;
        while (left > 0) {
            if (available() == 0 && !fill())
                fail("Unexpected end of archive");
            const auto n = std::size_t(std::min<std::uint64_t>(left, available()));
            deliver(m_buffer.data() + m_pos, n);
            m_pos += n;
            left -= n;
        }
        consumed = entry.compressedSize;
    } else {
        z_stream stream {};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            fail("Cannot start inflating " + entry.name);
        std::vector<char> out(blockSize);
        int status = Z_OK;
        try {
            while (status != Z_STREAM_END) {
                if (available() == 0 && !fill())
                    fail("Unexpected end of archive");
                std::size_t input = available();
                if (known)
                    input = std::size_t(
                        std::min<std::uint64_t>(input, entry.compressedSize - consumed));
                if (input == 0)
                    fail("Compressed data ends early: " + entry.name);
                stream.next_in = reinterpret_cast<Bytef *>(m_buffer.data() + m_pos);
                stream.avail_in = uInt(input);
                do {
                    stream.next_out = reinterpret_cast<Bytef *>(out.data());
                    stream.avail_out = uInt(out.size());
                    status = inflate(&stream, Z_NO_FLUSH);
                    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                        fail("Corrupt compressed data: " + entry.name);
                    // Checked as it inflates: a bomb ends after its first MiB.
                    if (!ratioPasses(produced + (out.size() - stream.avail_out),
                                     consumed + (input - stream.avail_in)))
                        failRatio(entry);
                    deliver(out.data(), out.size() - stream.avail_out);
                } while (stream.avail_out == 0 && status != Z_STREAM_END);
                const std::size_t used = input - stream.avail_in;
                m_pos += used;
                consumed += used;
            }
        } catch (...) {
            inflateEnd(&stream);
            throw;
        }
        inflateEnd(&stream);
        if (known && consumed != entry.compressedSize)
            fail("Compressed size does not match: " + entry.name);
    }

    std::uint32_t expectedCrc = entry.crc;
    std::uint64_t expectedSize = entry.uncompressedSize;
    if (!known) {
        std::uint32_t first = readU32();
        if (first == descriptorSignature)
            first = readU32();
        expectedCrc = first;
        const std::uint64_t compressed = entry.zip64 ? readU64() : readU32();
        expectedSize = entry.zip64 ? readU64() : readU32();
        if (compressed != consumed)
            fail("Compressed size does not match: " + entry.name);
    }
    if (produced != expectedSize)
        fail("Filesizes do not match. Corrupt file: " + entry.name);
    if (crc != expectedCrc)
        fail("CRC mismatch. Corrupt file: " + entry.name);
}

} // namespace fernlift
