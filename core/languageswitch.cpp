#include "core/languageswitch.h"

namespace {

LanguageSwitch *current = nullptr;

} // namespace

LanguageSwitch *LanguageSwitch::instance()
{
    return current;
}

LanguageSwitch::LanguageSwitch()
{
    Q_ASSERT_X(!current, "LanguageSwitch", "a second language switch");
    current = this;
}

LanguageSwitch::~LanguageSwitch()
{
    if (current == this)
        current = nullptr;
}
