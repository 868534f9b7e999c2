/*
 * Implements the base of a parameter set. setLoaded signals only on a real change, and sex and age
 * are read from the experiment, falling back to 0 and DataFile::unknownAge when it is null.
 */
#include "paramsbase.h"

#include "data/datafile.h"

ParamsBase::ParamsBase(DataFile *parent)
    : QObject(parent)
    , m_experiment(parent)
{ }

ParamsBase::~ParamsBase() = default;

void ParamsBase::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
}

int ParamsBase::sex() const
{
    return m_experiment ? m_experiment->userSex() : 0;
}

int ParamsBase::age() const
{
    return m_experiment ? m_experiment->age() : DataFile::unknownAge;
}

void ParamsBase::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(path)
    Q_UNUSED(type)
    m_loaded = true;
}
