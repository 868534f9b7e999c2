#pragma once

// Hands the memory the program has freed back to the system. The C library keeps freed memory for
// reuse, in one pool per thread that allocated it; after a large set of data is replaced (an
// experiment's file and pictures by the next one, a comparison of several full scans, loaded
// partly on worker threads), the old set's pages would stay with the process, and each new set
// could leave a few more of them behind.
void returnFreedMemory();

// The same, once the program has been left alone for a moment after the last call: a step that a
// user waits for (an experiment shown) does not wait for it.
void returnFreedMemorySoon();
