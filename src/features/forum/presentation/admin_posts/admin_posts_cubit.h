#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"
#include "core/models/paged_feed.h"
#include "shared/community/post_model.h"
#include "shared/community/post_roles.h"

#include <QCoroTask>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class CurrentUser;
class ForumRepository;

namespace admin_posts {
TAMSEL_SIMPLE_STATE(AdminPostsInitial)
TAMSEL_SIMPLE_STATE(GetAdminPostsLoading)
TAMSEL_SIMPLE_STATE(GetAdminPostsSuccess)
TAMSEL_MESSAGE_STATE(GetAdminPostsFailure)
TAMSEL_SIMPLE_STATE(SelectCategory)
// A decision on one post: its id and, once answered, the server's message.
#define TAMSEL_POST_DECISION_STATE(Name)                                                            \
    struct Name final : ::tamsel::BlocState {                                                       \
        TAMSEL_STATE_NAME(Name)                                                                     \
        explicit Name(int id, QString m = {}) : postId(id), message(std::move(m)) {}                \
        int postId;                                                                                 \
        QString message;                                                                            \
        QVariantMap data() const override                                                           \
        {                                                                                           \
            return {{QStringLiteral("postId"), postId}, {QStringLiteral("message"), message}};      \
        }                                                                                           \
    };
TAMSEL_POST_DECISION_STATE(ApprovePostLoading)
TAMSEL_POST_DECISION_STATE(ApprovePostSuccess)
TAMSEL_POST_DECISION_STATE(ApprovePostFailure)
TAMSEL_POST_DECISION_STATE(RejectPostLoading)
TAMSEL_POST_DECISION_STATE(RejectPostSuccess)
TAMSEL_POST_DECISION_STATE(RejectPostFailure)
#undef TAMSEL_POST_DECISION_STATE
} // namespace admin_posts

// The posts waiting for a moderator, page by page (25 a page), filtered by the authors'
// gender and by category; each is accepted or rejected and then leaves the list. A new one
// per visit.
class AdminPostsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *posts READ postsList CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(QString gender READ gender NOTIFY filtersChanged)
    Q_PROPERTY(int categoryId READ categoryId NOTIFY filtersChanged)
    // The categories of the filter, the feed's tabs: {label, value}, "All" first.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY filtersChanged)
    // The tab the category filter matches: {id, name, icon, textColor, backgroundColor}, or
    // an empty map when it matches none.
    Q_PROPERTY(QVariantMap selectedCategory READ selectedCategory NOTIFY filtersChanged)
    // The post being accepted or rejected, -1 when none.
    Q_PROPERTY(int processingPostId READ processingPostId NOTIFY processingChanged)
    // The decision on its way is an approval (else a rejection).
    Q_PROPERTY(bool processingApproval READ processingApproval NOTIFY processingChanged)

public:
    static constexpr int kAllCategories = -2;

    // The pending posts are held in `posts` with the forum's other lists (a store of their own
    // when none is given).
    AdminPostsCubit(std::shared_ptr<ForumRepository> repository, std::shared_ptr<CurrentUser> currentUser,
                    std::shared_ptr<PostStore> posts = {});
    ~AdminPostsCubit() override;

    // The feed's categories, and how to have the feed load them (the page asks on opening).
    void setCategories(QList<PostCategory> categories);
    void setCategoriesLoader(std::function<void()> loader) { m_loadCategories = std::move(loader); }

    QCoro::Task<void> getPosts() { return m_feed.load(); }
    QCoro::Task<void> refreshPosts() { return m_feed.restart(); }
    QCoro::Task<void> approvePost(int postId);
    QCoro::Task<void> rejectPost(int postId);

    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pull(qreal position);
    Q_INVOKABLE void selectCategory(int categoryId);
    Q_INVOKABLE void selectGender(const QString &gender);
    Q_INVOKABLE void approve(int postId);
    Q_INVOKABLE void reject(int postId);

    PagedListModel<PostModel, int> *postsModel() const { return m_posts; }
    PagedListModelBase *postsList() const { return m_posts; }
    LoadStatus status() const { return m_posts->status(); }
    QString errorMessage() const { return m_posts->errorMessage(); }
    QString gender() const { return m_gender; }
    int categoryId() const { return m_categoryId; }
    QVariantList categories() const;
    QVariantMap selectedCategory() const;
    int processingPostId() const { return m_processing; }
    bool processingApproval() const { return m_processingApproval; }

signals:
    void statusChanged();
    void filtersChanged();
    void processingChanged();

private:
    // "All" followed by the feed's categories.
    QList<PostCategory> tabs() const;
    QCoro::Task<FetchedPage<PostModel>> fetchPosts(int page);
    FetchedPage<PostModel> failed(const QString &message);
    QCoro::Task<void> decide(int postId, bool approve);

    std::shared_ptr<ForumRepository> m_repository;
    std::shared_ptr<CurrentUser> m_currentUser;
    PagedListModel<PostModel, int> *m_posts;
    PagedFeed<PostModel, int> m_feed;
    QList<PostCategory> m_categories;
    std::function<void()> m_loadCategories;
    QString m_gender;
    int m_categoryId = kAllCategories;
    int m_processing = -1;
    bool m_processingApproval = false;
};

} // namespace tamsel
