/*
 * Downloads and applies update patches from a server. updateFromServer fetches a list of versions
 * and patch addresses. For each version newer than the installed one, applyUpdateRecord downloads
 * the patch and its signature into a private temporary folder. It checks the Ed25519 signature
 * over the version text and the archive, using a key file beside the program, then hands the
 * archive to the extractor. downloadFile does each transfer over HTTP or HTTPS with a size limit
 * and a deadline, which a watcher thread enforces by shutting down the socket.
 */
#include "makeupdate.h"

#include "extractupdate/extractupdate.h"
#include "src/updatelog.h"
#include "src/updateui.h"

#include <Poco/Exception.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSClientSession.h>
#include <Poco/Net/NetException.h>
#include <Poco/String.h>
#include <Poco/Timestamp.h>
#include <Poco/URI.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fernlift {

// Looked up in the folder of the running program, see keyFileBeside.
const char *const updateKeyFileName = "update-key.pem";

namespace {

    // Bytes per read while downloading; each read also updates the progress line.
    constexpr std::size_t blockSize = 10240;
    // A signature file is tiny; anything longer is not one.
    constexpr std::uint64_t maxSignatureSize = 4096;

    // The signed message of a patch: its version text and a line feed, then the archive file,
    // as one run of memory without a copy of the archive: the file is mapped right after a page
    // that ends with the text.
    class SignedMessage
    {
    public:
        SignedMessage(const std::string &prefix, const std::string &file)
        {
            const long page = ::sysconf(_SC_PAGESIZE);
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info
            {
            };
            if (fd < 0 || ::fstat(fd, &info) != 0 || prefix.size() > std::size_t(page)) {
                if (fd >= 0)
                    ::close(fd);
                throw Poco::FileException("Can't read " + file);
            }
            const auto size = std::size_t(info.st_size);
            m_length = std::size_t(page) + size;
            // One reservation of a page plus the file size, with no access and no swap reserved,
            // holds the address range so the file can be mapped at a fixed place after the first
            // page.
            void *region = ::mmap(nullptr, m_length, PROT_NONE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            bool mapped = region != MAP_FAILED;
            m_region = mapped ? static_cast<char *>(region) : nullptr;
            // An empty file maps nothing, and the message is the prefix alone.
            if (mapped && size > 0)
                mapped = ::mmap(m_region + page, size, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0)
                    != MAP_FAILED;
            // Only the first page becomes writable, to take the prefix; the file mapping stays
            // read-only and private.
            if (mapped)
                mapped = ::mprotect(m_region, std::size_t(page), PROT_READ | PROT_WRITE) == 0;
            ::close(fd);
            if (!mapped)
                throw Poco::FileException("Can't read " + file);
            m_data = m_region + page - prefix.size();
            std::memcpy(m_data, prefix.data(), prefix.size());
            m_size = prefix.size() + size;
        }
        SignedMessage(const SignedMessage &) = delete;
        SignedMessage &operator=(const SignedMessage &) = delete;
        // Unmapping the whole range removes the reservation and the file mapping together.
        ~SignedMessage()
        {
            if (m_region)
                ::munmap(m_region, m_length);
        }
        const unsigned char *data() const { return reinterpret_cast<unsigned char *>(m_data); }
        std::size_t size() const { return m_size; }

    private:
        char *m_region = nullptr;
        std::size_t m_length = 0;
        char *m_data = nullptr;
        std::size_t m_size = 0;
    };

    // Ends a download at its deadline, wherever it waits: a server that sends a byte now and
    // then never lets a single read time out. The connection is shut down, which wakes the read.
    class DownloadWatch
    {
    public:
        DownloadWatch(Poco::Net::HTTPClientSession &session,
                      std::chrono::steady_clock::time_point deadline)
            : m_thread([this, &session, deadline] {
                std::unique_lock<std::mutex> lock(m_mutex);
                // Returns at once when the destructor sets m_done before the deadline.
                if (m_ended.wait_until(lock, deadline, [this] { return m_done; }))
                    return;
                // Set under the lock before the shutdown, so a read that fails because of the
                // shutdown already sees expired() as true.
                m_expired = true;
                // The descriptor only: the TLS layer's own shutdown would race with the read.
                const poco_socket_t fd = session.socket().impl()->sockfd();
                if (fd != POCO_INVALID_SOCKET)
                    ::shutdown(fd, SHUT_RDWR);
            })
        { }
        DownloadWatch(const DownloadWatch &) = delete;
        DownloadWatch &operator=(const DownloadWatch &) = delete;
        // The thread is joined here, so it never touches the session after the watch is gone.
        ~DownloadWatch()
        {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_done = true;
            }
            m_ended.notify_all();
            m_thread.join();
        }
        bool expired()
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            return m_expired;
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_ended;
        bool m_done = false;
        bool m_expired = false;
        // Declared after the mutex, the condition and the flags, so they already exist when the
        // thread starts in the initializer.
        std::thread m_thread;
    };

    // A private folder for the downloads, removed with its content when the job ends.
    class PrivateFolder
    {
    public:
        PrivateFolder()
        {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "fernlift-XXXXXX").string();
            // mkdtemp replaces the X's and creates a new folder that only its owner can open; it
            // fails rather than reuse a folder that already exists.
            if (!mkdtemp(pattern.data()))
                throw Poco::CreateFileException("Can't create download folder " + pattern);
            m_path = pattern; // mkdtemp makes it 0700
        }
        // Removal errors are ignored, since a destructor has no way to report them.
        ~PrivateFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
        const std::string &path() const { return m_path; }

    private:
        std::string m_path;
    };

    // The loop ends at the end of input, on a failed write or on an empty read. The return value
    // is the number of bytes read, which downloadFile compares with the announced length.
    std::uint64_t downloadToStream(std::istream &input, std::ostream &output,
                                   std::int64_t expectedLength, const Reporter &report)
    {
        const Poco::Timestamp start;
        std::vector<char> buffer(blockSize);
        std::uint64_t total = 0;
        std::uint64_t reported = 0;
        while (input && output) {
            input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const std::streamsize count = input.gcount();
            if (count <= 0)
                break;
            output.write(buffer.data(), count);
            total += static_cast<std::uint64_t>(count);
            // The bar moves by the bytes of this block only.
            report.ui.advance(static_cast<int>(total - reported));
            reported = total;
            const Poco::Timestamp::TimeDiff elapsed = start.elapsed();
            std::string speed;
            // Timestamp counts microseconds, so a rate appears after five seconds: 20 MB received
            // in 10 s shows as 2 MB/s.
            if (elapsed > 5000000)
                speed = " (" + formatSize(total * 1000000 / static_cast<std::uint64_t>(elapsed))
                    + "/s)";
            report.ui.replaceLastLine("Downloading " + formatSize(total) + " / "
                                      + formatSize(static_cast<std::uint64_t>(expectedLength))
                                      + speed + "        ");
        }
        report.ui.addLine("");
        return total;
    }

    // The key file name joined to the folder that holds the program.
    std::string keyFileBeside(const std::string &programLocation)
    {
        return (std::filesystem::path(programLocation).parent_path() / updateKeyFileName).string();
    }

} // namespace

// The key must be a PEM public key of type Ed25519, which is checked in one call with no digest,
// hence the null digest given to EVP_DigestVerifyInit. The version text is part of the message, so
// a signature made for one version does not verify the same archive offered as another.
void verifyPatchSignature(const std::string &keyFile, const Version &version,
                          const std::string &archive, const std::string &signature)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(keyFile.c_str(), "rb"),
                                                          std::fclose);
    if (!file)
        throw Poco::FileNotFoundException("Update key missing: " + keyFile);
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(
        PEM_read_PUBKEY(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        throw Poco::DataException("Update key is not an Ed25519 public key: " + keyFile);
    // Ed25519 takes its message in one piece: the archive is read from where it lies.
    const SignedMessage message(formatVersionString(version) + "\n", archive);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Each step must return 1. A missing context, a failed init and a signature that does not
    // verify all throw the same DataException.
    const bool valid = context
        && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char *>(signature.data()),
                            signature.size(), message.data(), message.size())
            == 1;
    if (!valid)
        throw Poco::DataException("Patch signature does not verify for version "
                                  + formatVersionString(version));
}

// Logs and returns false on any failure. The body is written to `output` as it arrives, so after a
// failure `output` may hold part of it.
bool downloadFile(const std::string &url, std::ostream &output, std::uint64_t limit,
                  std::chrono::seconds deadline, const Reporter &report)
{
    try {
        report.logLine("Start download file: " + maskedUrl(url));
        // Update addresses carry no login: one in a list would be logged, shown and sent on.
        if (urlHasUserInfo(url))
            throw Poco::Exception("Address with a user name or password refused: "
                                  + maskedUrl(url));
        const Poco::URI uri(url);
        std::unique_ptr<Poco::Net::HTTPClientSession> session;
        if (uri.getScheme() == "https") {
            // The system's certificate store (SSL_CERT_FILE and SSL_CERT_DIR apply), the peer's
            // certificate and its host name are checked.
            Poco::Net::Context::Ptr context = new Poco::Net::Context(
                Poco::Net::Context::TLS_CLIENT_USE, "", Poco::Net::Context::VERIFY_STRICT, 9, true);
            session = std::make_unique<Poco::Net::HTTPSClientSession>(uri.getHost(), uri.getPort(),
                                                                      context);
        } else if (uri.getScheme() == "http") {
            session = std::make_unique<Poco::Net::HTTPClientSession>(uri.getHost(), uri.getPort());
        } else {
            throw Poco::Exception("Unsupported URL scheme: " + uri.getScheme());
        }
        // No single wait outlasts the deadline (connecting included), and the watch ends the
        // download as a whole there.
        const auto end = std::chrono::steady_clock::now() + deadline;
        session->setTimeout(Poco::Timespan(
            std::chrono::duration_cast<std::chrono::microseconds>(deadline).count()));
        // Declared after the session, so the watch is destroyed and its thread joined before the
        // session is.
        DownloadWatch watch(*session, end);
        const auto timedOut = [&] {
            return Poco::TimeoutException("Download not complete after "
                                          + std::to_string(deadline.count()) + " s");
        };
        std::int64_t length = -1;
        std::uint64_t written = 0;
        try {
            // A URL without a path asks for "/".
            std::string path = uri.getPathAndQuery();
            if (path.empty())
                path = "/";
            Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, path,
                                           Poco::Net::HTTPMessage::HTTP_1_0);
            session->sendRequest(request);
            Poco::Net::HTTPResponse response;
            std::istream &body = session->receiveResponse(response);
            length = response.hasContentLength()
                ? static_cast<std::int64_t>(response.getContentLength64())
                : -1;
            report.log.writeLine("Status: " + std::to_string(int(response.getStatus()))
                                 + " Reason: " + response.getReason()
                                 + " Content-length: " + std::to_string(length));
            if (response.getStatus() != Poco::Net::HTTPResponse::HTTP_OK)
                throw Poco::Exception("Invalid http response: Status: "
                                      + std::to_string(int(response.getStatus()))
                                      + " reason: " + response.getReason());
            // Without a length, the limit cannot be checked before the body arrives, so such a
            // response is refused.
            if (length < 0)
                throw Poco::Exception("Error downloading file. No Content-Length.");
            if (static_cast<std::uint64_t>(length) > limit)
                throw Poco::Exception("Error downloading file. Too large: " + std::to_string(length)
                                      + " > " + std::to_string(limit));
            // The total is capped to fit the int the interface takes.
            report.ui.setTotal(static_cast<int>(std::min<std::int64_t>(length, INT32_MAX)));
            written = downloadToStream(body, output, length, report);
        } catch (const Poco::Exception &) {
            // A read cut off by the watch fails as a network error; it is reported as the timeout
            // that caused it.
            if (watch.expired())
                throw timedOut();
            throw;
        }
        // A shutdown can also end the body as a short read without an exception, so the watch is
        // asked again.
        if (watch.expired())
            throw timedOut();
        output.flush();
        if (!output)
            throw Poco::WriteFileException("Error downloading file. Can't write.");
        // A body shorter than its Content-Length, such as one from a connection closed early,
        // fails here even when no exception was raised.
        if (written != static_cast<std::uint64_t>(length))
            throw Poco::Exception("Error downloading file. Size mismatch: " + std::to_string(length)
                                  + " != " + std::to_string(written));
        report.logLine("Download complete.");
        return true;
    } catch (const std::exception &failure) {
        report.logFailure(failure);
    }
    return false;
}

bool MakeUpdateRunnable::updateFromServer(const std::string &listUrl, const std::string &host,
                                          Version &current, const std::string &targetFolder,
                                          const std::string &programLocation, bool &restart)
{
    m_report.ui.setTitle("Updating");
    m_report.logLine("Start updating.");
    try {
        // The host is replaced first, then "[version]" in the list address becomes the current
        // version text.
        const std::string url =
            replaceAll(replaceUrlHost(listUrl, host), "[version]", formatVersionString(current));
        std::ostringstream listStream;
        if (!downloadFile(url, listStream, maxUpdateListSize, m_limits.deadline, m_report))
            return false;
        std::istringstream list(listStream.str());
        std::string line;
        // The first line holds a code. With -1 the next line is the reason, thrown as an error; 0
        // means nothing to do; 1 means lines of the form "version=address" follow.
        if (!std::getline(list, line))
            throw Poco::SyntaxException("Can't read next line");
        int code = 0;
        if (!parseDecimal(line, code))
            throw Poco::SyntaxException("wrong retcode: " + line);
        if (code == -1) {
            std::string reason;
            if (!std::getline(list, reason))
                throw Poco::SyntaxException("Can't read next line");
            throw Poco::SyntaxException(reason);
        }
        if (code == 0) {
            m_report.logLine("No updates on server.");
            return true;
        }
        if (code != 1)
            throw Poco::SyntaxException("wrong retcode: " + line);
        // The newest version installed so far: a later record at or below it would downgrade.
        Version installed = current;
        while (std::getline(list, line)) {
            const std::size_t equals = line.find('=');
            // Every record line needs an "=", so an empty line is refused too.
            if (equals == std::string::npos)
                throw Poco::SyntaxException("bad update record" + line);
            Version version;
            if (!parseVersionString(line.substr(0, equals), version))
                throw Poco::SyntaxException("bad update version" + line);
            if (!(installed < version)) {
                m_report.log.writeLine("Skip old version: " + formatVersionString(version));
                continue;
            }
            // Spaces around the address are trimmed, and its host is replaced as in the list
            // address.
            const std::string patchUrl = replaceUrlHost(Poco::trim(line.substr(equals + 1)), host);
            Outcome outcome = Outcome::failed;
            // Up to three attempts, made only while the outcome is failed; a refused signature
            // ends the attempts at once.
            for (int attempt = 0; attempt < 3 && outcome == Outcome::failed; ++attempt)
                outcome =
                    applyUpdateRecord(version, patchUrl, targetFolder, programLocation, restart);
            // A record that is not applied stops the run, so no later version is applied over a
            // gap.
            if (outcome != Outcome::applied)
                return false;
            installed = version;
            // When the patch asks for a restart the run stops here, and current tells the caller
            // which version was reached.
            if (restart) {
                current = version;
                return true;
            }
        }
        return true;
    } catch (const std::exception &failure) {
        m_report.logFailure(failure);
    }
    return false;
}

MakeUpdateRunnable::Outcome
MakeUpdateRunnable::applyUpdateRecord(const Version &version, const std::string &url,
                                      const std::string &targetFolder,
                                      const std::string &programLocation, bool &restart)
{
    const std::string versionText = formatVersionString(version);
    m_report.ui.setTitle("Updating to version " + versionText);
    m_report.logLine("Start updating to version: " + versionText);
    try {
        // A fresh folder for each attempt, removed together with the downloads on every return.
        const PrivateFolder folder;
        const std::string archiveFile = folder.path() + "/patch.zip";
        std::ostringstream signature;
        // The signature is fetched first and kept in memory, at most 4096 bytes.
        if (!downloadFile(url + ".sig", signature, maxSignatureSize, m_limits.deadline, m_report))
            return Outcome::failed;
        // Streamed to the file, bounded by the setting and the free space.
        std::ofstream archive(archiveFile, std::ios::binary | std::ios::trunc);
        // space() throws when it cannot tell, which the handler below turns into a failed attempt.
        const std::uint64_t limit = std::min<std::uint64_t>(
            m_limits.maxPatchSize, std::filesystem::space(folder.path()).available);
        // An archive file that could not be opened counts as a failed download.
        const bool downloaded =
            archive && downloadFile(url, archive, limit, m_limits.deadline, m_report);
        // Closed before verification, which maps the file and needs all of its bytes written.
        archive.close();
        m_report.log.writeLine("Downloaded to: " + archiveFile);
        if (!downloaded)
            return Outcome::failed;
        try {
            verifyPatchSignature(keyFileBeside(programLocation), version, archiveFile,
                                 signature.str());
        } catch (const std::exception &failure) {
            m_report.logFailure(failure);
            m_report.log.writeLine("The patch is not tried again.");
            // A patch whose signature does not verify is refused and not tried again, unlike a
            // failed download.
            return Outcome::refused;
        }
        m_report.logLine("Signature verified.");
        // applyPatch may set restart, which updateFromServer checks after each applied record.
        return ExtractUpdateRunnable(m_report).applyPatch(archiveFile, targetFolder,
                                                          programLocation, restart)
            ? Outcome::applied
            : Outcome::failed;
    } catch (const std::exception &failure) {
        m_report.logFailure(failure);
    }
    return Outcome::failed;
}

} // namespace fernlift
