#pragma once

#include "core/baseoutfile.h"
#include "data/auraparams.h"
#include "data/experimenttypes.h"
#include "params/analysisparams.h"
#include "params/calibrationparams.h"
#include "params/chakraparams.h"
#include "params/diagramparams.h"
#include "params/enneagramparams.h"
#include "params/lifestyleparams.h"
#include "params/organsparams.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class DataFile;
class FingerParams;
class LVDDocument;
class LVDNode;
class ParamsBase;
class PictureBudget;
class ValueTable;

using DataFileList = QVector<DataFile *>;

// One experiment in memory: the person it belongs to, its times, kind and offline state, the
// data-file tree it was read from and the parameter sets read from that tree. Whoever opens an
// experiment owns its DataFile; the sets are its Qt children. GUI thread only.
class DataFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 filesize READ filesize NOTIFY filesizeChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QDateTime modified READ modified WRITE setModified NOTIFY modifiedChanged)
    Q_PROPERTY(QDateTime created READ created WRITE setCreated NOTIFY createdChanged)
    Q_PROPERTY(int age READ age NOTIFY ageChanged)
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(
        QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(bool birthdayValid READ birthdayValid NOTIFY birthdayValidChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(ExperimentTypes::Type expType READ expType WRITE setExpType NOTIFY expTypeChanged)
    Q_PROPERTY(int expLength READ expLength WRITE setExpLength NOTIFY expLengthChanged)
    Q_PROPERTY(int expId READ expId WRITE setExpId NOTIFY expIdChanged)
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QString offlineDataString READ offlineDataString WRITE setOfflineDataString NOTIFY
                   offlineDataStringChanged)

public:
    explicit DataFile(QObject *parent = nullptr);
    ~DataFile() override;

    // The age when the birthday (or the creation time) is not known.
    static constexpr int unknownAge = -1;
    // The experiment type of a stored number; UNKNOWN_SCAN for a number that names no type.
    static ExperimentTypes::Type experimentType(int value);

    // A new DataFile without parent, owned by the caller.
    Q_INVOKABLE static DataFile *createInstance();
    // Reads the data file, fills the header fields, derives the experiment type from the nodes
    // present and lets the parameter sets of that type read their nodes. A file that ends early
    // still loads with what it holds, and pictures it holds may be refused (too large, past the
    // file's picture budget, or unreadable); errorText then says so, and the debug log too.
    Q_INVOKABLE bool load(const QString &filename);
    Q_INVOKABLE void reset();
    // "yyyy-MM-dd hh_mm" of the local creation time, " - " and the person's name, a blank and the
    // suffix, "." and the extension (each part only when not empty). A bare file name.
    Q_INVOKABLE QString defaultSaveFileName(const QString &extension = QString(),
                                            const QString &suffix = QString()) const;
    // The experiment as a chart's legend, a series or a window names it: the local creation time
    // as the interface language writes it ("yyyy-MM-dd hh:mm" with its time separator and digits)
    // and " - " and the person's name when there is one. defaultSaveFileName is the same for a
    // file name, where a colon may not stand.
    QString displayName() const;
    // Writes the header nodes into the tree and the tree to fileName. A failed write leaves the
    // file as it was and returns false; error, when given, then says why (the system's reason
    // where the disk refused).
    Q_INVOKABLE bool saveFile();
    bool saveFile(QString *error);

    // The parameter sets. Kinds read twice by a before/after experiment have a "before" set, which
    // every other experiment type reads into, and an "after" set.
    Q_INVOKABLE AuraParams *auraParams(bool after = false) const;
    Q_INVOKABLE FingerParams *fingerParams(bool after = false) const;
    Q_INVOKABLE AnalysisParams *analysisParams(bool after = false) const;
    Q_INVOKABLE ChakraParams *chakraParams(bool after = false) const;
    Q_INVOKABLE DiagramParams *diagramParams(bool after = false) const;
    Q_INVOKABLE CalibrationParams *calibrationParams() const;
    Q_INVOKABLE OrgansParams *organsParams() const;
    // The lifestyle spheres of a full scan.
    Q_INVOKABLE LifestyleParams *lifestyleParams() const { return m_lifestyleParams; }
    // The enneagram types of a full scan.
    Q_INVOKABLE EnneagramParams *enneagramParams() const { return m_enneagramParams; }

    // One value per finger of the "before" finger set, in list order: for sector 0 the finger's
    // own property of that name, for sector n the property of its n-th sector (counted from 1),
    // the double 0 where the finger has fewer sectors or n is negative. An empty property name
    // gives an empty list. Item mode (an account that scans objects, not fingers) reads the
    // statistics sectors; the two-argument form asks the installed item-mode query.
    Q_INVOKABLE QVariantList getFingerStatValues(int sector, const QString &property) const;
    QVariantList getFingerStatValues(int sector, const QString &property, bool itemMode) const;
    // The account's answer to "are one-finger images items?", installed by the program (the
    // account lives above this library); without one the answer is no.
    static void setItemModeQuery(std::function<bool()> query);

    // What went wrong in the last load: why it failed, or what a load that succeeded could not
    // read. Empty when nothing did, and after a reset.
    QString errorText() const { return m_errorText; }

    // Files larger than this many bytes are refused before they are read (the setting
    // "data/maxFileSize"; 0 or less, or none, gives defaultMaxFileSize). Real files are far
    // smaller: a before/after scan with its 32 pictures takes a few MiB, and a long offline
    // one-finger series of camera pictures some tens.
    static constexpr qint64 defaultMaxFileSize = qint64(128) * 1024 * 1024;
    static qint64 maxFileSize();

    // The decoded size that the pictures of one file may take together. Ten camera frames of the
    // largest camera the device layer knows (512 x 384 before cropping) in 32-bit colour take
    // 7.5 MiB; a before/after file, the largest kind, holds twenty finger pictures and twelve
    // energy-field pictures of 600 x 950, about 41 MiB at 32 bits a pixel. Three times that leaves
    // room for larger cameras, while ten pictures at the size limit of each (4096 x 4096) no
    // longer all fit.
    static constexpr qint64 pictureBudgetBytes = qint64(128) * 1024 * 1024;
    // The budget the parameter sets read the current file's pictures under; a new one for every
    // load. Safe to claim from several threads.
    PictureBudget *pictureBudget() const { return m_pictureBudget.get(); }

    // Result tables for the user's spreadsheet and the reports. Row and column positions are what
    // spreadsheets made from earlier exports rely on: column 0 holds row titles and experiment k
    // fills column k + 1 of a section (k + 2 of a whole export); with `title`, row 0 holds the
    // section's title and the rest moves down a row. The exports write the table to `out` and
    // leave closing it to the caller.
    Q_INVOKABLE void exportSingleStressTest(BaseOutFile *out) const;
    static void exportStressTest(BaseOutFile *out, const DataFileList &datalist);
    static void exportFullScan(BaseOutFile *out, const DataFileList &datalist, bool parameters,
                               bool lifestyle, bool chakras, const QString &chakrasName,
                               bool centers, bool doshas, bool organs, bool fingers, bool yinYang,
                               bool vertebrae, bool teeth, bool enneagram);
    // sectors: sector indexes, -1 for the whole finger; parameters: finger property names. Empty
    // lists take all.
    static void exportOneFinger(BaseOutFile *out, const DataFileList &datalist,
                                const QVector<int> &sectors, const QStringList &parameters);
    static void exportParameters(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportLifestyle(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportChakras(const DataFileList &datalist, ValueTable &table, bool title,
                              const QString &titleText, bool centers);
    static void exportDoshas(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportVertebrae(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportTeeth(const DataFileList &datalist, ValueTable &table, bool title);
    // A tooth as the teeth table names it ("#11 name" in the language's words), with its number
    // written as given: Latin digits in the exported files, the reader's digits in a report.
    static QString toothCaption(const QString &number, const QString &name);
    static void exportEnneagram(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportYinYang(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportOrgansAndSystems(const DataFileList &datalist, ValueTable &table, bool title);
    static void exportFingersAndSectors(const DataFileList &datalist, ValueTable &table, bool title,
                                        const QVector<int> &sectors = {},
                                        const QStringList &parameters = {});
    // Writes every cell of the table, row by row, empty cells as empty values.
    static void writeTable(BaseOutFile *out, const ValueTable &table);

    // Asks the logged-in account whether a function's option is on (the tables label one-finger
    // series by image when it is). The account lives above this library and installs the check;
    // without one every option is off.
    using PermissionCheck = std::function<bool(const QString &function, const QString &option)>;
    static void setPermissionCheck(PermissionCheck check);
    static bool checkPermission(const QString &function, const QString &option);

    // Tree access with paths relative to the root tag.
    LVDNode *findNode(const QString &path) const;
    QString getString(const QString &path, const QString &name,
                      const QString &defaultValue = QString()) const;
    QDateTime getDateTime(const QString &path, const QString &name, bool utc) const;
    void setString(const QString &path, const QString &name, const QString &text);
    // The document's top node, whose child is the root tag.
    LVDNode *rootNode() const;

    qint64 filesize() const { return m_filesize; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    QDateTime modified() const { return m_modified; }
    void setModified(const QDateTime &modified);
    QDateTime created() const { return m_created; }
    void setCreated(const QDateTime &created);
    // Creation year minus birth year; unknownAge when either date is not valid.
    int age() const;
    int cardId() const { return m_cardId; }
    void setCardId(int cardId);
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName);
    int userSex() const { return m_userSex; }
    void setUserSex(int userSex);
    QDate userBirthday() const { return m_userBirthday; }
    void setUserBirthday(const QDate &userBirthday);
    bool birthdayValid() const { return m_userBirthday.isValid(); }
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    QString chipId() const { return m_chipId; }
    void setChipId(const QString &chipId);
    ExperimentTypes::Type expType() const { return experimentType(m_expType); }
    void setExpType(ExperimentTypes::Type expType);
    int expLength() const { return m_expLength; }
    void setExpLength(int expLength);
    int expId() const { return m_expId; }
    void setExpId(int expId);
    bool isOffline() const { return m_isOffline; }
    void setIsOffline(bool isOffline);
    QString offlineDataString() const { return m_offlineDataString; }
    // Also makes the experiment an offline one.
    void setOfflineDataString(const QString &offlineDataString);

signals:
    void filesizeChanged();
    void fileNameChanged();
    void modifiedChanged();
    void createdChanged();
    void cardIdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void commentsChanged();
    void chipIdChanged();
    void expTypeChanged();
    void expLengthChanged();
    void expIdChanged();
    void isOfflineChanged();
    void ageChanged();
    void birthdayValidChanged();
    void offlineDataStringChanged();

protected:
    using SetPaths = std::initializer_list<std::pair<ExperimentTypes::Type, const char *>>;
    // Registers a parameter set (a Qt child of this object) with the path of its node for each
    // experiment type that reads it. A load calls the sets of the recognised type in the order
    // they were attached. Each parameter set of the experiment is attached once, at construction.
    void attachParameterSet(ParamsBase *set, SetPaths paths);

private:
    struct AttachedSet
    {
        ParamsBase *set;
        std::vector<std::pair<ExperimentTypes::Type, QString>> paths;
    };

    void setFilesize(qint64 filesize);
    // Writes a load problem to the debug log, on one line.
    static void logLoadError(const QString &text);
    void emitDerivedChanges();
    QString rootPath(const QString &path) const;
    void loadParameterSets(ExperimentTypes::Type type);
    void createParameterSets();

    qint64 m_filesize = 0;
    QString m_fileName;
    QDateTime m_modified;
    QDateTime m_created;
    int m_cardId = 0;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    QString m_chipId;
    int m_expType = ExperimentTypes::UNKNOWN_SCAN;
    int m_expLength = 0;
    int m_expId = -1;
    bool m_isOffline = false;
    const QString m_rootTag;
    std::unique_ptr<LVDDocument> m_document;
    std::unique_ptr<PictureBudget> m_pictureBudget;
    QString m_errorText;
    QString m_offlineDataString;
    std::vector<AttachedSet> m_sets;
    // Before and after sets, [0] before.
    AuraParams *m_auraParams[2];
    FingerParams *m_fingerParams[2];
    CalibrationParams *m_calibrationParams;
    AnalysisParams *m_analysisParams[2];
    ChakraParams *m_chakraParams[2];
    DiagramParams *m_diagramParams[2];
    OrgansParams *m_organsParams;
    LifestyleParams *m_lifestyleParams;
    EnneagramParams *m_enneagramParams;
};

Q_DECLARE_METATYPE(DataFileList)
