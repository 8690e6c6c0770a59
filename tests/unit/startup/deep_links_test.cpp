/*
 * Follows an invite link from its arrival to the page it opens and to the decoded inviter. The
 * helper receives links from a fake source and drives a fake navigator, whose stack decides
 * between push and replace; the session decides whether a link is opened at all. The desktop
 * source is tested with a real local socket, and the inviter model with tables of Base64 values.
 * The session is global, so the fixture resets it before and after its tests.
 */
#include "core/di/injection.h"
#include "core/platform/deep_links/deep_link_source.h"
#include "core/utilities/app_session.h"
#include "shared/account/inviter_user_model.h"
#include "root/deep_links_helper.h"
#include "support/fake_navigator.h"
#include "support/test_doubles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace tamsel;

namespace {

// The first value has its Base64 padding and the second has none. Both must reach the route
// exactly as written, since decoding is left to the inviter model.
const char *kInvite = "https://tamsel.app/invite?user=c2FyYQ==&device=ZGV2LTE";

class DeepLinksTest : public ::testing::Test {
protected:
    // The first-run flag is switched off so that the plain path is tested; the first-run test
    // switches it on again.
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        session().isFirstTime = false;
    }
    void TearDown() override { session() = AppSession{}; }

    // The navigator is handed over as a function, and writes are noted as "key=value" instead of
    // reaching a store. Both functions capture the fixture, so a helper must not outlive it.
    DeepLinksHelper helper()
    {
        return DeepLinksHelper(source, [this] { return &nav; },
                               [this](const QString &k, const QString &v) { writes << k + "=" + v; });
    }

    test::FakeNavigator nav;
    std::shared_ptr<FakeDeepLinkSource> source = std::make_shared<FakeDeepLinkSource>();
    QStringList writes;
};

} // namespace

TEST_F(DeepLinksTest, OnlyExactInvitePathsOfLoggedOutUsersAreOpened)
{
    auto links = helper();
    struct Case {
        const char *link;
        const char *token;
        bool opened;
    };
    // The same link is opened without a token and ignored with one. The later rows each spoil the
    // path in one way: a slash at the end, a capital letter, another page, and a longer path that
    // merely contains "invite".
    const Case cases[] = {
        {kInvite, "", true},
        {kInvite, "signed-in", false},
        {"https://tamsel.app/invite/?user=c2FyYQ==", "", false},
        {"https://tamsel.app/Invite?user=c2FyYQ==", "", false},
        {"https://tamsel.app/register?user=c2FyYQ==", "", false},
        {"https://tamsel.app/shares/invite/?user=c2FyYQ==", "", false},
    };
    for (const Case &c : cases) {
        // One helper and one navigator serve the whole table, so calls and stack are set afresh
        // for each row.
        nav.calls.clear();
        nav.stack = {"/login"};
        session().sessionToken = QString::fromUtf8(c.token);
        links.handleLink(QUrl(QString::fromUtf8(c.link)));
        EXPECT_EQ(!nav.calls.isEmpty(), c.opened) << c.link;
    }
}

TEST_F(DeepLinksTest, PushesOrReplacesByTheCurrentPage)
{
    auto links = helper();
    struct Case {
        const char *current;
        const char *expected;
    };
    // The login page stays underneath, while a register or invite page gives way to the new
    // invite. In the last row the current page is an invite for another user, so the page is
    // recognised by its path without the query.
    const Case cases[] = {
        {"/login", "push /invite?user=c2FyYQ==&device=ZGV2LTE"},
        {"/register", "replace /invite?user=c2FyYQ==&device=ZGV2LTE"},
        {"/invite?user=b2xk", "replace /invite?user=c2FyYQ==&device=ZGV2LTE"},
    };
    for (const Case &c : cases) {
        nav.calls.clear();
        // The last entry is the current page. In the first row that is a second /login.
        nav.stack = {"/login", c.current};
        links.handleLink(QUrl(kInvite));
        EXPECT_EQ(nav.calls, QStringList{c.expected}) << c.current;
    }
}

TEST_F(DeepLinksTest, FirstRunMarksOnboardingDoneAndPutsLoginUnderneath)
{
    session().isFirstTime = true;
    auto links = helper();
    nav.stack = {"/onboarding"};
    links.handleLink(QUrl(kInvite));
    EXPECT_FALSE(session().isFirstTime);
    // Onboarding is replaced before the invite is pushed, so going back from the invite leads to
    // the login page and not to onboarding.
    EXPECT_EQ(nav.calls, (QStringList{"replace /login", "push /invite?user=c2FyYQ==&device=ZGV2LTE"}));
    EXPECT_EQ(nav.stack, (QStringList{"/login", "/invite?user=c2FyYQ==&device=ZGV2LTE"}));
    QCoreApplication::processEvents(); // the store write runs in the background
    // The stored 1 means that the first run is over, the opposite sense of the session flag, which
    // is false at this point.
    EXPECT_EQ(writes, QStringList{"is_first_time=1"});
}

TEST_F(DeepLinksTest, ListenerTakesTheLaunchLinkAndLaterLinksAndIgnoresErrors)
{
    // Set before the listener starts, as this is the link that the application was launched with.
    source->launchLink = QUrl(kInvite);
    auto links = helper();
    links.initDeepLinkListener();
    EXPECT_TRUE(source->listening);
    EXPECT_EQ(nav.calls.size(), 1);
    // The error must neither navigate nor end the listening: the link sent after it is still
    // handled.
    source->sendError("broken");
    source->sendLink(QUrl("https://tamsel.app/invite?user=bmV3"));
    // The launch link has already opened an invite page, so the later one replaces it.
    EXPECT_EQ(nav.calls.last(), "replace /invite?user=bmV3");
}

// Regression: the socket was named after $USER in the shared temporary folder, where another
// account could take the name first, and then receive this user's links or keep this user's
// instance from listening.
TEST(DesktopDeepLinkSource, RegressionTheSocketLiesInAFolderOnlyItsUserOpens)
{
    // A relative name would be placed by the local socket classes in the shared temporary folder.
    const QFileInfo socket(DesktopDeepLinkSource::defaultServerName());
    ASSERT_TRUE(socket.isAbsolute()) << socket.filePath().toStdString();
    const QFileInfo folder(socket.absolutePath());
    EXPECT_EQ(folder.ownerId(), ::getuid());
    // The bits of group and others; the owner's own rights are left out of the check.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions()) << folder.filePath().toStdString();
}

TEST(DesktopDeepLinkSource, ASecondLaunchHandsItsLinkToTheRunningInstance)
{
    // A folder of its own keeps the test away from an instance of the application that runs on the
    // same machine.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("links"));
    DesktopDeepLinkSource running({}, name);
    QList<QUrl> received;
    QObject::connect(&running, &DeepLinkSource::linkReceived, [&](const QUrl &link) { received << link; });
    running.listen();

    // The return value tells a launch whether a running instance took the link.
    ASSERT_TRUE(DesktopDeepLinkSource::forwardToRunningInstance(QUrl(kInvite), name));
    // Sender and receiver share this thread, so the link arrives while events are processed here.
    // The deadline turns a lost link into a failed comparison instead of a hang.
    const QDeadlineTimer deadline(5000);
    while (received.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(received, QList<QUrl>{QUrl(kInvite)});
    // Nobody listens under this name, so the link is not handed over.
    EXPECT_FALSE(DesktopDeepLinkSource::forwardToRunningInstance(QUrl(kInvite), dir.filePath(QStringLiteral("none"))));
}

TEST(InviterUserModel, DecodesEitherAlphabetWithOrWithoutPadding)
{
    struct Case {
        const char *value;
        QString expected;
    };
    const QString arabic = QStringLiteral("سارة");
    const Case cases[] = {
        {"c2FyYQ==", "sara"},
        {"c2FyYQ", "sara"},                 // unpadded
        {"2LPYp9ix2Kk=", arabic},           // UTF-8 Arabic, standard and URL-safe agree here
        {"Pz8-", "?" "?>"},                    // URL-safe alphabet
        {"Pz8+", "?" "?>"},                    // standard alphabet
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InviterUserModel::decodeInviteValue(QString::fromLatin1(c.value)), c.expected) << c.value;
    }
}

TEST(InviterUserModel, RejectsMalformedValues)
{
    // Valid Base64 isn't enough, as the bytes must also be valid UTF-8: 7aCA gives ED A0 80, a
    // surrogate, which UTF-8 forbids. A lone "a" carries six bits, too few for one byte.
    for (const char *bad : {"wyg=",      // 0xC3 0x28: broken UTF-8 sequence
                            "_w", "/w==", // 0xFF in either alphabet
                            "7aCA",      // an encoded surrogate
                            "c2F5!Q==",  // not Base64
                            "c2FyYQ=",   // padding that does not complete a quad
                            "c=2FyYQ", "a"}) {
        EXPECT_THROW(InviterUserModel::decodeInviteValue(QString::fromLatin1(bad)), InviteDecodeError) << bad;
    }
}

TEST(InviterUserModel, MissingDeviceStaysNullAndBothKeysAreSent)
{
    const auto model = InviterUserModel::fromInviteQuery({{"user", "c2FyYQ=="}});
    EXPECT_EQ(model.inviterUserName, QString("sara"));
    EXPECT_FALSE(model.inviterDeviceId.has_value());
    // The missing device is sent as an explicit null, so the receiver finds both keys.
    EXPECT_EQ(QJsonDocument(model.toJson()).toJson(QJsonDocument::Compact),
              R"({"inviter_device_id":null,"inviter_user_name":"sara"})");
    // A device that is present but broken is an error, even beside a good user name; it isn't
    // treated as missing.
    EXPECT_THROW(InviterUserModel::fromInviteQuery({{"user", "c2FyYQ=="}, {"device", "wyg="}}), InviteDecodeError);
}
