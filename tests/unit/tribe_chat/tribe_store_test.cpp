// One tribe, one copy: the tribe store and its readers (the room, its own-tribe sheet and the
// directory's details), through the tribes' repository over a fake network.
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/my_tribe/my_tribe_cubit.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/tribes/presentation/tribes_cubit.h"
#include "shared/account/current_user.h"
#include "shared/tribe_chat/tribe_member_gateway.h"
#include "shared/tribes/tribe_store.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace tamsel;

namespace {

// Only the id and name are set; every other field keeps its default. An empty id stands for an
// answer that does not say which tribe it is.
SingleTribeData named(const QString &id, const QString &name)
{
    SingleTribeData tribe;
    tribe.id = id;
    tribe.name = name;
    return tribe;
}

// "(none)" means no record is held, while an empty string means a record without a name, so a
// failed comparison tells the two apart.
QString nameIn(const HeldTribe &held)
{
    return held.record() ? held.record()->name.value_or(QString()) : QStringLiteral("(none)");
}

} // namespace

TEST(TribeStore, OneCopyPerTribeThatEveryReaderSeesAndNoneKeepsOnceAllLetGo)
{
    // Each holder's callback only raises its own counter, so the counts show who was told and how
    // often.
    const std::shared_ptr<TribeStore> store = makeTribeStore();
    int roomTold = 0;
    int sheetTold = 0;
    int otherTold = 0;
    auto room = std::make_unique<HeldTribe>(store, [&] { ++roomTold; });
    auto sheet = std::make_unique<HeldTribe>(store, [&] { ++sheetTold; });
    HeldTribe other(store, [&] { ++otherTold; });
    // Following is enough to count as a holder: both are counted under "7", while the store has a
    // single record once one is put.
    room->follow("7");
    sheet->follow("7"); // before any record: told when one comes
    other.follow("8");

    room->put(named("7", "Steadfast"));
    EXPECT_EQ(store->size(), 1);
    EXPECT_EQ(store->holders("7"), 2);
    EXPECT_EQ(nameIn(*sheet), "Steadfast");
    EXPECT_EQ(sheetTold, 1);

    // The record lands under the id the sheet follows, "7", so the size stays 1 instead of gaining
    // an entry with an empty id. The room's count of 2 comes from two puts, its own and this one:
    // a writer is told of its own put too.
    sheet->put(named("", "Renamed")); // an answer that names no id is still this tribe's
    EXPECT_EQ(store->size(), 1);
    EXPECT_EQ(nameIn(*room), "Renamed");
    EXPECT_EQ(roomTold, 2);
    // An edit in place: the sheet changes one field of the shared record, and the room reads it
    // back without a put of its own.
    EXPECT_TRUE(sheet->change([](SingleTribeData &t) { t.tribeChef = "9"; }));
    EXPECT_EQ(room->leaderId(), "9");
    EXPECT_EQ(otherTold, 0) << "another tribe's reader is not told";

    other.put(named("8", "Dawn"));
    EXPECT_EQ(store->size(), 2);
    // Destroying a holder lets go of its tribe. The record of "7" outlives the room because the
    // sheet still follows it, and goes with the sheet; the size then drops from 2 to 1, since "8"
    // is still held.
    room.reset();
    EXPECT_EQ(nameIn(*sheet), "Renamed") << "the sheet still holds it";
    sheet.reset();
    EXPECT_FALSE(store->contains("7"));
    EXPECT_EQ(store->size(), 1);
}

namespace {

const QString kTribe = QStringLiteral("/api/v2/tribes/7");

// member_count is fixed at 10 while current_tribe_members_count follows the list, so a reader
// showing 3 for three ids cannot have taken member_count. Each id serves as both the membership's
// and the user's.
QJsonObject tribeAnswer(const QString &name, const QStringList &memberIds)
{
    QJsonArray members;
    for (const QString &id : memberIds)
        members.append(QJsonObject{{"id", id}, {"user_id", id}, {"user", QJsonObject{{"id", id}, {"first_name", "m" + id}}}});
    return {{"success", true}, {"message", "ok"},
            {"data", QJsonObject{{"id", "7"}, {"name", name}, {"tribe_chef", "1600"}, {"members", members},
                                 {"member_count", 10}, {"current_tribe_members_count", int(memberIds.size())},
                                 {"allowed_actions", QJsonObject{}}}}};
}

// The room, its own-tribe sheet and the directory, each made as its page makes it, reading one
// tribe from the registry's store.
class TribeReadersTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().sessionToken = QStringLiteral("tok-1650");
        test::signInAs(1650);
        // The registry's own store is handed to the room below, so the tests can inspect the same
        // copy that the readers share.
        store = getIt().get<TribeStore>();
        room = std::make_shared<SingleTribeCubit>(getIt().get<TribeRoomGateway>(), getIt().get<CurrentUser>(),
                                                  std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(),
                                                  test::roomComposerInputs(), ChatRoomMessages::kBatchWindow, store);
        // The sheet is given the room, so the room has to be made first.
        sheet = std::make_shared<MyTribeCubit>(getIt().get<TribeMemberGateway>(), getIt().get<CurrentUser>(), room,
                                               getIt().get<Clipboard>(), std::make_shared<ToastService>());
        directory = getIt().get<TribesCubit>();
    }
    void TearDown() override
    {
        // The sheet is closed before the room it was given, and all of them before the network
        // fixture is torn down. A test may have reset the pointers already, hence the null check.
        for (const std::shared_ptr<Cubit> &holder : std::initializer_list<std::shared_ptr<Cubit>>{directory, sheet, room})
            if (holder)
                holder->close();
        NetworkTest::TearDown();
    }
    qsizetype asked() { return network().requestsTo(QStringLiteral("GET"), kTribe).size(); }

    std::shared_ptr<TribeStore> store;
    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<MyTribeCubit> sheet;
    std::shared_ptr<TribesCubit> directory;
};

} // namespace

TEST_F(TribeReadersTest, ARefreshByAnyReaderRepaintsEveryReader)
{
    network().on("GET", kTribe).reply(200, tribeAnswer("Steadfast tribe", {"1600", "1650"}));
    room->open(QStringLiteral("7"));
    sheet->open(QStringLiteral("7"));
    // Opening does not wait for the answer, so the test runs the event loop until the name has
    // reached the sheet, for at most 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->name() == QStringLiteral("Steadfast tribe"); }, 3000));
    EXPECT_EQ(room->tribeName(), QStringLiteral("Steadfast tribe"));
    EXPECT_EQ(asked(), 1) << "the sheet reads the room's answer";

    // The directory's details of the same tribe: the newest record, for the room and the sheet too.
    network().on("GET", kTribe).reply(200, tribeAnswer("Renamed tribe", {"1600", "1650", "1700"}));
    // The spies start after the first load, so they count only repaints caused by the directory's
    // reading.
    QSignalSpy roomPainted(room.get(), &SingleTribeCubit::tribeChanged);
    QSignalSpy sheetPainted(sheet.get(), &MyTribeCubit::tribeChanged);
    test::runTask(directory->getSingleTribe(QStringLiteral("7")));
    EXPECT_EQ(directory->tribe().value("name").toString(), QStringLiteral("Renamed tribe"));
    EXPECT_EQ(room->tribeName(), QStringLiteral("Renamed tribe"));
    EXPECT_EQ(sheet->name(), QStringLiteral("Renamed tribe"));
    EXPECT_EQ(sheet->memberCount(), 3);
    EXPECT_GE(roomPainted.count(), 1);
    EXPECT_GE(sheetPainted.count(), 1);

    // A member left (the room reads the tribe again after a join or leave message).
    network().on("GET", kTribe).reply(200, tribeAnswer("Renamed tribe", {"1600"}));
    QSignalSpy directoryPainted(directory.get(), &TribesCubit::tribeChanged);
    test::runTask(room->getMyTribeData());
    EXPECT_GE(directoryPainted.count(), 1);
    EXPECT_EQ(directory->membersList()->rowCount(), 1);
    EXPECT_EQ(sheet->memberCount(), 1);
    EXPECT_EQ(store->size(), 1) << "one copy of the tribe";

    // Once every reader has gone, the store keeps nothing of the tribe.
    network().waitUntilIdle();
    // Runs the event loop so that work queued by the last answers can finish before the readers
    // are closed.
    QTest::qWait(50);
    for (std::shared_ptr<Cubit> holder : std::initializer_list<std::shared_ptr<Cubit>>{directory, sheet, room})
        holder->close();
    room.reset();
    sheet.reset();
    directory.reset();
    QTest::qWait(20);
    EXPECT_FALSE(store->contains(QStringLiteral("7")));
}

// The own-tribe sheet reads the tribe each time it opens, and who is online comes with that
// reading: the room's marks are the server's `connected_members` of the newest record.
TEST_F(TribeReadersTest, TheSheetsReadingRefreshesWhoIsOnlineInTheRoom)
{
    // Qt's JSON values are copies, so the changed data object has to be inserted back into the
    // answer.
    const auto answerWithOnline = [](const QStringList &online) {
        QJsonObject answer = tribeAnswer(QStringLiteral("Steadfast tribe"), {"1600", "1650", "1700"});
        QJsonObject data = answer.value("data").toObject();
        data.insert("connected_members", QJsonArray::fromStringList(online));
        answer.insert("data", data);
        return answer;
    };
    network().on("GET", kTribe).reply(200, answerWithOnline({"1600"}));
    room->open(QStringLiteral("7"));
    sheet->open(QStringLiteral("7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->name() == QStringLiteral("Steadfast tribe"); }, 3000));
    EXPECT_EQ(room->connectedMembers(), QSet<QString>{"1600"});

    network().on("GET", kTribe).reply(200, answerWithOnline({"1650", "1700"}));
    QSignalSpy marked(sheet.get(), &MyTribeCubit::tribeChanged);
    sheet->reload();
    // The status may still be Loaded from the first opening, so the wait also asks for a repaint
    // counted since the reload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->status() == LoadStatus::Loaded && marked.count() > 0; }, 3000));
    network().waitUntilIdle();
    // The new list replaces the old one: merged with the earlier "1600", the count would be 3, not
    // 2.
    EXPECT_EQ(room->connectedMembers(), (QSet<QString>{"1650", "1700"}));
    EXPECT_EQ(room->onlineCount(), 2);
    QStringList online;
    // Collected in the order of the sheet's members, so the comparison checks order too; "1600" is
    // still a member but no longer marked.
    for (const QVariant &member : sheet->members())
        if (member.toMap().value("online").toBool())
            online << member.toMap().value("userId").toString();
    EXPECT_EQ(online, (QStringList{"1650", "1700"}));
}
