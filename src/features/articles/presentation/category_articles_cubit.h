#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "features/articles/presentation/article_list_model.h"
#include "core/models/paged_feed.h"

#include <QCoroTask>
#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ArticlesCubit;
class ArticlesRepository;

namespace articles {
// The states of a category's pages carry the category's id.
#define TAMSEL_CATEGORY_STATE(Name)                                                                \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
        explicit Name(int id) : categoryId(id) {}                                                  \
        int categoryId;                                                                            \
        QVariantMap data() const override { return {{QStringLiteral("categoryId"), categoryId}}; } \
    };
TAMSEL_SIMPLE_STATE(CategoryArticlesInitial)
TAMSEL_CATEGORY_STATE(GetCategoryArticlesLoading)
TAMSEL_CATEGORY_STATE(MoveArticleToBottom)
#undef TAMSEL_CATEGORY_STATE
struct GetCategoryArticlesSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(GetCategoryArticlesSuccess)
    GetCategoryArticlesSuccess(int c, int p, bool last) : categoryId(c), nextPage(p), isLastPage(last) {}
    int categoryId;
    int nextPage;
    bool isLastPage;
};
struct GetCategoryArticlesError final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(GetCategoryArticlesError)
    GetCategoryArticlesError(QString m, int c) : message(std::move(m)), categoryId(c) {}
    QString message;
    int categoryId;
};
} // namespace articles

// The loaded articles of one category, twenty a page, and where their load stands. The
// holder says how a page is asked for.
class CategoryArticles : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PagedListModelBase *articles READ articlesList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // The last answer held no articles at all: the list waits as it was, still loading, and
    // asks for nothing more until it is shown anew.
    Q_PROPERTY(bool stalled READ stalled NOTIFY stalledChanged)

public:
    using Feed = PagedFeed<SingleArticleModel, int>;

    // The list reads its articles from `store`, the area's.
    CategoryArticles(int categoryId, std::shared_ptr<ArticleStore> store, Feed::Keep keep, Feed::Fetch fetch,
                     QObject *parent = nullptr);

    int categoryId() const { return m_categoryId; }
    ArticleListModel *model() const { return m_model; }
    PagedListModelBase *articlesList() const { return m_model; }
    Feed &feed() { return m_feed; }
    int count() const { return m_model->count(); }
    LoadStatus status() const { return m_model->status(); }
    QString errorMessage() const { return m_model->errorMessage(); }
    bool stalled() const { return m_stalled; }
    void setStalled(bool stalled);

    // Whether a failed first page shows the articles the list of categories embeds (a tab),
    // and the failure's text while the page that landed is that copy.
    bool embeddedOnFailure = false;
    std::optional<QString> embeddedFor;

signals:
    void countChanged();
    void statusChanged();
    void stalledChanged();

private:
    int m_categoryId;
    bool m_stalled = false;
    ArticleListModel *m_model;
    Feed m_feed;
};

// The pages of each category's articles, kept while the articles page is open (a tab shows
// its list again at once). The lists read their articles from the articles holder's store, so
// its likes and read marks show here as they land. A category tab whose first page fails shows the articles that the
// list of categories embeds instead; the category page shows the error.
class CategoryArticlesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")

public:
    static constexpr int kPageSize = 20;

    CategoryArticlesCubit(std::shared_ptr<ArticlesRepository> repository, std::shared_ptr<ArticlesCubit> articles);
    ~CategoryArticlesCubit() override;

    // Loads the category's next page. `embeddedOnFailure`: a failed first page shows the
    // embedded articles and ends the paging.
    QCoro::Task<void> getCategoryArticles(int categoryId, bool embeddedOnFailure = false);

    // For the view: the category's list (made on first use, owned here).
    Q_INVOKABLE tamsel::CategoryArticles *category(int categoryId);
    // A tab or page of the category was shown: loads unless articles are listed (a page whose
    // load failed asks again; a list whose last page came asks nothing).
    Q_INVOKABLE void open(int categoryId, bool embeddedOnFailure);

private:
    QCoro::Task<FetchedPage<SingleArticleModel>> fetchArticles(CategoryArticles *list, int page);
    void moveReadArticleToBottom(int articleId, int categoryId);

    std::shared_ptr<ArticlesRepository> m_repository;
    std::shared_ptr<ArticlesCubit> m_articles;
    std::shared_ptr<ArticleStore> m_store; // the articles holder's
    QHash<int, CategoryArticles *> m_categories;
};

} // namespace tamsel
