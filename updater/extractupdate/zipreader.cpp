/*
 * Reads a ZIP archive front to back from a stream, with no seeking. next parses each local header
 * and records what it declared in m_entries; readData or skipData must then consume that entry's
 * data before next is called again, and the central directory met at the end is checked against
 * the recorded list. Bytes pass through a two-block buffer (the unread part lies between m_pos and
 * m_end) that fill refills from the stream, while m_filled counts every byte read so far, so
 * offset gives the archive position of the next unread byte. Deflated data goes through zlib's raw
 * inflate with size, ratio and CRC-32 checks as it streams, and every failure throws
 * Poco::Zip::ZipException.
 */
#include "extractupdate/zipreader.h"

#include <Poco/Zip/ZipException.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace fernlift {

namespace {

    // Record signatures of the ZIP format, each compared against the first four little-endian
    // bytes of a record.
    constexpr std::uint32_t localHeaderSignature = 0x04034b50;
    constexpr std::uint32_t centralHeaderSignature = 0x02014b50;
    constexpr std::uint32_t endSignature = 0x06054b50;
    constexpr std::uint32_t descriptorSignature = 0x08074b50;
    constexpr std::uint32_t zip64EndSignature = 0x06064b50;
    constexpr std::uint32_t zip64LocatorSignature = 0x07064b50;
    // A 32-bit or 16-bit field of all ones means that its real value lies in the ZIP64 extra field
    // or in the ZIP64 end record.
    constexpr std::uint32_t allOnes32 = 0xffffffffu;
    constexpr std::uint16_t allOnes16 = 0xffffu;
    // One inflate output block; the input buffer holds two of them.
    constexpr std::size_t blockSize = 8192;

    std::time_t fromDosTime(std::uint16_t time, std::uint16_t date)
    {
        // MS-DOS packing: date bits 9 to 15 hold years since 1980, bits 5 to 8 the month from 1,
        // bits 0 to 4 the day; time bits 11 to 15 hold the hour, 5 to 10 the minute, 0 to 4 the
        // seconds halved. tm_year counts from 1900, hence the 80, and tm_mon from 0, hence the
        // minus one.
        std::tm local {};
        local.tm_year = 80 + (date >> 9);
        local.tm_mon = ((date >> 5) & 0x0f) - 1;
        local.tm_mday = date & 0x1f;
        local.tm_hour = time >> 11;
        local.tm_min = (time >> 5) & 0x3f;
        local.tm_sec = (time & 0x1f) * 2;
        // DOS times carry no zone and are read as local time; minus one lets mktime decide whether
        // daylight saving time applied.
        local.tm_isdst = -1;
        return std::mktime(&local);
    }

    [[noreturn]] void fail(const std::string &message)
    {
        throw Poco::Zip::ZipException(message);
    }

    std::uint64_t littleEndian(const std::string &bytes, std::size_t at, std::size_t size)
    {
        // Builds the value from the last of the `size` bytes down, so the first byte ends up least
        // significant: bytes 0x34 then 0x12 give 0x1234. Callers in this file keep at + size
        // inside `bytes`.
        std::uint64_t value = 0;
        for (std::size_t i = size; i > 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
        return value;
    }

    // The ZIP64 extra field holds the 64-bit values of the fields whose 32-bit places in the header
    // are all ones, in the order given (uncompressed size, compressed size, then in the central
    // directory the local header's offset). True when the field is there.
    bool readZip64Extra(const std::string &extra, const std::string &name,
                        std::initializer_list<std::uint64_t *> fields)
    {
        bool found = false;
        // Walks the extra block as records of id, size and data; fewer than four bytes left end
        // the walk.
        for (std::size_t at = 0; at + 4 <= extra.size();) {
            const auto id = littleEndian(extra, at, 2);
            const auto size = std::size_t(littleEndian(extra, at + 2, 2));
            at += 4;
            // Compared as a difference, because at never exceeds extra.size(), so a huge declared
            // size cannot overflow at + size.
            if (size > extra.size() - at)
                fail("Corrupt extra field of " + name);
            if (id == 0x0001) {
                found = true;
                std::size_t field = at;
                for (std::uint64_t *value : fields) {
                    // Only fields that are still all ones take a 64-bit value, in list order: with
                    // the compressed size all ones but the uncompressed size not, the first eight
                    // bytes go to the compressed size. A field with no room left in the record
                    // keeps its all-ones value.
                    if (*value == allOnes32 && field + 8 <= at + size) {
                        *value = littleEndian(extra, field, 8);
                        field += 8;
                    }
                }
            }
            at += size;
        }
        return found;
    }

    [[noreturn]] void failRatio(const ZipEntryInfo &entry)
    {
        fail("Compression ratio too high: " + entry.name + " (more than "
             + std::to_string(maxCompressionRatio) + " to 1)");
    }

    // Whether `produced` bytes from `consumed` compressed ones pass the ratio bound.
    bool ratioPasses(std::uint64_t produced, std::uint64_t consumed)
    {
        // Division keeps consumed times the ratio from overflowing, and it floors: 2 MiB produced
        // (2,097,152 bytes) divided by 500 gives 4,194, so 4,194 consumed bytes pass and 4,000
        // fail.
        return produced <= ratioFreeSize || produced / maxCompressionRatio <= consumed;
    }

    // An entry refused by what its header declares, before anything is inflated.
    void checkDeclaredSizes(const ZipEntryInfo &entry, std::uint64_t limit,
                            const std::string &overLimit)
    {
        if (entry.uncompressedSize > limit)
            fail(overLimit + entry.name);
        // Only compressed entries face the ratio bound; a stored entry's data is its own bytes.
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
    // An emptied buffer starts again at its front, so the next read can use the whole capacity.
    if (m_pos == m_end) {
        m_pos = m_end = 0;
    }
    // When the data reaches the buffer's end but a part of it was consumed, the unread tail moves
    // to the front to make room.
    if (m_end == m_buffer.size() && m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    // Still full means all of it is unread data, so there is something to use without reading.
    if (m_end == m_buffer.size())
        return true;
    // Reads as much as fits; a stream that has ended gives zero bytes and so false.
    m_in.read(m_buffer.data() + m_end, std::streamsize(m_buffer.size() - m_end));
    const auto got = std::size_t(m_in.gcount());
    m_end += got;
    m_filled += got;
    return got > 0;
}

void ZipReader::readExact(char *data, std::size_t size)
{
    // Refills only once the buffer is drained, and a stream that ends first throws, so the caller
    // gets all `size` bytes or an exception.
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

void ZipReader::skipBytes(std::uint64_t size)
{
    while (size > 0) {
        if (available() == 0 && !fill())
            fail("Unexpected end of archive");
        // The min keeps n within the buffer's size even for a 64-bit skip, so the size_t cast
        // cannot truncate it.
        const auto n = std::size_t(std::min<std::uint64_t>(size, available()));
        m_pos += n;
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
    // Reading the low half into its own variable fixes the order of the two reads, which two calls
    // inside one expression would leave unsequenced.
    return low | std::uint64_t(readU32()) << 32;
}

bool ZipReader::next(ZipEntryInfo &entry)
{
    // After next returns true, readData or skipData must consume that entry's data before the
    // following header can be reached.
    if (m_dataPending)
        fail("The data of the previous entry was not read");
    if (m_finished)
        return false;
    // The header's own offset, taken before its signature is read, is what the central directory
    // gives as the local header offset.
    const std::uint64_t start = offset();
    const std::uint32_t signature = readU32();
    // Any of these three signatures ends the local entries; an archive with no entries starts
    // directly with an end record.
    if (signature == centralHeaderSignature || signature == zip64EndSignature
        || signature == endSignature) {
        readCentralDirectory(signature);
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
    std::string extra(extraLength, '\0');
    readExact(extra.data(), extraLength);
    // Header sizes of all ones are replaced here by the ZIP64 field's values; zip64 also tells
    // readData that a data descriptor holds 64-bit sizes.
    entry.zip64 =
        readZip64Extra(extra, entry.name, { &entry.uncompressedSize, &entry.compressedSize });
    entry.modified = fromDosTime(time, date);
    if (entry.name.find('\0') != std::string::npos)
        fail("Illegal entry name containing a null character");
    if (entry.flags & 0x01)
        fail("Encrypted entries are not supported: " + entry.name);
    if (entry.method != 0 && entry.method != 8)
        fail("Unsupported compression method of " + entry.name);
    // Without a data descriptor or a ZIP64 field, an all-ones size has no real value anywhere.
    if (!entry.sizesFollow() && !entry.zip64
        && (entry.compressedSize == 0xffffffffu || entry.uncompressedSize == 0xffffffffu))
        fail("Sizes of " + entry.name + " are missing");
    // Stored data has no end marker of its own, so with its sizes only in a descriptor its end
    // cannot be found while reading forwards.
    if (entry.sizesFollow() && entry.method == 0)
        fail("A stored entry must declare its size: " + entry.name);
    // Entries are appended in the order of their offsets, which keeps m_entries sorted for the
    // binary search in readCentralDirectory.
    m_entries.push_back({ start, entry.name, entry.method, entry.crc, entry.compressedSize,
                          entry.uncompressedSize });
    m_dataPending = true;
    return true;
}

void ZipReader::readCentralDirectory(std::uint32_t signature)
{
    // The signature was already read, hence four bytes back.
    const std::uint64_t directoryStart = offset() - 4;
    // The central directory may list the entries in another order (some writers sort them by
    // name): each one is found by its local header's offset, once.
    std::vector<bool> found(m_entries.size());
    std::size_t listed = 0;
    // Each pass reads the next record's signature at its end, so the loop leaves holding the
    // signature that follows the last central header.
    for (; signature == centralHeaderSignature; signature = readU32()) {
        readU32(); // versions made by and needed
        readU16(); // flags
        const std::uint16_t method = readU16();
        readU32(); // time and date
        const std::uint32_t crc = readU32();
        std::uint64_t compressed = readU32();
        std::uint64_t uncompressed = readU32();
        const std::uint16_t nameLength = readU16();
        const std::uint16_t extraLength = readU16();
        const std::uint16_t commentLength = readU16();
        const std::uint16_t disk = readU16();
        readU16(); // internal attributes
        readU32(); // external attributes
        std::uint64_t localOffset = readU32();
        std::string name(nameLength, '\0');
        readExact(name.data(), nameLength);
        std::string extra(extraLength, '\0');
        readExact(extra.data(), extraLength);
        skipBytes(commentLength);
        // In the central directory the 64-bit local offset, if there is one, follows the two sizes
        // in the ZIP64 field.
        readZip64Extra(extra, name, { &uncompressed, &compressed, &localOffset });
        const auto at = std::lower_bound(
            m_entries.begin(), m_entries.end(), localOffset,
            [](const ReadEntry &entry, std::uint64_t offset) { return entry.offset < offset; });
        // A second listing of the same offset fails here just like an unknown one, so listed
        // counts distinct entries.
        if (at == m_entries.end() || at->offset != localOffset
            || found[std::size_t(at - m_entries.begin())])
            fail("The central directory lists an entry that the archive lacks: " + name);
        found[std::size_t(at - m_entries.begin())] = true;
        ++listed;
        const ReadEntry &read = *at;
        // For entries with a data descriptor, `read` holds the descriptor's values that readData
        // wrote back. A disk number of zero or all ones passes; any other one fails.
        if (name != read.name || method != read.method || crc != read.crc
            || compressed != read.compressedSize || uncompressed != read.uncompressedSize
            || localOffset != read.offset || (disk != 0 && disk != allOnes16))
            fail("The central directory does not match the entry " + read.name);
    }
    // With no duplicates allowed, an equal count means every entry read is listed.
    if (listed != m_entries.size())
        fail("The central directory lacks entries of the archive");
    // The following signature is already consumed, so its four bytes come off: the span from
    // directoryStart covers exactly the central headers.
    const std::uint64_t directorySize = offset() - 4 - directoryStart;
    // The end records give the directory's place, size and entry count: the ZIP64 one in full,
    // the classic one the same or, where the ZIP64 one holds the value, all ones.
    bool zip64 = false;
    // The all-ones form passes only once a ZIP64 end record was read and checked.
    const auto agrees = [&zip64](std::uint64_t value, std::uint64_t expected, std::uint64_t ones) {
        return value == expected || (zip64 && value == ones);
    };
    if (signature == zip64EndSignature) {
        const std::uint64_t recordStart = offset() - 4;
        const std::uint64_t recordSize = readU64();
        readU32(); // versions made by and needed
        const std::uint32_t disk = readU32();
        const std::uint32_t directoryDisk = readU32();
        const std::uint64_t onDisk = readU64();
        const std::uint64_t total = readU64();
        const std::uint64_t size = readU64();
        const std::uint64_t start = readU64();
        // recordSize counts the bytes after its own field; the fixed fields read here take 44 of
        // them (4 for the versions, 4 and 4 for the disks, four 8-byte values), and any rest is
        // skipped.
        if (recordSize < 44 || disk != 0 || directoryDisk != 0 || onDisk != listed
            || total != listed || size != directorySize || start != directoryStart)
            fail("The ZIP64 end of the central directory does not match the archive");
        skipBytes(recordSize - 44);
        if (readU32() != zip64LocatorSignature)
            fail("The ZIP64 end of the central directory has no locator");
        const std::uint32_t locatorDisk = readU32();
        const std::uint64_t recordOffset = readU64();
        const std::uint32_t disks = readU32();
        // The locator must point back at the record just read, lie on disk 0, and name at most one
        // disk.
        if (locatorDisk != 0 || recordOffset != recordStart || disks > 1)
            fail("The ZIP64 end of the central directory does not match the archive");
        zip64 = true;
        signature = readU32();
    }
    if (signature != endSignature)
        fail("Not a central directory header");
    const std::uint16_t disk = readU16();
    const std::uint16_t directoryDisk = readU16();
    const std::uint16_t onDisk = readU16();
    const std::uint16_t total = readU16();
    const std::uint32_t size = readU32();
    const std::uint32_t start = readU32();
    const std::uint16_t commentLength = readU16();
    if (!agrees(disk, 0, allOnes16) || !agrees(directoryDisk, 0, allOnes16)
        || !agrees(onDisk, listed, allOnes16) || !agrees(total, listed, allOnes16)
        || !agrees(size, directorySize, allOnes32) || !agrees(start, directoryStart, allOnes32))
        fail("The end of the central directory does not match the archive");
    skipBytes(commentLength);
    // The archive must end with the end record's comment: any further byte that fill can read
    // fails.
    if (available() > 0 || fill())
        fail("Data after the end of the archive");
}

std::uint64_t ZipReader::skipData(const ZipEntryInfo &entry, std::uint64_t limit,
                                  const std::string &overLimit)
{
    // With sizes only in a descriptor, the data's end is found only by reading it, so it is
    // inflated and checked into a sink that only counts bytes.
    if (entry.sizesFollow()) {
        std::uint64_t size = 0;
        readData(
            entry, limit, [&size](const char *, std::size_t n) { size += n; }, overLimit);
        return size;
    }
    if (!m_dataPending)
        fail("No entry to read");
    // With declared sizes the data is passed over unread: the limit and ratio checks use the
    // header's values, and the returned size is the declared one.
    checkDeclaredSizes(entry, limit, overLimit);
    m_dataPending = false;
    skipBytes(entry.compressedSize);
    return entry.uncompressedSize;
}

void ZipReader::readData(const ZipEntryInfo &entry, std::uint64_t limit, const Sink &sink,
                         const std::string &overLimit)
{
    if (!m_dataPending)
        fail("No entry to read");
    m_dataPending = false;
    // `known` means the header declares the sizes; otherwise they come from the data descriptor
    // after the data.
    const bool known = !entry.sizesFollow();
    if (known) {
        checkDeclaredSizes(entry, limit, overLimit);
        // From here the limit is the declared size, so deliver refuses any byte beyond it.
        limit = entry.uncompressedSize;
    }
    // crc32 given a null buffer returns zlib's initial CRC value.
    std::uint32_t crc = std::uint32_t(crc32(0, nullptr, 0));
    std::uint64_t produced = 0;
    std::uint64_t consumed = 0;
    const auto deliver = [&](const char *data, std::size_t size) {
        // produced never exceeds limit, so limit - produced cannot wrap, which produced + size
        // could.
        if (size > limit - produced)
            fail(known ? "More data than declared: " + entry.name : overLimit + entry.name);
        crc = std::uint32_t(crc32(crc, reinterpret_cast<const Bytef *>(data), uInt(size)));
        produced += size;
        sink(data, size);
    };

    // Stored data goes from the buffer to the sink directly, compressedSize bytes in all.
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
        // Negative window bits select raw deflate, with no zlib header or trailer, as ZIP stores
        // it.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            fail("Cannot start inflating " + entry.name);
        std::vector<char> out(blockSize);
        int status = Z_OK;
        try {
            while (status != Z_STREAM_END) {
                if (available() == 0 && !fill())
                    fail("Unexpected end of archive");
                std::size_t input = available();
                // With a declared compressed size inflate is never handed bytes past the entry, so
                // what follows it stays in the buffer.
                if (known)
                    input = std::size_t(
                        std::min<std::uint64_t>(input, entry.compressedSize - consumed));
                // Reached when every declared compressed byte was used but the stream has not
                // ended.
                if (input == 0)
                    fail("Compressed data ends early: " + entry.name);
                stream.next_in = reinterpret_cast<Bytef *>(m_buffer.data() + m_pos);
                stream.avail_in = uInt(input);
                // Drains output while a whole block fills; a part-filled block means this input is
                // used up or the stream ended.
                do {
                    stream.next_out = reinterpret_cast<Bytef *>(out.data());
                    stream.avail_out = uInt(out.size());
                    status = inflate(&stream, Z_NO_FLUSH);
                    // Z_BUF_ERROR only means that no progress was possible with this input, so
                    // more is read.
                    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                        fail("Corrupt compressed data: " + entry.name);
                    // Checked as it inflates: a bomb ends after its first MiB.
                    if (!ratioPasses(produced + (out.size() - stream.avail_out),
                                     consumed + (input - stream.avail_in)))
                        failRatio(entry);
                    // Reached only after the ratio check, so bytes past the bound never reach the
                    // sink.
                    deliver(out.data(), out.size() - stream.avail_out);
                } while (stream.avail_out == 0 && status != Z_STREAM_END);
                // With unknown sizes inflate may stop at the stream's end with input left; only
                // the used bytes advance m_pos, leaving the data descriptor in the buffer.
                const std::size_t used = input - stream.avail_in;
                m_pos += used;
                consumed += used;
            }
        } catch (...) {
            // Frees the zlib state when any check or the sink throws, then passes the exception
            // on.
            inflateEnd(&stream);
            throw;
        }
        inflateEnd(&stream);
        // inflate may end its stream before every declared byte was used, so the two counts must
        // match exactly.
        if (known && consumed != entry.compressedSize)
            fail("Compressed size does not match: " + entry.name);
    }

    std::uint32_t expectedCrc = entry.crc;
    std::uint64_t expectedSize = entry.uncompressedSize;
    if (!known) {
        // The descriptor's signature is optional, so the first word is either that signature or
        // the CRC-32.
        std::uint32_t first = readU32();
        if (first == descriptorSignature)
            first = readU32();
        expectedCrc = first;
        const std::uint64_t compressed = entry.zip64 ? readU64() : readU32();
        expectedSize = entry.zip64 ? readU64() : readU32();
        if (compressed != consumed)
            fail("Compressed size does not match: " + entry.name);
        // The descriptor's values replace the header's in the record that the central directory is
        // later compared with.
        ReadEntry &read = m_entries.back();
        read.crc = expectedCrc;
        read.compressedSize = compressed;
        read.uncompressedSize = expectedSize;
    }
    if (produced != expectedSize)
        fail("Filesizes do not match. Corrupt file: " + entry.name);
    if (crc != expectedCrc)
        fail("CRC mismatch. Corrupt file: " + entry.name);
}

} // namespace fernlift
