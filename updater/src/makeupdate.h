#pragma once

#include "src/commandline.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace fernlift {

struct Reporter;

// The update list is read into memory; a longer one is refused.
constexpr std::uint64_t maxUpdateListSize = 1048576;

// The name of the public key beside the updater that every patch's signature must verify with.
extern const char *const updateKeyFileName;

// Command U: brings the target folder up to the newest version that the update server lists.
class MakeUpdateRunnable
{
public:
    explicit MakeUpdateRunnable(const Reporter &report)
        : m_report(report)
    { }

    // `current` becomes the version of a patch that replaced the running updater; `restart` is
    // then set and the rest of the list is left to the new updater.
    bool updateFromServer(const std::string &listUrl, const std::string &host, Version &current,
                          const std::string &targetFolder, const std::string &programLocation,
                          bool &restart);

private:
    bool applyUpdateRecord(const Version &version, const std::string &url,
                           const std::string &targetFolder, const std::string &programLocation,
                           bool &restart);

    const Reporter &m_report;
};

// One GET of an "http://" or "https://" URL into `output`. Fails on a status other than 200, on a
// body that differs from its Content-Length (or one without it) and on a Content-Length above
// `limit`; failures are reported.
bool downloadFile(const std::string &url, std::ostream &output, std::uint64_t limit,
                  const Reporter &report);

// Whether `signature` is the Ed25519 signature, by the key in the PEM file `keyFile`, of the
// version's text form, a line feed and the archive's bytes. Throws with the reason when not.
void verifyPatchSignature(const std::string &keyFile, const Version &version,
                          const std::string &archive, const std::string &signature);

} // namespace fernlift
