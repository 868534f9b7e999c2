#pragma once

#include <string>
#include <vector>

namespace fernlift {

struct Reporter;

// Runs the updater again with administrator rights through pkexec, which asks the user to
// authenticate. The elevated run writes to its console; what it writes reaches the caller's
// interface and log as it comes: lines on standard output as progress, a text ended by a carriage
// return as the progress line, lines on standard error as errors.
class Elevation
{
public:
    // The exit code of an elevated run that pkexec could not start: the user declined, or no
    // agent could ask.
    static constexpr int declined = 126;
    static constexpr int refused = 127;

    explicit Elevation(const Reporter &report)
        : m_report(report)
    { }

    // pkexec on PATH; empty when there is none.
    static std::string findPkexec();

    // Runs `program` (an absolute path) with `arguments` elevated and waits for it. Returns the
    // updater's own exit code (0, 1 or -1), and -1 when the elevation failed.
    int run(const std::string &program, const std::vector<std::string> &arguments);

private:
    void pass(std::string &buffer, bool errors, bool ended);

    const Reporter &m_report;
};

} // namespace fernlift
