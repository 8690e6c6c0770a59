#pragma once

#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/layout_hooks.h"

#include <QObject>
#include <QSize>
#include <QStringList>

namespace tamsel::test {

// Lets view tests set the session values and the current user's drawer view that the
// pages read (QML singleton `ViewTestSession` of module TamselTest).
class ViewTestSession : public QObject {
    Q_OBJECT
public:
    // An administrator whose rights open the reports entry (12 pending) and the
    // advertisements entry; `admin` false gives an ordinary user with the same profile.
    Q_INVOKABLE void setAdministrator(bool admin)
    {
        setAdministratorFlag(admin);
        layoutHooks().drawerProfile = [] {
            DrawerProfile profile;
            profile.canViewReports = true;
            profile.canViewAds = true;
            profile.pendingReports = 12;
            return std::optional<DrawerProfile>(profile);
        };
    }
    // The signed-in profile's picture address.
    Q_INVOKABLE void setProfilePicture(const QString &url);
    // Every path of the application's route table, in the order the features added them.
    Q_INVOKABLE QStringList routePaths() const
    {
        QStringList paths;
        for (const GoRoute &route : GoRouterConfig::routes())
            paths.append(route.path);
        return paths;
    }
    // The Google account the sign-in double answers with; an empty id: the user closes the
    // chooser.
    Q_INVOKABLE void setGoogleAccount(const QString &id, const QString &email);
    // How often the sign-in double was asked for an account.
    Q_INVOKABLE int googleSignInCount() const;
    // Ends a session a test started: no token in the session or the store.
    Q_INVOKABLE void signOut();
    // The session token the sockets and the advertisement pop-up read ("" when signed out).
    Q_INVOKABLE void setSessionToken(const QString &token) { session().sessionToken = token; }
    // Makes `user` (a profile under its wire keys, over an ordinary member's required keys)
    // the signed-in user at once, as a profile load would, whatever an earlier test file
    // left: call it in `init` where a page reads the user's identity or rights. False when
    // the profile does not read.
    Q_INVOKABLE bool signIn(const QVariantMap &user);
    // The version of this build, as the server's "apple_version" names one.
    Q_INVOKABLE double appVersion() const { return AppSession::appVersion; }
    // Whether a counter runs on this device (started `days` whole days ago), in the session
    // and in the secure store (which the start-up reads back).
    Q_INVOKABLE void setCounterActive(bool active, int days = 0);
    // Whether the device offers biometrics (the settings page's lock entry).
    Q_INVOKABLE void setDeviceSupportsBiometrics(bool supported) { session().deviceSupportsBiometrics = supported; }
    // Whether the challenges' season is open for this session.
    Q_INVOKABLE void setChallengesActivated(bool on);
    // Whether this member may post promises now.
    Q_INVOKABLE void setCanSendStory(bool on);
    // Puts `content` in the file cache as the file of `url`, as if it had been downloaded
    // (the view tests reach no network).
    Q_INVOKABLE void cacheFile(const QString &url, const QString &content);
    // The texts of the toasts waiting to be shown, oldest first; `clearToasts` empties the queue.
    // Stores the language choice as the language page does ("ar" or "en"); the next start
    // of a root window reads it with the session cache.
    Q_INVOKABLE void storeLanguage(const QString &code);
    Q_INVOKABLE QStringList toasts() const;
    Q_INVOKABLE void clearToasts();
    // A text preference as the application stores it; an empty value removes the key.
    Q_INVOKABLE void setPreference(const QString &key, const QString &value);
    // A recovery counter that started `daysAgo` days and five hours ago, with two slips and
    // `points` experience points; a negative `daysAgo` stops the counter.
    Q_INVOKABLE void setCounter(int daysAgo, int points);
    // The process-wide dark-mode flag that picks the counter pictures.
    Q_INVOKABLE void setDarkMode(bool dark) { session().isDarkMode = dark; }
    // The main layout's bottom-bar page.
    Q_INVOKABLE void setLayoutTab(int index);
    // A push message with this `data` (type, subtype, ...) arriving while the application is
    // open, as the foreground handling meets it; true when it was handled in place.
    Q_INVOKABLE bool receiveForegroundPush(const QVariantMap &data);
    // Back to an ordinary user, unwired hooks, every reminder off, no counter, first tab.
    Q_INVOKABLE void reset()
    {
        setCounter(-1, 0);
        setLayoutTab(0);
        resetLayoutHooks();
        session().deviceSupportsBiometrics = false;
        resetUser();
        resetForumFeed();
    }
    // The forum's feed holder lives as long as the application: each test or page starts
    // with a new one.
    Q_INVOKABLE static void resetForumFeed();
    // The held profile back to an ordinary user with every reminder off (nothing without one).
    static void resetUser();
    // The held profile's administrator flag; an ordinary member's profile first for `true`.
    static void setAdministratorFlag(bool admin);

    // Runs the desktop cropper on the picture at `path` (writing into a temporary folder);
    // `cropFinished` gives the cropped file, or "" when nothing came.
    Q_INVOKABLE void startCrop(const QString &path);
    // The picture's size at `path` (invalid when it is none).
    Q_INVOKABLE QSize pictureSize(const QString &path) const;

signals:
    void cropFinished(const QString &path);

public:
    // Registers `session` as the singleton; call before the first engine loads a view.
    static void registerQmlType(ViewTestSession *session);
};

} // namespace tamsel::test
