#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class LVDNode;
class QIODevice;
class QJsonObject;

// An experiment data file in memory: a tree of named nodes with typed leaves under a top node of
// no name, whose children are the file's outermost tags. Paths are "/"-separated child names
// resolved from the top node; empty parts are skipped.
class LVDDocument
{
    Q_DECLARE_TR_FUNCTIONS(LVDDocument)

public:
    LVDDocument();
    ~LVDDocument();
    LVDDocument(const LVDDocument &) = delete;
    LVDDocument &operator=(const LVDDocument &) = delete;

    LVDNode *topNode() const { return m_top.get(); }

    LVDNode *findNode(const QString &path) const;
    // Like findNode, creating every missing node on the way.
    LVDNode *node(const QString &path);
    QString getString(const QString &path, const QString &name,
                      const QString &defaultValue = QString()) const;
    QDateTime getDateTime(const QString &path, const QString &name, bool utc) const;

    // The node at the path as indented JSON, leaving out every leaf and child whose name is listed;
    // a null string when there is no node at the path.
    QString toJson(const QString &path, const QStringList &excluded = QStringList()) const;

    // Replaces the tree by the file's content. False when the file cannot be read (tree and error
    // text unchanged), has a line longer than maximumLineLength (errorText set, tree unchanged)
    // or holds malformed XML (errorText set, the tree keeps what was read). A file
    // that ends early, cut short inside an element or before its end tags, still loads with what
    // it holds (older files may end so), but is marked incomplete and errorText says so.
    bool load(const QString &fileName);
    bool load(QIODevice *device);

    // Writes the tree as UTF-8 XML. The file is replaced only when everything was written, so a
    // failed save leaves the old file whole; error, when given, then tells why.
    bool save(const QString &fileName, QString *error = nullptr) const;
    bool save(QIODevice *device, QString *error = nullptr) const;

    // Text of the last reading error, or of the last file found incomplete; empty until one
    // occurs.
    QString errorText() const { return m_errorText; }
    // Whether the file of the last load that read one ended early.
    bool isIncomplete() const { return m_incomplete; }

    // Elements may nest this deep; deeper files are refused as malformed.
    static constexpr int maximumDepth = 256;
    // A file with a longer line is refused while it is read, before it is parsed. The program
    // writes one tag a line, and the longest value a real file holds is a picture's Base64: an
    // energy-field picture of 600 x 950 pixels stored uncompressed at 32 bits a pixel takes
    // 3 MiB of it, a camera frame 1 MiB. A text without line breaks far longer than that is no
    // data file, and reading it would take several times its size and many seconds.
    static constexpr qint64 maximumLineLength = qint64(16) * 1024 * 1024;

private:
    // The node's leaves and children (recursively) as one JSON object, without the excluded names.
    static QJsonObject nodeToJson(const LVDNode &node, const QStringList &excluded);

    std::unique_ptr<LVDNode> m_top;
    QString m_errorText;
    bool m_incomplete = false;
};
