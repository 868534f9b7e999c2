/*
 * Gives the abstract theme preference source its out-of-line constructor and destructor.
 */
#include "core/systemthemesource.h"

SystemThemeSource::SystemThemeSource(QObject *parent)
    : QObject(parent)
{ }

SystemThemeSource::~SystemThemeSource() = default;
