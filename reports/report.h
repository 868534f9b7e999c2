#pragma once

#include "data/datafile.h"

#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class QImage;
class QPagedPaintDevice;
class QPixmap;

// A module a report offers for selection: its caption, its key in the template's module markers
// and its icon.
struct ReportModule
{
    QString caption;
    QString key;
    QIcon icon;
};

// An HTML report over one experiment or an ordered list of them. Named values and flags fill the
// template's placeholders "[%NAME%]"; a flag is the text "1" when set and "" when cleared. The
// template may keep or drop blocks on a flag ("<!--ifdef[%FLAG%]-->" ... "<!--endif-->") and
// holds a section of modules ("<!--modules-->" ... "<!--modulesend-->") of which the selected
// ones come out in the selected order.
//
// content() runs the value builder fillValues() once per build and caches the expanded HTML until
// reset(), setDataFile(), a non-empty setDataFileList() or loadTemplate(). Values go into the HTML
// as they are: builders and callers store ready HTML; texts from data are escaped where they are
// made into values. GUI thread only; the experiments belong to the caller.
class Report : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DataFile *dataFile READ dataFile WRITE setDataFile NOTIFY dataFileChanged)
    Q_PROPERTY(DataFileList dataFileList READ dataFileList WRITE setDataFileList NOTIFY
                   dataFileListChanged)

public:
    using ImageMap = QMap<QUrl, QVariant>;

    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    DataFile *dataFile() const { return m_dataFile; }
    // Must not be null.
    void setDataFile(DataFile *dataFile);
    DataFileList dataFileList() const { return m_dataFileList; }
    // An empty list keeps the data file and the built content.
    void setDataFileList(const DataFileList &list);

    Q_INVOKABLE void addImage(const QString &name, const QImage &img);
    Q_INVOKABLE void addPixmap(const QString &name, const QPixmap &pix);
    Q_INVOKABLE void addImageResources(const ImageMap &reslist);
    // A file that cannot be read gives a null image under that name.
    Q_INVOKABLE void addImageFromFile(const QString &name, const QString &fileName);
    Q_INVOKABLE QVariant reportValue(const QString &name) const;
    // An invalid value removes the value, so its placeholder stays in the text.
    Q_INVOKABLE void setReportValue(const QString &name, const QVariant &value);
    // True only for the text "1".
    Q_INVOKABLE bool reportFlag(const QString &name) const;
    Q_INVOKABLE void setReportFlag(const QString &name, bool value);
    Q_INVOKABLE QString content();
    // Empty when the document could not be made.
    Q_INVOKABLE QByteArray saveToPDF(int resolution);
    // Written through a temporary file; false when nothing could be written.
    Q_INVOKABLE bool saveToPDF(const QString &fileName, int resolution);
    // One white-backed QImage per page, the page's paint area at the resolution.
    Q_INVOKABLE QVariantList saveToImages(int resolution);
    // Drops the built content; values, flags, images and modules stay.
    Q_INVOKABLE void reset();

    // Lays the content onto the report's pages (paper and decoration of its printer settings) and
    // prints every page onto the device.
    void print(QPagedPaintDevice *device);

    ImageMap imageResources() const { return m_images; }
    QList<ReportModule> modules() const { return m_availableModules; }
    QStringList selectedModules() const { return m_selectedModules; }
    void setModules(const QStringList &keys);
    QString reportName() const { return m_reportName; }
    QString templateText() const { return m_templateText; }

    // Expands a template: placeholders of the values (in one pass, so that a value is never
    // expanded again), then blocks of cleared flags, then the selected modules in their order.
    static QString expandTemplate(const QString &templateText, const QObject *values,
                                  const QStringList &selectedModules);
    // The template gives each picture a box (its img tag's width and height); a picture of other
    // proportions is shown as large as the box allows in its own proportions rather than
    // stretched to it. Pictures not among the images, and tags without both sizes, stay.
    static QString fitPictureBoxes(const QString &html, const ImageMap &images);

    // Cell formatters of ValueTable::toHtml for the report tables. The parameters formatter
    // colours by energy until an empty cell in column 2 turns the rest of the table to percent;
    // resetParamsCellFormatter() starts a table in energy mode.
    static void resetParamsCellFormatter();
    static void paramsCellFormatter(int row, int column, QString *attributes, QVariant *value);
    static void energyParamsCellFormatter(int row, int column, QString *attributes,
                                          QVariant *value);
    static void organTableCellFormatter(int row, int column, QString *attributes, QVariant *value);

signals:
    void dataFileChanged();
    void dataFileListChanged();

protected:
    // Sets the report's values and flags from its data; subclasses call the base first.
    virtual void fillValues();
    // Reads the template ":/reports/reports/" + the name in the language's variant.
    void loadTemplate(const QString &name);
    void setTemplateText(const QString &text) { m_templateText = text; }
    void setReportName(const QString &name) { m_reportName = name; }
    void addModule(const ReportModule &module) { m_availableModules.append(module); }

    QString personName() const { return m_personName; }
    QDate personBirthday() const { return m_personBirthday; }
    QDateTime created() const { return m_created; }
    void setCreated(const QDateTime &created) { m_created = created; }

private:
    QString pdfTitle() const;

    DataFile *m_dataFile = nullptr;
    DataFileList m_dataFileList;
    bool m_contentBuilt = false;
    QString m_personName;
    QDate m_personBirthday;
    QDateTime m_created;
    QString m_templateText;
    QString m_contentCache;
    QString m_reportName;
    ImageMap m_images;
    QList<ReportModule> m_availableModules;
    QStringList m_selectedModules;
};
