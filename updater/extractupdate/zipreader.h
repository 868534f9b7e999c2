#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace fernlift {

// One local file header of a ZIP archive.
struct ZipEntryInfo
{
    std::string name;
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::time_t modified = 0;
    // The header carries a ZIP64 extra field: its sizes, and those of its data descriptor, are
    // 64-bit.
    bool zip64 = false;

    // The sizes and CRC-32 follow the data in a data descriptor.
    bool sizesFollow() const { return (flags & 0x08) != 0; }
    bool isFolder() const { return !name.empty() && name.back() == '/' && uncompressedSize == 0; }
};

// Reads a ZIP archive sequentially, local header after local header, up to the central directory.
// Stored and deflated entries are read; the CRC-32 and size of every entry are checked. Failures
// throw Poco::Zip::ZipException.
class ZipReader
{
public:
    using Sink = std::function<void(const char *data, std::size_t size)>;

    explicit ZipReader(std::istream &in);

    // The next entry's header, or false at the central directory or the end.
    bool next(ZipEntryInfo &entry);
    // Hands the entry's data to the sink in blocks and checks it. More than `limit` bytes of data
    // (or more than the header declares) fail before they reach the sink.
    void readData(const ZipEntryInfo &entry, std::uint64_t limit, const Sink &sink);

private:
    bool fill();
    std::size_t available() const { return m_end - m_pos; }
    void readExact(char *data, std::size_t size);
    std::uint32_t readU32();
    std::uint16_t readU16();
    std::uint64_t readU64();

    std::istream &m_in;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_dataPending = false;
    bool m_finished = false;
};

} // namespace fernlift
