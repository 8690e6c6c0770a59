// The counter's place in the session: the start button's background tasks, fresh holders
// after the main layout closes, the restore from a loaded profile, the certificate
// announcement's closing rule and the shared picture of the counter.
#include "shared/account/current_user.h"
#include "core/background_service/background_services.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "core/controllers/home_session_links.h"
#include "core/controllers/home_widgets_service.h"
#include "core/counter/counter_widget_feed.h"
#include "core/platform/home_widget/home_widget_bridge.h"
#include "core/platform/share/share_sheet.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "core/widget/share_image.h"
#include "features/battle/presentation/battle_cubit.h"
#include "features/champions/presentation/champions_strip_state.h"
#include "features/champions/presentation/tamsel_champions_cubit.h"
#include "features/counter/data/repo/counter_repo.h"
#include "features/counter/presentation/counter_cubit.h"
#include "features/counter/presentation/counter_page_state.h"
#include "features/counter/presentation/last_certificate_state.h"
#include "features/profile/presentation/profile_cubit.h"
#include "support/run_task.h"
#include "support/kept_counter.h"
#include "support/signed_in_user.h"
#include "unit/counter/counter_clock_test.h"
#include "unit/profile/profile_test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::test;
namespace K = SecureStorageKeys;

namespace {

class CounterSessionTest : public CounterClockTest {
protected:
    void SetUp() override
    {
        CounterClockTest::SetUp();
        const QJsonObject empty{{"success", true}, {"data", QJsonArray{}}};
        network().on("GET", "/api/v2/recovery_counter/champions").reply(200, empty);
        network().on("GET", "/api/v2/battles").reply(200, empty);
    }
    void TearDown() override
    {
        removeSingletonDependencies();
        CounterClockTest::TearDown();
    }
};

TEST_F(CounterSessionTest, StartButtonMarksTheWidgetCounterAndRegistersTheCounterAndTimerTasks)
{
    auto manager = std::dynamic_pointer_cast<InMemoryBackgroundTaskManager>(getIt().get<BackgroundTaskManager>());
    ASSERT_TRUE(manager);
    const auto counter = getIt().get<CounterCubit>();
    counter->markWidgetCounterActive();
    network().waitUntilIdle();

    const auto registered = manager->registrations();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0], BackgroundServices::counterTask());
    EXPECT_EQ(registered[1], BackgroundServices::timerTask());
    const auto bridge = std::dynamic_pointer_cast<InMemoryHomeWidgetBridge>(getIt().get<HomeWidgetBridge>());
    ASSERT_TRUE(bridge);
    const auto active = bridge->value(QStringLiteral("group.halo_tally"), QStringLiteral("activeCounter"));
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(std::get<bool>(*active), true) << "the widget counter is marked running";

    counter->markWidgetCounterActive(); // a second start keeps one registration each
    network().waitUntilIdle();
    EXPECT_EQ(manager->registrations().size(), 2u);
}

// The champions strip takes the session's holder from its module; its title follows the
// language and, in Arabic, the signed-in user's gender.
TEST_F(CounterSessionTest, TheChampionsStripTitleFollowsTheLanguageAndTheGender)
{
    ChampionsStripState strip;
    strip.wireByModule(); // as its view does
    ASSERT_EQ(strip.cubit(), getIt().get<TamselChampionsCubit>().get());

    const struct {
        const char *language;
        const char *gender;
        QString title;
    } cases[] = {
        {"ar", "M", QString::fromUtf8("أبطال تامسل")},
        {"ar", "F", QString::fromUtf8("بطلات تامسل")},
        {"en", "F", QStringLiteral("Tamsel Champions")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.gender);
        session().appLanguage = QString::fromLatin1(c.language);
        test::account().restoreGender(QString::fromLatin1(c.gender));
        EXPECT_EQ(strip.title(), c.title);
    }
}

// Closing the main layout (also at logout) must leave nothing of this session's counter,
// champions or battle tours for the next user: the old holders are closed (the clock
// stops) and the registry builds fresh ones.
TEST_F(CounterSessionTest, MainLayoutEndClosesTheCounterHoldersAndTheNextSessionGetsFreshOnes)
{
    keepRunningCounter(at("2024-05-01 12:00:00"));
    const auto counter = getIt().get<CounterCubit>();
    const auto champions = getIt().get<TamselChampionsCubit>();
    const auto battle = getIt().get<BattleCubit>();
    counter->initCounterData();
    ASSERT_TRUE(counter->clockRunning());

    removeSingletonDependencies();

    EXPECT_TRUE(counter->isClosed());
    EXPECT_FALSE(counter->clockRunning()) << "the old clock would keep mirroring the old counter";
    EXPECT_TRUE(champions->isClosed());
    EXPECT_TRUE(battle->isClosed());
    EXPECT_NE(getIt().get<CounterCubit>(), counter);
    EXPECT_NE(getIt().get<TamselChampionsCubit>(), champions);
    EXPECT_NE(getIt().get<BattleCubit>(), battle);

    removeSingletonDependencies(); // nothing built: each is built, closed and forgotten
    EXPECT_FALSE(getIt().isBuilt<CounterCubit>());
}

// The statistics and decorations read the holder's days: a holder built after the main
// layout was reset must not show a running counter as zero days.
TEST_F(CounterSessionTest, FreshHolderShowsTheRunningCounterBeforeAnyCounterViewInitialisedIt)
{
    keepRunningCounter(at("2024-03-24 07:00:00"));
    const auto counter = std::make_shared<CounterCubit>(getIt().get<CounterRepo>(), getIt().get<CounterStore>(),
                                                        getIt().get<CurrentUser>(), getIt().get<ToastService>(),
                                                        getIt().get<SecureStorageHelper>(), getIt().get<BackgroundServices>(),
                                                        getIt().get<CounterWidgetFeed>());
    EXPECT_EQ(counter->days(), 47);
    EXPECT_EQ(counter->level(), 5);
    EXPECT_FALSE(counter->clockRunning()) << "only a counter view starts the clock";
    counter->close();
}

// A new user without a counter opened the counter card: the placeholder values (start
// "now") reached the server as a tracker, and the next profile load restored a counter
// the user never started.
TEST_F(CounterSessionTest, CounterViewWithoutARunningCounterMirrorsNothing)
{
    const auto counter = getIt().get<CounterCubit>();
    counter->initCounterData();
    network().waitUntilIdle();
    EXPECT_TRUE(network().requestsTo("GET", "/api/v2/user/recovery_counter").isEmpty());
    EXPECT_TRUE(counter->clockRunning()) << "the view still counts from now";
    EXPECT_FALSE(test::counterStore().active());
    EXPECT_FALSE(stored(K::counterActive).has_value());
}

// The home page restores the server's counter (when none runs here); a profile load alone
// does not.
TEST_F(CounterSessionTest, ProfileTrackerRestoresTheCounter)
{
    const auto counter = getIt().get<CounterCubit>();
    ASSERT_FALSE(test::counterStore().active());
    network().on("GET", "/api/v2/user").reply(200, readJsonFixture(QStringLiteral("profile/member.json")));
    const auto profile = getIt().get<ProfileCubit>();
    runTask(profile->getProfile(false));
    network().waitUntilIdle();
    EXPECT_FALSE(test::counterStore().active());

    counter->setCounterData(*profile->profile()->tracker);
    network().waitUntilIdle();
    EXPECT_TRUE(test::counterStore().active());
    EXPECT_EQ(test::counterStore().lastCleanDate(), QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    EXPECT_EQ(test::counterStore().shape(), 2);
    EXPECT_EQ(stored(K::counterActive), QString("1"));
    EXPECT_EQ(counter->days(), 70);
}

// Regression: the counter page's points card kept its value after a victory or a slip until
// the counter itself changed (64 shown while the server held 65).
TEST_F(CounterSessionTest, PointsCardFollowsAVictoryOrASlipAtOnce)
{
    network().on("GET", "/api/v2/user").reply(200, readJsonFixture(QStringLiteral("profile/member.json")));
    const auto profile = getIt().get<ProfileCubit>();
    runTask(profile->getProfile(false));
    network().waitUntilIdle();
    CounterPageState page;
    page.wireByModule(); // as its view does
    const int before = page.points();
    ASSERT_EQ(before, profile->profile()->dailyTrackerPoints);

    QSignalSpy viewChanged(&page, &CounterPageState::viewChanged);
    profile->increaseTrackingPoints();
    EXPECT_EQ(page.points(), before + 1);
    EXPECT_FALSE(viewChanged.isEmpty());

    viewChanged.clear();
    profile->decreaseTrackingPoints();
    EXPECT_EQ(page.points(), before);
    EXPECT_FALSE(viewChanged.isEmpty());
}

TEST_F(CounterSessionTest, CertificateAnnouncementClosesWhenTheListHasNoSuchCertificate)
{
    const QJsonArray two{QJsonObject{{"id", 1}, {"image", "https://cdn.test/c1.jpg"}, {"days", 30}, {"obtained", true}},
                         QJsonObject{{"id", 2}, {"image", "https://cdn.test/c2.jpg"}, {"days", 60}, {"obtained", true}}};
    struct Case {
        const char *name;
        int number;
        int status;
        bool closes;
    };
    for (const Case &c : {Case{"listed", 1, 200, false}, Case{"beyond the list", 3, 200, true},
                          Case{"failed list", 0, 500, true}}) {
        SCOPED_TRACE(c.name);
        const auto counter = std::make_shared<CounterCubit>(getIt().get<CounterRepo>(), getIt().get<CounterStore>(),
                                                            getIt().get<CurrentUser>(), getIt().get<ToastService>(),
                                                            getIt().get<SecureStorageHelper>(), getIt().get<BackgroundServices>(),
                                                            getIt().get<CounterWidgetFeed>());
        network().on("GET", "/api/v2/certificates")
            .reply(c.status, QJsonObject{{"success", c.status == 200}, {"data", two}});
        LastCertificateState state;
        state.setCubit(counter.get());
        state.setNumber(c.number);
        QSignalSpy closes(&state, &LastCertificateState::closeRequested);
        state.load();
        network().waitUntilIdle();
        QTRY_COMPARE(counter->certificatesLoading(), false);
        EXPECT_EQ(closes.size(), c.closes ? 1 : 0);
        EXPECT_EQ(state.hasCertificate(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(state.days(), 60);
        }
        counter->close();
    }
}

// The share button captures the counter at its shown size; "Share" writes a new PNG file
// each time, which this desktop then offers to show in its folder or to copy.
TEST_F(CounterSessionTest, SharedCounterPictureIsTheCapturedPartWrittenToANewFileEachTime)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { width: 180; height: 120; color: \"#159EA6\" }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *item = qobject_cast<QQuickItem *>(object.get());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(200, 140);
    item->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    ShareImage image;
    image.wireByModule();
    image.setProperty("pixelRatio", 1.0);
    ASSERT_TRUE(runTask(image.captureItem(item)));
    const QImage picture = QImage::fromData(image.png(), "PNG");
    EXPECT_EQ(picture.size(), QSize(180, 120)) << "shared at its own size";

    const auto sheet = std::dynamic_pointer_cast<FakeShareSheet>(getIt().get<ShareSheet>());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(image.share());
    const QString first = image.savedPath();
    clock->setNow(at("2024-05-10 12:00:01"));
    ASSERT_TRUE(image.share());
    const QString second = image.savedPath();
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).fileName(), "2024-05-10 12:00:00.000.png");
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), image.png()) << "the file holds exactly the captured picture";
    EXPECT_EQ(sheet->shared.back(), QStringList{second}) << "handed to the share sheet";
    QFile::remove(first);
    QFile::remove(second);

    // Nothing shown: nothing captured, nothing saved.
    ShareImage fresh;
    fresh.wireByModule();
    EXPECT_FALSE(runTask(fresh.captureItem(nullptr)));
    EXPECT_FALSE(fresh.share());
    EXPECT_TRUE(fresh.savedPath().isEmpty());
}

// Regression: a profile load wrote the server's start into the session cache, where neither
// the home page's counter nor the home-screen widget heard of it (the widget kept the old
// count until the clock next crossed a day). A profile load, a slip and a reset now reach
// both through the counter store.
TEST_F(CounterSessionTest, ProfileLoadSlipAndResetReachTheHomePageAndTheWidgetThroughTheStore)
{
    keepRunningCounter(at("2024-05-05 12:00:00"));
    const auto links = getIt().get<HomeSessionLinks>();
    auto *counter = qobject_cast<CounterCubit *>(links->counterHolder());
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->days(), 5);
    const auto bridge = std::dynamic_pointer_cast<InMemoryHomeWidgetBridge>(getIt().get<HomeWidgetBridge>());
    ASSERT_TRUE(bridge);
    const auto widgetCounter = [&bridge]() -> std::optional<qint64> {
        const auto value = bridge->value(QStringLiteral("group.halo_tally"), QStringLiteral("counter"));
        return value ? std::optional<qint64>(std::get<qint64>(*value)) : std::nullopt;
    };
    QSignalSpy homeHeard(counter, &CounterCubit::changed);

    // The server's tracker starts on 1 March 10:00; the counter running here keeps running.
    network().on("GET", "/api/v2/user").reply(200, readJsonFixture(QStringLiteral("profile/member.json")));
    runTask(getIt().get<ProfileCubit>()->getProfile(false));
    network().waitUntilIdle();
    EXPECT_TRUE(links->counterRunning());
    EXPECT_EQ(counter->days(), 70);
    EXPECT_EQ(counter->numberOfSlips(), 3);
    EXPECT_EQ(widgetCounter(), 70);
    EXPECT_FALSE(homeHeard.isEmpty());

    homeHeard.clear();
    bridge->clearCalls();
    network().on("POST", "/api/v2/slip-day").reply(200, kOk);
    counter->addSlip();
    network().waitUntilIdle();
    EXPECT_EQ(counter->numberOfSlips(), 4);
    EXPECT_EQ(counter->continuousDays(), 5) << "the streak the slip ended, until the next initialisation";
    EXPECT_TRUE(bridge->savedKeys().contains("counter"));
    EXPECT_EQ(widgetCounter(), 70) << "the widget counts from the start";
    EXPECT_FALSE(homeHeard.isEmpty());

    network().on("POST", "/api/v2/user/reset_counter").reply(200, kOk);
    runTask(counter->resetCounter());
    network().waitUntilIdle();
    EXPECT_FALSE(links->counterRunning());
    EXPECT_FALSE(counter->counterActive());
    EXPECT_EQ(counter->days(), 0);
    EXPECT_EQ(widgetCounter(), 0);
}

} // namespace
