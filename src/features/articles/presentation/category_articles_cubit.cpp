#include "features/articles/presentation/category_articles_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/articles/presentation/articles_cubit.h"

namespace tamsel {

using namespace articles;

CategoryArticles::CategoryArticles(int categoryId, QObject *parent)
    : QObject(parent)
    , m_categoryId(categoryId)
    , m_model(new ArticleListModel(this))
    , m_loader(m_model)
{
    connect(m_model, &PagedListModelBase::countChanged, this, &CategoryArticles::countChanged);
}

void CategoryArticles::setStatus(LoadStatus status, const QString &message)
{
    if (m_status == status && m_errorMessage == message)
        return;
    m_status = status;
    m_errorMessage = message;
    emit statusChanged();
}

CategoryArticlesCubit::CategoryArticlesCubit(std::shared_ptr<ArticlesRepository> repository,
                                             std::shared_ptr<ArticlesCubit> articles)
    : Cubit(std::make_shared<const CategoryArticlesInitial>())
    , m_repository(std::move(repository))
    , m_articles(std::move(articles))
{
    if (m_articles) {
        connect(m_articles.get(), &ArticlesCubit::articleRead, this, &CategoryArticlesCubit::articleRead);
        connect(m_articles.get(), &ArticlesCubit::articleLiked, this, &CategoryArticlesCubit::articleLiked);
    }
}

CategoryArticlesCubit::~CategoryArticlesCubit() = default;

CategoryArticles *CategoryArticlesCubit::category(int categoryId)
{
    CategoryArticles *&list = m_categories[categoryId];
    if (!list)
        list = new CategoryArticles(categoryId, this);
    return list;
}

QCoro::Task<void> CategoryArticlesCubit::getCategoryArticles(int categoryId, bool embeddedOnFailure)
{
    const auto op = begin();
    CategoryArticles *list = category(categoryId);
    const auto ticket = list->loader().start();
    if (!ticket)
        co_return; // a page is on its way, or the last one has come
    list->setStatus(LoadStatus::Loading);
    emitNew<GetCategoryArticlesLoading>(categoryId);
    const auto result = co_await m_repository->getCategoryArticles(categoryId, ticket.page());
    QString message;
    if (result.isFailure()) {
        message = NetworkExceptions::getErrorMessage(result.error());
        qCWarning(lcNet).noquote() << "Get Category Articles Error: " << NetworkExceptions::caseName(result.error().kind());
    } else if (!result.data().success || !result.data().data) {
        message = result.data().message; // a refusal ends the load like a failure
    } else {
        const auto &data = *result.data().data;
        list->loader().take(ticket, data.itemsOrEmpty(), data.hasMore());
        list->setStatus(LoadStatus::Loaded);
        emitNew<GetCategoryArticlesSuccess>(categoryId, list->loader().page(), list->loader().isEnd());
        co_return;
    }
    if (embeddedOnFailure && list->count() == 0 && m_articles) {
        // The tab falls back to the articles the list of categories embeds, and stops paging.
        list->loader().take(ticket, m_articles->embeddedArticles(categoryId), false);
        list->setStatus(LoadStatus::Loaded);
    } else {
        list->setStatus(LoadStatus::Failed, message);
    }
    emitNew<GetCategoryArticlesError>(message, categoryId);
}

void CategoryArticlesCubit::open(int categoryId, bool embeddedOnFailure)
{
    CategoryArticles *list = category(categoryId);
    if (list->count() == 0 && list->status() != LoadStatus::Failed)
        runDetached(getCategoryArticles(categoryId, embeddedOnFailure), "category articles");
}

void CategoryArticlesCubit::scroll(int categoryId, qreal position, qreal maxExtent)
{
    if (category(categoryId)->count() > 0 && paging::isAtEnd(position, maxExtent))
        runDetached(getCategoryArticles(categoryId), "category articles page");
}

void CategoryArticlesCubit::retry(int categoryId)
{
    runDetached(getCategoryArticles(categoryId), "category articles retry");
}

void CategoryArticlesCubit::articleRead(int articleId, int categoryId, bool read)
{
    const auto it = m_categories.constFind(categoryId);
    if (it == m_categories.constEnd())
        return;
    ArticleListModel *model = (*it)->model();
    if (!model->setRead(articleId, read))
        return;
    if (read && model->moveToEnd(articleId))
        emitNew<MoveArticleToBottom>(categoryId);
}

void CategoryArticlesCubit::articleLiked(int articleId, bool liked)
{
    for (CategoryArticles *list : std::as_const(m_categories))
        list->model()->setLiked(articleId, liked);
}

} // namespace tamsel
