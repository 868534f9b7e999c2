// Carries a precompiled header that the libraries reuse.
