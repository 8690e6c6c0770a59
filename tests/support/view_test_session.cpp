/*
 * Lets view tests written in QML set up and inspect the application's state. The methods reach the
 * services through the registry, so they act on the same objects as the pages, and the registry
 * must be configured before they are called. Profile changes go through the account store, and
 * some also refresh the cached profile; counter changes read the store's current values, alter
 * some and put them back.
 */
#include "support/test_doubles.h"
#include "support/signed_in_user.h"
#include "support/view_test_session.h"
#include "support/toast_texts.h"

#include "features/forum/presentation/forum_cubit.h"
#include "features/profile/presentation/profile_cubit.h"
#include "shared/account/account_store.h"

#include "core/di/service_locator.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/bloc/run_detached.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/utilities/clock.h"
#include "core/network/http_exception.h"
#include "core/utilities/toast_service.h"
#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/counter/counter_store.h"
#include "core/utilities/utils.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "core/platform/url_launcher/outside_links.h"

#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>

#include <stdexcept>

namespace tamsel::test {

namespace {

// Gives null when the registry holds anything but the fake; the callers use the result without a
// check, so the test doubles must be installed.
std::shared_ptr<FakeGoogleSignIn> googleDouble()
{
    return std::dynamic_pointer_cast<FakeGoogleSignIn>(getIt().get<GoogleSignIn>());
}

} // namespace

void ViewTestSession::setGoogleAccount(const QString &id, const QString &email)
{
    std::optional<SocialAccount> account;
    // An empty id leaves the fake without an account, whatever `email` holds.
    if (!id.isEmpty())
        account = SocialAccount{id, email, std::nullopt, std::nullopt, QStringLiteral("id-token")};
    googleDouble()->account = account;
}

bool ViewTestSession::receiveForegroundPush(const QVariantMap &data)
{
    RemoteMessage message;
    message.data = data;
    // The links are passed as a function, so they are looked up only if the handling of the
    // message asks for them.
    return NotificationTaps(getIt().get<ChallengeCupsCounter>(), [] { return getIt().get<OutsideLinks>(); }).navigateWhenNotification(message);
}

void ViewTestSession::setPreference(const QString &key, const QString &value)
{
    // An empty value removes the key, so a test cannot store an empty string this way.
    if (value.isEmpty())
        getIt().get<SharedPrefHelper>()->removeValue(key);
    else
        getIt().get<SharedPrefHelper>()->setString(key, value);
}

void ViewTestSession::startCrop(const QString &path)
{
    // Builds the desktop cropper itself, because the registry holds a fake under test. The
    // callback keeps a share of it, so it lives until the result is in; no result is reported as
    // an empty path.
    auto cropper = std::make_shared<DesktopImageCropper>(getIt().get<ToastService>(),
                                                         QDir::temp().filePath(QStringLiteral("tamsel-view-crops")));
    runDetached(cropper->cropImage(path), "view test crop", this,
                [this, cropper](std::optional<QString> cropped) { emit cropFinished(cropped.value_or(QString())); });
}

QSize ViewTestSession::pictureSize(const QString &path) const
{
    // Gives an invalid size when the file cannot be read as a picture.
    return QImageReader(path).size();
}

int ViewTestSession::googleSignInCount() const
{
    return googleDouble()->signInCount;
}

void ViewTestSession::storeLanguage(const QString &code)
{
    // Writes the stored language only; the running session's appLanguage is left as it is.
    getIt().get<SecureStorageHelper>()->saveData(QLatin1String(SecureStorageKeys::locale), code);
}

QStringList ViewTestSession::toasts() const
{
    return toastTexts();
}

void ViewTestSession::clearToasts()
{
    auto service = getIt().get<ToastService>();
    // Takes toasts off the queue one by one until it yields none.
    while (service->takeNext()) {
    }
}

void ViewTestSession::setCounterActive(bool active, int days)
{
    const std::shared_ptr<CounterStore> counter = getIt().get<CounterStore>();
    CounterValues values = counter->values();
    values.active = active;
    // `days` counts only for an active counter: 10 puts the start ten days back, while an inactive
    // one starts now.
    values.startDate = QDateTime::currentDateTime().addDays(active ? -days : 0);
    values.lastCleanDate = values.startDate;
    counter->restoreKept(values);
    try {
        if (active)
            getIt().get<SecureStorageHelper>()->saveData(QString::fromLatin1(SecureStorageKeys::counterActive), QStringLiteral("1"));
        else
            getIt().get<SecureStorageHelper>()->removeData(QString::fromLatin1(SecureStorageKeys::counterActive));
    } catch (const std::logic_error &) {
        // The store was never opened in this run: nothing was written to it.
    }
}

void ViewTestSession::signOut()
{
    // Drops the token from the running session first, then from the store. The account store's
    // profile is not touched here.
    session().sessionToken.clear();
    try {
        getIt().get<SecureStorageHelper>()->removeData(QStringLiteral("token"));
    } catch (const std::logic_error &) {
        // The store was never opened in this run: nothing was written to it.
    }
}

void ViewTestSession::cacheFile(const QString &url, const QString &content)
{
    getIt().get<FileCache>()->putFile(url, content.toUtf8());
}

bool ViewTestSession::signIn(const QVariantMap &user)
{
    QJsonObject profile{{QStringLiteral("apple_version"), QStringLiteral("1.0")},
                        {QStringLiteral("scheduled_announcements"), QJsonArray()},
                        {QStringLiteral("verification_requests"), QJsonObject{{QStringLiteral("manage"), false}}}};
    // The test's entries go in after the defaults and replace those with the same key.
    for (auto it = user.begin(); it != user.end(); ++it)
        profile.insert(it.key(), QJsonValue::fromVariant(it.value()));
    try {
        // The profile is parsed before the store is called, so one that does not read leaves the
        // store unchanged. Only JsonTypeError becomes false; another exception reaches the caller.
        getIt().get<AccountStore>()->takeEdited(ProfileModel::fromJson(profile), true);
        getIt().get<ProfileCubit>()->updateCachedProfile();
        return true;
    } catch (const JsonTypeError &error) {
        qWarning("the test's profile does not read: %s", error.what());
        return false;
    }
}

void ViewTestSession::registerQmlType(ViewTestSession *session)
{
    // QML gets this very object, not one it creates, so `session` must outlive the engines that
    // use it.
    qmlRegisterSingletonInstance("TamselTest", 1, 0, "ViewTestSession", session);
}

void ViewTestSession::setChallengesActivated(bool on)
{
    // changeProfile() would create a profile where none is held. Switching off with nobody signed
    // in is therefore skipped, or a mere reset would sign a user in.
    if (on || account().signedIn())
        changeProfile([on](ProfileModel &p) { p.challengesActivated = on; });
}

void ViewTestSession::setCanSendStory(bool on)
{
    // Skipped for the same reason as in setChallengesActivated().
    if (on || account().signedIn())
        changeProfile([on](ProfileModel &p) { p.canSendStory = on; });
}

void ViewTestSession::resetUser()
{
    // Resets these four switches only; the picture, the points and the other rights stay.
    account().change([](ProfileModel &p) {
        p.isAdmin = false;
        p.dailyMotivationOn = false;
        p.challengeReminderOn = false;
        p.tribeNotificationsEnabled = false;
    });
    // The cached copy too: a page that loads the profile while offline reads it back.
    if (account().signedIn())
        getIt().get<ProfileCubit>()->updateCachedProfile();
}

void ViewTestSession::setAdministratorFlag(bool admin)
{
    // Taking the flag away from nobody does nothing, while granting it creates a profile if
    // needed.
    if (admin || account().signedIn()) {
        changeProfile([admin](ProfileModel &p) { p.isAdmin = admin; });
        // The cached copy too: a page that loads the profile while offline reads it back.
        getIt().get<ProfileCubit>()->updateCachedProfile();
    }
}

void ViewTestSession::setProfilePicture(const QString &url)
{
    // Has no such guard: even an empty `url` makes the store hold a profile.
    changeProfile([url](ProfileModel &p) { p.picture = url; });
}

void ViewTestSession::setCounter(int daysAgo, int points)
{
    // Zero points with nobody signed in leave the account store empty, so a test can set the
    // counter alone.
    if (points != 0 || account().signedIn())
        changeProfile([points](ProfileModel &p) { p.dailyTrackerPoints = points; });
    const std::shared_ptr<CounterStore> counter = getIt().get<CounterStore>();
    CounterValues s = counter->values();
    // A negative `daysAgo` means no running counter; zero is an active one that started today.
    if (daysAgo < 0) {
        s.active = false;
        s.startDate = clockNow();
        s.lastCleanDate = s.startDate;
        s.numberOfSlips = s.slipDays = s.cleanDays = s.longestCleanDays = s.lastShieldShown = 0;
        counter->restoreKept(s);
        return;
    }
    // The extra five hours keep the elapsed time clear of a day's boundary. With daysAgo = 30 the
    // start lies 30 days and 5 hours back, the last clean date 10 days after it, and the longest
    // clean run is 30 - 10 = 20 days.
    const QDateTime start = clockNow().addDays(-daysAgo).addSecs(-5 * 3600);
    s.active = true;
    s.startDate = start;
    s.lastCleanDate = start.addDays(daysAgo / 3);
    s.numberOfSlips = 2;
    s.slipDays = 2;
    s.cleanDays = daysAgo;
    s.longestCleanDays = daysAgo - daysAgo / 3;
    // Levels already announced: the pages show the counter, not an announcement.
    s.lastShieldShown = 18;
    s.lastShieldCertificate = 18;
    counter->restoreKept(s);
}

void ViewTestSession::setLayoutTab(int index)
{
    getIt().get<LayoutCubit>()->changeBottomNavBarIndex(index);
}

void ViewTestSession::resetForumFeed()
{
    getIt().resetLazySingleton<ForumCubit>();
}

} // namespace tamsel::test
