/*
 * Gives the uploader interface its out-of-line virtual destructor.
 */
#include "scanjournaluploader.h"

ScanJournalUploader::~ScanJournalUploader() = default;
