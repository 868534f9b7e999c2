#pragma once

#include <QImage>
#include <QString>

#include <map>
#include <memory>

class Ellipse;
class QTemporaryDir;

// The finger images of a scan in progress, or of an offline experiment being viewed or edited.
// Each entry, numbered by its index (the order of capture), holds the finger code, the set's own
// copy of the finger's ellipse and the capture text; the picture lives as the PNG file
// "off_finger_<index>.png" in a folder of the set's own below the cache folder, so that two sets
// alive at once never touch each other's pictures. The folder goes with the set. A picture that
// cannot be written (a full disk) is kept in memory until a later try writes it: the set reads it
// and puts it into its text form from there, so nothing captured is lost. GUI thread only
// (pictures may be read from worker threads while nothing changes the set).
class FingerImageSet
{
public:
    FingerImageSet();
    ~FingerImageSet();
    FingerImageSet(const FingerImageSet &) = delete;
    FingerImageSet &operator=(const FingerImageSet &) = delete;

    // Stores the entry under index, replacing one there, and writes the picture as PNG; before
    // that, it tries again to write the pictures kept in memory. False when the picture could
    // not be written: it is then kept in memory, and errorString() says why.
    bool setFinger(int index, int finger, const Ellipse *ellipse, const QImage &image,
                   const QString &text);
    // The same, keeping the capture text stored under index (empty for a new index).
    bool setFinger(int index, int finger, const Ellipse *ellipse, const QImage &image);
    // Writes the pictures kept in memory; true when none is left there.
    bool writeUnwritten();
    int unwrittenCount() const;
    // Why the last picture could not be written.
    QString errorString() const { return m_error; }
    void removeFinger(int index);
    void setFingerForAll(int finger);

    // Reads the picture of index; false when there is no entry or no readable picture.
    bool loadImage(int index, QImage &image) const;
    // The finger code of index; false, finger untouched, when there is no entry.
    bool entry(int index, int &finger) const;
    // Copies the stored ellipse into out through its setters; false when there is no entry.
    bool ellipse(int index, Ellipse *out) const;
    // Finger, ellipse and text of index and its picture; false, outputs untouched, without an
    // entry, else whether the picture could be read.
    bool get(int index, int &finger, Ellipse *out, QImage &image, QString &text) const;

    int count() const { return int(m_entries.size()); }
    bool contains(int index) const { return m_entries.count(index) > 0; }
    // The largest index, -1 when empty.
    int lastIndex() const;
    QList<int> indexes() const;
    // Deletes every picture file of the set and all entries.
    void clear();

    // The picture file of index.
    QString filePath(int index) const;

    // The text form: per entry in index order "!expdatasplitter!" + finger, then
    // "!expdatasplitter_int!" before each of cx and cy (6 significant digits), the Base64 of the
    // picture file and the capture text. Empty for an empty set.
    QString toString() const;
    // Rebuilds the set from a text form, skipping its first entries; the entries are numbered
    // 0, 1, 2 ... An empty text changes nothing and gives false; otherwise the set is cleared
    // first, and an entry with fewer than four fields or a picture that cannot be written stops
    // the reading with false (the entries read before it stay).
    bool fromString(const QString &text, int first = 0);

private:
    struct Entry
    {
        int finger = 0;
        std::shared_ptr<Ellipse> ellipse;
        QString text;
        // The picture while it could not be written; null once it is on disk.
        QImage unwritten;
    };

    bool writePicture(int index, Entry &entry);

    const QString m_prefix;
    const QString m_suffix;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::map<int, Entry> m_entries;
    QString m_error;
};
