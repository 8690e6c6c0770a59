#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "shared/community/post_category.h"
#include "shared/community/post_roles.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class ClipboardCopy;
class ForumRepository;
class ToastService;
class NetworkInfo;
class CurrentUser;

namespace forum {
TAMSEL_SIMPLE_STATE(ForumInitial)
TAMSEL_SIMPLE_STATE(GetPostCategoriesLoading)
TAMSEL_SIMPLE_STATE(GetPostCategoriesSuccess)
TAMSEL_SIMPLE_STATE(GetPostCategoriesError)
TAMSEL_SIMPLE_STATE(SelectCategory)
TAMSEL_SIMPLE_STATE(SelectHashtag)
TAMSEL_SIMPLE_STATE(GetPostsLoading)
TAMSEL_SIMPLE_STATE(GetPostsSuccess)
TAMSEL_MESSAGE_STATE(GetPostsError)
// A post's action: which post, and the server's message.
#define TAMSEL_FORUM_POST_STATE(Name)                                                                              \
    struct Name final : ::tamsel::BlocState {                                                                      \
        TAMSEL_STATE_NAME(Name)                                                                                    \
        explicit Name(int id = 0, QString m = {}) : postId(id), message(std::move(m)) {}                           \
        int postId;                                                                                                \
        QString message;                                                                                           \
        QVariantMap data() const override                                                                          \
        {                                                                                                          \
            return {{QStringLiteral("postId"), postId}, {QStringLiteral("message"), message}};                     \
        }                                                                                                          \
    };
TAMSEL_FORUM_POST_STATE(LikePostLoading)
TAMSEL_FORUM_POST_STATE(LikePostSuccess)
TAMSEL_FORUM_POST_STATE(LikePostError)
TAMSEL_FORUM_POST_STATE(BookmarkPostLoading)
TAMSEL_FORUM_POST_STATE(BookmarkPostSuccess)
TAMSEL_FORUM_POST_STATE(BookmarkPostError)
TAMSEL_SIMPLE_STATE(PinPostLoading)
TAMSEL_MESSAGE_STATE(PinPostSuccess)
TAMSEL_MESSAGE_STATE(PinPostError)
TAMSEL_SIMPLE_STATE(DisablePostCommentsLoading)
TAMSEL_MESSAGE_STATE(DisablePostCommentsSuccess)
TAMSEL_MESSAGE_STATE(DisablePostCommentsError)
TAMSEL_SIMPLE_STATE(DeletePostLoading)
TAMSEL_FORUM_POST_STATE(DeletePostSuccess)
TAMSEL_MESSAGE_STATE(DeletePostError)
TAMSEL_SIMPLE_STATE(SelectReportReason)
TAMSEL_SIMPLE_STATE(ReportPostLoading)
TAMSEL_MESSAGE_STATE(ReportPostSuccess)
TAMSEL_MESSAGE_STATE(ReportPostError)
TAMSEL_SIMPLE_STATE(TakeActionOnPostLoading)
TAMSEL_MESSAGE_STATE(TakeActionOnPostSuccess)
TAMSEL_MESSAGE_STATE(TakeActionOnPostError)
TAMSEL_MESSAGE_STATE(DownloadMediaLoading) // the media address
TAMSEL_SIMPLE_STATE(DownloadMediaSuccess)
TAMSEL_SIMPLE_STATE(DownloadImageFailure)
TAMSEL_SIMPLE_STATE(GetForumRulesLoading)
TAMSEL_SIMPLE_STATE(GetForumRulesSuccess)
TAMSEL_SIMPLE_STATE(GetForumRulesError)
#undef TAMSEL_FORUM_POST_STATE
} // namespace forum

// The forum feed, one for the whole run of the application (never closed, not at logout
// either): the categories and their tabs, the posts of the chosen category or hashtag, page
// after page, and what a post card does to a post (like, save, pin, close comments, delete,
// report, download, act on the author). Every forum page is given this one holder.
//
// A like is written into the post's one copy (the forum's store), so every card and page that
// shows the post follows it: flipped at once by the tap, then the server's answer, or put back
// when the like fails. Saves, pins and the comments switch leave the posts as loaded: the save
// entry keeps its label until the post loads again, and the pages reload what they show after
// a pin. The feed pages itself (its list asks for the next page when its view stands at the
// end); a new category or hashtag starts it over, and a page asked for before that never lands
// in the new feed.
class ForumCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *posts READ postsList CONSTANT)
    // Where the categories' load stands.
    Q_PROPERTY(tamsel::LoadStatusQml::Value categoriesStatus READ categoriesStatus NOTIFY categoriesStatusChanged)
    // "All" then the categories: {id, name, icon, iconIsAsset, color, background, postsCount}.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    // Whether any real category is loaded (none: the page shows its empty view).
    Q_PROPERTY(bool hasCategories READ hasCategories NOTIFY tabsChanged)
    // -1: no category chosen (the grid); -2: every category.
    Q_PROPERTY(int selectedCategoryId READ selectedCategoryId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedHashtag READ selectedHashtag NOTIFY selectionChanged)
    // The categories grid stands in place of the feed (no category and no hashtag chosen).
    Q_PROPERTY(bool showsGrid READ showsGrid NOTIFY selectionChanged)
    // Where the latest page's load stands, and the text its failure shows (the list's).
    Q_PROPERTY(tamsel::LoadStatusQml::Value postsStatus READ postsStatus NOTIFY postsStatusChanged)
    Q_PROPERTY(QString postsError READ postsError NOTIFY postsStatusChanged)
    Q_PROPERTY(bool pinning READ pinning NOTIFY pinningChanged)
    Q_PROPERTY(bool switchingComments READ switchingComments NOTIFY switchingCommentsChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
    Q_PROPERTY(bool reporting READ reporting NOTIFY reportingChanged)
    Q_PROPERTY(bool actingOnMember READ actingOnMember NOTIFY actingOnMemberChanged)
    Q_PROPERTY(QString reportReason READ reportReason NOTIFY reportReasonChanged)
    // The six reasons in the language shown, in the order the sheet lays them out.
    Q_PROPERTY(QStringList reportReasons READ reportReasons NOTIFY reportReasonChanged)
    Q_PROPERTY(QStringList rules READ rules NOTIFY rulesChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value rulesStatus READ rulesStatus NOTIFY rulesChanged)

public:
    static constexpr qreal kRefreshPull = paging::kRefreshPull;

    // The feed's posts are held in `posts` with every other list of the forum's (a store of
    // its own when none is given).
    ForumCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<NetworkInfo> networkInfo,
               std::shared_ptr<CurrentUser> currentUser, std::shared_ptr<ToastService> toasts,
               std::shared_ptr<ClipboardCopy> clipboard, std::shared_ptr<PostStore> posts = {});
    ~ForumCubit() override;

    // The holder lives as long as the application: closing it does nothing.
    void close() override {}

    // ---- operations (awaited by tests, started by the views through the calls below) ----
    QCoro::Task<void> getPostCategories();
    void getOfflinePosts();
    QCoro::Task<void> selectCategory(int id);
    QCoro::Task<void> selectHashtag(QString tag);
    // The next page of the feed; nothing while a page is on its way or after the last one.
    QCoro::Task<void> getPosts();
    QCoro::Task<void> refreshPosts();
    QCoro::Task<void> likePost(int id);
    QCoro::Task<void> bookmarkPost(int id);
    QCoro::Task<void> pinPost(int id, bool currentlyPinned);
    QCoro::Task<void> disablePostComments(int id, bool commentsOpen);
    QCoro::Task<void> deletePost(int id);
    QCoro::Task<void> reportPost(int id);
    QCoro::Task<void> takeActionOnPost(QString userId, int postId, QString action);
    QCoro::Task<void> downloadMedia(QString url, QString mimeType);
    QCoro::Task<void> getForumRules();

    // ---- for the views ----
    Q_INVOKABLE void open();
    Q_INVOKABLE void chooseCategory(int id);
    // A tab tapped: ignored while a page of posts loads.
    Q_INVOKABLE void chooseTab(int id);
    Q_INVOKABLE void chooseHashtag(const QString &tag);
    // The hashtag header's close: back to the category shown before.
    Q_INVOKABLE void closeHashtag();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pull(qreal position);
    // A tap on a post's like button: ignored while a like of the post is on its way; else the
    // post's like and count flip at once in its one copy and `likePost` goes out.
    Q_INVOKABLE void toggleLike(int id);
    // Whether a like of this post is on its way.
    bool isLiking(int id) const { return m_liking.contains(id); }
    Q_INVOKABLE void toggleBookmark(int id);
    Q_INVOKABLE void togglePin(int id);
    Q_INVOKABLE void toggleComments(int id);
    Q_INVOKABLE void remove(int id);
    Q_INVOKABLE void selectReportReason(const QString &reason);
    Q_INVOKABLE void report(int id);
    Q_INVOKABLE void actOnAuthor(int postId, const QString &action);
    Q_INVOKABLE void download(int postId);
    Q_INVOKABLE void loadRules();
    // The entries of a post's menu the current user may use, in order: each
    // {action, label, icon}; action is one of pin, edit, report, download, bookmark, copyLink,
    // copy, mute, ban, partialBan, comments, delete.
    Q_INVOKABLE QVariantList menu(int postId) const;
    // A menu entry chosen (the entries that open a sheet or a dialog are the view's).
    Q_INVOKABLE void copyLink(int postId);
    Q_INVOKABLE void copyText(int postId);
    // Whether the author page of a post opens as anonymous (members only see who wrote
    // anonymous posts as anonymous; administrators see the author).
    Q_INVOKABLE bool opensAuthorAnonymously(int postId) const;
    // Whether the current user wrote the post.
    Q_INVOKABLE bool ownsPost(int postId) const;
    Q_INVOKABLE static bool isPulledToRefresh(qreal position) { return paging::isPulledToRefresh(position); }

    // The post any forum list shows (the feed, the single post, a member's posts and saved
    // posts), whose card's actions run here; null when none shows it. A change to a post (a
    // like, a save, the comments switch, a deletion) is made in the store, so every list that
    // shows it repaints its row.
    const PostModel *findPost(int id) const;
    PostStore *postStore() const { return m_store.get(); }

    const QList<PostModel> &posts() const { return m_posts->items(); }
    PostListModel *postsModel() const { return m_posts; }
    PagedListModelBase *postsList() const { return m_posts; }
    const QList<PostCategory> &categories() const { return m_categories; }
    QVariantList tabs() const;
    bool hasCategories() const { return !m_categories.isEmpty(); }
    int page() const { return m_feed.page(); }
    bool isEnd() const { return m_feed.isEnd(); }
    LoadStatus categoriesStatus() const { return m_categoriesStatus; }
    int selectedCategoryId() const { return m_selectedCategoryId; }
    QString selectedHashtag() const { return m_selectedHashtag.value_or(QString()); }
    // Whether the categories grid is shown (no category and no hashtag chosen): no feed then.
    bool showsGrid() const;
    LoadStatus postsStatus() const { return m_posts->status(); }
    QString postsError() const { return m_posts->errorMessage(); }
    bool pinning() const { return m_pinning; }
    bool switchingComments() const { return m_switchingComments; }
    bool deleting() const { return m_deleting; }
    bool reporting() const { return m_reporting; }
    bool actingOnMember() const { return m_actingOnMember; }
    QString reportReason() const { return m_reportReason.value_or(QString()); }
    QStringList reportReasons() const;
    QStringList rules() const { return m_rules; }
    LoadStatus rulesStatus() const { return m_rulesStatus; }

signals:
    void categoriesStatusChanged();
    void tabsChanged();
    void selectionChanged();
    void postsStatusChanged();
    void pinningChanged();
    void switchingCommentsChanged();
    void deletingChanged();
    void reportingChanged();
    void actingOnMemberChanged();
    void reportReasonChanged();
    void rulesChanged();

private:
    void setCategories(QList<PostCategory> categories);
    QCoro::Task<FetchedPage<PostModel>> fetchPosts(int page);
    FetchedPage<PostModel> postsFailed(const QString &message);
    void removePost(int id);

    std::shared_ptr<ForumRepository> m_repository;
    std::shared_ptr<NetworkInfo> m_networkInfo;
    std::shared_ptr<CurrentUser> m_currentUser;
    std::shared_ptr<PostStore> m_store;
    std::shared_ptr<ToastService> m_toasts;
    std::shared_ptr<ClipboardCopy> m_clipboard;
    QList<PostCategory> m_categories;
    PostListModel *m_posts;
    PagedFeed<PostModel, int> m_feed;
    QList<PostModel> m_offlinePosts;
    int m_selectedCategoryId = PostCategory::kNoneId;
    std::optional<QString> m_selectedHashtag;
    LoadStatus m_categoriesStatus = LoadStatus::Idle;
    QSet<int> m_liking;
    // What a post showed before the tap whose like is on its way: put back if the like fails.
    struct LikeShown {
        std::optional<bool> liked;
        std::optional<int> likesCount;
    };
    QHash<int, LikeShown> m_likeBefore;
    QSet<int> m_bookmarking;
    QSet<QString> m_downloading;
    bool m_pinning = false;
    bool m_switchingComments = false;
    bool m_deleting = false;
    bool m_reporting = false;
    bool m_actingOnMember = false;
    std::optional<QString> m_reportReason;
    QStringList m_rules;
    LoadStatus m_rulesStatus = LoadStatus::Idle;
};

} // namespace tamsel
