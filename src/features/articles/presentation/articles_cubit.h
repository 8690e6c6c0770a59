#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/articles/presentation/article_list_model.h"
#include "core/models/paged_list_model.h"
#include "core/models/paged_feed.h"
#include "features/articles/data/models/article_category_model.h"

#include <QCoroTask>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class ArticlesRepository;
class FileCache;

namespace articles {
TAMSEL_SIMPLE_STATE(ArticlesInitial)
TAMSEL_SIMPLE_STATE(GetOnlineCategoriesLoading)
TAMSEL_SIMPLE_STATE(GetCategoriesSuccess)
TAMSEL_MESSAGE_STATE(GetCategoriesError)
TAMSEL_SIMPLE_STATE(LikeArticleError)
TAMSEL_SIMPLE_STATE(SortCategories)

// The like states carry the article's id.
#define TAMSEL_ARTICLE_STATE(Name)                                                                 \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
        explicit Name(int id) : articleId(id) {}                                                   \
        int articleId;                                                                             \
        QVariantMap data() const override { return {{QStringLiteral("articleId"), articleId}}; }   \
    };
TAMSEL_ARTICLE_STATE(LikeArticleLoading)
TAMSEL_ARTICLE_STATE(LikeArticleSuccess)
#undef TAMSEL_ARTICLE_STATE

struct ReadState final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(ReadState)
    ReadState(int a, int c, bool r) : articleId(a), categoryId(c), isRead(r) {}
    int articleId;
    int categoryId;
    bool isRead;
    QVariantMap data() const override
    {
        return {{QStringLiteral("articleId"), articleId}, {QStringLiteral("categoryId"), categoryId},
                {QStringLiteral("isRead"), isRead}};
    }
};
struct MoveArticleState final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(MoveArticleState)
    explicit MoveArticleState(int c) : categoryId(c) {}
    int categoryId;
    QVariantMap data() const override { return {{QStringLiteral("categoryId"), categoryId}}; }
};
} // namespace articles

// The categories as the articles page reads them, keyed by id. Roles: categoryId, title,
// image, itemsCount, articles (every embedded article as a map), preview (the first four),
// expandable (more than four).
class ArticleCategoryListModel : public PagedListModel<ArticleCategoryModel, int> {
public:
    static constexpr int kPreviewSize = 4;
    explicit ArticleCategoryListModel(QObject *parent = nullptr);
};

// The articles' categories with the articles embedded in each, for the whole main layout:
// the page shows them again at once when reopened. Likes, read marks (a read article sinks to
// the end of its category) and the two orders of the categories. When the server cannot be
// reached, the copy of the last list shown in the same language (kept in the file cache)
// takes its place, and no further load is made until the holder is made anew. The category pages' lists read their articles from the area's one store,
// which this holder owns and writes a like or read mark into.
class ArticlesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *categories READ categoriesList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The categories' titles in their order (the tabs after "Home" and "Categories").
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // The order chosen in the sort control: -1 none, 0 by date, 1 by the last article added.
    Q_PROPERTY(int sortChoice READ sortChoice NOTIFY sortChoiceChanged)
    Q_PROPERTY(QVariantList sortChoices READ sortChoices CONSTANT)
    // The word shown when no list can be shown: none came, and no copy is kept.
    Q_PROPERTY(QString offlineMessage READ offlineMessage NOTIFY statusChanged)

public:
    // The offline copy is kept in `files`.
    ArticlesCubit(std::shared_ptr<ArticlesRepository> repository, std::shared_ptr<FileCache> files);
    ~ArticlesCubit() override;

    // The file cache's key of the copy that keeps the last list of each language.
    static QString offlineCopyKey();

    // Loads the next page of categories; nothing while one loads or after the last.
    QCoro::Task<void> getCategories() { return m_feed.load(); }
    // Sends the like (the same request likes and unlikes); `liked` is the new mark. A second
    // call for the same article while the first runs does nothing.
    QCoro::Task<void> likeArticle(int articleId, QString categoryId, bool liked);
    // Send the read or the unread mark; on the server's answer the local copies follow.
    QCoro::Task<void> readArticles(int articleId, QString categoryId) { return markRead(articleId, std::move(categoryId), true); }
    QCoro::Task<void> unreadArticles(int articleId, QString categoryId) { return markRead(articleId, std::move(categoryId), false); }
    void sortCategoriesByLastAddedArticle();
    void sortCategoriesByDate();

    // For the view.
    // The page opened: loads unless categories are held, showing the copy of the language
    // meanwhile when there is one.
    Q_INVOKABLE void pageOpened();
    // Starts the categories over from the first page (as a new holder would).
    Q_INVOKABLE void retry();
    Q_INVOKABLE void like(int articleId, const QString &categoryId, bool liked);
    Q_INVOKABLE void read(int articleId, const QString &categoryId, bool read);
    // The sort control's choice (see sortChoice); the one already chosen does nothing.
    Q_INVOKABLE void sort(int choice);

    // The articles the server embeds in a category (empty when it is not listed).
    QList<SingleArticleModel> embeddedArticles(int categoryId) const;
    const QList<ArticleCategoryModel> &categoryItems() const { return m_model->items(); }
    PagedListModelBase *categoriesList() const { return m_model; }
    int count() const { return m_model->count(); }
    QStringList categoryTitles() const;
    LoadStatus status() const { return m_model->status(); }
    QString errorMessage() const { return m_model->errorMessage(); }
    int sortChoice() const { return m_sortChoice; }
    // The sort control's choices, {label, value}, in the application's language.
    static QVariantList sortChoices();
    static QString offlineMessage();
    bool isLiking(int articleId) const { return m_liking.contains(articleId); }
    // The store of the area's articles, which every category list reads.
    const std::shared_ptr<ArticleStore> &articleStore() const { return m_articles; }

signals:
    void countChanged();
    void statusChanged();
    void sortChoiceChanged();
    // The server took an article's read mark: it goes to the end of its category's lists (the
    // mark itself is in the store).
    void articleSank(int articleId, int categoryId);

private:
    QCoro::Task<FetchedPage<ArticleCategoryModel>> fetchCategories(int page);
    FetchedPage<ArticleCategoryModel> failed(const QString &message);
    QList<ArticleCategoryModel> &offlineList();
    void changeArticle(const QString &categoryId, int articleId, bool moveToEnd,
                       const std::function<void(SingleArticleModel &)> &change);
    QCoro::Task<void> markRead(int articleId, QString categoryId, bool read);
    void updateCachedArticles() const;
    void readOfflineCopy();

    std::shared_ptr<ArticlesRepository> m_repository;
    std::shared_ptr<FileCache> m_files;
    ArticleCategoryListModel *m_model;
    PagedFeed<ArticleCategoryModel, int> m_feed;
    QList<ArticleCategoryModel> m_offlineArabic;
    QList<ArticleCategoryModel> m_offlineEnglish;
    bool m_showingOffline = false;
    QSet<int> m_liking;
    std::shared_ptr<ArticleStore> m_articles = ArticleListModel::makeStore();
    int m_sortChoice = -1;
};

} // namespace tamsel
