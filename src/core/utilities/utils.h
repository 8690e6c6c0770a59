#pragma once

#include "core/enum/toast_states.h"

#include <QColor>
#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace tamsel {

class CacheManagerHelper;

// Shared helpers used across the application. The helpers are grouped by concern; each
// group is implemented in its own source file next to this header.
class Utils {
public:
    // The application's own documents folder (downloads).
    static QString applicationDocumentsPath();

    // ---- Links, media, hashtags, colours, levels (utils.cpp) ----
    // The cloud drive's direct-download address of a share link ("/d/<id>"); "" without an id.
    static QString convertDriveLinkToDownloadLink(const QString &shareLink);
    // The video service's thumbnail address of a video id.
    static QString getYoutubeThumbnail(const QString &videoId);
    // <web base>/shares/invite/?user=<b64>&device=<b64>, both values UTF-8 in URL-safe,
    // "=" padded Base64; `userName` is the profile's user name, the device id comes from the
    // session cache. Nothing when either is empty.
    static std::optional<QString> getInviteLink(const QString &userName);

    // Media file kinds by the end of the path, letter case included ("clip.MP4" is none).
    static bool isVideo(const QString &path);
    static bool isValidMedia(const QString &path);
    // The hashtags of a text, without "#", each once (exact comparison), in order.
    static QStringList extractHashtags(const QString &text);
    // "#RRGGBB" or "#AARRGGBB" ("#" optional); opaque white when absent or not valid.
    static QColor getColorFromHex(const std::optional<QString> &hex);
    // Whole seconds as "mm:ss" (minutes not capped: 3660 -> "61:00").
    static QString formatDuration(qint64 seconds);
    // The English name of a country from its two-letter ISO code; nothing when unknown.
    static std::optional<QString> getCountryNameFromCode(const QString &code);

    // The same calendar day at 00:00.
    static QDateTime dateFromDateTime(const QDateTime &date);
    // That day at that hour and minute.
    static QDateTime combineDateTimeAndTimeOfDay(const QDateTime &date, const QTime &timeOfDay);
    // The end of the current user's mute (now when there is none) as "yyyy-MM-dd HH:mm".
    static QString getUnMuteDateString();
    // The version number compiled into the application.
    static double getAppVersion();
    // Deletes the offline articles file (the address kept in the session's cachedArticlesUrl)
    // from the file cache `files`; nothing when no address is kept.
    static void removeArticlesFile(CacheManagerHelper &files);

    // Counter levels: rows of {from, to, target} clean days (or experience points), one per
    // level 0..18; a count n is at level i when from <= n < to.
    static constexpr std::array<std::array<int, 3>, 19> counterRanges{{
        {0, 3, 3}, {3, 7, 7}, {7, 14, 14}, {14, 21, 21}, {21, 30, 30}, {30, 50, 50},
        {50, 60, 60}, {60, 75, 75}, {75, 90, 90}, {90, 100, 100}, {100, 150, 150},
        {150, 180, 180}, {180, 200, 200}, {200, 270, 270}, {270, 300, 300}, {300, 365, 365},
        {365, 400, 400}, {400, 500, 500}, {500, 500, 500},
    }};
    // The counter ring's maximum: rows of {from, to, max} clean days.
    static constexpr std::array<std::array<int, 3>, 4> counterMaxRanges{{
        {0, 90, 90}, {90, 180, 180}, {180, 270, 270}, {270, 365, 365},
    }};
    // Level indexes that carry a certificate; the position in this list is the
    // certificate's number.
    static constexpr std::array<int, 6> certificateLevels{5, 7, 9, 12, 14, 16};

    // The level (0..18) of a count of clean days or experience points; 18 when no row
    // holds it (500 and more, or a negative count).
    static int getLevelIndex(int count);
    // The ring maximum for a number of clean days; 500 from 365 days on.
    static int getCounterMax(int cleanDays);
};

} // namespace tamsel
