// The room pages that views make end their shared holder as they go: the holder closes and
// the next visit gets a fresh one, while a page whose holder the registry no longer holds
// leaves the newer one alone.
#include "core/di/injection.h"
#include "features/tribe_chat/presentation/room/chat_room_page_state.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/universal_chat/universal_chat_cubit.h"
#include "support/test_doubles.h"

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

template <class Page, class Holder> void expectPageEndsItsHolder()
{
    configureDependencies(PlatformEnvironment::Test);
    const std::shared_ptr<Holder> first = getIt().get<Holder>();
    Page page;
    page.wireByModule(); // as its view does
    page.setCubit(first.get());
    page.dispose();
    EXPECT_TRUE(first->isClosed());
    const std::shared_ptr<Holder> next = getIt().get<Holder>();
    EXPECT_NE(next, first) << "the next visit starts afresh";

    Page late; // a page of the old holder that goes after the next visit began
    late.wireByModule();
    late.setCubit(first.get());
    late.dispose();
    EXPECT_FALSE(next->isClosed());
    EXPECT_EQ(getIt().get<Holder>(), next);
}

TEST(RoomPagesTest, ARoomPageThatGoesEndsItsRoomAndOnlyThat)
{
    expectPageEndsItsHolder<ChatRoomPageState, SingleTribeCubit>();
}

TEST(RoomPagesTest, TheUniversalChatPageThatGoesEndsItsHolderAndOnlyThat)
{
    expectPageEndsItsHolder<ChatRoomPageState, UniversalChatCubit>();
}

} // namespace
