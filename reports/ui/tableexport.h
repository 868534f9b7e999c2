#pragma once

#include <QString>

#include <functional>

class BaseOutFile;
class QWidget;

// Asks for a CSV or XLSX file (offering the suggested name), hands the opened table to `write`
// and closes it. False when the user cancelled (nothing is written, nothing said) or when the file
// could not be opened or finished; the user is told of those.
bool exportTableFile(QWidget *parent, const QString &suggestedFileName,
                     const std::function<void(BaseOutFile *out)> &write);
