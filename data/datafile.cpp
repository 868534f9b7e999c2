/*
 * Owns the parsed tree of one data file and the experiment's metadata, and hands the parameter
 * sets their parts of the tree. load resets everything, checks the file size, parses the file and
 * reads the user and experiment information. If the file is offline it reads the offline fields.
 * Otherwise it detects the experiment type and loads every parameter set that has a path for that
 * type. Pictures refused by the shared picture budget are collected into the error text. saveFile
 * writes the metadata back into the tree and saves the whole document.
 */
#include "datafile.h"

#include "core/appconfig.h"
#include "core/changerule.h"
#include "core/debuglogger.h"
#include "core/fileutils.h"
#include "core/picturebudget.h"
#include "core/textutils.h"
#include "data/fingerparam.h"
#include "data/fingerparams.h"
#include "data/fingersector.h"
#include "data/lvddocument.h"
#include "data/lvdnode.h"
#include "data/paramsbase.h"

#include <QFile>
#include <QMetaEnum>

namespace {

// The offline chip id is stored with this prefix; load strips it and saveFile puts it back.
const QString offlineChipPrefix = QStringLiteral("%cid%");

// A time as stored in the file: ISO 8601 in UTC ("Z"), which reads back as the same instant.
QString storedTime(const QDateTime &time)
{
    // An invalid time is stored as an empty string.
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

} // namespace


DataFile::DataFile(QObject *parent)
    : QObject(parent)
    , m_rootTag(QStringLiteral("lumivex"))
    , m_document(std::make_unique<LVDDocument>())
{
    // The function-local static registers the type once per process, however many DataFile objects
    // are made.
    static const int registered = qRegisterMetaType<DataFileList>("DataFileList");
    Q_UNUSED(registered)
    reset();
    createParameterSets();
}

void DataFile::createParameterSets()
{
    // Created, and loaded, in this order.
    m_auraParams[0] = new AuraParams(this);
    // Index 0 covers a full scan and the "before" half of a before/after scan. Index 1 exists only
    // for the "after" half.
    attachParameterSet(m_auraParams[0],
                       { { ExperimentTypes::FULL_SCAN, "energy/efield" },
                         { ExperimentTypes::BA_SCAN, "before/energy/efield" } });
    m_auraParams[1] = new AuraParams(this);
    attachParameterSet(m_auraParams[1], { { ExperimentTypes::BA_SCAN, "after/energy/efield" } });

    m_analysisParams[0] = new AnalysisParams(this);
    attachParameterSet(m_analysisParams[0],
                       { { ExperimentTypes::FULL_SCAN, "energy/params" },
                         { ExperimentTypes::STRESSTEST_SCAN, "params" },
                         { ExperimentTypes::BA_SCAN, "before/energy/params" } });
    m_analysisParams[1] = new AnalysisParams(this);
    attachParameterSet(m_analysisParams[1], { { ExperimentTypes::BA_SCAN, "after/energy/params" } });

    m_calibrationParams = new CalibrationParams(this);
    attachParameterSet(m_calibrationParams,
                       { { ExperimentTypes::FULL_SCAN, "energy/calibration" },
                         { ExperimentTypes::STRESSTEST_SCAN, "params/calibration" },
                         { ExperimentTypes::ONEFINGER_SCAN, "fingerlist/calibration" } });

    m_chakraParams[0] = new ChakraParams(this);
    attachParameterSet(m_chakraParams[0],
                       { { ExperimentTypes::FULL_SCAN, "energy/chakras" },
                         { ExperimentTypes::BA_SCAN, "before/energy/chakras" } });
    m_chakraParams[1] = new ChakraParams(this);
    attachParameterSet(m_chakraParams[1], { { ExperimentTypes::BA_SCAN, "after/energy/chakras" } });

    m_diagramParams[0] = new DiagramParams(this);
    attachParameterSet(m_diagramParams[0],
                       { { ExperimentTypes::FULL_SCAN, "energy/diagram" },
                         { ExperimentTypes::BA_SCAN, "before/energy/diagram" } });
    m_diagramParams[1] = new DiagramParams(this);
    attachParameterSet(m_diagramParams[1], { { ExperimentTypes::BA_SCAN, "after/energy/diagram" } });

    m_fingerParams[0] = new FingerParams(this);
    attachParameterSet(m_fingerParams[0],
                       { { ExperimentTypes::FULL_SCAN, "energy/fingers" },
                         { ExperimentTypes::STRESSTEST_SCAN, "params/fingers" },
                         { ExperimentTypes::BA_SCAN, "before/energy/fingers" },
                         { ExperimentTypes::ONEFINGER_SCAN, "fingerlist/fingers" } });
    m_fingerParams[1] = new FingerParams(this);
    attachParameterSet(m_fingerParams[1], { { ExperimentTypes::BA_SCAN, "after/energy/fingers" } });

    m_organsParams = new OrgansParams(this);
    attachParameterSet(m_organsParams, { { ExperimentTypes::FULL_SCAN, "energy/organs" } });
    m_lifestyleParams = new LifestyleParams(this);
    attachParameterSet(m_lifestyleParams, { { ExperimentTypes::FULL_SCAN, "energy/lifestyle" } });
    m_enneagramParams = new EnneagramParams(this);
    attachParameterSet(m_enneagramParams, { { ExperimentTypes::FULL_SCAN, "energy/enneagram" } });
}

AuraParams *DataFile::auraParams(bool after) const
{
    return m_auraParams[after ? 1 : 0];
}

CalibrationParams *DataFile::calibrationParams() const
{
    return m_calibrationParams;
}

FingerParams *DataFile::fingerParams(bool after) const
{
    return m_fingerParams[after ? 1 : 0];
}

AnalysisParams *DataFile::analysisParams(bool after) const
{
    return m_analysisParams[after ? 1 : 0];
}

ChakraParams *DataFile::chakraParams(bool after) const
{
    return m_chakraParams[after ? 1 : 0];
}

DiagramParams *DataFile::diagramParams(bool after) const
{
    return m_diagramParams[after ? 1 : 0];
}

OrgansParams *DataFile::organsParams() const
{
    return m_organsParams;
}

DataFile::~DataFile() = default;

// valueToKey returns null for a number the enum does not name, so any unnamed code becomes
// UNKNOWN_SCAN.
ExperimentTypes::Type DataFile::experimentType(int value)
{
    const QMetaEnum types = QMetaEnum::fromType<ExperimentTypes::Type>();
    return types.valueToKey(value) ? static_cast<ExperimentTypes::Type>(value)
                                   : ExperimentTypes::UNKNOWN_SCAN;
}

DataFile *DataFile::createInstance()
{
    return new DataFile;
}

// One set may carry several paths, at most one per experiment type in the table above. The Latin-1
// literals become QStrings once, here.
void DataFile::attachParameterSet(ParamsBase *set, SetPaths paths)
{
    AttachedSet attached { set, {} };
    for (const auto &path : paths)
        attached.paths.emplace_back(path.first, QString::fromLatin1(path.second));
    m_sets.push_back(std::move(attached));
}

bool DataFile::load(const QString &filename)
{
    // Earlier values, errors and loaded flags are cleared first, so every early return below
    // leaves a blank experiment and not a mix of two files.
    reset();
    // The size is recorded before the open, so it is shown even for a file that cannot be opened.
    setFilesize(fileSizeOf(filename));

    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = tr("The file cannot be opened: %1").arg(file.errorString());
        logLoadError(m_errorText);
        return false;
    }
    // Bounded before anything is read: the tree of a huge file would take several times its size.
    const qint64 limit = maxFileSize();
    if (file.size() > limit) {
        m_errorText = tr("The file is %1 bytes large; files larger than %2 bytes are not opened "
                         "(data/maxFileSize).")
                          .arg(file.size())
                          .arg(limit);
        logLoadError(m_errorText);
        return false;
    }
    // A parse failure takes its message from the document, and nothing of the tree is used.
    if (!m_document->load(&file)) {
        m_errorText = m_document->errorText();
        logLoadError(m_errorText);
        return false;
    }
    file.close();
    QStringList problems;
    // A document flagged incomplete is still read; its message only joins the problems returned in
    // m_errorText.
    if (m_document->isIncomplete()) {
        problems.append(m_document->errorText());
        logLoadError(problems.last());
    }

    // A file without the root tag or the experiment information is refused without a log line:
    // it is some other file rather than a damaged data file.
    const LVDNode *root = m_document->topNode()->childNode(m_rootTag);
    if (!root) {
        problems.append(tr("The file holds no experiment."));
        m_errorText = problems.join(QLatin1Char('\n'));
        return false;
    }

    if (const LVDNode *user = root->childNode(QStringLiteral("userinfo"))) {
        setUserName(user->getString(QStringLiteral("name")));
        setUserSex(user->getInt(QStringLiteral("sex"), 0));
        setUserBirthday(user->getDate(QStringLiteral("birthday")));
        // Age and birthdayValid are computed from the birthday and creation time, so their signals
        // follow the setters.
        emitDerivedChanges();
    }

    const LVDNode *info = root->childNode(QStringLiteral("expinfo"));
    if (!info) {
        problems.append(tr("The file holds no experiment information."));
        m_errorText = problems.join(QLatin1Char('\n'));
        return false;
    }
    setComments(info->getString(QStringLiteral("comments")));
    // The times are read with the utc flag set, matching storedTime, which writes them in UTC.
    setCreated(info->getDateTime(QStringLiteral("created"), true));
    setModified(info->getDateTime(QStringLiteral("modified"), true));
    // The call passes 1 as the default for a missing "offline" value.
    setIsOffline(info->getBool(QStringLiteral("offline"), 1));
    emitDerivedChanges();

    if (const LVDNode *offline = root->childNode(QStringLiteral("offlineinfo"))) {
        // Not yet sent to the web service: no results to read.
        setIsOffline(true);
        QString chip = offline->getString(QStringLiteral("chipid"));
        // For example, "%cid%ABC" becomes "ABC"; an id without the prefix is kept as it is.
        if (chip.startsWith(offlineChipPrefix))
            chip.remove(0, offlineChipPrefix.size());
        setChipId(chip);
        // The mode goes through experimentType, so a code the enum does not name is stored as
        // UNKNOWN_SCAN.
        setExpType(experimentType(offline->getInt(QStringLiteral("current_mode"), 0)));
        setExpLength(offline->getInt(QStringLiteral("explength"), 0));
        setOfflineDataString(offline->getString(QStringLiteral("offline_data_string")));
    } else {
        // The first of these top nodes that exists tells the kind of experiment.
        static const std::pair<const char *, ExperimentTypes::Type> markers[] = {
            { "plotdata", ExperimentTypes::ENVIRONMENT_SCAN },
            { "energy", ExperimentTypes::FULL_SCAN },
            { "params", ExperimentTypes::STRESSTEST_SCAN },
            { "before", ExperimentTypes::BA_SCAN },
            { "meddata", ExperimentTypes::MEDITATION_SCAN },
            { "fingerlist", ExperimentTypes::ONEFINGER_SCAN },
        };
        ExperimentTypes::Type type = ExperimentTypes::UNKNOWN_SCAN;
        // The markers are tried in table order and the first present wins. A root holding both
        // "energy" and "before" counts as FULL_SCAN.
        for (const auto &marker : markers) {
            if (root->childNode(QLatin1String(marker.first))) {
                type = marker.second;
                break;
            }
        }
        setExpType(type);
        // Parameter sets are loaded only for files that are not offline. Sets with no path for
        // this type keep the loaded flag of false that reset gave them.
        loadParameterSets(type);
    }

    // The budget counts every refusal but keeps only keptRefusals reasons. With keptRefusals + 3
    // refusals, the text lists the kept reasons and ends "and 3 more."
    if (const int refused = m_pictureBudget->refusalCount()) {
        QString text = tr("%n picture(s) of the file could not be read:", nullptr, refused);
        for (const QString &reason : m_pictureBudget->refusals())
            text += QLatin1Char('\n') + reason;
        if (refused > PictureBudget::keptRefusals)
            text += QLatin1Char('\n')
                + tr("and %n more.", nullptr, refused - PictureBudget::keptRefusals);
        problems.append(text);
        logLoadError(text);
    }
    // The error text can hold warnings even though load returns true; callers must not take a
    // non-empty text as a failure.
    m_errorText = problems.join(QLatin1Char('\n'));

    // The file name is set only on success. After a failed load, fileName stays empty, and
    // saveFile would save to that empty name.
    setFileName(filename);
    return true;
}

qint64 DataFile::maxFileSize()
{
    const qint64 limit =
        AppConfig::instance()->int64Value(QStringLiteral("data/maxFileSize"), defaultMaxFileSize);
    // A missing, zero or negative setting falls back to defaultMaxFileSize.
    return limit > 0 ? limit : defaultMaxFileSize;
}

void DataFile::logLoadError(const QString &text)
{
    QString line = text;
    // Newlines become " | ", so one error stays one line in the log.
    line.replace(QLatin1Char('\n'), QLatin1String(" | "));
    DebugLogger::instance()->write(QStringLiteral("Error loading LVD file: %1").arg(line));
}

void DataFile::loadParameterSets(ExperimentTypes::Type type)
{
    // Sets load in m_sets order, which is the order createParameterSets attached them. Each set
    // receives the path paired with the current type.
    for (const AttachedSet &attached : m_sets) {
        for (const auto &path : attached.paths) {
            if (path.first == type)
                attached.set->load(path.second, type);
        }
    }
}

void DataFile::reset()
{
    m_errorText.clear();
    // Each file gets a fresh budget, so refusals and claimed bytes from the previous file do not
    // carry over.
    m_pictureBudget = std::make_unique<PictureBudget>(pictureBudgetBytes);
    setFileName(QString());
    setFilesize(0);
    // Assigned directly: setting the offline data would mark the experiment offline.
    assignChanged(this, m_offlineDataString, QString(), &DataFile::offlineDataStringChanged);
    setIsOffline(false);
    setExpType(ExperimentTypes::UNKNOWN_SCAN);
    setChipId(QString());
    setExpLength(0);
    setExpId(-1);
    // Both times are set to the same current instant, so a new, unsaved experiment has equal
    // created and modified times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    setCreated(now);
    setModified(now);
    setComments(QString());
    emitDerivedChanges();
    // findChildren searches recursively, so every ParamsBase below this object is marked unloaded.
    for (ParamsBase *set : findChildren<ParamsBase *>())
        set->setLoaded(false);
}

QString DataFile::defaultSaveFileName(const QString &extension, const QString &suffix) const
{
    // The form is "<yyyy-MM-dd hh_mm> - <person> <suffix>.<extension>". Any empty part and its
    // separator are left out. The time uses an underscore, not a colon.
    QString name = m_created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    // The person's name comes from the card or the file: it must not add folders or reserved
    // names to the path.
    const QString person = sanitizeFileName(m_userName);
    if (!person.isEmpty())
        name += QStringLiteral(" - ") + person;
    if (!suffix.isEmpty())
        name += QLatin1Char(' ') + suffix;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

QString DataFile::displayName() const
{
    // The " - " separator is added only when both the timestamp text and the user name are
    // present.
    QString name = timestampText(m_created);
    if (!m_userName.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" - ")) + m_userName;
    return name;
}

bool DataFile::saveFile()
{
    return saveFile(nullptr);
}

bool DataFile::saveFile(QString *error)
{
    // Every save writes version 1 under the root tag, whatever the loaded file held.
    m_document->node(m_rootTag)->setInt(QStringLiteral("version"), 1);

    LVDNode *user = m_document->node(rootPath(QStringLiteral("userinfo")));
    user->setString(QStringLiteral("name"), m_userName);
    user->setInt(QStringLiteral("sex"), m_userSex);
    // An invalid birthday is written as an empty string, not as a formatted date.
    user->setString(QStringLiteral("birthday"),
                    m_userBirthday.isValid() ? m_userBirthday.toString(QStringLiteral("yyyy-MM-dd"))
                                             : QString());

    LVDNode *info = m_document->node(rootPath(QStringLiteral("expinfo")));
    info->setString(QStringLiteral("comments"), m_comments);
    info->setString(QStringLiteral("created"), storedTime(m_created));
    info->setString(QStringLiteral("modified"), storedTime(m_modified));
    // The flag is written as the text "1" or "0".
    info->setString(QStringLiteral("offline"),
                    m_isOffline ? QStringLiteral("1") : QStringLiteral("0"));

    // The offline fields are written only for an offline experiment, with the chip-id prefix added
    // back.
    if (m_isOffline) {
        LVDNode *offline = m_document->node(rootPath(QStringLiteral("offlineinfo")));
        offline->setString(QStringLiteral("chipid"), offlineChipPrefix + m_chipId);
        offline->setInt(QStringLiteral("current_mode"), m_expType);
        offline->setInt(QStringLiteral("explength"), m_expLength);
        offline->setString(QStringLiteral("offline_data_string"), m_offlineDataString);
    }

    QString reason;
    // A failed save is logged with the file name and reason. The reason also goes to the caller
    // when error is not null.
    if (!m_document->save(m_fileName, &reason)) {
        DebugLogger::instance()->write(
            QStringLiteral("Error saving LVD file: %1 (%2)").arg(m_fileName, reason));
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

LVDNode *DataFile::findNode(const QString &path) const
{
    return m_document->findNode(rootPath(path));
}

QString DataFile::getString(const QString &path, const QString &name,
                            const QString &defaultValue) const
{
    return m_document->getString(rootPath(path), name, defaultValue);
}

QDateTime DataFile::getDateTime(const QString &path, const QString &name, bool utc) const
{
    return m_document->getDateTime(rootPath(path), name, utc);
}

void DataFile::setString(const QString &path, const QString &name, const QString &text)
{
    m_document->node(rootPath(path))->setString(name, text);
}

LVDNode *DataFile::rootNode() const
{
    return m_document->topNode();
}

QString DataFile::rootPath(const QString &path) const
{
    // For example, "energy/efield" becomes "lumivex/energy/efield", since every lookup is relative
    // to the root tag.
    return m_rootTag + QLatin1Char('/') + path;
}

int DataFile::age() const
{
    // Without both a valid birthday and a valid creation time, the age is unknownAge.
    if (!m_userBirthday.isValid() || !m_created.isValid())
        return unknownAge;
    // Only the years are subtracted. A person born in December of year Y, measured in January of Y
    // + 30, counts as 30.
    return m_created.date().year() - m_userBirthday.year();
}

void DataFile::emitDerivedChanges()
{
    emit ageChanged();
    emit birthdayValidChanged();
}

void DataFile::setFilesize(qint64 filesize)
{
    assignChanged(this, m_filesize, filesize, &DataFile::filesizeChanged);
}

void DataFile::setFileName(const QString &fileName)
{
    assignChanged(this, m_fileName, fileName, &DataFile::fileNameChanged);
}

void DataFile::setModified(const QDateTime &modified)
{
    assignChanged(this, m_modified, modified, &DataFile::modifiedChanged);
}

void DataFile::setCreated(const QDateTime &created)
{
    assignChanged(this, m_created, created, &DataFile::createdChanged);
}

void DataFile::setCardId(int cardId)
{
    assignChanged(this, m_cardId, cardId, &DataFile::cardIdChanged);
}

void DataFile::setUserName(const QString &userName)
{
    assignChanged(this, m_userName, userName, &DataFile::userNameChanged);
}

void DataFile::setUserSex(int userSex)
{
    assignChanged(this, m_userSex, userSex, &DataFile::userSexChanged);
}

void DataFile::setUserBirthday(const QDate &userBirthday)
{
    assignChanged(this, m_userBirthday, userBirthday, &DataFile::userBirthdayChanged);
}

void DataFile::setComments(const QString &comments)
{
    assignChanged(this, m_comments, comments, &DataFile::commentsChanged);
}

void DataFile::setChipId(const QString &chipId)
{
    assignChanged(this, m_chipId, chipId, &DataFile::chipIdChanged);
}

void DataFile::setExpType(ExperimentTypes::Type expType)
{
    // The value passes through experimentType, so an unnamed type is stored as UNKNOWN_SCAN.
    assignChanged(this, m_expType, int(experimentType(expType)), &DataFile::expTypeChanged);
}

void DataFile::setExpLength(int expLength)
{
    assignChanged(this, m_expLength, expLength, &DataFile::expLengthChanged);
}

void DataFile::setExpId(int expId)
{
    assignChanged(this, m_expId, expId, &DataFile::expIdChanged);
}

void DataFile::setIsOffline(bool isOffline)
{
    assignChanged(this, m_isOffline, isOffline, &DataFile::isOfflineChanged);
}

void DataFile::setOfflineDataString(const QString &offlineDataString)
{
    // Giving offline data always marks the experiment offline. This is why reset assigns
    // m_offlineDataString directly.
    setIsOffline(true);
    assignChanged(this, m_offlineDataString, offlineDataString,
                  &DataFile::offlineDataStringChanged);
}

namespace {

std::function<bool()> &itemModeQuery()
{
    // A single callback shared by every DataFile. It stays empty until setItemModeQuery is called.
    static std::function<bool()> query;
    return query;
}

} // namespace

void DataFile::setItemModeQuery(std::function<bool()> query)
{
    itemModeQuery() = std::move(query);
}

QVariantList DataFile::getFingerStatValues(int sector, const QString &property) const
{
    // When no query is set, item mode is off and the ordinary sectors are used.
    return getFingerStatValues(sector, property, itemModeQuery() && itemModeQuery()());
}

QVariantList DataFile::getFingerStatValues(int sector, const QString &property,
                                           bool itemMode) const
{
    QVariantList values;
    // An empty property name returns an empty list, not one value per finger.
    if (property.isEmpty())
        return values;
    const QByteArray name = property.toUtf8();
    // There is one value per finger of fingerParams(), in that list's order.
    for (const FingerParam *finger : fingerParams()->fingers()) {
        // Sector 0 asks for the property of the whole finger instead of one of its sectors.
        if (sector == 0) {
            values.append(finger->property(name.constData()));
            continue;
        }
        const QVector<FingerSector *> &sectors =
            itemMode ? finger->statSectors() : finger->sectors();
        // Sectors are numbered from 1. With 3 sectors, sector 3 reads at(2), while sector 4 or any
        // negative number yields 0.0, so the list length always equals the finger count.
        if (sector < 0 || sector > sectors.size())
            values.append(0.0);
        else
            values.append(sectors.at(sector - 1)->property(name.constData()));
    }
    return values;
}
