// The room's message order: a history sorted once, incoming messages collected for a window
// and placed by time, a known id replaced.
#include "shared/tribe_chat/chat_room_messages.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

TribeMessageModel message(const QString &id, std::optional<ChatInstant> at, const QString &content = {})
{
    TribeMessageModel m;
    m.id = id;
    m.createdAt = at;
    m.content = content;
    return m;
}

// Ids of the rows, newest first (as the room shows them from the bottom up).
QStringList newestFirst(ChatRoomMessages &room)
{
    QStringList ids;
    for (int row = room.count() - 1; row >= 0; --row)
        ids << room.model().at(row).id;
    return ids;
}

TEST(ChatRoomMessagesTest, SortsAHistoryOnceWithTiesAndMissingTimesInAFixedOrder)
{
    ChatRoomMessages room;
    room.resetHistory({message("3", 100), message("10", 100), message("1", std::nullopt), message("2", 300),
                       message("4", 200), message("0", std::nullopt), message("2", 50)});
    // Ties by id (as numbers); no time at the oldest end; an id given twice: its last copy.
    EXPECT_EQ(newestFirst(room), QStringList({"4", "10", "3", "2", "1", "0"}));
}

TEST(ChatRoomMessagesTest, PlacesIncomingMessagesByTime)
{
    struct Case {
        const char *name;
        QList<TribeMessageModel> incoming;
        QStringList expected; // newest first
    };
    const QList<TribeMessageModel> history = {message("a", 100), message("b", 200), message("n", std::nullopt)};
    const Case cases[] = {
        {"newest", {message("c", 300)}, {"c", "b", "a", "n"}},
        {"between", {message("c", 150)}, {"b", "c", "a", "n"}},
        // Of one instant, the later arrival is the newer.
        {"same instant", {message("c", 200), message("d", 200)}, {"d", "c", "b", "a", "n"}},
        // No time: the oldest end, below every listed message.
        {"no time", {message("c", std::nullopt)}, {"b", "a", "n", "c"}},
        // A known id is replaced and moves to its new time.
        {"replaced", {message("a", 250, "edited")}, {"a", "b", "n"}},
        {"replaced in place", {message("b", 200, "edited")}, {"b", "a", "n"}},
        {"replaced before an equal", {message("a", 200)}, {"a", "b", "n"}},
    };
    for (const Case &c : cases) {
        ChatRoomMessages room;
        room.resetHistory(history);
        for (const TribeMessageModel &m : c.incoming)
            room.receive(m);
        room.flush();
        EXPECT_EQ(newestFirst(room), c.expected) << c.name;
    }
}

TEST(ChatRoomMessagesTest, ABatchInsertsRowsAndNeverResetsTheList)
{
    ChatRoomMessages room(nullptr, 50ms);
    room.resetHistory({message("a", 100), message("b", 200)});
    QSignalSpy resets(&room.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&room.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&room.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy flushed(&room, &ChatRoomMessages::flushed);

    room.receive(message("c", 300));
    room.receive(message("d", 400, "first copy"));
    room.receive(message("d", 400, "latest copy"));
    EXPECT_TRUE(room.windowOpen());
    EXPECT_EQ(room.pendingCount(), 2); // one per id
    EXPECT_EQ(room.count(), 2);        // nothing applied before the window ends
    ASSERT_TRUE(flushed.wait(1000));
    EXPECT_EQ(flushed.count(), 1);
    EXPECT_FALSE(room.windowOpen());
    EXPECT_EQ(newestFirst(room), QStringList({"d", "c", "b", "a"}));
    EXPECT_EQ(room.find("d")->content, "latest copy");
    // The two new rows, in one block at the newest end.
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 2);
    EXPECT_EQ(inserts.at(0).at(2).toInt(), 3);

    // A reaction or a pin changes one row.
    TribeMessageModel reacted = *room.find("a");
    reacted.isPinned = true;
    EXPECT_TRUE(room.replace(reacted));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(room.replace(message("zz", 1)));
    EXPECT_EQ(resets.count(), 0);

    // A message after the window opens a new one.
    room.receive(message("e", 500));
    EXPECT_TRUE(room.windowOpen());
    ASSERT_TRUE(flushed.wait(1000));
    EXPECT_EQ(flushed.count(), 2);
}

TEST(ChatRoomMessagesTest, ClosingDropsTheBatchAndItsTimer)
{
    ChatRoomMessages room(nullptr, 30ms);
    QSignalSpy flushed(&room, &ChatRoomMessages::flushed);
    room.receive(message("a", 1));
    room.cancel();
    EXPECT_FALSE(room.windowOpen());
    QTest::qWait(80);
    EXPECT_EQ(flushed.count(), 0);
    EXPECT_EQ(room.count(), 0);
}

TEST(ChatRoomMessagesTest, MediaIsFetchedOnlyFromTheWeb)
{
    struct Case {
        const char *url;
        const char *shown;
    };
    const Case cases[] = {
        {"https://cdn.test/a.jpg", "https://cdn.test/a.jpg"},
        {"http://127.0.0.1:3000/api/uploads/x.m4a", "http://127.0.0.1:3000/api/uploads/x.m4a"},
        {"HTTPS://cdn.test/b.png", "https://cdn.test/b.png"},
        {"file:///etc/passwd", ""},
        {"qrc:/assets/images/tribe_bg.png", ""},
        {"data:image/png;base64,AAAA", ""},
        {"javascript:alert(1)", ""},
        {"/relative/path.jpg", ""},
        {"https://", ""},
    };
    for (const Case &c : cases) {
        ChatRoomMessages room;
        TribeMessageModel m = message("1", 1);
        m.imageMessageUrl = QString::fromUtf8(c.url);
        m.voiceMessageUrl = QString::fromUtf8(c.url);
        room.resetHistory({m});
        EXPECT_EQ(room.model().value(0, "imageUrl").toString(), QString::fromUtf8(c.shown)) << c.url;
        EXPECT_EQ(room.model().value(0, "voiceUrl").toString(), QString::fromUtf8(c.shown)) << c.url;
    }
}

} // namespace

// A batch's new messages go in together, one insertion per run bound for the same place; the
// rows come out as placing each message in arrival order would.
TEST(ChatRoomMessagesTest, MergesABatchInRunsAsOneByOneWould)
{
    struct Case {
        const char *name;
        QList<TribeMessageModel> incoming;
        QStringList expected; // newest first
        int insertions;
    };
    // Rows: n (no time), a 100, b 200, c 300, d 300.
    const QList<TribeMessageModel> history = {message("n", std::nullopt), message("a", 100), message("b", 200),
                                              message("c", 300), message("d", 300)};
    const Case cases[] = {
        {"run at the newest end", {message("x", 400), message("y", 350), message("z", 500)},
         {"z", "x", "y", "d", "c", "b", "a", "n"}, 1},
        {"run in the middle", {message("x", 150), message("y", 120), message("z", 199)},
         {"d", "c", "b", "z", "x", "y", "a", "n"}, 1},
        {"runs at three places", {message("x", 50), message("y", 250), message("z", 301), message("w", 260)},
         {"z", "d", "c", "w", "y", "b", "a", "x", "n"}, 3},
        // A new message of a listed instant goes after the listed ones.
        {"same instant as listed", {message("x", 300), message("y", 100)}, {"x", "d", "c", "b", "y", "a", "n"}, 2},
        // A known id is replaced by its latest copy and moves; the new ones merge around it.
        {"replaced inside the batch", {message("x", 250), message("a", 350, "edited"), message("y", 320)},
         {"a", "y", "d", "c", "x", "b", "n"}, 3},
        // A known id of the same instant that arrived after a new message is the newer.
        {"replaced after a new one of its instant", {message("x", 300), message("b", 300)},
         {"b", "x", "d", "c", "a", "n"}, 2},
        {"replaced before a new one of its instant", {message("b", 300), message("x", 300)},
         {"x", "b", "d", "c", "a", "n"}, 2},
        {"without a time", {message("x", std::nullopt), message("y", 400)}, {"y", "d", "c", "b", "a", "n", "x"}, 2},
    };
    for (const Case &c : cases) {
        ChatRoomMessages room;
        room.resetHistory(history);
        QSignalSpy inserts(&room.model(), &QAbstractItemModel::rowsInserted);
        for (const TribeMessageModel &m : c.incoming)
            room.receive(m);
        room.flush();
        EXPECT_EQ(newestFirst(room), c.expected) << c.name;
        EXPECT_EQ(inserts.count(), c.insertions) << c.name;
        // Every row is found under its id.
        for (int row = 0; row < room.count(); ++row)
            EXPECT_EQ(room.model().indexOf(room.model().at(row).id), row) << c.name;
    }
    // The replacement carries its latest copy.
    ChatRoomMessages room;
    room.resetHistory(history);
    room.receive(message("a", 350, "first"));
    room.receive(message("a", 350, "edited"));
    room.flush();
    EXPECT_EQ(room.find("a")->content, "edited");
}

// Many random batches (few distinct instants, so ties are common; known ids and missing
// times mixed in): the rows always match placing each message one at a time.
TEST(ChatRoomMessagesTest, RandomBatchesMatchPlacingOneAtATime)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> instant(0, 12);
    std::uniform_int_distribution<int> id(0, 60);
    std::uniform_int_distribution<int> size(1, 15);
    for (int round = 0; round < 300; ++round) {
        QList<TribeMessageModel> history;
        for (int i = 0; i < size(random); ++i) {
            const int t = instant(random);
            history.append(message(QString::number(id(random)), t == 0 ? std::nullopt : std::optional<ChatInstant>(t * 10)));
        }
        ChatRoomMessages batched;
        ChatRoomMessages single;
        batched.resetHistory(history);
        single.resetHistory(history);
        for (int window = 0; window < 3; ++window) {
            QList<TribeMessageModel> incoming; // one copy per id, the latest, in first arrival's place
            QHash<QString, int> seen;
            for (int i = 0; i < size(random); ++i) {
                const int t = instant(random);
                TribeMessageModel m = message(QString::number(id(random)),
                                              t == 0 ? std::nullopt : std::optional<ChatInstant>(t * 10),
                                              QString::number(i));
                batched.receive(m);
                if (seen.contains(m.id))
                    incoming[seen.value(m.id)] = m;
                else {
                    seen.insert(m.id, int(incoming.size()));
                    incoming.append(m);
                }
            }
            batched.flush();
            for (const TribeMessageModel &m : incoming)
                single.insert(m);
            ASSERT_EQ(batched.model().items(), single.model().items()) << "round " << round << " window " << window;
        }
    }
}

// Regression: a burst's window (tens of thousands of messages in 800 ms) was placed in one turn
// of the event loop, which held the socket's reads and its pings, and the view, for as long.
// Now a turn places at most kApplySlice of them, in arrival order, with one flushed() each,
// messages that come meanwhile join them, and the rows end up as one placing would put them.
TEST(ChatRoomMessagesTest, RegressionABurstWasPlacedInOneTurn)
{
    constexpr int kBurst = 5 * int(ChatRoomMessages::kApplySlice) + 123;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> late(0, 9);
    const auto burstMessage = [&](int i) {
        // Mostly in time order, some late; a few ids sent twice (the later copy wins).
        const int id = i % 97 == 0 && i > 0 ? i - 50 : i;
        return message(QString::number(id), ChatInstant(1000 + i - (late(random) == 0 ? 40 : 0)), QString::number(i));
    };
    const QList<TribeMessageModel> history{message("h1", 10), message("h2", 2000)};
    ChatRoomMessages room(nullptr, 20ms);
    ChatRoomMessages atOnce;
    room.resetHistory(history);
    atOnce.resetHistory(history);
    QList<int> placedPerTurn;
    QObject::connect(&room.model(), &QAbstractItemModel::rowsInserted, &room,
                     [&](const QModelIndex &, int first, int last) {
                         if (placedPerTurn.isEmpty())
                             placedPerTurn << 0;
                         placedPerTurn.last() += last - first + 1;
                     });
    QObject::connect(&room, &ChatRoomMessages::flushed, &room, [&] { placedPerTurn << 0; });
    for (int i = 0; i < kBurst; ++i) {
        const TribeMessageModel m = burstMessage(i);
        room.receive(m);
        atOnce.receive(m);
    }
    QSignalSpy flushed(&room, &ChatRoomMessages::flushed);
    ASSERT_TRUE(flushed.wait(1000)); // the window ends: the first slice is placed
    EXPECT_GT(room.pendingCount(), 0);
    EXPECT_TRUE(room.isApplying());
    // One more message while the burst is placed: it joins the waiting ones.
    const TribeMessageModel newcomer = message("newcomer", ChatInstant(1500));
    room.receive(newcomer);
    atOnce.receive(newcomer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.pendingCount() == 0 && !room.isApplying(); }, 10000));
    atOnce.flush();

    EXPECT_EQ(room.model().items(), atOnce.model().items());
    placedPerTurn.removeAll(0);
    ASSERT_GE(placedPerTurn.size(), 6);
    for (const int placed : placedPerTurn)
        EXPECT_LE(placed, ChatRoomMessages::kApplySlice);
}
