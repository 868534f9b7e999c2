/*
 * Keeps the entries in a std::map keyed by index, so iteration, toString and lastIndex all go in
 * index order, while pictures go to PNG files in the set's temporary folder through writePicture.
 * A picture that fails to write stays in Entry::unwritten. setFinger first retries every such
 * picture through writeUnwritten, and loadImage and toString take the in-memory picture before the
 * file. clear deletes the files matching prefix*suffix and drops all entries.
 */
#include "fingerimageset.h"

#include "analysis/ellipse.h"
#include "core/fileutils.h"
#include "core/imageutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

const QString entrySplitter = QStringLiteral("!expdatasplitter!");
const QString fieldSplitter = QStringLiteral("!expdatasplitter_int!");

// Always returns a non-null ellipse, a default one when none is given, so toString may dereference
// every entry's ellipse.
std::shared_ptr<Ellipse> copyOf(const Ellipse *ellipse)
{
    auto copy = std::make_shared<Ellipse>();
    if (ellipse)
        copy->assign(ellipse);
    return copy;
}

} // namespace

// QTemporaryDir replaces the XXXXXX with characters of its own, giving each set a folder no other
// set shares.
FingerImageSet::FingerImageSet()
    : m_prefix(QStringLiteral("off_finger_"))
    , m_suffix(QStringLiteral(".png"))
    , m_folder(std::make_unique<QTemporaryDir>(dataSubDirPath(QStringLiteral("cache"))
                                               + QStringLiteral("fingerimages-XXXXXX")))
{
    clear();
}

FingerImageSet::~FingerImageSet()
{
    // Deletes the set's picture files before the QTemporaryDir member is destroyed.
    clear();
}

QString FingerImageSet::filePath(int index) const
{
    // Without a folder of its own the set has nowhere to keep pictures: every write fails.
    if (!m_folder->isValid())
        return QString();
    // Index 3 gives "off_finger_3.png" inside the set's folder.
    return m_folder->filePath(m_prefix + QString::number(index) + m_suffix);
}

bool FingerImageSet::setFinger(int index, int finger, const Ellipse *ellipse, const QImage &image,
                               const QString &text)
{
    writeUnwritten();
    Entry &entry = m_entries[index];
    // The picture goes in as unwritten; writePicture nulls it only after the file is written, so a
    // failed write leaves it in memory.
    entry = Entry { finger, copyOf(ellipse), text, image };
    return writePicture(index, entry);
}

bool FingerImageSet::setFinger(int index, int finger, const Ellipse *ellipse, const QImage &image)
{
    // The text is looked up before the entry is replaced, so an existing capture text survives the
    // call.
    const auto found = m_entries.find(index);
    return setFinger(index, finger, ellipse, image,
                     found != m_entries.end() ? found->second.text : QString());
}

bool FingerImageSet::writePicture(int index, Entry &entry)
{
    const QString path = filePath(index);
    QString error;
    if (path.isEmpty()) {
        error = QCoreApplication::translate("FingerImageSet", "The picture folder %1 cannot be made.")
                    .arg(QDir::toNativeSeparators(m_folder->path()));
    } else if (writePictureFile(entry.unwritten, path, "PNG", -1, &error)) {
        entry.unwritten = QImage();
        return true;
    }
    m_error = error;
    return false;
}

bool FingerImageSet::writeUnwritten()
{
    bool written = true;
    for (auto &entry : m_entries) {
        if (!entry.second.unwritten.isNull())
            written = writePicture(entry.first, entry.second) && written;
    }
    return written;
}

int FingerImageSet::unwrittenCount() const
{
    int count = 0;
    for (const auto &entry : m_entries)
        count += entry.second.unwritten.isNull() ? 0 : 1;
    return count;
}

void FingerImageSet::removeFinger(int index)
{
    const auto found = m_entries.find(index);
    if (found == m_entries.end())
        return;
    QFile::remove(filePath(index));
    m_entries.erase(found);
}

void FingerImageSet::setFingerForAll(int finger)
{
    for (auto &entry : m_entries)
        entry.second.finger = finger;
}

bool FingerImageSet::loadImage(int index, QImage &image) const
{
    const auto found = m_entries.find(index);
    if (found == m_entries.end())
        return false;
    // The file is read only when no picture is held in memory.
    image = found->second.unwritten.isNull() ? readBoundedImageFile(filePath(index))
                                             : found->second.unwritten;
    return !image.isNull();
}

bool FingerImageSet::entry(int index, int &finger) const
{
    const auto found = m_entries.find(index);
    if (found == m_entries.end())
        return false;
    finger = found->second.finger;
    return true;
}

bool FingerImageSet::ellipse(int index, Ellipse *out) const
{
    const auto found = m_entries.find(index);
    if (found == m_entries.end())
        return false;
    if (out)
        out->assign(found->second.ellipse.get());
    return true;
}

bool FingerImageSet::get(int index, int &finger, Ellipse *out, QImage &image,
                         QString &text) const
{
    const auto found = m_entries.find(index);
    if (found == m_entries.end())
        return false;
    finger = found->second.finger;
    if (out)
        out->assign(found->second.ellipse.get());
    text = found->second.text;
    // Finger, ellipse and text are already set when reading the picture fails.
    return loadImage(index, image);
}

int FingerImageSet::lastIndex() const
{
    return m_entries.empty() ? -1 : m_entries.rbegin()->first;
}

QList<int> FingerImageSet::indexes() const
{
    QList<int> list;
    for (const auto &entry : m_entries)
        list.append(entry.first);
    return list;
}

void FingerImageSet::clear()
{
    // Only files named like the set's pictures are targeted, and nothing is deleted when the
    // folder could not be made.
    if (m_folder->isValid())
        removeFilesOlderThan(m_folder->path(), { m_prefix + QLatin1Char('*') + m_suffix },
                             QString(), QDateTime());
    m_entries.clear();
}

QString FingerImageSet::toString() const
{
    QString text;
    for (const auto &entry : m_entries) {
        const Entry &e = entry.second;
        text += entrySplitter + QString::number(e.finger);
        // Six significant digits: a cx of 123.4567 is written as "123.457", so a round trip can
        // change the centre slightly.
        text += fieldSplitter + QString::number(e.ellipse->cx(), 'g', 6);
        text += fieldSplitter + QString::number(e.ellipse->cy(), 'g', 6);
        text += fieldSplitter
            + (e.unwritten.isNull() ? fileToBase64(filePath(entry.first))
                                    : imageToBase64(e.unwritten, "PNG"));
        text += fieldSplitter + e.text;
    }
    return text;
}

bool FingerImageSet::fromString(const QString &text, int first)
{
    if (text.isEmpty())
        return false;
    // The set is cleared before the range check, so a first of 5 for a text with 3 entries leaves
    // the set empty and returns false.
    clear();
    // The text begins with the entry splitter, so the first part is empty; SkipEmptyParts drops
    // it.
    const QStringList parts = text.split(entrySplitter, Qt::SkipEmptyParts);
    if (first < 0 || first >= parts.size())
        return false;

    int n = 0;
    // Entries are renumbered from 0: with first = 2, the third part becomes index 0.
    for (int p = first; p < parts.size(); ++p, ++n) {
        // Empty fields keep their place: an entry without picture or without text must not
        // shift its text into the picture's field.
        const QStringList fields = parts.at(p).split(fieldSplitter, Qt::KeepEmptyParts);
        if (fields.size() < 4)
            return false;
        auto ellipse = std::make_shared<Ellipse>();
        ellipse->setCx(fields.at(1).toDouble());
        ellipse->setCy(fields.at(2).toDouble());
        // The fields are finger, cx, cy, picture and text. The text field is optional and becomes
        // empty when missing.
        m_entries[n] = Entry { fields.at(0).toInt(), ellipse,
                               fields.size() > 4 ? fields.at(4) : QString(), QImage() };

        const QByteArray picture = QByteArray::fromBase64(fields.at(3).toLatin1());
        // An entry whose picture field is empty is kept without writing a file.
        if (picture.isEmpty())
            continue;
        const QString path = filePath(n);
        if (path.isEmpty() || !writeFileBytes(path, picture))
            return false;
    }
    return true;
}
