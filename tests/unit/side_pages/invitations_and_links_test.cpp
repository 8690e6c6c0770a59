// The invitation page's holder and link, and the outside pages (support chat, donation,
// store), which open only as web addresses.
#include "core/config/app_config.h"
#include "core/di/service_locator.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/share/share_sheet.h"
#include "core/platform/store_review/store_review.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "features/donation/presentation/donation_cubit.h"
#include "features/invite_friends/presentation/invitations_cubit.h"
#include "features/rating/presentation/rating_dialog_state.h"
#include "features/support/presentation/support_cubit.h"
#include "support/network_test.h"
#include "support/run_task.h"
#include "support/signed_in_user.h"
#include "support/test_doubles.h"
#include "support/state_recorder.h"

#include <QJsonArray>

using namespace tamsel;
using namespace tamsel::test;

namespace {

const QString kInvitations = QStringLiteral("/api/v2/user/invitations");

// Each test runs on a copy of the process-wide AppConfig in which only the web base differs, so
// the links can be compared with fixed text.
class InvitationsTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        saved = AppConfig::instance();
        AppConfig config = saved;
        // The base ends in a slash on purpose: the links expected below have a single slash before
        // "shares", so joining base and path must not double it.
        config.webBase = QStringLiteral("https://tamsel.app/");
        AppConfig::setInstance(config);
    }
    void TearDown() override
    {
        // The configuration is shared by the whole process. Without this, the web base set here
        // would leak into tests that run later.
        AppConfig::setInstance(saved);
        NetworkTest::TearDown();
    }
    AppConfig saved;
};

TEST_F(InvitationsTest, TheHolderLoadsAsSoonAsItIsMade)
{
    // The answer must be in place before the holder is made, because making it already sends the
    // request.
    network().on("GET", kInvitations).replyFile(200, "side_pages/invitations.json");
    auto cubit = getIt().get<InvitationsCubit>();
    // The event loop has not run since the holder was made, so the answer cannot have been handled
    // yet and the state must still be loading.
    EXPECT_EQ(cubit->current().status, InvitationsStatus::loading);
    network().waitUntilIdle();
    ASSERT_EQ(cubit->current().status, InvitationsStatus::success);
    const InvitationsData &data = *cubit->current().invitationsData;
    EXPECT_EQ(data.target, 5) << "the target is read from its text";
    EXPECT_EQ(data.count, 2);
    // This must stop the test on failure, since the next check reads index 1.
    ASSERT_EQ(data.invitations.size(), 2);
    EXPECT_EQ(data.invitations[1].inviteeName, "محمود حسن");
    EXPECT_EQ(cubit->stateData().value("hasTarget"), true);
}

// A null target alone switches the feature off. The count of 7 and the one listed invitation are
// there to show that neither of them turns it back on, and that the load still counts as a
// success.
TEST_F(InvitationsTest, WithoutATargetTheInvitationsAreOff)
{
    network().on("GET", kInvitations).reply(200, QJsonObject{{"success", true}, {"message", "ok"},
        {"data", QJsonObject{{"count", 7}, {"target", QJsonValue()}, {"invitations", QJsonArray{QJsonObject{{"id", 1}}}}}}});
    auto cubit = getIt().get<InvitationsCubit>();
    network().waitUntilIdle();
    EXPECT_EQ(cubit->current().status, InvitationsStatus::success);
    EXPECT_EQ(cubit->stateData().value("hasTarget"), false);
}

TEST_F(InvitationsTest, FailuresEndInTheErrorView)
{
    // Two kinds of failure are covered: an HTTP error, and an answer with status 200 whose body
    // says success is false. Both must end in the same state, with the message taken from the
    // body.
    struct Case { int status; QJsonObject body; QString message; };
    const Case cases[] = {
        {500, QJsonObject{{"success", false}, {"message", "Server error"}}, "Server error"},
        {200, QJsonObject{{"success", false}, {"message", "Not allowed"}}, "Not allowed"},
    };
    for (const Case &c : cases) {
        network().on("GET", kInvitations).reply(c.status, c.body);
        // Loading starts when the holder is made, so each case needs a new one after its own
        // answer has been registered.
        auto cubit = getIt().get<InvitationsCubit>();
        network().waitUntilIdle();
        EXPECT_EQ(cubit->current().status, InvitationsStatus::failure);
        EXPECT_EQ(cubit->current().errorMessage, c.message);
        EXPECT_EQ(cubit->stateData().value("status"), "failure");
    }
}

// The link needs a user name and is built from the profile and the session's device id. Copying
// and sharing are compared with one expected text, so the two cannot drift apart.
TEST_F(InvitationsTest, CopiedAndSharedLinksAreTheSameText)
{
    network().on("GET", kInvitations).replyFile(200, "side_pages/invitations.json");
    auto cubit = getIt().get<InvitationsCubit>();
    session().deviceId = QStringLiteral("device-1");

    // No user name yet: nothing to copy or share.
    EXPECT_FALSE(cubit->copyLink());
    EXPECT_FALSE(cubit->shareLink());

    // The same holder is used before and after this change, so a name that arrives later must
    // count without making the holder anew.
    changeProfile([](ProfileModel &p) { p.userName = QStringLiteral("أحمد"); });
    // The user and device parts stand in the link in encoded form, not as the plain name and
    // "device-1" set above, and their closing equals signs are kept.
    const QString expected = QStringLiteral("https://tamsel.app/shares/invite/?user=2KPYrdmF2K8=&device=ZGV2aWNlLTE=");
    ASSERT_TRUE(cubit->copyLink());
    EXPECT_EQ(getIt().get<Clipboard>()->text(), expected);
    // Only the newest toast is looked at, so toasts queued earlier do not disturb the check.
    const auto toast = getIt().get<ToastService>()->pending().last();
    EXPECT_EQ(toast.message, "تم نسخ الرابط");

    ASSERT_TRUE(cubit->shareLink());
    auto sheet = std::dynamic_pointer_cast<FakeShareSheet>(getIt().get<ShareSheet>());
    ASSERT_EQ(sheet->sharedTexts.size(), 1);
    // The shared text is a message followed by the link. Only the end of the message is fixed
    // here, so its opening words may change without breaking the test.
    EXPECT_TRUE(sheet->sharedTexts[0].endsWith(QStringLiteral("حياته \n ") + expected));
    // The box on the page shows the bare address, without the user and device parts that the
    // copied link carries.
    EXPECT_EQ(InvitationsCubit::linkBoxText(), "https://tamsel.app/shares/invite/");
    // The load begun when the holder was made may still be running, so it is left to finish before
    // the holder and the network double go away.
    network().waitUntilIdle();
}

TEST(InviteTextTest, BracketedPartsAreHighlightedAndTextIsEscaped)
{
    // The brackets belong to the coloured part. The input's own angle brackets come out as
    // entities while the added span tags stay real markup, so escaping must not be applied to the
    // finished result.
    const QString html = InvitationsCubit::highlightBrackets(QStringLiteral("a (b) <c> (d)"), QColor("#ff0000"));
    EXPECT_EQ(html, "a <span style=\"color:#ff0000\">(b)</span> &lt;c&gt; <span style=\"color:#ff0000\">(d)</span>");
}

// The registered launcher is cast to its fake, so a test can read which addresses were opened and
// can make opening fail.
class OutsideLinksTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        saved = AppConfig::instance();
        launcher = std::dynamic_pointer_cast<FakeUrlLauncher>(getIt().get<UrlLauncher>());
        ASSERT_TRUE(launcher);
    }
    void TearDown() override
    {
        AppConfig::setInstance(saved);
        NetworkTest::TearDown();
    }
    // Gives all five outside addresses the same value. It starts from the saved configuration, so
    // repeated calls in a loop do not build on each other.
    void useLinks(const QString &url)
    {
        AppConfig config = saved;
        config.supportChatUrl = config.donationPatreonUrl = config.donationPaypalUrl = config.donationStripeUrl =
            config.storeListingUrl = url;
        AppConfig::setInstance(config);
    }
    AppConfig saved;
    std::shared_ptr<FakeUrlLauncher> launcher;
};

TEST_F(OutsideLinksTest, OnlyWebAddressesLeaveTheApplication)
{
    // The last case has an accepted scheme but no host, which shows that checking the scheme alone
    // is not enough.
    struct Case { QString url; bool opens; };
    const Case cases[] = {
        {"https://t.me/tamsel_support", true}, {"http://example.com/donate", true},
        {"javascript:alert(1)", false}, {"file:///etc/passwd", false}, {"tel:123", false}, {"", false},
        {"https://", false},
    };
    for (const Case &c : cases) {
        useLinks(c.url);
        // Cleared for each address, so the count at the end of the round belongs to that address
        // alone.
        launcher->openedUrls.clear();
        SupportCubit support(getIt().get<OutsideLinks>());
        DonationCubit donation(getIt().get<OutsideLinks>());
        EXPECT_EQ(support.contactUs(), c.opens) << c.url.toStdString();
        for (const char *service : {"patreon", "paypal", "stripe"})
            EXPECT_EQ(donation.openDonationPage(QString::fromLatin1(service)), c.opens) << c.url.toStdString();
        DesktopStoreReview review(c.url, launcher);
        EXPECT_EQ(review.isAvailable(), c.opens) << c.url.toStdString();
        // Four openings are one from support and three from the donation services. The store
        // review is only asked whether it is available, which must not open anything.
        EXPECT_EQ(launcher->openedUrls.size(), c.opens ? 4 : 0) << c.url.toStdString();
    }
    useLinks("https://www.patreon.com/tamsel");
    DonationCubit donation(getIt().get<OutsideLinks>());
    // The configured address is a good one here, so the refusal can only come from the unknown
    // service name.
    EXPECT_FALSE(donation.openDonationPage("unknown"));
}

// A store page that cannot open answers false and adds no toast of its own.
TEST_F(OutsideLinksTest, StorePageThatCannotOpenAnswersFalseWithoutAToast)
{
    useLinks("https://t.me/tamsel_support");
    // The address itself is acceptable, so the review counts as available and only the launcher's
    // failure can make the opening answer false.
    launcher->succeeds = false;
    auto toasts = getIt().get<ToastService>();
    const qsizetype before = toasts->pending().size();

    DesktopStoreReview review(AppConfig::instance().storeListingUrl, launcher);
    ASSERT_TRUE(review.isAvailable());
    EXPECT_FALSE(review.openStoreListing());
    EXPECT_EQ(toasts->pending().size(), before);
}

TEST_F(OutsideLinksTest, RateNowOpensTheStoreOnlyWhenTheReviewIsAvailable)
{
    auto review = std::dynamic_pointer_cast<FakeStoreReview>(getIt().get<StoreReview>());
    ASSERT_TRUE(review);
    RatingDialogState dialog;
    dialog.wireByModule();
    review->available = false;
    EXPECT_FALSE(dialog.rateApp());
    // The false answer alone would not show that the store stayed closed, so the openings are
    // counted too.
    EXPECT_EQ(review->listingsOpened, 0);
    review->available = true;
    EXPECT_TRUE(dialog.rateApp());
    EXPECT_EQ(review->listingsOpened, 1);
}

} // namespace
