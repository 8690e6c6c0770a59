// A room opening as its page makes it (the room and its own-tribe sheet), through the tribes'
// repository over a fake network: what it asks the servers for, and when.
#include "core/config/app_config.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/my_tribe/my_tribe_cubit.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/account/current_user.h"
#include "shared/tribe_chat/tribe_member_gateway.h"
#include "support/chat_server_process.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QDir>
#include <QJsonArray>
#include <QTest>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

const QString kHistory = QStringLiteral("/api/tribes/7/messages");
const QString kTribe = QStringLiteral("/api/v2/tribes/7");

class RoomOpeningTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().sessionToken = QStringLiteral("tok-1650");
        network().on("GET", kHistory).reply(200, QJsonObject{{"status", true}, {"message", ""},
            {"data", QJsonArray{QJsonObject{{"id", 1}, {"tribe_id", 7}, {"user_id", 1600}, {"content", "first"},
                                            {"created_at", "2026-12-14T18:00:00Z"}}}}});
        network().on("GET", kTribe).reply(200, QJsonObject{{"success", true}, {"message", "ok"},
            {"data", QJsonObject{{"id", "7"}, {"name", "Steadfast tribe"}, {"tribe_chef", "1600"},
                                 {"members", QJsonArray{QJsonObject{{"user_id", "1600"}}, QJsonObject{{"user_id", "1650"}}}},
                                 {"connected_members", QJsonArray{"1600"}}, {"allowed_actions", QJsonObject{}}}}});
        room = std::make_shared<SingleTribeCubit>(getIt().get<TribeRoomGateway>(), getIt().get<CurrentUser>(),
                                                  std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(),
                                                  test::roomComposerInputs());
        sheet = std::make_shared<MyTribeCubit>(getIt().get<TribeMemberGateway>(), getIt().get<CurrentUser>(), room,
                                               getIt().get<Clipboard>(), std::make_shared<ToastService>());
    }
    void TearDown() override
    {
        sheet->close();
        room->close();
        NetworkTest::TearDown();
    }

    // What the room page does as it opens.
    void openPage()
    {
        room->open(QStringLiteral("7"));
        sheet->open(QStringLiteral("7"));
    }
    qsizetype asked(const QString &path) { return network().requestsTo(QStringLiteral("GET"), path).size(); }

    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<MyTribeCubit> sheet;

};

// A room opened at start (a tapped notification) asked for its history before the profile
// had come, for no user, and showed the server's refusal.
TEST_F(RoomOpeningTest, RegressionARoomOpenedBeforeTheProfileAskedForNobodysHistory)
{
    ASSERT_TRUE(getIt().get<CurrentUser>()->id().isEmpty());
    openPage();
    QTest::qWait(50);
    network().waitUntilIdle();
    EXPECT_EQ(asked(kHistory), 0) << "asked with user_id " << network().last().query().toString().toStdString();
    EXPECT_NE(room->status(), LoadStatus::Failed);

    test::signInAs(1650);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == LoadStatus::Loaded; }, 5000));
    const QList<test::RecordedRequest> history = network().requestsTo(QStringLiteral("GET"), kHistory);
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].query().queryItemValue(QStringLiteral("user_id")), QStringLiteral("1650"));
    EXPECT_EQ(room->room()->messages().count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->name() == QStringLiteral("Steadfast tribe"); }, 2000));
    EXPECT_EQ(room->tribeName(), QStringLiteral("Steadfast tribe"));
    EXPECT_EQ(asked(kTribe), 1) << "the sheet waits for the room's answer too";
}

// Each opening asked for the tribe three times: the room, the own-tribe sheet and, 2 s
// later, the room again once its socket joined. The sheet reads the room's answer, and a
// reconnection reads nothing again.
TEST_F(RoomOpeningTest, RegressionAnOpeningAskedForItsTribeThreeTimes)
{
    const QString backend = QDir::cleanPath(QStringLiteral(TAMSEL_TEST_DATA_DIR "/../../backend"));
    if (const QString missing = test::ChatServerProcess::missingRequirement(backend); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    test::ChatServerProcess chat(backend); // lets any token in
    ASSERT_TRUE(chat.start()) << chat.errorText().toStdString();
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    config.chatScheme = QStringLiteral("http");
    config.chatHost = QStringLiteral("127.0.0.1");
    config.chatPort = chat.port();
    AppConfig::setInstance(config);
    test::signInAs(1650);

    openPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->room()->live(); }, 10000));
    room->room()->connection()->setReconnectDelay(200ms);
    QTest::qWait(int(SingleTribeCubit::kMemberRefresh.count()) + 300);
    network().waitUntilIdle();
    EXPECT_EQ(asked(kTribe), 1);
    EXPECT_EQ(sheet->name(), QStringLiteral("Steadfast tribe"));
    EXPECT_EQ(sheet->memberCount(), 2);

    // The connection drops and comes back: the tribe is not asked for again.
    chat.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->room()->live(); }, 5000));
    ASSERT_TRUE(chat.start(chat.port())) << chat.errorText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->room()->live(); }, 10000));
    QTest::qWait(int(SingleTribeCubit::kMemberRefresh.count()) + 300);
    network().waitUntilIdle();
    EXPECT_EQ(asked(kTribe), 1);
    room->close();
    AppConfig::setInstance(saved);
}

} // namespace
