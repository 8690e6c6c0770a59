/*
 * Stateless helpers that build addresses, sort media by extension, format dates and durations, and
 * look up counter levels. Hosts come from the application's configuration, while the device id and
 * the kept articles address come from the session. Input that can't be used gives a fallback such
 * as an empty string, no value, white or a table's last step, so callers check the result instead
 * of catching errors.
 */
#include "core/utilities/utils.h"

#include "core/config/app_config.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/json_file_cache_service.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/hashtags.h"
#include "core/utilities/account_facts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace tamsel {

namespace {

const QStringList &videoExtensions()
{
    // The dot is part of each entry, so a path ending in "clipmp4" doesn't count as a video.
    static const QStringList list{".mp4", ".mov", ".wmv", ".avi", ".mkv", ".webm"};
    return list;
}

const QStringList &imageExtensions()
{
    static const QStringList list{".jpg", ".jpeg", ".png", ".webp", ".gif"};
    return list;
}

bool endsWithAny(const QString &path, const QStringList &extensions)
{
    for (const QString &extension : extensions) {
        if (path.endsWith(extension))
            return true;
    }
    return false;
}

QString withoutTrailingSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString urlSafeBase64(const QString &text)
{
    // Going through UTF-8 keeps names outside Latin-1 intact; the Base64 result is plain ASCII, so
    // reading it as Latin-1 loses nothing.
    return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

} // namespace

// ---- Links and files ----

QString Utils::convertDriveLinkToDownloadLink(const QString &shareLink)
{
    // The id ends at the first character outside the set: "/d/abc_1/view" gives "abc_1".
    static const QRegularExpression pattern(QStringLiteral("/d/([a-zA-Z0-9_-]+)"));
    const QRegularExpressionMatch m = pattern.match(shareLink);
    if (!m.hasMatch()) {
        qCWarning(lcPlatform).noquote() << "Error: Could not extract file ID from the link: " + shareLink;
        return {};
    }
    return withoutTrailingSlashes(AppConfig::instance().driveHost) + QStringLiteral("/uc?export=download&id=")
           + m.captured(1);
}

QString Utils::getYoutubeThumbnail(const QString &videoId)
{
    return withoutTrailingSlashes(AppConfig::instance().videoThumbnailHost) + QStringLiteral("/vi/") + videoId
           + QStringLiteral("/0.jpg");
}

std::optional<QString> Utils::getInviteLink(const QString &userName)
{
    const QString deviceId = session().deviceId;
    if (userName.isEmpty() || deviceId.isEmpty())
        return std::nullopt;
    // Base64 of the URL-safe alphabet needs no percent-encoding; "=" is kept as it is.
    return withoutTrailingSlashes(AppConfig::instance().webBase) + QStringLiteral("/shares/invite/?user=")
           + urlSafeBase64(userName) + QStringLiteral("&device=") + urlSafeBase64(deviceId);
}

// ---- Media and text ----

bool Utils::isVideo(const QString &path)
{
    return endsWithAny(path, videoExtensions());
}

bool Utils::isValidMedia(const QString &path)
{
    return endsWithAny(path, videoExtensions()) || endsWithAny(path, imageExtensions());
}

QStringList Utils::extractHashtags(const QString &text)
{
    return hashtags::extract(text);
}

QColor Utils::getColorFromHex(const std::optional<QString> &hex)
{
    const QColor white(0xFF, 0xFF, 0xFF);
    if (!hex)
        return white;
    // Six digits get full alpha in front: "#1e90ff" becomes "FF1E90FF". Other lengths, such as the
    // three-digit short form, fail the check below and give white.
    QString digits = hex->toUpper().remove(QLatin1Char('#'));
    if (digits.size() == 6)
        digits.prepend(QStringLiteral("FF"));
    // `\z` is used because `$` would also match before a final line break. Eight hex digits always
    // fit the 32-bit conversion below.
    static const QRegularExpression valid(QStringLiteral(R"(^[0-9A-F]{8}\z)"));
    if (!valid.match(digits).hasMatch())
        return white;
    return QColor::fromRgba(digits.toUInt(nullptr, 16));
}

QString Utils::formatDuration(qint64 seconds)
{
    // Negative input reads "00:00"; 75 seconds give 1 and 15, so "01:15".
    seconds = std::max<qint64>(0, seconds);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QString> Utils::getCountryNameFromCode(const QString &code)
{
    // Checked before the lookup so that only two-letter codes reach QLocale, in either letter
    // case.
    static const QRegularExpression twoLetters(QStringLiteral(R"(^[A-Za-z]{2}\z)"));
    if (!twoLetters.match(code).hasMatch())
        return std::nullopt;
    const QLocale::Territory territory = QLocale::codeToTerritory(code.toUpper());
    if (territory == QLocale::AnyTerritory)
        return std::nullopt;
    return QLocale::territoryToString(territory);
}

// ---- Dates ----

QDateTime Utils::dateFromDateTime(const QDateTime &date)
{
    return QDateTime(date.date(), QTime(0, 0), date.timeSpec());
}

QDateTime Utils::combineDateTimeAndTimeOfDay(const QDateTime &date, const QTime &timeOfDay)
{
    // Seconds and milliseconds are dropped: 14:35:20 becomes 14:35:00.
    return QDateTime(date.date(), QTime(timeOfDay.hour(), timeOfDay.minute()), date.timeSpec());
}

QString Utils::getUnMuteDateString()
{
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm");
    const AccountFacts *user = AccountFacts::current();
    const std::optional<QString> unmuteAt = user ? user->unmuteAt() : std::nullopt;
    if (!unmuteAt)
        return AppDateFormatter::dateToFormat(clockNow(), pattern);
    // The "Z" is cut from a copy, so the formatter gets the text without its UTC marker and the
    // stored value stays unchanged.
    return AppDateFormatter::dateStringToFormat(QString(*unmuteAt).remove(QLatin1Char('Z')), pattern);
}

double Utils::getAppVersion()
{
    return AppSession::appVersion;
}

void Utils::removeArticlesFile(CacheManagerHelper &files)
{
    if (const std::optional<QString> url = session().cachedArticlesUrl)
        JsonFileCacheService::clearCachedJsonFile(files, *url);
}

// ---- Levels ----

int Utils::getLevelIndex(int count)
{
    // The upper bound is exclusive, so 7 fails {3, 7} and lands in {7, 14}, index 2. The last row,
    // {500, 500}, can't match any count; its index comes from the fallback after the loop.
    for (std::size_t i = 0; i < counterRanges.size(); ++i) {
        if (counterRanges[i][0] <= count && count < counterRanges[i][1])
            return int(i);
    }
    return int(counterRanges.size()) - 1;
}

int Utils::getCounterMax(int cleanDays)
{
    // For example, 120 days fall in {90, 180, 180} and give 180. A negative number matches no row
    // and gets 500 as well.
    for (const auto &row : counterMaxRanges) {
        if (row[0] <= cleanDays && cleanDays < row[1])
            return row[2];
    }
    return 500;
}

QString Utils::applicationDocumentsPath()
{
    // Only builds the path; the folder is not created here.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("documents"));
}

} // namespace tamsel
