/*
 * The service that feeds the home screen widgets is run against a bridge in memory, which records
 * calls and can be told to fail. An operation selects the shared suite if none is selected yet,
 * saves its values, then asks the widgets to reload. The tests run each returned task to its end
 * and then compare the recorded calls and stored values. Most use one service built on the
 * registry's bridge, so changes made through other registry objects are seen there too.
 */
#include "core/controllers/home_widgets_service.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/platform/home_widget/home_widget_bridge.h"
#include "core/utilities/app_session.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;

namespace {

const QString kSuite = QStringLiteral("group.halo_tally");
// The order counts, because recorded reloads are compared with this list element by element.
const QStringList kAllKinds = {"HaloTally", "ProgressCounter", "CircularProgressCounter", "DailyInfoWidget"};

class HomeWidgetsServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        // The cast gives null if the registry holds another kind of bridge, and the check below
        // then stops the test before it is used.
        bridge = std::dynamic_pointer_cast<InMemoryHomeWidgetBridge>(getIt().get<HomeWidgetBridge>());
        ASSERT_NE(bridge, nullptr);
        widgets = std::make_shared<HomeWidgetsService>(bridge);
    }
    // The session is global; resetting it keeps the dark mode flag out of the next test.
    void TearDown() override { session() = AppSession{}; }

    std::optional<HomeWidgetValue> stored(const char *key) const { return bridge->value(kSuite, QLatin1String(key)); }

    std::shared_ptr<InMemoryHomeWidgetBridge> bridge;
    std::shared_ptr<HomeWidgetsService> widgets;
};

TEST_F(HomeWidgetsServiceTest, EachOperationSavesItsKeysAndReloadsItsKinds)
{
    struct Case {
        const char *name;
        // The operation is wrapped in a function because a QCoro task starts as soon as it is
        // called; made in the table, it would run before the calls are cleared.
        std::function<QCoro::Task<void>()> operation;
        QStringList savedKeys;
        QStringList reloads;
    };
    // initHomeWidgets() takes no theme argument, so its value comes from the session.
    session().isDarkMode = true;
    const std::vector<Case> cases = {
        {"initHomeWidgets", [this] { return widgets->initHomeWidgets(); }, {"darkMode"}, kAllKinds},
        {"updateHomeCounterWidget", [this] { return widgets->updateHomeCounterWidget(0); }, {"counter"},
         kAllKinds},
        {"updateHomeWidgetTheme", [this] { return widgets->updateHomeWidgetTheme(false); }, {"darkMode"},
         kAllKinds},
        {"setActiveCounter", [this] { return widgets->setActiveCounter(); }, {"activeCounter"}, kAllKinds},
        {"stopHomeWidgetCounter", [this] { return widgets->stopHomeWidgetCounter(); },
         {"activeCounter", "timer", "counter", "dailyInfo"}, kAllKinds},
        {"updateDailyInfo", [this] { return widgets->updateDailyInfo(QStringLiteral("tip")); }, {"dailyInfo"},
         {"DailyInfoWidget"}},
        {"updateAllWidgets", [this] { return widgets->updateAllWidgets(); }, {}, kAllKinds},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous row recorded, so each list holds one operation only.
        bridge->clearCalls();
        test::runTask(c.operation());
        EXPECT_EQ(bridge->savedKeys(), c.savedKeys);
        EXPECT_EQ(bridge->reloadedKinds(), c.reloads);
        // Saves all come before the first reload.
        const auto calls = bridge->calls();
        bool reloaded = false;
        for (const auto &call : calls) {
            // Once a reload has been seen the flag stays set, so any later save fails the next
            // check. A widget that reloaded too early could draw old values.
            reloaded = reloaded || call.kind == InMemoryHomeWidgetBridge::Call::Reload;
            EXPECT_FALSE(reloaded && call.kind == InMemoryHomeWidgetBridge::Call::Save);
        }
    }
}

TEST_F(HomeWidgetsServiceTest, WrittenValuesKeepTheirTypes)
{
    session().isDarkMode = true;
    test::runTask(widgets->initHomeWidgets());
    EXPECT_EQ(stored("darkMode"), HomeWidgetValue(true));
    test::runTask(widgets->updateHomeCounterWidget(0));
    // The variant's type is part of the comparison: a bool or a text would not equal a qint64 of
    // 0.
    EXPECT_EQ(stored("counter"), HomeWidgetValue(qint64(0))) << "a count of 0 is written, not skipped";
    test::runTask(widgets->updateHomeCounterWidget(42));
    EXPECT_EQ(stored("counter"), HomeWidgetValue(qint64(42)));
    test::runTask(widgets->updateDailyInfo(QString()));
    EXPECT_EQ(stored("dailyInfo"), HomeWidgetValue(QString()));
}

TEST_F(HomeWidgetsServiceTest, StopResetsTheCounterValuesAndKeepsTheTheme)
{
    // The four values are set to something other than their reset state first, so the checks below
    // cannot pass on values that were never touched.
    test::runTask(widgets->updateHomeWidgetTheme(true));
    test::runTask(widgets->setActiveCounter());
    test::runTask(widgets->updateHomeCounterWidget(17));
    test::runTask(widgets->updateDailyInfo(QStringLiteral("Drink water")));

    test::runTask(widgets->stopHomeWidgetCounter());

    EXPECT_EQ(stored("counter"), HomeWidgetValue(qint64(0)));
    EXPECT_EQ(stored("timer"), HomeWidgetValue(qint64(0)));
    // The tip is reset to a single space, not to an empty text.
    EXPECT_EQ(stored("dailyInfo"), HomeWidgetValue(QStringLiteral(" ")));
    EXPECT_EQ(stored("activeCounter"), HomeWidgetValue(false));
    EXPECT_EQ(stored("darkMode"), HomeWidgetValue(true));
}

// The server's tip went to the store uncapped, and the widget took minutes over a long one.
TEST_F(HomeWidgetsServiceTest, AHugeTipIsCutBeforeItIsWritten)
{
    const qsizetype kept = HomeWidgetsService::dailyInfoMaxLength;
    // Written as bytes, the character does not depend on the encoding of the source file. It needs
    // a surrogate pair, which is what the cut must not split.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x92\xA7"); // two UTF-16 units
    // In the third row the pair starts on the last free place: kept - 1 letters plus two units is
    // one too many, and a plain cut would leave half a character, so the result is one unit
    // shorter than the limit. In the fourth the pair fills the last two places and only the "b"
    // goes.
    const struct {
        const char *what;
        QString tip;
        QString expected;
    } cases[] = {
        {"at the limit", QString(kept, u'a'), QString(kept, u'a')},
        {"far beyond it", QString(400'000, u'a'), QString(kept, u'a')},
        {"a pair across the limit is left out whole", QString(kept - 1, u'a') + emoji, QString(kept - 1, u'a')},
        {"a pair ending at the limit is kept", QString(kept - 2, u'a') + emoji + QStringLiteral("b"),
         QString(kept - 2, u'a') + emoji},
    };
    for (const auto &c : cases) {
        test::runTask(widgets->updateDailyInfo(c.tip));
        EXPECT_EQ(stored("dailyInfo"), HomeWidgetValue(c.expected)) << c.what;
    }
}

TEST_F(HomeWidgetsServiceTest, SetActiveCounterSelectsTheSuiteOnlyWhenNothingHas)
{
    test::runTask(widgets->setActiveCounter());
    EXPECT_EQ(stored("activeCounter"), HomeWidgetValue(true)) << "lands in the shared suite";
    // With the suite already selected, the second run must begin directly with its save.
    bridge->clearCalls();
    test::runTask(widgets->setActiveCounter());
    EXPECT_EQ(bridge->calls().front().kind, InMemoryHomeWidgetBridge::Call::Save) << "no new selection";
}

TEST_F(HomeWidgetsServiceTest, AFailedSaveReachesTheCallerAndStopsBeforeTheReload)
{
    // Leaves a known 5 in the store, so the check after the failure can tell that it was not
    // overwritten.
    test::runTask(widgets->updateHomeCounterWidget(5));
    bridge->clearCalls();
    bridge->failSaveOfKey = QStringLiteral("counter");
    EXPECT_THROW(test::runTask(widgets->stopHomeWidgetCounter()), HomeWidgetError);
    // The saves run in a fixed order and are not undone: the two before "counter" remain, and
    // "dailyInfo", which comes after it, is never tried.
    EXPECT_EQ(bridge->savedKeys(), (QStringList{"activeCounter", "timer"})) << "earlier saves stay";
    EXPECT_TRUE(bridge->reloadedKinds().isEmpty());
    EXPECT_EQ(stored("counter"), HomeWidgetValue(qint64(5)));

    bridge->clearCalls();
    bridge->failSaveOfKey.clear();
    // The service of this test has selected its suite already, yet the theme update selects again,
    // and its failure comes before any save.
    bridge->failSelect = true;
    EXPECT_THROW(test::runTask(widgets->updateHomeWidgetTheme(true)), HomeWidgetError);
    EXPECT_TRUE(bridge->calls().empty());
}

TEST_F(HomeWidgetsServiceTest, DailyInfoNeverFailsAndReloadFailuresGoUnnoticed)
{
    bridge->failSaveOfKey = QStringLiteral("dailyInfo");
    // Unlike the other saves, a failed tip is swallowed here, though the reload is still left out.
    EXPECT_NO_THROW(test::runTask(widgets->updateDailyInfo(QStringLiteral("x"))));
    EXPECT_TRUE(bridge->reloadedKinds().isEmpty());

    bridge->failSaveOfKey.clear();
    // A failed reload is not passed on, and the value saved before it stays in the store.
    bridge->failReloads = true;
    EXPECT_NO_THROW(test::runTask(widgets->updateHomeCounterWidget(3)));
    EXPECT_EQ(stored("counter"), HomeWidgetValue(qint64(3)));
}

// Each task writes to the bridge its service was made with (not to the registry's), and
// holds it to the end: the service may go before its task does.
TEST_F(HomeWidgetsServiceTest, ATaskWritesToItsServicesBridgeAndOutlivesTheService)
{
    const auto own = std::make_shared<InMemoryHomeWidgetBridge>();
    // The only pointer to the service is a temporary that is gone at the end of this statement,
    // before the task is run to its end.
    QCoro::Task<void> task = std::make_shared<HomeWidgetsService>(own)->updateHomeCounterWidget(9);
    test::runTask(std::move(task));
    EXPECT_EQ(own->value(kSuite, QStringLiteral("counter")), HomeWidgetValue(qint64(9)));
    EXPECT_EQ(own->reloadedKinds(), kAllKinds);
    EXPECT_TRUE(bridge->calls().empty()) << "the registry's bridge is not touched";
}

TEST_F(HomeWidgetsServiceTest, ThemeSwitchReachesTheWidgets)
{
    auto layout = getIt().get<LayoutCubit>();
    // The call is not awaited, yet the checks follow at once: with the doubles, the storage and
    // the widgets must both be up to date when it returns.
    layout->changeTheme(true);
    EXPECT_EQ(getIt().get<SecureStorageHelper>()->getData(QStringLiteral("dark")), QStringLiteral("1"));
    EXPECT_EQ(stored("darkMode"), HomeWidgetValue(true));
    EXPECT_EQ(bridge->reloadedKinds(), kAllKinds);
    layout->changeTheme(false);
    EXPECT_EQ(stored("darkMode"), HomeWidgetValue(false));
}

} // namespace
