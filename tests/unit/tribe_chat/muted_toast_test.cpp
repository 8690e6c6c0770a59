// A muted member is told when the mute ends, in the tribe room's send bar and at the tribes
// directory's join button: the sentence, then the date.
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/tribes/presentation/tribes_cubit.h"
#include "support/fake_room_gateway.h"
#include "support/run_task.h"
#include "support/session_language.h"
#include "support/toast_texts.h"
#include "unit/tribe_chat/room_composer_inputs.h"
#include "unit/tribes/tribes_test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;

namespace {

class MutedToastTest : public test::TribesTest {
protected:
    void TearDown() override
    {
        if (room)
            room->close();
        if (tribes)
            tribes->close();
        network().waitUntilIdle();
        room.reset();
        tribes.reset();
        test::TribesTest::TearDown();
    }

    std::shared_ptr<SingleTribeCubit> room;
    std::shared_ptr<TribesCubit> tribes;
};

} // namespace

// Regression: in Arabic the date came one space after the sentence, where the sentence itself
// ends in a space and one more comes before the date.
TEST_F(MutedToastTest, RegressionTheMuteEndFollowsTheSentenceAsWritten)
{
    user->isMuted = true;
    const auto toasts = getIt().get<ToastService>();
    room = std::make_shared<SingleTribeCubit>(std::make_shared<test::FakeRoomGateway>(), user, toasts,
                                              getIt().get<ClipboardCopy>(), test::roomComposerInputs());
    tribes = getIt().get<TribesCubit>();
    network().on("GET", "/api/v2/tribes/11").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{
        {"id", "11"}, {"invitation_type", "1"}, {"member_count", 10}, {"current_tribe_members_count", 3}}}});
    test::runTask(tribes->getSingleTribe("11"));

    struct Place {
        const char *name;
        std::function<void()> press;
    };
    const Place places[] = {
        {"the tribe room's send button", [this] { room->composer()->sendPressed(); }},
        {"the tribes directory's join button", [this] { EXPECT_FALSE(tribes->tapJoin(QStringLiteral("hello"))); }},
    };
    struct Language {
        const char *code;
        const char *told; // the sentence and the spaces before the date
    };
    const Language languages[] = {
        {"ar", "تم كتمك لانتهاكك قوانين القبائل ينتهي الكتم في  "},
        {"en", "You have been muted from tribe your mute ends at "},
    };
    for (const Language &language : languages) {
        const test::SessionLanguage shown(language.code);
        for (const Place &place : places) {
            while (toasts->takeNext()) {
            }
            place.press();
            ASSERT_EQ(test::toastTexts(*toasts).size(), 1) << place.name;
            EXPECT_EQ(test::toastTexts(*toasts).first(), QString::fromUtf8(language.told) + Utils::getUnMuteDateString())
                << place.name << " in " << language.code;
        }
    }
}
