#include "core/utilities/app_session.h"

#include "l10n/app_language.h"

namespace tamsel {

namespace {
AppSession &makeSession()
{
    static AppSession values;
    // The texts read the language from here, its one owner.
    l10n::setLanguageSource([] { return QString(values.appLanguage); });
    return values;
}
} // namespace

AppSession &session()
{
    static AppSession &values = makeSession();
    return values;
}

} // namespace tamsel
