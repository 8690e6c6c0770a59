// Registrations of the forum feature.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/domain/forum_service.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/forum/presentation/forum_page_state.h"
#include "features/forum/presentation/forum_user_cubit.h"
#include "features/forum/presentation/text_block_list.h"
#include "shared/community/post_roles.h"
// The single post, the composers, pending posts and the rules.
#include "core/controllers/voice_note_recorder.h"
#include "core/platform/audio_recorder/audio_recorder.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/platform/microphone/microphone_permission.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "features/forum/presentation/admin_posts/admin_posts_cubit.h"
#include "features/forum/presentation/admin_posts/admin_posts_page_state.h"
#include "features/forum/presentation/create_post/create_post_cubit.h"
#include "features/forum/presentation/create_post/create_post_page_state.h"
#include "features/forum/presentation/single_post/single_post_cubit.h"
#include "features/forum/presentation/single_post/single_post_page_state.h"
#include "core/bloc/run_detached.h"
#include "shared/account/admin_route_guard.h"
#include "shared/account/current_user.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, forum_members)
{
    getIt.registerFactory<ForumService>([&getIt] {
        return ForumService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<ForumRepository>([&getIt] {
        return std::make_shared<ForumRepository>(getIt.get<ForumService>(), getIt.get<NetworkInfo>(), getIt.get<DownloadService>(),
                                                 getIt.get<SecureStorageHelper>());
    });
    // The one copy of each post that a forum list shows: every holder of a list of posts is
    // given it, so that a change made from one page shows on all of them.
    getIt.registerLazySingleton<PostStore>([] { return makePostStore(); });
    // One feed for the whole run: every forum page is given this holder.
    getIt.registerLazySingleton<ForumCubit>([&getIt] {
        return std::make_shared<ForumCubit>(getIt.get<ForumRepository>(), getIt.get<NetworkInfo>(), getIt.get<CurrentUser>(),
                                            getIt.get<ToastService>(), getIt.get<ClipboardCopy>(), getIt.get<PostStore>());
    });
    // The member's posts and saved posts are drawn as the feed's cards, whose actions the feed
    // holder runs on the store.
    getIt.registerFactory<ForumUserCubit>([&getIt] {
        return std::make_shared<ForumUserCubit>(getIt.get<ForumRepository>(), getIt.get<CurrentUser>(), getIt.get<PostStore>());
    });
    // The forum pages' states: a page without a route of its own follows the one feed holder.
    ViewWiring::add<ForumPageState>([&getIt](ForumPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setCurrentUser(getIt.get<CurrentUser>());
        page.setSharedFeed([&getIt] { return getIt.get<ForumCubit>().get(); });
        page.setOutsideLinks(getIt.get<OutsideLinks>());
    });
    // A post's or comment's text, which a long press copies.
    ViewWiring::add<TextBlockList>([&getIt](TextBlockList &text) { text.setClipboard(getIt.get<ClipboardCopy>()); });
}

// ---- The single post and its comments, the post composer, pending posts, the member page's
// lists and the rules ----
TAMSEL_DI_MODULE(di_order::Features, forum_threads)
{
    getIt.registerFactory<SinglePostCubit>([&getIt] {
        auto voice = std::make_unique<VoiceNoteRecorder>(
            getIt.get<MicrophonePermission>(), [&getIt] { return getIt.get<AudioRecorder>(); },
            AudioRecorderSettings{44100, 128000}, SinglePostCubit::kLongestVoiceNote);
        // The post's card and its menu run on the feed holder, through the store; offline, the
        // post is the copy a forum list shows.
        return std::make_shared<SinglePostCubit>(getIt.get<ForumRepository>(), getIt.get<NetworkInfo>(), getIt.get<CurrentUser>(),
                                                 getIt.get<ClipboardCopy>(), getIt.get<ImagePicker>(), std::move(voice), getIt.get<PostStore>());
    });
    getIt.registerFactory<CreatePostCubit>([&getIt] {
        auto cubit = std::make_shared<CreatePostCubit>(getIt.get<ForumRepository>(), getIt.get<CurrentUser>(), getIt.get<ImagePicker>());
        // The feed's categories, as the feed holds them.
        const std::shared_ptr<ForumCubit> forum = getIt.get<ForumCubit>();
        cubit->setCategories(forum->categories());
        QObject::connect(forum.get(), &ForumCubit::tabsChanged, cubit.get(),
                         [holder = cubit.get(), feed = forum.get()] { holder->setCategories(feed->categories()); });
        // After a post the feed turns to its category.
        cubit->setOnPosted([&getIt](int categoryId) { getIt.get<ForumCubit>()->chooseCategory(categoryId); });
        return cubit;
    });
    getIt.registerFactory<AdminPostsCubit>([&getIt] {
        auto cubit = std::make_shared<AdminPostsCubit>(getIt.get<ForumRepository>(), getIt.get<CurrentUser>(), getIt.get<PostStore>());
        // The category filter lists the feed's tabs, which the page has the feed load.
        const std::shared_ptr<ForumCubit> forum = getIt.get<ForumCubit>();
        cubit->setCategories(forum->categories());
        QObject::connect(forum.get(), &ForumCubit::tabsChanged, cubit.get(),
                         [holder = cubit.get(), feed = forum.get()] { holder->setCategories(feed->categories()); });
        cubit->setCategoriesLoader([feed = forum.get()] { runDetached(feed->getPostCategories(), "pending posts categories"); });
        return cubit;
    });
    wirePageToasts<SinglePostPageState>(getIt);
    wirePageToasts<CreatePostPageState>(getIt);
    ViewWiring::add<AdminPostsPageState>([&getIt](AdminPostsPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setOutsideLinks(getIt.get<OutsideLinks>());
        page.setClipboard(getIt.get<ClipboardCopy>());
    });
}

TAMSEL_ROUTES(forum_threads)
{
    // The extra is the post id.
    routes.add(QStringLiteral("/single-post"), [](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/single_post/single_post_page.qml")),
                         {{QStringLiteral("postId"), state.extra.toInt()}},
                         {GoRouterConfig::newHolder<SinglePostCubit>(QStringLiteral("singlePostCubit")),
                          GoRouterConfig::sharedHolder<ForumCubit>(QStringLiteral("forumCubit"))}};
    });
    // The extra is the post to edit, or none for a new post.
    routes.add(QStringLiteral("/create-post"), [](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/create_post/create_post_page.qml")),
                         {{QStringLiteral("editedPost"), state.extra}},
                         {GoRouterConfig::newHolder<CreatePostCubit>(QStringLiteral("createPostCubit"))}};
    });
    routes.add(QStringLiteral("/adminPosts"), [](const GoRouterState &) {
        // The pending posts are a moderator's: the right the drawer and the feed's button show it by.
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("community.post"), QStringLiteral("edit"));
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/admin_posts/admin_posts_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<AdminPostsCubit>(QStringLiteral("adminPostsCubit"))}};
    });
    // The extra is the member's id, or {userId, anonymous} for a page opened from a post or
    // a comment.
    routes.add(QStringLiteral("/forumUser"), [](const GoRouterState &state) {
        QString userId;
        bool anonymous = false;
        if (state.extra.canConvert<ForumUserArgs>() && state.extra.metaType() == QMetaType::fromType<ForumUserArgs>()) {
            const ForumUserArgs args = state.extra.value<ForumUserArgs>();
            userId = args.userId;
            anonymous = args.isAnonymous;
        } else if (const QVariantMap map = state.extra.toMap(); !map.isEmpty()) {
            userId = map.value(QStringLiteral("userId")).toString();
            anonymous = map.value(QStringLiteral("anonymous")).toBool();
        } else {
            userId = state.extra.toString();
        }
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/member/forum_user_page.qml")),
                         {{QStringLiteral("userId"), userId}, {QStringLiteral("anonymous"), anonymous}},
                         {GoRouterConfig::newHolder<ForumUserCubit>(QStringLiteral("forumUserCubit")),
                          GoRouterConfig::sharedHolder<ForumCubit>(QStringLiteral("forumCubit"))}};
    });
    routes.add(QStringLiteral("/forum-rules"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/rules/forum_rules_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<ForumCubit>(QStringLiteral("forumCubit"))}};
    });
}

TAMSEL_ROUTES(forum)
{
    // The forum page; the community tab of the main layout shows the same page and holder.
    routes.add(QStringLiteral("/forum"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/forum_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<ForumCubit>(QStringLiteral("forumCubit"))}};
    });
}

} // namespace tamsel
