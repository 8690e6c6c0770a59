#pragma once

#include "core/bloc/load_status.h"
#include "core/bloc/cubit.h"
#include "core/models/paged_list_model.h"
#include "features/forum/data/models/forum_user_profile_data.h"
#include "features/forum/presentation/single_post/comment_thread_model.h"
#include "shared/community/post_model.h"
#include "shared/community/post_roles.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class CurrentUser;
class ForumRepository;

namespace forum {
TAMSEL_SIMPLE_STATE(ForumUserInitial)
TAMSEL_SIMPLE_STATE(GetUserDataLoading)
TAMSEL_SIMPLE_STATE(GetUserDataSuccess)
TAMSEL_MESSAGE_STATE(GetUserDataError)
TAMSEL_SIMPLE_STATE(GetForumUserDataLoading)
TAMSEL_SIMPLE_STATE(GetForumUserDataSuccess)
TAMSEL_SIMPLE_STATE(RenderData)
TAMSEL_SIMPLE_STATE(ChangeTab)
} // namespace forum

// A forum member's page data: the member's public profile, then (unless the page was opened
// from anonymous content) their posts, their comments (for themselves and administrators)
// and their saved posts (for themselves), the first 100 of each. A new one per page.
class ForumUserCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // Where the load of the member stands (Idle until it starts).
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY statusChanged)
    // The member shown: {name, picture, anonymous, roleSince, postsCount, commentsCount,
    // likesGiven, likesReceived}.
    Q_PROPERTY(QVariantMap member READ member NOTIFY statusChanged)
    // The tabs the viewer may open, in order; none on an anonymous page.
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int tab READ tab NOTIFY tabsChanged)
    Q_PROPERTY(bool showsComments READ showsComments NOTIFY tabsChanged)
    Q_PROPERTY(PagedListModelBase *currentList READ currentList NOTIFY tabsChanged)
    Q_PROPERTY(bool listsLoading READ listsLoading NOTIFY listsLoadingChanged)
    Q_PROPERTY(bool canViewAnswers READ canViewAnswers NOTIFY statusChanged)

public:
    enum Tab { PostsTab, CommentsTab, SavedTab };

    // The member's posts and saved posts are held in `posts` with the forum's other lists (a
    // store of their own when none is given): the feed's card actions on them show everywhere.
    // Without `currentUser` (a test's) nobody views: the page is never the user's own.
    explicit ForumUserCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<CurrentUser> currentUser = {},
                            std::shared_ptr<PostStore> posts = {}, QObject *parent = nullptr);
    ~ForumUserCubit() override;

    // The member page: the member, then their lists.
    QCoro::Task<void> openMemberTask(QString userId, bool isAnonymous);
    Q_INVOKABLE void openMember(const QString &userId, bool isAnonymous);
    // The lists, side by side; nothing on an anonymous page.
    QCoro::Task<void> getForumUserData();
    QCoro::Task<void> getUserPosts(bool render);
    QCoro::Task<void> getComments();
    QCoro::Task<void> getUserBookmarkedPosts(bool render);
    Q_INVOKABLE void changeTab(int index);
    Q_INVOKABLE void reloadPosts();
    Q_INVOKABLE void reloadSavedPosts();

    // Forgets the member loaded before and loads `userId`.
    Q_INVOKABLE void getUserData(const QString &userId, bool isAnonymous);
    QCoro::Task<void> getUserDataTask(QString userId, bool isAnonymous);

    const std::optional<ForumUserProfileData> &userData() const { return m_userData; }
    QString userId() const { return m_userId; }
    bool isAnonymous() const { return m_isAnonymous; }
    bool isCurrentUser() const { return m_isCurrentUser; }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    QVariantMap member() const;
    QStringList tabs() const;
    int tab() const { return m_tab; }
    bool showsComments() const { return tabKind(m_tab) == CommentsTab; }
    PagedListModelBase *currentList() const;
    bool listsLoading() const { return m_postsLoading || m_commentsLoading || m_savedLoading; }
    bool canViewAnswers() const;
    bool viewerIsAdmin() const;
    PagedListModel<PostModel, int> *posts() const { return m_posts; }
    CommentThreadModel *comments() const { return m_comments; }
    PagedListModel<PostModel, int> *savedPosts() const { return m_saved; }

signals:
    void statusChanged();
    void tabsChanged();
    void listsLoadingChanged();

private:
    Tab tabKind(int index) const;

    std::shared_ptr<ForumRepository> m_repository;
    std::shared_ptr<CurrentUser> m_currentUser;
    std::shared_ptr<PostStore> m_store;
    PagedListModel<PostModel, int> *m_posts;
    CommentThreadModel *m_comments;
    PagedListModel<PostModel, int> *m_saved;
    QString m_errorMessage;
    int m_tab = 0;
    // Each list's request in flight has its own flag.
    bool m_postsLoading = false;
    bool m_commentsLoading = false;
    bool m_savedLoading = false;
    std::optional<ForumUserProfileData> m_userData;
    QString m_userId;
    bool m_isAnonymous = false;
    bool m_isCurrentUser = false;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
