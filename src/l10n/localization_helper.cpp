#include "l10n/localization_helper.h"

#include "l10n/app_language.h"
#include "l10n/app_localizations.h"

#include <QJSEngine>

namespace tamsel {

LocalizationHelper *LocalizationHelper::instance()
{
    static LocalizationHelper *helper = new LocalizationHelper();
    return helper;
}

LocalizationHelper *LocalizationHelper::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString LocalizationHelper::languageCode() const
{
    return l10n::currentLanguageCode();
}

bool LocalizationHelper::isEnglish() const
{
    return AppLocalizations::of()->isEnglish();
}

QString LocalizationHelper::pick(const QString &english, const QString &arabic) const
{
    return isEnglish() ? english : arabic;
}

} // namespace tamsel
