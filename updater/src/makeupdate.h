#pragma once

#include "src/commandline.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace fernlift {

struct Reporter;

// The update list is read into memory; a longer one is refused.
constexpr std::uint64_t maxUpdateListSize = 1048576;

// What a run of command U allows its downloads ("-m" and "-t" set them).
struct DownloadLimits
{
    // The largest patch archive, in bytes; the free space bounds it too.
    std::uint64_t maxPatchSize = std::uint64_t(2048) << 20;
    // How long one download may take from its request to its last byte.
    std::chrono::seconds deadline { 3600 };
};

// The name of the public key beside the updater that every patch's signature must verify with.
extern const char *const updateKeyFileName;

// Command U: brings the target folder up to the newest version that the update server lists.
class MakeUpdateRunnable
{
public:
    explicit MakeUpdateRunnable(const Reporter &report, const DownloadLimits &limits = {})
        : m_report(report)
        , m_limits(limits)
    { }

    // `current` becomes the version of a patch that replaced the running updater; `restart` is
    // then set and the rest of the list is left to the new updater.
    bool updateFromServer(const std::string &listUrl, const std::string &host, Version &current,
                          const std::string &targetFolder, const std::string &programLocation,
                          bool &restart);

private:
    // A patch that failed may be tried again; one whose signature was refused may not: another
    // download brings the same bytes.
    enum class Outcome { applied, failed, refused };

    Outcome applyUpdateRecord(const Version &version, const std::string &url,
                              const std::string &targetFolder, const std::string &programLocation,
                              bool &restart);

    const Reporter &m_report;
    DownloadLimits m_limits;
};

// One GET of an "http://" or "https://" URL into `output`. Fails on an address with a user name or
// password, a status other than 200, a body that differs from its Content-Length (or one without
// it), a Content-Length above `limit`, and when it is not complete within `deadline`; failures
// are reported.
bool downloadFile(const std::string &url, std::ostream &output, std::uint64_t limit,
                  std::chrono::seconds deadline, const Reporter &report);

// Whether `signature` is the Ed25519 signature, by the key in the PEM file `keyFile`, of the
// version's text form, a line feed and the bytes of the file `archive`, which is read where it
// lies rather than copied into memory. Throws with the reason when not.
void verifyPatchSignature(const std::string &keyFile, const Version &version,
                          const std::string &archive, const std::string &signature);

} // namespace fernlift
