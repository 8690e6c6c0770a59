// Registrations and routes of the tribe chat room.
#include "core/bloc/page_state_wiring.h"
#include "core/di/injection.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/platform/audio_player/audio_player.h"
#include "core/platform/audio_waveform/audio_waveform.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/my_tribe/my_tribe_cubit.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/room/chat_room_page_state.h"
#include "features/tribe_chat/presentation/reactions/tribe_message_reactions_cubit.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pin_cubit.h"
#include "features/tribe_chat/presentation/pinned_messages/tribe_pinned_messages_cubit.h"
#include "features/tribe_chat/presentation/universal_chat/universal_chat_cubit.h"
#include "features/tribe_chat/presentation/voice_message/voice_message_controller.h"
#include "shared/account/current_user.h"
#include "shared/tribe_chat/tribe_member_gateway.h"
#include "shared/tribe_chat/tribe_room_gateway.h"
#include "shared/tribes/tribe_store.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, tribe_chat)
{
    // One room at a time; the room page closes it and resets the registration when it goes,
    // so every visit starts with a fresh one.
    getIt.registerLazySingleton<SingleTribeCubit>([&getIt] {
        return std::make_shared<SingleTribeCubit>(
            getIt.get<TribeRoomGateway>(), getIt.get<CurrentUser>(), getIt.get<ToastService>(), getIt.get<ClipboardCopy>(),
            TribeComposerInputs{getIt.get<MicrophonePermission>(), [&getIt] { return getIt.get<AudioRecorder>(); },
                                getIt.get<ImagePicker>()},
            ChatRoomMessages::kBatchWindow, getIt.get<TribeStore>());
    });
    // The pin dialog of the room open now: one per room page.
    getIt.registerFactory<TribePinCubit>([&getIt] {
        return std::make_shared<TribePinCubit>(getIt.get<TribeRoomGateway>(), getIt.get<SingleTribeCubit>(),
                                               getIt.get<ToastService>());
    });
    // The reactions sheet of the room open now: one per room page, reset for every message.
    getIt.registerFactory<TribeMessageReactionsCubit>([&getIt] {
        return std::make_shared<TribeMessageReactionsCubit>(getIt.get<SingleTribeCubit>());
    });
    // The pinned messages page's tabs and list: one per visit of the page.
    getIt.registerFactory<TribePinnedMessagesCubit>([&getIt] {
        return std::make_shared<TribePinnedMessagesCubit>(getIt.get<TribeRoomGateway>(), getIt.get<SingleTribeCubit>());
    });
    // The own-tribe sheet and the member actions: one per room page.
    getIt.registerFactory<MyTribeCubit>([&getIt] {
        return std::make_shared<MyTribeCubit>(getIt.get<TribeMemberGateway>(), getIt.get<CurrentUser>(),
                                              getIt.get<SingleTribeCubit>(), getIt.get<Clipboard>(), getIt.get<ToastService>());
    });
    // The universal chat's own holder, made afresh for every visit like the room's.
    getIt.registerLazySingleton<UniversalChatCubit>([&getIt] {
        return std::make_shared<UniversalChatCubit>(getIt.get<TribeRoomGateway>(), getIt.get<CurrentUser>(),
                                                    getIt.get<ClipboardCopy>());
    });
}

// What the rooms' views make: the two pages, which end their shared holder as they go, and a
// voice message's player.
TAMSEL_DI_MODULE(di_order::Features, tribe_chat_views)
{
    ViewWiring::add<ChatRoomPageState>([&getIt](ChatRoomPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setHolderRelease([room = sharedHolderRelease<SingleTribeCubit>(getIt),
                               universal = sharedHolderRelease<UniversalChatCubit>(getIt)](ChatRoomHolder *holder) {
            if (auto *tribe = qobject_cast<SingleTribeCubit *>(holder))
                room(tribe);
            else if (auto *chat = qobject_cast<UniversalChatCubit *>(holder))
                universal(chat);
        });
    });
    ViewWiring::add<VoiceMessageController>([&getIt](VoiceMessageController &voice) {
        voice.wire(getIt.get<CacheManagerHelper>(), [&getIt] { return getIt.get<AudioPlayer>(); }, getIt.get<AudioWaveform>());
    });
}

TAMSEL_ROUTES(tribe_chat)
{
    const auto room = [] { return GoRouterConfig::sharedHolder<SingleTribeCubit>(QStringLiteral("singleTribeCubit")); };
    // What a message's options open, on each page that shows the room's messages.
    const auto memberSheets = [] { return GoRouterConfig::newHolder<MyTribeCubit>(QStringLiteral("myTribeCubit")); };
    const auto pinDialog = [] { return GoRouterConfig::newHolder<TribePinCubit>(QStringLiteral("tribePinCubit")); };
    const auto reactionsSheet = [] {
        return GoRouterConfig::newHolder<TribeMessageReactionsCubit>(QStringLiteral("tribeReactionsCubit"));
    };
    routes.add(QStringLiteral("/single-tribe"), [room, memberSheets, pinDialog, reactionsSheet](const GoRouterState &state) {
        const QString tribeId = optionalArgument<QString>(state).value_or(QString());
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/tribe_chat/presentation/room/single_tribe_page.qml")),
                         {{QStringLiteral("tribeId"), tribeId}},
                         {room(), memberSheets(), pinDialog(), reactionsSheet()}};
    });
    // The universal chat: the room everyone belongs to, named by the user's profile.
    routes.add(QStringLiteral("/universalChat"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/tribe_chat/presentation/universal_chat/universal_chat_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<UniversalChatCubit>(QStringLiteral("universalChatCubit"))}};
    });
    routes.add(QStringLiteral("/tribePinnedMessages"), [room, memberSheets, pinDialog, reactionsSheet](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/tribe_chat/presentation/pinned_messages/tribe_pinned_messages.qml")),
                         {},
                         {room(), GoRouterConfig::newHolder<TribePinnedMessagesCubit>(QStringLiteral("tribePinnedMessagesCubit")),
                          memberSheets(), pinDialog(), reactionsSheet()}};
    });
    // Argument: {userName, firstName} of the member.
    routes.add(QStringLiteral("/tribeUserMessages"), [room, memberSheets, pinDialog, reactionsSheet](const GoRouterState &state) {
        const QVariantMap args = optionalArgument<QVariantMap>(state).value_or(QVariantMap());
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/tribe_chat/presentation/user_messages/tribe_user_messages_page.qml")),
                         {{QStringLiteral("userName"), args.value(QStringLiteral("userName")).toString()},
                          {QStringLiteral("firstName"), args.value(QStringLiteral("firstName")).toString()}},
                         {room(), memberSheets(), pinDialog(), reactionsSheet()}};
    });
}

} // namespace tamsel
