#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tamsel {

// The build's configuration: back-end addresses, the application secret, the chat server,
// crash reporting and cloud options. Defaults come from the bundled tamsel.ini; a settings
// file named in TAMSEL_CONFIG and TAMSEL_* environment variables override them at run time.
class AppConfig {
public:
    QString backendOrigin;        // scheme://host[:port] of the REST back end
    QStringList trustedHosts;     // further origins that may receive the session headers
                                  // ("https://host[:port]"; a bare host name means https)
    QString appSecret;            // X_APP_SECRET
    QString chatHost;
    int chatPort = 3000;
    QString chatScheme = QStringLiteral("http");
    int engineIoVersion = 4;
    QString webBase;              // product web address (invitation and post share links)
    QString driveHost;            // cloud drive (direct-download links)
    QString videoThumbnailHost;   // online video service's thumbnails
    QString videoEmbedHost;       // online video service's embedded player (<host>/embed/<id>)
    QString counterInfoVideo;     // the counter's explanatory video (a watch page address)
    QString connectivityHost;     // public name looked up by the internet check
    QString supportChatUrl;       // the product's support chat (a messaging channel link)
    QString donationPatreonUrl;   // the product's donation pages
    QString donationPaypalUrl;
    QString donationStripeUrl;
    QString storeListingUrl;      // the application's page in the store (rating)
    QString googlePlayLink;       // short links of the two store listings, in the shared text
    QString appStoreLink;
    // The product's social pages, in the drawer's order: link page, Facebook, YouTube,
    // Twitter, Telegram.
    QString socialWebsiteUrl, socialFacebookUrl, socialYoutubeUrl, socialTwitterUrl, socialTelegramUrl;
    // Limits of the file transfers (the [network] settings; a back-end call has the client's
    // own). A stalled transfer ends after `stallTimeout` without a byte, any transfer after its
    // deadline, however it trickles.
    int stallTimeoutSeconds = 30;
    int downloadDeadlineSeconds = 1800; // a file saved by the download service
    qint64 downloadMaxBytes = qint64(512) << 20;
    int fileCacheDeadlineSeconds = 120; // a picture fetched into the file cache
    qint64 fileCacheMaxBytes = qint64(32) << 20;
    QString crashReportingDsn;
    double tracesSampleRate = 0.1;
    QString cloudApiKey, cloudAppId, cloudSenderId, cloudProjectId, cloudDatabaseUrl,
        cloudStorageBucket, cloudIosClientId, cloudBundleId;

    QString mainApiBase() const { return backendOrigin + QStringLiteral("/api/v2"); }
    QString olderApiBase() const { return backendOrigin + QStringLiteral("/api"); }
    QString errorLogUrl() const { return backendOrigin + QStringLiteral("/api/log_request"); }
    QString chatBase() const;
    QString downloadCertificateUrl(const QString &certificateId) const;
    static QString downloadBookPath(const QString &bookId);

    // True when `url` has the scheme, host and port of the back end, of the chat server or
    // of a trusted origin: only such requests carry the session headers (the token, the
    // application secret and the language), and each of them carries all three. The chat
    // server is trusted as configured, plain HTTP included: its socket takes the session token
    // over the same connection, so holding back the secret alone there would protect nothing
    // and only make a server that checks both refuse the room.
    bool isTrustedUrl(const QUrl &url) const;

    // Loads the defaults, then the TAMSEL_CONFIG file, then the environment.
    static AppConfig load();
    // Defaults plus the values of one settings file (used by tests and by load()).
    static AppConfig fromFile(const QString &path, const AppConfig &base);
    void applyEnvironment();

    // The process-wide configuration; set once at start (tests may replace it).
    static const AppConfig &instance();
    static void setInstance(const AppConfig &config);
};

} // namespace tamsel
