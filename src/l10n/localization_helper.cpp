#include "l10n/localization_helper.h"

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

namespace {
std::function<QString()> &languageSource()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

void LocalizationHelper::setLanguageSource(std::function<QString()> source)
{
    languageSource() = std::move(source);
}

QString LocalizationHelper::currentLanguageCode()
{
    const std::function<QString()> &source = languageSource();
    const QString code = source ? source() : QString();
    return code.isEmpty() ? QStringLiteral("ar") : code;
}

QString LocalizationHelper::languageCode() const
{
    return currentLanguageCode();
}

bool LocalizationHelper::isEnglish() const
{
    return AppLocalizations::of()->isEnglish();
}

QString LocalizationHelper::pick(const QString &english, const QString &arabic) const
{
    return isEnglish() ? english : arabic;
}

QString localized(const char *english, const char *arabic)
{
    return LocalizationHelper::instance()->pick(QString::fromUtf8(english), QString::fromUtf8(arabic));
}

} // namespace tamsel
