/*
 * Declares the QML-visible record of one chakra. Every data field is a read/write property with
 * its own notify signal, paired with a CONSTANT property that gives a translated title for it. The
 * catalogue creates seven of these, owns them as their parent and rewrites the text and colour
 * fields through the setters whenever it reloads. The title getters call tr on each read, in the
 * ChakraInfo translation context, which is also the context the catalogue's HTML builders use for
 * their headings, so the same translations serve both.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// The reference record of one chakra: its names, colours and descriptive texts in the current
// language. Value and alignment are free for callers; the catalogue never sets them.
class ChakraInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString numberDescription READ numberDescription CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString nameCenter READ nameCenter WRITE setNameCenter NOTIFY nameCenterChanged)
    Q_PROPERTY(QString nameCenterDescription READ nameCenterDescription CONSTANT)
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName NOTIFY colorNameChanged)
    Q_PROPERTY(QString colorNameDescription READ colorNameDescription CONSTANT)
    Q_PROPERTY(QString projection READ projection WRITE setProjection NOTIFY projectionChanged)
    Q_PROPERTY(QString projectionDescription READ projectionDescription CONSTANT)
    Q_PROPERTY(QString keyWords READ keyWords WRITE setKeyWords NOTIFY keyWordsChanged)
    Q_PROPERTY(QString keyWordsDescription READ keyWordsDescription CONSTANT)
    Q_PROPERTY(QString element READ element WRITE setElement NOTIFY elementChanged)
    Q_PROPERTY(QString elementDescription READ elementDescription CONSTANT)
    Q_PROPERTY(QString energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(QString feelings READ feelings WRITE setFeelings NOTIFY feelingsChanged)
    Q_PROPERTY(QString feelingsDescription READ feelingsDescription CONSTANT)
    Q_PROPERTY(
        QString feelingsOrgan READ feelingsOrgan WRITE setFeelingsOrgan NOTIFY feelingsOrganChanged)
    Q_PROPERTY(QString feelingsOrganDescription READ feelingsOrganDescription CONSTANT)
    Q_PROPERTY(QString psychologicalAspects READ psychologicalAspects WRITE setPsychologicalAspects
                   NOTIFY psychologicalAspectsChanged)
    Q_PROPERTY(
        QString psychologicalAspectsDescription READ psychologicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspects READ physicalAspects WRITE setPhysicalAspects NOTIFY
                   physicalAspectsChanged)
    Q_PROPERTY(QString physicalAspectsDescription READ physicalAspectsDescription CONSTANT)
    Q_PROPERTY(QString physicalAspectsCenter READ physicalAspectsCenter WRITE
                   setPhysicalAspectsCenter NOTIFY physicalAspectsCenterChanged)
    Q_PROPERTY(
        QString physicalAspectsCenterDescription READ physicalAspectsCenterDescription CONSTANT)
    Q_PROPERTY(QString functional READ functional WRITE setFunctional NOTIFY functionalChanged)
    Q_PROPERTY(QString functionalDescription READ functionalDescription CONSTANT)
    Q_PROPERTY(QString effect READ effect WRITE setEffect NOTIFY effectChanged)
    Q_PROPERTY(QString effectDescription READ effectDescription CONSTANT)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString colorDescription READ colorDescription CONSTANT)
    Q_PROPERTY(QColor altColor READ altColor WRITE setAltColor NOTIFY altColorChanged)
    Q_PROPERTY(QString altColorDescription READ altColorDescription CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    // The parent, when given, owns and deletes the record; the catalogue always passes itself.
    explicit ChakraInfo(QObject *parent = nullptr);
    ~ChakraInfo() override;

    // Zero until the catalogue sets it; after that it is 1 to 7.
    int number() const { return m_number; }
    void setNumber(int value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    // Name of the nervous-system centre, used as the heading instead of name when the descriptions
    // are built in centre mode.
    QString nameCenter() const { return m_nameCenter; }
    void setNameCenter(const QString &value);
    QString colorName() const { return m_colorName; }
    void setColorName(const QString &value);
    QString projection() const { return m_projection; }
    void setProjection(const QString &value);
    QString keyWords() const { return m_keyWords; }
    void setKeyWords(const QString &value);
    QString element() const { return m_element; }
    void setElement(const QString &value);
    QString energy() const { return m_energy; }
    void setEnergy(const QString &value);
    // With the texts the catalogue loads, feelings is filled only for chakras 6 and 7 and
    // feelingsOrgan only for chakras 1 to 5, so exactly one of the pair is non-empty per record.
    QString feelings() const { return m_feelings; }
    void setFeelings(const QString &value);
    QString feelingsOrgan() const { return m_feelingsOrgan; }
    void setFeelingsOrgan(const QString &value);
    QString psychologicalAspects() const { return m_psychologicalAspects; }
    void setPsychologicalAspects(const QString &value);
    QString physicalAspects() const { return m_physicalAspects; }
    void setPhysicalAspects(const QString &value);
    // The centre variant of the physical aspects, loaded from its own table column, so it may
    // differ from physicalAspects.
    QString physicalAspectsCenter() const { return m_physicalAspectsCenter; }
    void setPhysicalAspectsCenter(const QString &value);
    QString functional() const { return m_functional; }
    void setFunctional(const QString &value);
    QString effect() const { return m_effect; }
    void setEffect(const QString &value);
    // Both colours are opaque once the catalogue fills them; before that they are
    // default-constructed, which means invalid.
    QColor color() const { return m_color; }
    void setColor(const QColor &value);
    QColor altColor() const { return m_altColor; }
    void setAltColor(const QColor &value);
    // A reading set by callers, while align is a balance that the catalogue's text builders show
    // as a whole percentage; neither has a fixed range here.
    double value() const { return m_value; }
    void setValue(double value);
    double align() const { return m_align; }
    void setAlign(double value);

    // Each title is translated afresh on every call, but the properties are CONSTANT, so a QML
    // binding reads each title once and shows the translation in force at that read.
    QString numberDescription() const { return tr("Number of chakra"); }
    QString nameDescription() const { return tr("Name of chakra"); }
    QString nameCenterDescription() const { return tr("Name of center"); }
    QString colorNameDescription() const { return tr("Color"); }
    QString projectionDescription() const { return tr("Projection onto physical level"); }
    QString keyWordsDescription() const { return tr("Key words"); }
    QString elementDescription() const { return tr("Element"); }
    QString energyDescription() const { return tr("Energy"); }
    // Both feeling fields share this title; since only one of them is filled per record, a listing
    // shows it once.
    QString feelingsDescription() const { return tr("Controlled feeling"); }
    QString feelingsOrganDescription() const { return tr("Controlled feeling"); }
    QString psychologicalAspectsDescription() const { return tr("Psychological aspects"); }
    QString physicalAspectsDescription() const { return tr("Physical aspects"); }
    // Shares its title with physicalAspectsDescription.
    QString physicalAspectsCenterDescription() const { return tr("Physical aspects"); }
    QString functionalDescription() const { return tr("Functional manifestations"); }
    QString effectDescription() const { return tr("An effect from working with chakra"); }
    QString colorDescription() const { return tr("Color"); }
    QString altColorDescription() const { return tr("Alternative color"); }
    // The reading in value is titled Energy, the same text as the energy field's title, although
    // one is a number and the other a descriptive string.
    QString valueDescription() const { return tr("Energy"); }
    QString alignDescription() const { return tr("Alignment"); }

signals:
    // Each signal belongs to the property of the same name; the setters hand it to assignChanged.
    void numberChanged();
    void nameChanged();
    void nameCenterChanged();
    void colorNameChanged();
    void projectionChanged();
    void keyWordsChanged();
    void elementChanged();
    void energyChanged();
    void feelingsChanged();
    void feelingsOrganChanged();
    void psychologicalAspectsChanged();
    void physicalAspectsChanged();
    void physicalAspectsCenterChanged();
    void functionalChanged();
    void effectChanged();
    void colorChanged();
    void altColorChanged();
    void valueChanged();
    void alignChanged();

private:
    // These defaults hold until the first set: zero for number, value and align, empty strings,
    // and invalid colours.
    int m_number = 0;
    QString m_name;
    QString m_nameCenter;
    QString m_colorName;
    QString m_projection;
    QString m_keyWords;
    QString m_element;
    QString m_energy;
    QString m_feelings;
    QString m_feelingsOrgan;
    QString m_psychologicalAspects;
    QString m_physicalAspects;
    QString m_physicalAspectsCenter;
    QString m_functional;
    QString m_effect;
    QColor m_color;
    QColor m_altColor;
    double m_value = 0;
    double m_align = 0;
};
