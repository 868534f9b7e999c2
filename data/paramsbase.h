#pragma once

#include "data/experimenttypes.h"

#include <QObject>
#include <QString>

class DataFile;

// Base of every parameter set of an experiment: the values a DataFile reads from its tree after
// a file is loaded. A set is a Qt child of its DataFile, lives as long as it and is reloaded in
// place for every file; loaded tells whether the set found its data in the last one.
class ParamsBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)
    // The person's sex and age, read from the experiment whenever they are asked.
    Q_PROPERTY(int sex READ sex CONSTANT)
    Q_PROPERTY(int age READ age CONSTANT)

public:
    explicit ParamsBase(DataFile *parent);
    ~ParamsBase() override;

    bool loaded() const { return m_loaded; }
    void setLoaded(bool loaded);

    int sex() const;
    int age() const;

    // Reads the set from the node at path (relative to the root tag) of an experiment of the
    // given type. Subclasses find their node through DataFile::findNode, assign every value and
    // set loaded through setLoaded; the base only marks the set loaded, without a signal.
    virtual void load(const QString &path, ExperimentTypes::Type type);

signals:
    void loadedChanged();

protected:
    DataFile *experiment() const { return m_experiment; }
    // Whether the alternative "W" leaves (name + "W") are read in place of the plain ones where
    // they exist: for a person whose sex is not 0.
    bool preferWLeaves() const { return sex() != 0; }

private:
    DataFile *m_experiment;
    bool m_loaded = false;
};
