/*
 * Pages the articles of each category and reports how each load ends. A list is made on first
 * request and kept by category id; its feed calls back into fetchArticles, which turns the
 * repository's answer into a page, a failure or the embedded articles. The landing callback then
 * emits the closing event, while plain failures emit theirs inside the fetch. The lists share one
 * article store, and a read article reported by the articles holder moves to the end of its list.
 */
#include "features/articles/presentation/category_articles_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/articles/presentation/articles_cubit.h"

namespace tamsel {

using namespace articles;

// m_model is declared before m_feed, so the feed receives a model that is already built.
CategoryArticles::CategoryArticles(int categoryId, std::shared_ptr<ArticleStore> store, Feed::Keep keep, Feed::Fetch fetch,
                                   QObject *parent)
    : QObject(parent)
    , m_categoryId(categoryId)
    , m_model(new ArticleListModel(std::move(store), this))
    , m_feed(m_model, std::move(keep), std::move(fetch), "category articles page")
{
    connect(m_model, &PagedListModelBase::countChanged, this, &CategoryArticles::countChanged);
    connect(m_model, &PagedListModelBase::statusChanged, this, &CategoryArticles::statusChanged);
    m_feed.moreWhen([this] { return !m_stalled && m_model->count() > 0; });
}

void CategoryArticles::setStalled(bool stalled)
{
    if (m_stalled == stalled)
        return;
    m_stalled = stalled;
    emit stalledChanged();
}

// The store is taken from the member m_articles, as the parameter has been moved from by then.
// Without an articles holder the lists share a store made here.
CategoryArticlesCubit::CategoryArticlesCubit(std::shared_ptr<ArticlesRepository> repository,
                                             std::shared_ptr<ArticlesCubit> articles)
    : Cubit(std::make_shared<const CategoryArticlesInitial>())
    , m_repository(std::move(repository))
    , m_articles(std::move(articles))
    , m_store(m_articles ? m_articles->articleStore() : ArticleListModel::makeStore())
{
    if (m_articles)
        connect(m_articles.get(), &ArticlesCubit::articleSank, this, &CategoryArticlesCubit::moveReadArticleToBottom);
}

CategoryArticlesCubit::~CategoryArticlesCubit() = default;

CategoryArticles *CategoryArticlesCubit::category(int categoryId)
{
    CategoryArticles *&list = m_categories[categoryId];
    if (list)
        return list;
    // The fetch looks the list up by id when it runs, because the pointer is not yet assigned
    // while the constructor's arguments are built.
    list = new CategoryArticles(
        categoryId, m_store, [this] { return begin(); },
        [this, categoryId](int page) { return fetchArticles(m_categories.value(categoryId), page); }, this);
    // Captures the pointer's value, not the hash slot, so later insertions that rehash
    // m_categories do not affect it.
    list->feed().onLanded([this, list] {
        const int id = list->categoryId();
        if (list->embeddedFor)
            emitNew<GetCategoryArticlesError>(*list->embeddedFor, id);
        else
            emitNew<GetCategoryArticlesSuccess>(id, list->feed().page(), list->feed().isEnd());
    });
    return list;
}

// The flag is stored on the list and read only once a failure arrives, so the latest call decides.
QCoro::Task<void> CategoryArticlesCubit::getCategoryArticles(int categoryId, bool embeddedOnFailure)
{
    CategoryArticles *list = category(categoryId);
    list->embeddedOnFailure = embeddedOnFailure;
    return list->feed().load();
}

QCoro::Task<FetchedPage<SingleArticleModel>> CategoryArticlesCubit::fetchArticles(CategoryArticles *list, int page)
{
    const auto op = begin();
    const int categoryId = list->categoryId();
    // Cleared on each fetch; otherwise a successful retry after a fallback would still be reported
    // as an error.
    list->embeddedFor.reset();
    list->setStalled(false);
    emitNew<GetCategoryArticlesLoading>(categoryId);
    auto result = co_await m_repository->getCategoryArticles(categoryId, page);
    QString message;
    if (result.isSuccess() && result.data().success && result.data().data && !result.data().data->items) {
        // An answer without its list says nothing: no event, the page stays to be asked for
        // again, and the list waits as it was.
        list->setStalled(true);
        co_return FetchedPage<SingleArticleModel>::failed(QString());
    }
    if (result.isFailure()) {
        message = NetworkExceptions::getErrorMessage(result.error());
        qCWarning(lcNet).noquote() << "Get Category Articles Error: " << NetworkExceptions::caseName(result.error().kind());
    } else if (!result.data().success || !result.data().data) {
        message = result.data().message; // a refusal ends the load like a failure
    } else {
        auto &data = *result.data().data;
        co_return FetchedPage<SingleArticleModel>{std::move(data).itemsOrEmpty(), data.hasMore(), {}};
    }
    // Only an empty list falls back: with 20 articles shown, a failed second page goes on to the
    // error below. The message is set before returning so that the landing callback emits the
    // error instead of success.
    if (list->embeddedOnFailure && list->count() == 0 && m_articles) {
        // The tab falls back to the articles the list of categories embeds, and stops paging.
        list->embeddedFor = message;
        co_return FetchedPage<SingleArticleModel>{m_articles->embeddedArticles(categoryId), false, {}};
    }
    emitNew<GetCategoryArticlesError>(message, categoryId);
    co_return FetchedPage<SingleArticleModel>::failed(message);
}

void CategoryArticlesCubit::open(int categoryId, bool embeddedOnFailure)
{
    CategoryArticles *list = category(categoryId);
    if (list->count() == 0)
        runDetached(getCategoryArticles(categoryId, embeddedOnFailure), "category articles");
}

// Looks up without category(), so a category never opened gets no list.
void CategoryArticlesCubit::moveReadArticleToBottom(int articleId, int categoryId)
{
    const auto it = m_categories.constFind(categoryId);
    if (it != m_categories.constEnd() && (*it)->model()->moveToEnd(articleId))
        emitNew<MoveArticleToBottom>(categoryId);
}

} // namespace tamsel
