#pragma once

#include <functional>
#include <vector>

// Runs every job on Qt's global thread pool and returns when all of them have finished. Jobs that
// no pool thread has picked up yet when all are queued run on the calling thread, so a caller that
// is itself a pool thread cannot starve. Everything the caller did before the call happens before
// each job, and each job happens before the return; the hand-over uses the standard library's
// locks, which the thread sanitizer sees.
void runParallelJobs(const std::vector<std::function<void()>> &jobs);
