// Every place that opens an outside link, with a launcher that opens nothing: no exception
// leaves the call, and none tells the person.
#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/models/notification_action_button_model.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/router/post_links.h"
#include "core/utilities/toast_service.h"
#include "core/widget/safe_html.h"
#include "features/advertisements/data/repo/advertisements_repository.h"
#include "features/advertisements/presentation/advertisement_cubit.h"
#include "features/challenges/presentation/challenges_page_state.h"
#include "features/counter/presentation/counter_page_state.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/forum/presentation/forum_page_state.h"
#include "features/media/presentation/videos/video_opening.h"
#include "features/reports/presentation/reports_cubit.h"
#include "support/doubles/url_launcher_double.h"
#include "support/network_test.h"

#include <QJsonArray>

#include <functional>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Each test starts with a session token set and a launcher that reports failure. The accessors
// look their objects up in the registry, so the test watches the same launcher and toast queue
// that the entries under test use.
class OutsideLinkFailureTest : public NetworkTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the token and the launcher's failure are laid over
        // whatever it prepares.
        NetworkTest::SetUp();
        session().sessionToken = QStringLiteral("tok");
        // The double still notes each address it is asked for, which lets the test tell a refused
        // link from one that was never tried.
        launcher().succeeds = false;
    }
    // The cast is unchecked: it holds only while the test registry hands out a FakeUrlLauncher for
    // UrlLauncher.
    FakeUrlLauncher &launcher() { return static_cast<FakeUrlLauncher &>(*getIt().get<UrlLauncher>()); }
    ToastService &toasts() { return *getIt().get<ToastService>(); }
    const OutsideLinks &links() { return *getIt().get<OutsideLinks>(); }
};

// A page state as its view makes it: wired by its module.
template <class PageState> void withWiredPage(const std::function<void(PageState &)> &use)
{
    // The page lives on this stack frame only, so whatever `use` starts must be done with the page
    // by the time it returns.
    PageState page;
    page.wireByModule();
    use(page);
}

} // namespace

// Regression: a link that could not be opened threw out of the page's call (the challenges'
// task links, the advertisement's "Go", the counter's video, the reports, post links,
// notification buttons), and the uncaught exception ended the application.
TEST_F(OutsideLinkFailureTest, ALinkThatCannotBeOpenedAbortedTheApplication)
{
    const QString url = QStringLiteral("https://x.test/page");
    // The closures capture `url` and the fixture by reference and run in the loop below, while
    // both still exist. `told` is the expected toast, false in every row.
    const struct {
        const char *name;
        std::function<void()> open;
        bool told;
    } entries[] = {
        {"challenge task link", [&] { withWiredPage<ChallengesPageState>([&](auto &page) { page.openLink(url); }); }, false},
        {"advertisement Go",
         [&] {
             // The cubit gets its link from a fetched advertisement, so this row has to answer the
             // request before openLink() has an address to open.
             network().on("GET", "/api/v2/ads").reply(200, QJsonObject{{"success", true},
                                                                       {"data", QJsonArray{QJsonObject{
                                                                                    {"id", "a1"},
                                                                                    {"title", "T"},
                                                                                    {"content", "C"},
                                                                                    {"url", url},
                                                                                    {"seen_by_current_user", false}}}}});
             const auto cubit = std::make_shared<AdvertisementCubit>(getIt().get<AdvertisementRepository>(),
                                                                     getIt().get<OutsideLinks>());
             // The fetch runs to its end and the network falls idle first, so the tap on the link
             // is the last thing that happens in this row.
             runTask(cubit->fetchAdvertisement());
             network().waitUntilIdle();
             cubit->openLink();
         },
         false},
        {"counter video", [] { withWiredPage<CounterPageState>([](auto &page) { page.openInfoVideo(); }); }, false},
        {"report link", [&] { getIt().get<ReportsCubit>()->openLink(url); }, false},
        {"post link", [&] { PostLinks::launchPostUrl(url, links()); }, false},
        {"forum link", [&] { withWiredPage<ForumPageState>([&](auto &page) { page.openLink(url); }); }, false},
        {"notification button",
         [&] {
             // The links are handed over as a function instead of an object, so they are looked up
             // when that function is called.
             NotificationTaps(getIt().get<ChallengeCupsCounter>(), [] { return getIt().get<OutsideLinks>(); })
                 .handleNotificationAction(NotificationActionButtonModel{QStringLiteral("Go"), url, QStringLiteral("1")});
         },
         false},
        {"page link", [&] { SafeHtml(getIt().get<OutsideLinks>()).openLink(url); }, false},
        {"video", [&] { openVideoOutside(url, links()); }, false},
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.name);
        // Toasts left by an earlier row, or by its set-up, would otherwise be counted against this
        // one.
        while (toasts().takeNext()) {
        }
        launcher().openedUrls.clear();
        EXPECT_NO_THROW(entry.open());
        // Without this check a row that never reached the launcher would pass as well, since doing
        // nothing throws nothing.
        EXPECT_EQ(launcher().openedUrls.size(), 1) << "the launcher was asked";
        // An empty queue gives an empty optional, which is how silence shows.
        const std::optional<Toast> told = toasts().takeNext();
        EXPECT_EQ(told.has_value(), entry.told);
    }
}
