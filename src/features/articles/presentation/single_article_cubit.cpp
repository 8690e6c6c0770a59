/*
 * Opens an article for the reader. The map handed over by the view is parsed into a model, an
 * article with an id is fetched again through the repository, and the outcome lands in m_article,
 * which the header's getters and content() read. Each replacement of m_article is followed by the
 * changed signal, without which the bound properties would keep their old values.
 */
#include "features/articles/presentation/single_article_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "features/articles/data/models/article_category_model.h"
#include "features/articles/data/repo/articles_repository.h"

#include <QJsonObject>

namespace tamsel {

using namespace articles;

SingleArticleCubit::SingleArticleCubit(std::shared_ptr<ArticlesRepository> repository)
    : Cubit(std::make_shared<const SingleArticleInitial>())
    , m_repository(std::move(repository))
{
}

QCoro::Task<void> SingleArticleCubit::getSingleArticle(SingleArticleModel article)
{
    const auto op = begin(m_loading, &SingleArticleCubit::changed);
    // An empty op ends the call before a state is emitted or a request sent, so m_article stays as
    // it is.
    if (!op)
        co_return;
    emitNew<GetSingleArticleLoading>();
    const auto result = co_await m_repository->getSingleArticle(article.id.value_or(0));
    // A successful call is not enough: the answer must also flag success and carry both data and
    // an article, or the copy passed in is kept.
    if (result.isSuccess() && result.data().success && result.data().data && result.data().data->article)
        m_article = *result.data().data->article;
    else
        m_article = std::move(article); // the list's copy
    emit changed();
    emitNew<GetSingleArticleSuccess>();
}

void SingleArticleCubit::open(const QVariant &article)
{
    const QVariantMap fields = article.toMap();
    if (fields.isEmpty()) {
        emit changed();
        return;
    }
    SingleArticleModel model;
    try {
        model = SingleArticleModel::fromJson(QJsonObject::fromVariantMap(fields));
    } catch (const JsonTypeError &e) {
        qCWarning(lcNet) << "an article that does not read:" << e.what();
        return;
    }
    // Without an id there is nothing to ask the server for, so the copy is shown as it came, with
    // no loading state.
    if (!model.id) {
        m_article = model;
        emit changed();
        return;
    }
    runDetached(getSingleArticle(std::move(model)), "article");
}

QString SingleArticleCubit::withoutLeftToRight(QString html)
{
    return articleBodyHtml(std::move(html));
}

QString SingleArticleCubit::content() const
{
    return m_article ? withoutLeftToRight(m_article->content.value_or(QString())) : QString();
}

} // namespace tamsel
