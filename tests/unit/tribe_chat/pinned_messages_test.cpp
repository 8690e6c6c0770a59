// The pinned messages page: pins by type, the latest first, and what it lists before and
// without the pin types.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/domain/pin_filter.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pinned_messages_cubit.h"
#include "support/run_task.h"
#include "support/fake_room_gateway.h"
#include "unit/tribes/tribes_test_support.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QCoroTimer>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

TribeMessageModel pin(const char *id, std::optional<const char *> type, std::optional<ChatInstant> pinnedAt)
{
    TribeMessageModel m;
    m.id = QString::fromLatin1(id);
    m.createdAt = 1'700'000'000'000'000;
    m.content = QStringLiteral("pin ") + m.id;
    m.isPinned = true;
    m.pinnedAt = pinnedAt;
    if (type)
        m.pinType = TribesPinTypeModel{QString::fromLatin1(*type), QStringLiteral("type ") + QString::fromLatin1(*type)};
    return m;
}

QStringList idsOf(const QList<TribeMessageModel> &messages)
{
    QStringList ids;
    for (const TribeMessageModel &m : messages)
        ids << m.id;
    return ids;
}

// Pinned in this order (the room's order): a1 at 10, b1 at 30, a2 at 20, a3 at 20, u (no
// type) at 40, a4 whose time did not read.
const QList<TribeMessageModel> kPins{pin("a1", "1", 10), pin("b1", "2", 30), pin("a2", "1", 20),
                                     pin("a3", "1", 20), pin("u", std::nullopt, 40), pin("a4", "1", std::nullopt)};

TEST(PinFilter, AChosenTypeListsItsPinsLatestFirst)
{
    struct Case {
        const char *name;
        std::optional<QString> filter;
        QStringList expected;
    };
    const Case cases[] = {
        // Equal times keep the room's order; an unread time goes last.
        {"type 1", QStringLiteral("1"), {"a2", "a3", "a1", "a4"}},
        {"type 2", QStringLiteral("2"), {"b1"}},
        {"a type nobody used", QStringLiteral("9"), {}},
        {"no type chosen", std::nullopt, {"u", "b1", "a2", "a3", "a1", "a4"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(idsOf(pin_filter::filtered(kPins, c.filter)), c.expected) << c.name;
}

class PinnedPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        user = std::make_shared<test::FakeCurrentUser>();
        gateway = std::make_shared<test::FakeRoomGateway>();
        TribeMessagesResponse history;
        history.status = true;
        history.data = kPins;
        history.pinnedMessages = kPins;
        gateway->history = history;
        room = std::make_shared<SingleTribeCubit>(gateway, user, std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
        test::runTask(room->getMessages());
        page = std::make_shared<TribePinnedMessagesCubit>(gateway, room);
    }
    void TearDown() override
    {
        page->close();
        room->close();
    }
    QStringList listed() const { return idsOf(page->pins().items()); }
    void waitForTypes()
    {
        for (int i = 0; i < 50 && page->pinTypes().isEmpty(); ++i)
            test::runTask(QCoro::sleepFor(10ms));
    }

    std::shared_ptr<test::FakeCurrentUser> user;
    std::shared_ptr<test::FakeRoomGateway> gateway;
    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<TribePinnedMessagesCubit> page;
};

TEST_F(PinnedPageTest, OpensOnTheFirstTypeOnceTheTypesComeAndATabShowsOnlyItsPins)
{
    gateway->pinTypes = TribesPinTypesResponse{QList<TribesPinTypeModel>{
        {std::nullopt, QStringLiteral("without an id")}, {QStringLiteral("1"), QStringLiteral("Rules")}, {QStringLiteral("2"), QStringLiteral("Tips")}}};
    page->open();
    EXPECT_EQ(page->selectedIndex(), -1);
    EXPECT_EQ(listed().size(), kPins.size()); // every pin until the types are there
    test::runTask(room->getMyTribeData()); // the room asks for the types with its details
    waitForTypes();
    ASSERT_EQ(page->pinTypes().size(), 2); // a type without an id is no tab
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_EQ(listed(), (QStringList{"a2", "a3", "a1", "a4"}));

    page->selectPinType(1);
    EXPECT_EQ(page->selectedIndex(), 1);
    EXPECT_EQ(listed(), QStringList{"b1"});
    page->selectPinType(5); // no such tab
    EXPECT_EQ(listed(), QStringList{"b1"});

    // The page opened again starts on the first type; the types are not asked for again, not
    // even with the room's details loaded again.
    page->open();
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_EQ(listed(), (QStringList{"a2", "a3", "a1", "a4"}));
    test::runTask(room->getMyTribeData());
    test::runTask(QCoro::sleepFor(40ms));
    EXPECT_EQ(gateway->calls.count(QStringLiteral("pin types")), 1);

    // A reaction on a listed pin reaches the page (the room replaces the message's row).
    TribeMessageModel reacted = kPins.at(2); // a2
    reacted.convertedReactions = {TribeMessageReactionModel{QStringLiteral("🔥"), 2, std::nullopt}};
    room->room()->messages().replace(reacted);
    ASSERT_TRUE(page->pins().find(QStringLiteral("a2")));
    EXPECT_EQ(page->pins().find(QStringLiteral("a2"))->convertedReactions, reacted.convertedReactions);

    // A history load that brings other pins lists them at once.
    gateway->history->pinnedMessages = QList<TribeMessageModel>{pin("a9", "1", 50)};
    test::runTask(room->getMessages());
    EXPECT_EQ(listed(), QStringList{"a9"});
}

TEST_F(PinnedPageTest, PinTypesThatFailToLoadListEveryPinAndAreAskedForWithTheNextDetails)
{
    test::runTask(room->getMyTribeData()); // the types' answer fails
    test::runTask(QCoro::sleepFor(40ms));
    page->open();
    EXPECT_TRUE(page->pinTypes().isEmpty());
    EXPECT_EQ(page->selectedIndex(), -1);
    EXPECT_EQ(listed(), (QStringList{"u", "b1", "a2", "a3", "a1", "a4"}));
    EXPECT_EQ(gateway->calls.count(QStringLiteral("pin types")), 1);
    test::runTask(room->getMyTribeData());
    EXPECT_EQ(gateway->calls.count(QStringLiteral("pin types")), 2);
}

} // namespace
