#pragma once

#include <QString>

// The program's name and version as windows, the log and the web service give them.
QString productName();
QString productVersion();
