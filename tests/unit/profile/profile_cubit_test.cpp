/*
 * Drives the profile cubit through loads, logout, account deletion, reminders and counter changes
 * against scripted network answers. The fixture swaps recording lambdas into the shared session
 * services before it fetches the cubit; a test then seeds the counter, secure store or
 * preferences, serves a profile as JSON and runs a load. Results are read back from the account
 * and counter stores, the recorded calls, the recorded states and the navigator. Those records
 * pile up, so tests clear them or create a recorder just before the action they judge. The last
 * fixture calls the repository directly to tell a cached copy from a server answer.
 */
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/network_exceptions.h"
#include "core/platform/connectivity/connectivity_service.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/router/root_navigator.h"
#include "features/profile/presentation/profile_cubit.h"
#include "profile_test_support.h"
#include "shared/account/current_user.h"
#include "support/fake_navigator.h"
#include "support/network_test.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"
#include "support/kept_counter.h"
#include "support/signed_in_user.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace tamsel;
using namespace tamsel::profile;
using test::profileFixture;

namespace {

const QString kProfilePath = QStringLiteral("/api/v2/user");

// Has to be a coroutine although it awaits nothing: the co_return is what turns the empty body
// into a finished Task that the recorded steps can hand back.
QCoro::Task<void> done()
{
    co_return;
}

// Session services that record which steps ran, in order.
struct RecordingServices {
    // Entries are in call order. An entry is either a bare step name or, for the steps that take a
    // time, the name, a space and the time, as in "startChallenges 21:30".
    QStringList calls;
    QString pushToken = QStringLiteral("push-1");
    // The two stored times and the push token are read when a service is called, not when make()
    // runs, so a test may change them between loads.
    QTime storedChallengesTime{19, 0};
    QTime storedMotivationalTime{20, 0};
    QJsonArray scheduled;

    // The lambdas hold this object's address, so it must stay in place for as long as the services
    // can be called. The fixture keeps it as a member for that reason; a temporary or a moved copy
    // would leave them pointing at a dead object.
    SessionServices make()
    {
        SessionServices s;
        // Builds a step that takes no argument. The returned lambda is not itself a coroutine, so
        // the name is noted at the moment of the call, before the caller awaits the task. It keeps
        // the bare pointer, which is fine for the string literals passed below but would not be
        // for a temporary string.
        const auto record = [this](const char *name) {
            return [this, name] {
                calls << QString::fromLatin1(name);
                return done();
            };
        };
        // The getters leave no entry in calls. They are answers the cubit asks for, and counting
        // them as steps would blur the expected sequences.
        s.getFcmToken = [this]() -> QCoro::Task<QString> {
            const QString token = pushToken;
            co_return token;
        };
        s.deleteFcmToken = record("deleteFcmToken");
        s.initHomeWidgets = record("initHomeWidgets");
        s.setActiveCounter = record("setActiveCounter");
        s.stopHomeWidgetCounter = record("stopHomeWidgetCounter");
        s.startPeriodicBackgroundCounter = record("startPeriodicBackgroundCounter");
        s.cancelPeriodicBackgroundCounter = record("cancelPeriodicBackgroundCounter");
        s.startBackgroundMotivationalNotifications = record("startBackgroundMotivational");
        s.cancelBackgroundMotivationalNotifications = record("cancelBackgroundMotivational");
        // Keeps the list as well as the name, so a test can check how many announcements were
        // handed over.
        s.setupScheduledNotifications = [this](QJsonArray list) {
            calls << QStringLiteral("setupScheduledNotifications");
            scheduled = list;
            return done();
        };
        s.getChallengesNotificationsTime = [this]() -> QCoro::Task<QTime> { co_return storedChallengesTime; };
        s.cancelChallengesNotifications = record("cancelChallenges");
        s.startChallengesNotifications = [this](QTime at) {
            calls << QStringLiteral("startChallenges ") + at.toString(QStringLiteral("HH:mm"));
            return done();
        };
        s.getMotivationalNotificationTime = [this]() -> QCoro::Task<QTime> { co_return storedMotivationalTime; };
        s.cancelMotivationalNotifications = record("cancelMotivational");
        s.saveMotivationalNotificationsInitialTime = [this](QTime at) {
            calls << QStringLiteral("saveMotivational ") + at.toString(QStringLiteral("HH:mm"));
            return done();
        };
        s.showMotivationalNotification = record("showMotivational");
        s.cancelAllNotifications = record("cancelAllNotifications");
        s.googleSignOut = record("googleSignOut");
        return s;
    }

    // The calls among `names`, in order.
    QStringList only(const QStringList &names) const
    {
        QStringList out;
        for (const QString &call : calls) {
            // Compares the part before the first space, so "startChallenges 21:30" is found under
            // "startChallenges" and a name without a space is taken whole. The full entry is
            // returned, time included, and repeated calls stay repeated.
            if (names.contains(call.section(QLatin1Char(' '), 0, 0)))
                out << call;
        }
        return out;
    }
};

// The order is part of the expectation: tests compare this list with the filtered calls as a
// whole, so a step that is missing, repeated or moved fails. Logout and a confirmed deletion are
// both held to it.
const QStringList kCleanUpSteps{"cancelPeriodicBackgroundCounter", "cancelBackgroundMotivational", "cancelMotivational",
                                "cancelChallenges", "cancelAllNotifications", "deleteFcmToken", "stopHomeWidgetCounter"};

// Shared base of the cubit and repository tests. It adds recorded session services and short ways
// to serve and load a profile to what the general profile fixture sets up.
class ProfileCubitTest : public test::ProfileHolderTest {
protected:
    // The base set-up has to come first, because it provides the registered objects used here. The
    // recorders are assigned into the existing SessionServices object instead of registering
    // another one, so anything already sharing that object sees them too.
    void SetUp() override
    {
        ProfileHolderTest::SetUp();
        *getIt().get<SessionServices>() = services.make();
        // A fixed id, because one test looks for it in the profile query and another checks that
        // it outlives a logout.
        session().deviceId = QStringLiteral("device-7");
        cubit = getIt().get<ProfileCubit>();
    }

    // Wraps the profile in the success envelope the server uses. Tests call it again to change the
    // answer for the next load.
    void serveProfile(const QJsonObject &profile, int status = 200)
    {
        network().on("GET", kProfilePath).reply(status, QJsonObject{{"success", true}, {"message", "ok"}, {"data", profile}});
    }

    // Runs a load to its end and settles before returning, so expectations may follow directly. A
    // test that needs two loads to overlap must call getProfile itself, as OneLoadAtATime does.
    void load(bool justSignedIn = false)
    {
        test::runTask(cubit->getProfile(justSignedIn));
        settle();
    }

    // Sorting makes the comparison independent of the order in which the store lists its keys;
    // expected lists must therefore be written alphabetically.
    QStringList storedKeys() const
    {
        QStringList keys = store->readAll().keys();
        keys.sort();
        return keys;
    }

    RecordingServices services;
};

// Covers an ordinary load, not one after a sign-in, with a counter already running. One pass
// checks the whole spread of a profile: account values, tracker counts, permissions, cache and
// announcements.
TEST_F(ProfileCubitTest, ALoadFillsTheSessionValuesAndCopiesTheTracker)
{
    // The last clean date and the shape 4 are local values that the load must leave alone. They
    // are set to something recognisable so that a reset would show.
    const QDateTime lastClean(QDate(2024, 3, 4), QTime(7, 0));
    test::keepCounter([&lastClean](CounterValues &v) {
        v.active = true;
        v.lastCleanDate = lastClean;
        v.counterShape = 4;
    });
    // Starts with the opposite gender, so that "M" after the load can only have come from the
    // profile.
    test::account().restoreGender(QStringLiteral("F"));
    serveProfile(profileFixture("profile/member.json"));
    // Created after the seeding, so the recorded names belong to the load alone.
    test::StateRecorder states(*cubit);

    load();

    EXPECT_EQ(states.names, (QStringList{"GetProfileLoading", "GetProfileSuccess"}));
    const AccountStore &user = test::account();
    EXPECT_EQ(user.gender(), "M");
    EXPECT_EQ(user.userId(), "1");
    EXPECT_EQ(user.email(), "member@tamsel.test");
    ASSERT_TRUE(user.ownTribe());
    EXPECT_EQ(user.ownTribe()->name, "Al Fajr");
    EXPECT_EQ(user.maxTribeMembers(), 12);
    EXPECT_EQ(user.counters().cups, 7);
    // One expectation for four flags: the or-chain is false just when none of them is set.
    EXPECT_FALSE(user.isAdmin() || user.isSuperAdmin() || user.canViewAnyTribe() || user.dailyMotivationOn());
    EXPECT_TRUE(user.challengeReminderOn() && user.tribeNotificationsEnabled() && user.canSendStory()
                && user.challengesActivated());
    EXPECT_EQ(user.unmuteAt(), "2024-03-02 09:00:00");
    EXPECT_TRUE(user.muted());
    EXPECT_EQ(user.partiallyBannedAt(), std::nullopt);
    EXPECT_EQ(user.timezoneOffset(), 3);
    EXPECT_EQ(user.internationalTribeId(), "1");
    EXPECT_EQ(user.dailyTrackerPoints(), 11);

    // The tracker gives the start date and six counts; the rest stays as it was.
    const CounterValues &s = test::counterStore().values();
    EXPECT_EQ(s.startDate, QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    EXPECT_EQ((std::array{s.cleanDays, s.slipDays, s.numberOfSlips, s.longestCleanDays, s.lastShieldShown,
                          s.lastShieldCertificate}),
              (std::array{12, 2, 3, 20, 2, 1}));
    EXPECT_EQ(s.lastCleanDate, lastClean);
    EXPECT_TRUE(s.active);
    EXPECT_EQ(s.counterShape, 4);

    EXPECT_EQ(cubit->unreadNotifications(), 3);
    EXPECT_EQ(cubit->pendingPromises(), 0);
    EXPECT_EQ(cubit->pendingReports(), 1);
    EXPECT_EQ(cubit->pendingPosts(), 0);
    EXPECT_EQ(getIt().get<CurrentUser>()->userName(), "ahmad_salem");
    // Permission depends on the action as well as the resource: the same resource allows "edit"
    // and refuses "delete".
    EXPECT_TRUE(cubit->can("community.post", "edit"));
    EXPECT_FALSE(cubit->can("community.post", "delete"));
    EXPECT_FALSE(cubit->can("verification_requests", "manage"));

    // Cached in the secure store only, gender stored, the announcements handed on.
    const std::optional<QString> cached = store->read("profile");
    // Stops the test here if nothing was cached, since the next line dereferences the value.
    ASSERT_TRUE(cached);
    EXPECT_EQ(ProfileModel::fromJson(QJsonDocument::fromJson(cached->toUtf8()).object()).userName, "ahmad_salem");
    EXPECT_EQ(store->read("gender"), "M");
    EXPECT_EQ(services.scheduled.size(), 1);
    EXPECT_TRUE(services.calls.contains("initHomeWidgets"));
    // The counter is active and the profile has a tracker, yet the step is absent because this
    // load did not follow a sign-in. The sign-in test below checks the opposite.
    EXPECT_FALSE(services.calls.contains("setActiveCounter"));
}

// Loads as if right after a sign-in on purpose. With a tracker such a load would call
// setActiveCounter, so its absence here is due to the missing tracker and not to the kind of load.
TEST_F(ProfileCubitTest, AProfileWithoutTrackerStopsTheCounter)
{
    test::keepCounter([](CounterValues &v) {
        v.active = true;
        v.cleanDays = 9;
    });
    // Written beforehand so that the check below proves the key was removed, not merely that it
    // was absent from the start.
    store->write("counter_active", "1");
    serveProfile(profileFixture("profile/admin_other_spelling.json"));

    load(true);

    EXPECT_FALSE(test::counterStore().active());
    EXPECT_FALSE(store->read("counter_active"));
    // Stopping the counter is not a reset: the flag goes, while the 9 clean days counted so far
    // stay.
    EXPECT_EQ(test::counterStore().values().cleanDays, 9);
    EXPECT_FALSE(services.calls.contains("setActiveCounter"));
    EXPECT_TRUE(test::account().isAdmin() && test::account().isSuperAdmin() && test::account().canViewAnyTribe());
    EXPECT_EQ(cubit->pendingReports(), 4);
    EXPECT_EQ(cubit->pendingPosts(), 3);
    EXPECT_TRUE(cubit->can("community_story", "approve"));
    EXPECT_TRUE(cubit->can("tribe", "view-hidden"));
    EXPECT_TRUE(cubit->can("verification_requests", "manage"));
}

// A tracker with an unusable start date is refused as a whole. Taking over its counts while
// keeping the local start would mix two different counters.
TEST_F(ProfileCubitTest, ATrackerStartTheDateDialogCouldNotGiveNeverReachesTheSession)
{
    // A reference into the store, so the checks in the loop read the values as the latest load
    // left them.
    const CounterValues &s = test::counterStore().values();
    const QDateTime localStart(QDate(2024, 2, 1), QTime(9, 0));
    for (const char *refused : {"9999-01-01T00:00:00Z", "0001-01-01T00:00:00Z"}) {
        // Seeded again in both rounds, so the second date is judged from the same start as the
        // first, whatever the first load did.
        test::keepCounter([&localStart](CounterValues &v) {
            v.active = true;
            v.startDate = localStart;
            v.cleanDays = 5;
            v.lastShieldShown = 1;
        });
        QJsonObject profile = profileFixture("profile/member.json");
        QJsonObject tracker = profile["tracker"].toObject();
        tracker["counter_start_date"] = refused;
        // 19 differs from the local 1, as the fixture's 12 clean days differ from the local 5.
        // After the load both local numbers must still stand, which shows that no single field
        // slipped through.
        tracker["last_shield_shown"] = 19;
        profile["tracker"] = tracker;
        serveProfile(profile);

        load();

        EXPECT_EQ(s.startDate, localStart) << refused;
        EXPECT_EQ((std::array{s.cleanDays, s.lastShieldShown}), (std::array{5, 1})) << refused;
        EXPECT_TRUE(s.active) << refused;
    }
}

// The counterpart of the first test: same profile and an active counter, but the load follows a
// sign-in. That alone brings in the counter steps, and the journey start is taken from the
// profile.
TEST_F(ProfileCubitTest, RightAfterASignInTheWidgetCounterRunsAndTheJourneyDateIsTaken)
{
    test::keepCounter([](CounterValues &v) { v.active = true; });
    serveProfile(profileFixture("profile/member.json"));

    load(true);

    EXPECT_TRUE(services.calls.contains("setActiveCounter"));
    EXPECT_TRUE(services.calls.contains("startPeriodicBackgroundCounter"));
    EXPECT_EQ(getIt().get<SharedPrefHelper>()->getString("journey_start_date"), "2024-02-20");
}

// Regression: with the preferences rebuilt after damage the journey started again on day 1
// (and told the server a new start it ignored). A load that finds no readable start takes the
// profile's, as a sign-in does; a readable start stays until the next sign-in.
TEST_F(ProfileCubitTest, AJourneyStartLostWithThePreferencesComesBackFromTheProfile)
{
    const QString key = "journey_start_date";
    const auto prefs = getIt().get<SharedPrefHelper>();
    // An empty optional means the key is removed, while the number 7 stands for a value that
    // exists but cannot be read as text; both count as lost. The readable value carries a time and
    // another day, so the result shows which source won: "2024-01-05T08:00:00.000" is the local
    // one, "2024-02-20" the profile's.
    struct Case {
        const char *name;
        std::optional<PrefValue> stored;
        bool justSignedIn;
        QString expected;
    } cases[] = {
        {"missing", std::nullopt, false, "2024-02-20"},
        {"of another type", PrefValue(qint64(7)), false, "2024-02-20"},
        {"readable", PrefValue(QString("2024-01-05T08:00:00.000")), false, "2024-01-05T08:00:00.000"},
        {"readable, right after a sign-in", PrefValue(QString("2024-01-05T08:00:00.000")), true, "2024-02-20"},
    };
    // Served once for the four loads; the cases differ only in what the preferences hold and in
    // the sign-in flag.
    serveProfile(profileFixture("profile/member.json"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left behind. Without it the "of another type" case could
        // still find the date written by the "missing" one if its own write failed.
        prefs->removeValue(key);
        if (c.stored)
            prefs->setValue(key, *c.stored);
        load(c.justSignedIn);
        EXPECT_EQ(prefs->getString(key), c.expected);
    }
}

// The server gets the local counter just when it is worth having: while one runs, and not straight
// after a sign-in, when the profile is the source instead.
TEST_F(ProfileCubitTest, TheQuerySendsTheCounterOnlyWhileOneRunsAndNotRightAfterASignIn)
{
    CounterValues kept;
    // The 5 milliseconds check the padding of the fraction: the query must say "10:00:00.005", not
    // "10:00:00.5".
    kept.startDate = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 5));
    kept.lastCleanDate = QDateTime(QDate(2024, 3, 5), QTime(8, 30));
    kept.cleanDays = 4;
    kept.slipDays = 1;
    kept.numberOfSlips = 2;
    kept.longestCleanDays = 6;
    kept.lastShieldShown = 1;
    // Differs from the last shield shown, which is 1. The query must carry this 3 under
    // last_certificate_shown, so swapping the two fields would be noticed.
    kept.lastShieldCertificate = 3;
    kept.counterShape = 2;
    const QStringList counterKeys{"counter_start_date", "last_clean_date", "clean_days", "slip_days", "number_of_slips",
                                  "longest_clean_days", "last_shield_shown", "last_certificate_shown", "counter_shape"};

    // longForm is the expected result of the two flags: not signed in just now and active gives
    // true; just signed in and active gives false; not signed in just now and inactive gives
    // false.
    struct Row { bool justSignedIn; bool counterActive; bool longForm; };
    for (const Row row : {Row{false, true, true}, Row{true, true, false}, Row{false, false, false}}) {
        // The counter as kept, whatever the last row's load made of it.
        kept.active = row.counterActive;
        test::counterStore().restoreKept(kept);
        // Requests pile up across rows, and the check below wants exactly one for this row.
        network().clearRequests();
        serveProfile(profileFixture("profile/member.json"));
        load(row.justSignedIn);

        const QList<test::RecordedRequest> sent = network().requestsTo("GET", kProfilePath);
        ASSERT_EQ(sent.size(), 1);
        const QUrlQuery q = sent.first().query();
        EXPECT_EQ(q.queryItemValue("platform"), "ios");
        EXPECT_EQ(q.queryItemValue("FCM"), "push-1");
        EXPECT_EQ(q.queryItemValue("user_app_version"), "2.0");
        EXPECT_EQ(q.queryItemValue("device_id"), "device-7");
        // The expected offset is computed from the current time with the same helper, so the test
        // does not depend on the time zone of the machine it runs on.
        EXPECT_EQ(q.queryItemValue("timezone_offset").toInt(), GetProfileDto::wholeHourOffset(QDateTime::currentDateTime()));
        EXPECT_TRUE(q.hasQueryItem("timezone"));
        // Checks both directions with one comparison: in the long form the nine keys must be
        // there, in the short form none of them may be.
        for (const QString &key : counterKeys)
            EXPECT_EQ(q.hasQueryItem(key), row.longForm) << key.toStdString() << " signedIn=" << row.justSignedIn;
        if (row.longForm) {
            // Fully decoded, so the date can be compared as plain text with its space and colons.
            EXPECT_EQ(q.queryItemValue("counter_start_date", QUrl::FullyDecoded), "2024-03-01 10:00:00.005");
            EXPECT_EQ(q.queryItemValue("last_certificate_shown"), "3");
            EXPECT_EQ(q.queryItemValue("counter_shape"), "2");
        }
    }
}

TEST_F(ProfileCubitTest, OneLoadAtATime)
{
    // The delay of 50 ms keeps the first load waiting for its answer while the second is asked
    // for. With an immediate answer the two might simply run one after the other.
    network().on("GET", kProfilePath)
        .reply(200, QJsonObject{{"success", true}, {"data", profileFixture("profile/member.json")}})
        .after(std::chrono::milliseconds(50));
    // The coroutine starts with this call and runs up to its first wait, so a load is already
    // under way before the next line. The task is kept and moved into runTask afterwards, because
    // a Task cannot be copied and the first load still has to finish.
    auto first = cubit->getProfile(false);
    test::runTask(cubit->getProfile(false));
    test::runTask(std::move(first));
    EXPECT_EQ(network().requestsTo("GET", kProfilePath).size(), 1);
}

// The status is 200 and the profile is complete, so the success flag alone must turn the answer
// into an error. The held profile must stay empty even though readable data came along.
TEST_F(ProfileCubitTest, AnAnswerWithoutSuccessIsAnErrorWithItsMessage)
{
    network().on("GET", kProfilePath).reply(200, QJsonObject{{"success", false}, {"message", "Account suspended"},
                                                             {"data", profileFixture("profile/member.json")}});
    load();
    // An assertion, because stateAs is dereferenced on the next line.
    ASSERT_TRUE(cubit->isIn<GetProfileError>());
    EXPECT_EQ(cubit->stateAs<GetProfileError>()->message, "Account suspended");
    EXPECT_FALSE(cubit->hasProfile());
}

// The logout request is answered with 401 as well, the same status that started the logout. One
// request and one navigation are expected, so that second refusal must not set off another round.
TEST_F(ProfileCubitTest, AnUnauthorisedLoadLogsOutAndEndsOnLogin)
{
    store->write("token", "tok-1");
    store->write("locale", "en");
    network().on("GET", kProfilePath).reply(401, QJsonObject{{"success", false}, {"message", "Unauthenticated"}});
    network().on("POST", "/api/logout").reply(401, QJsonObject{{"success", false}});

    load();
    // The logout sends a request of its own after the failed load, so the test settles once more
    // before it looks at the outcome.
    settle();

    EXPECT_EQ(network().requestsTo("POST", "/api/logout").size(), 1);
    EXPECT_EQ(navigator.calls, (QStringList{"pushAndRemoveUntil /login"}));
    EXPECT_FALSE(store->read("token"));
    EXPECT_EQ(store->read("locale"), "en");
    EXPECT_EQ(session().sessionToken, "");
}

TEST_F(ProfileCubitTest, LogoutKeepsOnlyWhatOutlivesASessionAndEndsOnLogin)
{
    // A mix of keys that must go and keys that must stay. Of these twelve, five remain: dark,
    // device_id, gender, is_first_time and locale. The load below caches a profile too, and that
    // key must be gone as well.
    const std::map<QString, QString> stored{
        {"token", "tok-1"}, {"locale", "en"}, {"dark", "1"}, {"gender", "M"}, {"is_first_time", "1"},
        {"device_id", "device-7"}, {"primary_color", "4"}, {"counter_shape", "2"}, {"biometric", "1"},
        {"counter_active", "1"}, {"clean_days", "12"}, {"challenges_notifications_assigned", "1"}};
    for (const auto &[key, value] : stored)
        store->write(key, value);
    // With the social login flag set, the logout is expected to begin with the Google sign-out,
    // ahead of the clean-up steps.
    QJsonObject social = profileFixture("profile/member.json");
    social["is_social_login"] = true;
    serveProfile(social);
    load();
    // The server's answer to the logout is not looked at.
    network().on("POST", "/api/logout").reply(500, QJsonObject{{"message", "Server error"}});
    AppSession &s = session();
    // Language and dark mode must survive in the session, while the colour must fall back from 4
    // to 0, in line with which of their stored keys are kept.
    s.appLanguage = QStringLiteral("en");
    s.isDarkMode = true;
    s.appPrimaryColor = 4;
    // The load may already have cancelled or scheduled reminders; those entries would otherwise
    // mix with the logout's own steps.
    services.calls.clear();

    test::runTask(cubit->logout());
    settle();

    const QList<test::RecordedRequest> sent = network().requestsTo("POST", "/api/logout");
    ASSERT_EQ(sent.size(), 1);
    // The token is gone at the end, yet the request must still carry it, so it has to be read
    // before the store is cleared.
    EXPECT_EQ(sent.first().header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(storedKeys(), (QStringList{"dark", "device_id", "gender", "is_first_time", "locale"}));
    EXPECT_EQ(s.sessionToken, "");
    // The gender is dropped from the session although its stored key stays, as the key list above
    // shows.
    EXPECT_EQ(test::account().gender(), "");
    // A reset counter starts its longest run at 1, not 0. The loaded profile had set it to 20.
    EXPECT_EQ(test::counterStore().values().longestCleanDays, 1);
    EXPECT_FALSE(test::counterStore().active());
    EXPECT_EQ(s.appPrimaryColor, 0);
    EXPECT_EQ(s.appLanguage, "en");
    EXPECT_TRUE(s.isDarkMode);
    EXPECT_EQ(s.deviceId, "device-7");
    EXPECT_FALSE(cubit->hasProfile());
    EXPECT_EQ(services.calls.first(), "googleSignOut");
    EXPECT_EQ(services.only(kCleanUpSteps), kCleanUpSteps);
    EXPECT_EQ(navigator.calls, (QStringList{"pushAndRemoveUntil /login"}));
}

// Two ways to fail: an answer with status 200 that says no, and a plain server error. Both must
// leave the user signed in with nothing cleaned up, since the account still exists.
TEST_F(ProfileCubitTest, AFailedDeletionKeepsTheSession)
{
    struct Row { const char *what; int status; QJsonObject body; };
    const Row rows[] = {
        {"refused by the server", 200, QJsonObject{{"success", false}, {"message", "Try again later"}}},
        {"server failure", 500, QJsonObject{{"success", false}, {"message", "Server down"}}},
    };
    serveProfile(profileFixture("profile/member.json"));
    load();
    store->write("token", "tok-1");
    for (const Row &row : rows) {
        network().on("DELETE", "/api/user").reply(row.status, row.body);
        // Drops the steps of the load and of the previous row, so the check for no clean-up steps
        // speaks of this deletion.
        services.calls.clear();

        test::runTask(cubit->deleteAccount());
        settle();

        ASSERT_TRUE(cubit->isIn<DeleteAccountError>()) << row.what;
        EXPECT_TRUE(cubit->hasProfile()) << row.what;
        EXPECT_EQ(store->read("token"), "tok-1") << row.what;
        EXPECT_EQ(session().sessionToken, "tok-1") << row.what;
        EXPECT_TRUE(services.only(kCleanUpSteps).isEmpty()) << row.what;
    }
    // Checked once after both rows, because the navigator's record is not cleared in between.
    EXPECT_TRUE(navigator.calls.isEmpty());
}

// The clean-up is the same as for a logout, in the same order. The state list also shows that
// clearing the session adds no further state after DeleteAccountSuccess.
TEST_F(ProfileCubitTest, AConfirmedDeletionEndsTheSession)
{
    serveProfile(profileFixture("profile/member.json"));
    load();
    store->write("token", "tok-1");
    network().on("DELETE", "/api/user").reply(200, QJsonObject{{"success", true}, {"message", "Deleted"}});
    services.calls.clear();
    test::StateRecorder states(*cubit);

    test::runTask(cubit->deleteAccount());
    settle();

    EXPECT_EQ(states.names, (QStringList{"DeleteAccountLoading", "DeleteAccountSuccess"}));
    EXPECT_FALSE(cubit->hasProfile());
    EXPECT_FALSE(store->read("token"));
    EXPECT_FALSE(store->read("profile"));
    EXPECT_EQ(services.only(kCleanUpSteps), kCleanUpSteps);
}

// Each load runs steps of the session services; a load must hand back every reference it
// took (a lost one frees the services under the holder after a few loads).
TEST_F(ProfileCubitTest, RepeatedLoadsKeepTheSessionServicesAlive)
{
    serveProfile(profileFixture("profile/member.json"));
    // The pointer returned by get() counts as a reference itself. It does so here and in the final
    // check alike, so the two counts compare directly.
    const long before = getIt().get<SessionServices>().use_count();
    for (int i = 0; i < 3; ++i)
        load();
    EXPECT_EQ(getIt().get<SessionServices>().use_count(), before);
}

// Reminders are scheduled anew when they are on and either the time differs or nothing was
// assigned yet. When they are on and already set for that time nothing is touched, and when they
// are off they are cancelled.
TEST_F(ProfileCubitTest, RemindersFollowTheProfile)
{
    struct Row {
        const char *what;
        bool on;
        QString at;
        bool assigned;
        // What the services report as the scheduled time, used for both kinds of reminder. With
        // 19:00 stored and 21:30 in the profile a new schedule is due; with 21:30 on both sides
        // the assigned flag decides.
        QTime stored;
        QStringList challenges;
        QStringList motivational;
    };
    // The old schedule has to be cancelled before the new time is saved and shown; the comparison
    // keeps this order.
    const QStringList reschedule21{"cancelMotivational", "cancelBackgroundMotivational", "saveMotivational 21:30",
                                   "showMotivational", "startBackgroundMotivational"};
    const Row rows[] = {
        {"on at another time", true, "21:30", true, QTime(19, 0), {"cancelChallenges", "startChallenges 21:30"}, reschedule21},
        {"on, not yet scheduled", true, "21:30", false, QTime(21, 30), {"cancelChallenges", "startChallenges 21:30"}, reschedule21},
        {"on, scheduled at that time", true, "21:30", true, QTime(21, 30), {}, {}},
        {"off", false, "21:30", true, QTime(21, 30), {"cancelChallenges"}, {"cancelMotivational", "cancelBackgroundMotivational"}},
    };
    // The two kinds are filtered and compared separately, so the test fixes the order within each
    // kind but not how the two interleave.
    const QStringList challengeSteps{"cancelChallenges", "startChallenges"};
    const QStringList motivationalSteps{"cancelMotivational", "cancelBackgroundMotivational", "saveMotivational",
                                        "showMotivational", "startBackgroundMotivational"};
    for (const Row &row : rows) {
        QJsonObject profile = profileFixture("profile/member.json");
        profile["challenge_reminder_on"] = row.on;
        profile["challenge_reminder_at"] = row.at;
        profile["daily_motivation_on"] = row.on;
        profile["daily_motivation_at"] = row.at;
        // Only the value "1" marks a reminder as assigned in these rows. The second row stores "0"
        // with a matching time, so the flag alone must bring the new schedule.
        store->write("challenges_notifications_assigned", row.assigned ? "1" : "0");
        store->write("motivational_notifications_assigned", row.assigned ? "1" : "0");
        services.storedChallengesTime = row.stored;
        services.storedMotivationalTime = row.stored;
        services.calls.clear();
        serveProfile(profile);

        load();

        EXPECT_EQ(services.only(challengeSteps), row.challenges) << row.what;
        EXPECT_EQ(services.only(motivationalSteps), row.motivational) << row.what;
    }
}

TEST_F(ProfileCubitTest, SmallCountersAndTheUpdateCheck)
{
    QJsonObject profile = profileFixture("profile/member.json");
    // Starting from 0 shows the lower bound: a decrease leaves the points at 0 but still marks the
    // day as tracked, and the two increases then lead to 2.
    profile["daily_tracker_points"] = 0;
    profile["pending_reports"] = 0;
    // This is the count behind pendingPromises(). At 1, the first decrease below takes effect and
    // the second does not.
    profile["pending_stories"] = 1;
    serveProfile(profile);
    load();
    test::StateRecorder states(*cubit);

    cubit->decreaseTrackingPoints();
    EXPECT_EQ(cubit->profile()->dailyTrackerPoints, 0);
    EXPECT_TRUE(cubit->profile()->dailyTracked);
    cubit->increaseTrackingPoints();
    cubit->increaseTrackingPoints();
    EXPECT_EQ(cubit->profile()->dailyTrackerPoints, 2);
    // Reads the stored copy back, because a change to the points has to reach the cache as well as
    // the held profile.
    const ProfileModel cached =
        ProfileModel::fromJson(QJsonDocument::fromJson(store->read("profile")->toUtf8()).object());
    EXPECT_EQ(cached.dailyTrackerPoints, 2);
    EXPECT_TRUE(cached.dailyTracked);

    cubit->decreasePendingReportsNumber(); // at 0: nothing
    cubit->decreasePendingPromisesNumber();
    cubit->decreasePendingPromisesNumber(); // at 0: nothing
    cubit->decreasePendingVerificationRequests();
    cubit->decreasePendingVerificationRequests();
    cubit->decreasePendingVerificationRequests(); // at 0: nothing
    cubit->resetNotificationCount();
    EXPECT_EQ(cubit->pendingPromises(), 0);
    EXPECT_EQ(cubit->profile()->femaleVerificationRequestsCount, 0);
    EXPECT_EQ(cubit->unreadNotifications(), 0);
    // Each of the three point changes gives a pair, the cached profile first. The calls made at 0
    // give no state at all: one entry for two promise calls and two entries for three verification
    // calls.
    EXPECT_EQ(states.names,
              (QStringList{"UpdateCachedProfile", "ChangeTrackingPoints", "UpdateCachedProfile", "ChangeTrackingPoints",
                           "UpdateCachedProfile", "ChangeTrackingPoints", "DecreasePendingPromisesNumber",
                           "DecreasePendingVerificationRequests", "DecreasePendingVerificationRequests",
                           "ResetNotificationNumber"}));

    // The boundary lies between 4.5 and 4.6: the lower versions ask for nothing. Each version
    // reaches the cubit through a new load.
    for (const auto &[version, required] : {std::pair{"4.6", true}, {"4.5", false}, {"4.0", false}}) {
        profile["apple_version"] = version;
        serveProfile(profile);
        load();
        EXPECT_EQ(cubit->appRequireUpdate(), required) << version;
    }
}

// Both calls end with the same finishing state, so whoever waits for it is not left hanging, but
// only the first opens the page. The flag that remembers this lives in the session.
TEST_F(ProfileCubitTest, TheAbsenceMessageOpensOncePerSession)
{
    serveProfile(profileFixture("profile/member.json"));
    load();
    test::StateRecorder states(*cubit);

    test::runTask(cubit->showChallengeAbsenceMessage());
    test::runTask(cubit->showChallengeAbsenceMessage());

    EXPECT_EQ(navigator.calls, (QStringList{"push /challenge-absence"}));
    EXPECT_TRUE(session().absenceMessageShown);
    EXPECT_EQ(states.names, (QStringList{"ShowChallengeAbsenceMessageFinish", "ShowChallengeAbsenceMessageFinish"}));
}

// ---- Repository: the cached copy stands in only without internet ----

class ProfileRepositoryTest : public ProfileCubitTest {
protected:
    // Goes past the cubit, so a test sees the repository's result itself, with its data or its
    // error. The request values do not matter here, hence the empty dto.
    NetworkResult<UserProfileResponse> fetch()
    {
        return test::runTask(getIt().get<ProfileRepository>()->getUserProfile(GetProfileDto{}));
    }
};

TEST_F(ProfileRepositoryTest, TheCachedCopyStandsInOnlyWithoutInternet)
{
    // Its user name, "tamsel_admin", identifies the copy when it comes back as a result.
    const ProfileModel cachedProfile = ProfileModel::fromJson(profileFixture("profile/admin_other_spelling.json"));
    auto connectivity = std::dynamic_pointer_cast<FakeConnectivityService>(getIt().get<ConnectivityService>());
    ASSERT_TRUE(connectivity);

    // In none of these cases does the server give a readable profile. Success can therefore only
    // come from the copy, which is why fromCache also serves as the expected success.
    enum class Server { none, refused, error500, unreadable };
    // requests tells the two kinds of missing internet apart: known to be offline sends nothing
    // (0), while a refused connection is found out by trying (1).
    struct Row { const char *what; bool online; Server server; bool cached; bool fromCache; int requests; };
    const Row rows[] = {
        {"offline with a copy", false, Server::none, true, true, 0},
        {"offline without a copy", false, Server::none, false, false, 0},
        {"connection refused with a copy", true, Server::refused, true, true, 1},
        {"server error with a copy", true, Server::error500, true, false, 1},
        {"unreadable answer with a copy", true, Server::unreadable, true, false, 1},
    };
    for (const Row &row : rows) {
        // Rows start without a copy, so the "offline without a copy" row does not find the one
        // stored for the row before it.
        store->remove("profile");
        if (row.cached)
            getIt().get<ProfileRepository>()->cacheProfileData(cachedProfile);
        connectivity->setOnline(row.online);
        network().clearRequests();
        switch (row.server) {
        case Server::none: break;
        case Server::refused: network().on("GET", kProfilePath).fail(QNetworkReply::ConnectionRefusedError); break;
        case Server::error500: network().on("GET", kProfilePath).reply(500, QJsonObject{{"message", "boom"}}); break;
        case Server::unreadable:
            // A 200 answer whose data holds just an id cannot be read as a profile. The server was
            // reached, so this has to fail and must not be papered over with the old copy.
            network().on("GET", kProfilePath).reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", 1}}}});
            break;
        }

        const NetworkResult<UserProfileResponse> result = fetch();

        EXPECT_EQ(network().requestsTo("GET", kProfilePath).size(), row.requests) << row.what;
        EXPECT_EQ(result.isSuccess(), row.fromCache) << row.what;
        if (row.fromCache) {
            EXPECT_TRUE(result.data().success);
            EXPECT_EQ(result.data().data->userName, "tamsel_admin") << row.what;
        } else if (!row.online) {
            EXPECT_EQ(result.error(), NetworkExceptions::noInternetConnection()) << row.what;
        }
    }
    // The held copy was left as it was by the failed calls; an unreadable copy is none.
    store->write("profile", "{not json");
    connectivity->setOnline(false);
    EXPECT_TRUE(fetch().isFailure());
}

} // namespace
