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

// Against archives that inflate far beyond their size: past its first MiB, an entry may give at
// most this many bytes per compressed byte. Real files stay well below; deflate itself cannot go
// past about 1,032.
constexpr std::uint64_t maxCompressionRatio = 500;
constexpr std::uint64_t ratioFreeSize = 1 << 20;

// Reads a ZIP archive sequentially, local header after local header, up to the central directory.
// Stored and deflated entries are read; the CRC-32 and size of every entry are checked. The archive
// ends in its central directory, which must list exactly the entries read, where they were read:
// an archive cut short, or one whose two lists differ, fails at its end. Failures throw
// Poco::Zip::ZipException.
class ZipReader
{
public:
    using Sink = std::function<void(const char *data, std::size_t size)>;

    explicit ZipReader(std::istream &in);

    // The next entry's header, or false once the central directory and the archive's end record
    // were read and agree with the entries.
    bool next(ZipEntryInfo &entry);
    // Hands the entry's data to the sink in blocks and checks it. An entry whose declared sizes
    // break the ratio bound or exceed `limit` fails before anything is inflated; more than `limit`
    // bytes of data (`overLimit` + the name), more than the header declares, or a ratio past the
    // bound fail before they reach the sink.
    void readData(const ZipEntryInfo &entry, std::uint64_t limit, const Sink &sink,
                  const std::string &overLimit = "Not enough free space for ");
    // Passes over the entry's data: unread when the header declares its sizes, else inflated and
    // checked as readData does. Returns the entry's uncompressed size.
    std::uint64_t skipData(const ZipEntryInfo &entry, std::uint64_t limit,
                           const std::string &overLimit);

private:
    // What a local header and the data after it said about one entry.
    struct ReadEntry
    {
        std::uint64_t offset = 0;
        std::string name;
        std::uint16_t method = 0;
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t uncompressedSize = 0;
    };

    void readCentralDirectory(std::uint32_t signature);
    void entryRead(std::uint32_t crc, std::uint64_t compressedSize, std::uint64_t uncompressedSize);
    std::uint64_t offset() const { return m_filled - available(); }
    bool fill();
    std::size_t available() const { return m_end - m_pos; }
    void readExact(char *data, std::size_t size);
    void skipBytes(std::uint64_t size);
    std::uint32_t readU32();
    std::uint16_t readU16();
    std::uint64_t readU64();

    std::istream &m_in;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::uint64_t m_filled = 0;
    bool m_dataPending = false;
    bool m_finished = false;
    std::vector<ReadEntry> m_entries;
};

} // namespace fernlift
