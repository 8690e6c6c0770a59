/*
 * Builds the settings in layers and answers which web addresses belong to the app's own services.
 * Each layer starts from the result of the one before and replaces only what it sets: built-in
 * defaults, the bundled ini file, an optional file named by the environment, then single
 * environment variables. The result is kept in one shared object, loaded on first use. Address
 * checks compare scheme, host and port against the backend, the chat server and the configured
 * list.
 */
#include "core/config/app_config.h"

#include <QSettings>
#include <QFile>
#include <QtGlobal>

#include <algorithm>

namespace tamsel {

namespace {

AppConfig &mutableInstance()
{
    // Loading happens once, on the first call, even when that call comes from setInstance(), which
    // then overwrites the result.
    static AppConfig config = AppConfig::load();
    return config;
}

QStringList splitList(const QString &text)
{
    QStringList out;
    // SkipEmptyParts drops "" but not blanks, hence the second check after trimming: " A.com,
    // ,b.com" gives "a.com" and "b.com".
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            out << trimmed.toLower();
    }
    return out;
}

QString envOr(const char *name, const QString &fallback)
{
    const QByteArray value = qgetenv(name);
    // A variable that is set but empty counts as unset, so the environment cannot blank a setting.
    return value.isEmpty() ? fallback : QString::fromUtf8(value);
}

// The port of an http or https address, the scheme's own when none is written; -1 for any
// other scheme.
int webPort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url.port(443);
    if (scheme == QLatin1String("http"))
        return url.port(80);
    return -1;
}

// Same scheme (http or https), host and port.
bool isSameWebOrigin(const QUrl &url, const QUrl &origin)
{
    const int port = webPort(url);
    return port > 0 && port == webPort(origin) && url.scheme().compare(origin.scheme(), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty() && url.host().compare(origin.host(), Qt::CaseInsensitive) == 0;
}

// An entry of the trusted-hosts list: an origin ("https://cdn.example.com:8443"), or a bare
// host name that stands for its https origin.
QUrl trustedOrigin(const QString &entry)
{
    return QUrl(entry.contains(QLatin1String("://")) ? entry : QStringLiteral("https://") + entry);
}

} // namespace

QString AppConfig::chatBase() const
{
    return QStringLiteral("%1://%2:%3").arg(chatScheme, chatHost).arg(chatPort);
}

QString AppConfig::downloadCertificateUrl(const QString &certificateId) const
{
    return mainApiBase() + QStringLiteral("/certificates/") + certificateId + QStringLiteral("/download");
}

QString AppConfig::downloadBookPath(const QString &bookId)
{
    // A path without scheme or host: id "42" gives "/books/42/download".
    return QStringLiteral("/books/") + bookId + QStringLiteral("/download");
}

bool AppConfig::isTrustedUrl(const QUrl &url) const
{
    // Relative addresses have no host and are turned down here.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // A chat scheme other than http or https gives port -1, so the chat address then matches
    // nothing.
    if (isSameWebOrigin(url, QUrl(backendOrigin)) || isSameWebOrigin(url, QUrl(chatBase())))
        return true;
    // Hosts are compared whole: an entry "example.com" does not cover "cdn.example.com". With an
    // empty list the answer is false.
    return std::any_of(trustedHosts.begin(), trustedHosts.end(),
                       [&](const QString &entry) { return isSameWebOrigin(url, trustedOrigin(entry)); });
}

AppConfig AppConfig::fromFile(const QString &path, const AppConfig &base)
{
    AppConfig c = base;
    // An empty path is the normal case when no extra file is named; the base then passes through
    // unchanged.
    if (path.isEmpty() || !QFile::exists(path))
        return c;
    QSettings s(path, QSettings::IniFormat);
    c.backendOrigin = s.value(QStringLiteral("backend/origin"), c.backendOrigin).toString();
    // QSettings splits an ini value at its commas into a list, so the parts are joined again
    // before splitList() cleans them. The key's presence decides, not its content: an empty value
    // clears the list, and a filled one replaces it rather than adding to it.
    if (s.contains(QStringLiteral("backend/trusted_hosts")))
        c.trustedHosts = splitList(s.value(QStringLiteral("backend/trusted_hosts")).toStringList().join(QLatin1Char(',')));
    c.appSecret = s.value(QStringLiteral("backend/app_secret"), c.appSecret).toString();
    c.chatHost = s.value(QStringLiteral("chat/host"), c.chatHost).toString();
    c.chatPort = s.value(QStringLiteral("chat/port"), c.chatPort).toInt();
    c.chatScheme = s.value(QStringLiteral("chat/scheme"), c.chatScheme).toString();
    c.engineIoVersion = s.value(QStringLiteral("chat/engine_io_version"), c.engineIoVersion).toInt();
    c.webBase = s.value(QStringLiteral("links/web_base"), c.webBase).toString();
    c.driveHost = s.value(QStringLiteral("links/drive_host"), c.driveHost).toString();
    c.videoThumbnailHost = s.value(QStringLiteral("links/video_thumbnail_host"), c.videoThumbnailHost).toString();
    c.videoEmbedHost = s.value(QStringLiteral("links/video_embed_host"), c.videoEmbedHost).toString();
    c.counterInfoVideo = s.value(QStringLiteral("links/counter_info_video"), c.counterInfoVideo).toString();
    c.connectivityHost = s.value(QStringLiteral("links/connectivity_host"), c.connectivityHost).toString();
    c.supportChatUrl = s.value(QStringLiteral("links/support_chat"), c.supportChatUrl).toString();
    c.donationPatreonUrl = s.value(QStringLiteral("links/donation_patreon"), c.donationPatreonUrl).toString();
    c.donationPaypalUrl = s.value(QStringLiteral("links/donation_paypal"), c.donationPaypalUrl).toString();
    c.donationStripeUrl = s.value(QStringLiteral("links/donation_stripe"), c.donationStripeUrl).toString();
    c.storeListingUrl = s.value(QStringLiteral("links/store_listing"), c.storeListingUrl).toString();
    c.googlePlayLink = s.value(QStringLiteral("links/google_play"), c.googlePlayLink).toString();
    c.appStoreLink = s.value(QStringLiteral("links/app_store"), c.appStoreLink).toString();
    c.socialWebsiteUrl = s.value(QStringLiteral("links/social_website"), c.socialWebsiteUrl).toString();
    c.socialFacebookUrl = s.value(QStringLiteral("links/social_facebook"), c.socialFacebookUrl).toString();
    c.socialYoutubeUrl = s.value(QStringLiteral("links/social_youtube"), c.socialYoutubeUrl).toString();
    c.socialTwitterUrl = s.value(QStringLiteral("links/social_twitter"), c.socialTwitterUrl).toString();
    c.socialTelegramUrl = s.value(QStringLiteral("links/social_telegram"), c.socialTelegramUrl).toString();
    // A limit that is missing, not a number or not positive keeps the value before it: no
    // setting can switch a limit off.
    const auto positive = [&s](const char *key, auto current) {
        // `ok` turns false for a missing key or a text such as "abc"; "0" and "-5" parse but fail
        // the second test. The accepted number is converted to the type of the current value.
        bool ok = false;
        const qint64 value = s.value(QLatin1String(key)).toLongLong(&ok);
        return ok && value > 0 ? decltype(current)(value) : current;
    };
    c.stallTimeoutSeconds = positive("network/stall_timeout_seconds", c.stallTimeoutSeconds);
    c.downloadDeadlineSeconds = positive("network/download_deadline_seconds", c.downloadDeadlineSeconds);
    // The file counts in megabytes, the field in bytes: 50 is stored as 52428800. The current
    // value makes the same trip down and back, so a limit that is not a whole number of megabytes
    // is rounded down even when the key is absent.
    c.downloadMaxBytes = positive("network/download_max_megabytes", c.downloadMaxBytes >> 20) << 20;
    c.fileCacheDeadlineSeconds = positive("network/file_cache_deadline_seconds", c.fileCacheDeadlineSeconds);
    c.fileCacheMaxBytes = positive("network/file_cache_max_megabytes", c.fileCacheMaxBytes >> 20) << 20;
    c.crashReportingDsn = s.value(QStringLiteral("crash_reporting/dsn"), c.crashReportingDsn).toString();
    c.tracesSampleRate = s.value(QStringLiteral("crash_reporting/traces_sample_rate"), c.tracesSampleRate).toDouble();
    c.cloudApiKey = s.value(QStringLiteral("cloud/api_key"), c.cloudApiKey).toString();
    c.cloudAppId = s.value(QStringLiteral("cloud/app_id"), c.cloudAppId).toString();
    c.cloudSenderId = s.value(QStringLiteral("cloud/messaging_sender_id"), c.cloudSenderId).toString();
    c.cloudProjectId = s.value(QStringLiteral("cloud/project_id"), c.cloudProjectId).toString();
    c.cloudDatabaseUrl = s.value(QStringLiteral("cloud/database_url"), c.cloudDatabaseUrl).toString();
    c.cloudStorageBucket = s.value(QStringLiteral("cloud/storage_bucket"), c.cloudStorageBucket).toString();
    c.cloudIosClientId = s.value(QStringLiteral("cloud/ios_client_id"), c.cloudIosClientId).toString();
    c.cloudBundleId = s.value(QStringLiteral("cloud/bundle_id"), c.cloudBundleId).toString();
    return c;
}

void AppConfig::applyEnvironment()
{
    backendOrigin = envOr("TAMSEL_BACKEND_ORIGIN", backendOrigin);
    appSecret = envOr("TAMSEL_APP_SECRET", appSecret);
    chatHost = envOr("TAMSEL_CHAT_HOST", chatHost);
    // The current port goes through text so that envOr() can hand it back when the variable is
    // unset.
    chatPort = envOr("TAMSEL_CHAT_PORT", QString::number(chatPort)).toInt();
    webBase = envOr("TAMSEL_WEB_BASE", webBase);
    videoThumbnailHost = envOr("TAMSEL_VIDEO_THUMBNAIL_HOST", videoThumbnailHost);
    driveHost = envOr("TAMSEL_DRIVE_HOST", driveHost);
    connectivityHost = envOr("TAMSEL_CONNECTIVITY_HOST", connectivityHost);
    // Unlike in the file, an empty value leaves the list as it was.
    const QByteArray trusted = qgetenv("TAMSEL_TRUSTED_HOSTS");
    if (!trusted.isEmpty())
        trustedHosts = splitList(QString::fromUtf8(trusted));
}

AppConfig AppConfig::load()
{
    // The order sets the precedence, as later steps overwrite earlier ones: the bundled file
    // first, environment variables last.
    AppConfig c = fromFile(QStringLiteral(":/assets/config/tamsel.ini"), AppConfig{});
    c = fromFile(QString::fromUtf8(qgetenv("TAMSEL_CONFIG")), c);
    c.applyEnvironment();
    return c;
}

const AppConfig &AppConfig::instance()
{
    return mutableInstance();
}

void AppConfig::setInstance(const AppConfig &config)
{
    // Assigns into the existing object, so references obtained earlier from instance() show the
    // new values.
    mutableInstance() = config;
}

} // namespace tamsel
