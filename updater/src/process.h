#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace fernlift {

class UpdateLog;

// The program `name` in the first folder of PATH that holds it as an executable file; empty when
// none does. Relative folders are passed over: the current folder must not decide what runs.
std::string findProgram(const std::string &name);

// Whether the process `pid` still runs. An id of 0 or below names no single process, and a
// process that has ended but was not yet collected by its parent counts as ended.
bool processRunning(int pid);

// Waits until the process `pid` has ended, testing every 100 ms; false once more than `limit`
// has passed.
bool waitForProcess(int pid, std::chrono::microseconds limit = std::chrono::seconds(60));

// Starts `program` with `arguments` in a session of its own and does not wait for it: it outlives
// the updater. The start and its failure are logged.
void startProgram(const std::string &program, const std::vector<std::string> &arguments,
                  UpdateLog &log);

// Replaces the running updater by `program` with `arguments`, in the same process (the log is
// closed first and the new program opens it again). Returns only when that failed; the log is
// then open again and holds the reason.
void executeProgram(const std::string &program, const std::vector<std::string> &arguments,
                    UpdateLog &log);

} // namespace fernlift
