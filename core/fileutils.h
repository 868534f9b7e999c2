#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QSaveFile;

// The program's folders and whole-file helpers. Folder paths returned here end with
// QDir::separator(), so callers append file names directly. Failures are reported through the
// results only (empty data, 0, false); nothing here logs.

// The application's folder.
QString appDirPath();
// Replaces the application folder seen by appDirPath() (and so the data-folder rule); an empty
// text restores the real one. For tests and for runs from a build tree.
void setAppDirPathOverride(const QString &path);
QString appSubDirPath(const QString &name);

// The data folder: on Linux the per-user application-data folder; on Windows (and for a
// program folder set with setAppDirPathOverride) the application folder, or the per-user folder
// when the application folder's path contains "Program Files" in any case or cannot be written
// to.
QString dataDirPath();
QString configFilePath();
void ensureDirExists(const QString &path);
// dataDirPath() + name + separator, created when missing.
QString dataSubDirPath(const QString &name);

QString lowerFileSuffix(const QString &fileName);

// The first free folder + base + n + "." + extension, n = 0, 1, 2 ...; the name is claimed by
// creating the empty file, so two writers never receive the same one. With nameOnly the result
// is base + n. Empty when the folder cannot be written to.
QString uniqueFileName(const QString &folder, const QString &base, const QString &extension,
                       bool nameOnly = false);
// Removes separators, control characters, names made of dots, reserved device names (any case)
// and trailing dots and spaces. May return an empty text.
QString sanitizeFileName(const QString &text);
bool copyDirectory(const QString &source, const QString &target, bool overwrite);

// Files (no links) of the folder matching the filters; a file whose name contains the exclusion
// text (any case) is left out.
QFileInfoList listFiles(const QString &folder, const QStringList &filters,
                        const QString &exclusion = QString(),
                        QDir::SortFlags sortFlags = QDir::NoSort);
// Deletes the listed files modified before time; every listed file when time is invalid.
void removeFilesOlderThan(const QString &folder, const QStringList &filters,
                          const QString &exclusion, const QDateTime &time);
// Deletes the oldest listed files until their total size is at most limit (nothing for limit <= 0).
void limitDirectorySize(const QString &folder, qint64 limit, const QStringList &filters,
                        const QString &exclusion);

qint64 fileSizeOf(const QString &path);
QByteArray readFileBytes(const QString &path);
QString fileToBase64(const QString &path);
// Whole-file writes go to a temporary file that replaces the target only when all was written;
// false (and the old file untouched) on any failure.
bool writeFileBytes(const QString &path, const QByteArray &bytes);
// Puts a save file's temporary file in the place of its target. What the file still buffers is
// written first and checked: QSaveFile::commit() alone ignores a buffered write that fails there,
// and would put a cut file in the target's place. False, with the target untouched and error
// saying why, when anything written could not be.
bool commitSaveFile(QSaveFile &file, QString *error = nullptr);
// The reason for a write into the folder that failed: the writer's own when it tells one, else
// what the disk says (Qt's save file says "Unknown error" for a write that failed while it was
// buffered); the writer's text when the disk takes bytes.
QString writeFailure(const QString &reason, const QString &folder);
// Copies the file at source to target through a save file, so that the target appears (or
// replaces one there) only once it is whole. False, with error saying why in the system's words,
// when the source cannot be read or the target cannot be written.
bool copyFileThroughSave(const QString &source, const QString &target, QString *error = nullptr);
// Why the file at path cannot be written now, in the system's words, for writers that only say
// that they failed: the refusal to open it for writing (its content untouched), else the refusal
// of its folder's disk to take a new file's bytes (a full disk, a read-only folder). Empty when
// neither refuses. What the check writes is removed again.
QString writeRefusal(const QString &path);
// For writers that need a path of their own (libraries, printers): write produces the file at a
// temporary path beside path and returns whether it succeeded, with error (may stay empty) saying
// why not. Some writers ignore a write that fails and report success over a cut file: complete,
// when given, then reads the written file and tells whether it is whole (its format's end mark
// where the format says it stands). Only a whole file replaces path, with the old file's
// permissions, or those of any new file there. False, with path untouched and error saying why
// (the system's reason where the disk refused the bytes), when the temporary file cannot be
// made, the writer fails, the file is not whole or the replacement fails.
using TemporaryFileWriter = std::function<bool(const QString &temporaryPath, QString *error)>;
bool writeFileThroughTemporary(const QString &path, const TemporaryFileWriter &write,
                               const std::function<bool(QIODevice *written)> &complete = {},
                               QString *error = nullptr);
// Checks for writeFileThroughTemporary. Whether the PDF file ends with its trailer and its
// cross-reference table stands where the trailer says: a PDF writer counts every byte it
// writes, so a file that lost any of them on the way, at its end or within, fails.
bool isWholePdf(QIODevice *file);
// Whether the ZIP archive (an XLSX workbook is one) ends with its end record, right after the
// central directory that the record places.
bool isWholeZip(QIODevice *file);
QStringList readTextLines(const QString &path);
bool writeTextFile(const QString &path, const QString &text);
// Renders an INI file's groups as XML-like lines; empty when the file does not exist.
QString writeXmlValues(const QString &iniPath, int indent);
