#pragma once

// The summary of a scan whose fingers were analysed into finger-record ini files: its stress index
// and total energy, and for a full scan the balance, disbalance and resilience values of the
// organs ini and the energy reserve of the diagram ini, in one "common" section.

class QString;

// Reads "R1".."R5", "L1".."L5" + ".ini" (full scan) or "L.ini", "R.ini" (two fingers) from the
// folder and the calibration ini, and writes the summary to outPath. False, writing nothing, when
// a finger-record file is missing; false when the summary cannot be written. A missing
// "organs.ini" or "diagram.ini" only leaves out the keys taken from it.
bool writeScanSummaryIni(const QString &folder, const QString &outPath, bool fullScan,
                         const QString &calibrationPath);
