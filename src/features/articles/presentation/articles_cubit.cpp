#include "features/articles/presentation/articles_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/utilities/app_session.h"
#include "core/widget/dropdown_model.h"
#include "features/articles/data/repo/articles_repository.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace tamsel {

using namespace articles;

namespace {

QVariantList articleMaps(const QList<SingleArticleModel> &articles, qsizetype limit = -1)
{
    QVariantList list;
    for (const SingleArticleModel &article : articles) {
        if (limit >= 0 && list.size() >= limit)
            break;
        list << article.toVariantMap();
    }
    return list;
}

int highestArticleId(const ArticleCategoryModel &category)
{
    int highest = 0;
    for (const SingleArticleModel &article : category.articles)
        highest = std::max(highest, article.id.value_or(0));
    return highest;
}

} // namespace

ArticleCategoryListModel::ArticleCategoryListModel(QObject *parent)
    : PagedListModel<ArticleCategoryModel, int>(
          [](const ArticleCategoryModel &c) { return c.id.value_or(0); },
          {{"categoryId", [](const ArticleCategoryModel &c) { return QVariant(c.id.value_or(0)); }},
           {"title", [](const ArticleCategoryModel &c) { return QVariant(c.title.value_or(QString())); }},
           {"image", [](const ArticleCategoryModel &c) { return QVariant(c.image.value_or(QString())); }},
           {"itemsCount", [](const ArticleCategoryModel &c) { return QVariant(c.itemsCount.value_or(QString())); }},
           {"articles", [](const ArticleCategoryModel &c) { return QVariant(articleMaps(c.articles)); }},
           {"preview", [](const ArticleCategoryModel &c) { return QVariant(articleMaps(c.articles, kPreviewSize)); }},
           {"expandable", [](const ArticleCategoryModel &c) { return QVariant(c.articles.size() > kPreviewSize); }}},
          parent)
{
}

ArticlesCubit::ArticlesCubit(std::shared_ptr<ArticlesRepository> repository, std::shared_ptr<FileCache> files)
    : Cubit(std::make_shared<const ArticlesInitial>())
    , m_repository(std::move(repository))
    , m_files(std::move(files))
    , m_model(new ArticleCategoryListModel(this))
    , m_feed(
          m_model, [this] { return begin(); }, [this](int page) { return fetchCategories(page); }, "articles")
{
    connect(m_model, &PagedListModelBase::countChanged, this, &ArticlesCubit::countChanged);
    connect(m_model, &PagedListModelBase::statusChanged, this, &ArticlesCubit::statusChanged);
    // A page from the server renews the copy kept for offline use.
    m_feed.onLanded([this] {
        if (!m_showingOffline) {
            offlineList() = m_model->items();
            updateCachedArticles();
        }
        emitNew<GetCategoriesSuccess>();
    });
    readOfflineCopy();
    // The screens ask for the first page only: the home tab lists the categories held.
    m_feed.moreWhen([] { return false; });
}

ArticlesCubit::~ArticlesCubit() = default;

QString ArticlesCubit::offlineCopyKey()
{
    return QStringLiteral("tamsel-local:/articles/offline.json");
}

QCoro::Task<FetchedPage<ArticleCategoryModel>> ArticlesCubit::fetchCategories(int page)
{
    const auto op = begin();
    emitNew<GetOnlineCategoriesLoading>();
    // Each load starts from an empty online list: the page that comes is the list shown. A
    // copy shown meanwhile stays until the answer comes.
    if (!m_showingOffline)
        m_model->resetItems({}, m_model->hasMore());
    auto result = co_await m_repository->getAllArticles(page);
    if (m_showingOffline)
        m_model->resetItems({}, false); // the answer, or the copy again, takes its place
    if (!result.isFailure()) {
        // Whatever the answer's flag, it is the page (no categories when it holds none).
        m_showingOffline = false;
        AllArticlesResponse answer = std::move(result.data());
        const bool more = answer.data && answer.data->hasMore();
        co_return FetchedPage<ArticleCategoryModel>{answer.data ? std::move(*answer.data).itemsOrEmpty()
                                                                : QList<ArticleCategoryModel>{},
                                                    more, {}};
    }
    qCWarning(lcNet).noquote() << "Get Articles Error: " << NetworkExceptions::caseName(result.error().kind());
    // Any failure: the copy of this language, or the word that one is kept after a first visit
    // online. No further load follows until the holder is made anew.
    if (!offlineList().isEmpty()) {
        m_showingOffline = true; // the copy is the whole list: no further page
        co_return FetchedPage<ArticleCategoryModel>{offlineList(), false, {}};
    }
    co_return failed(offlineMessage());
}

QString ArticlesCubit::offlineMessage()
{
    return tr("You must open the internet once to be able to use articles offline");
}

FetchedPage<ArticleCategoryModel> ArticlesCubit::failed(const QString &message)
{
    emitNew<GetCategoriesError>(message);
    return FetchedPage<ArticleCategoryModel>::failed(message);
}

QList<ArticleCategoryModel> &ArticlesCubit::offlineList()
{
    return session().isEnglish() ? m_offlineEnglish : m_offlineArabic;
}

QCoro::Task<void> ArticlesCubit::likeArticle(int articleId, QString categoryId, bool liked)
{
    const auto op = begin();
    if (m_liking.contains(articleId))
        co_return; // the first tap's request is on its way
    m_liking.insert(articleId);
    emitNew<LikeArticleLoading>(articleId);
    const auto result = co_await m_repository->likeArticle(articleId);
    m_liking.remove(articleId);
    if (result.isFailure() || !result.data().status) {
        emitNew<LikeArticleError>();
        co_return;
    }
    const auto mark = [liked](SingleArticleModel &a) { a.isLiked = liked; };
    m_articles->update(articleId, mark); // every category list that shows it
    changeArticle(categoryId, articleId, false, mark);
    emitNew<LikeArticleSuccess>(articleId);
}

QCoro::Task<void> ArticlesCubit::markRead(int articleId, QString categoryId, bool read)
{
    const auto op = begin();
    // One awaited task (GCC 12 mishandles co_await in the arms of a conditional).
    QCoro::Task<NetworkResult<GeneralResponseModel>> marking =
        read ? m_repository->readArticle(articleId) : m_repository->unreadArticle(articleId);
    const NetworkResult<GeneralResponseModel> result = co_await std::move(marking);
    if (result.isFailure())
        co_return; // silent: the mark stays as it was
    const auto mark = [read](SingleArticleModel &a) { a.isRead = read; };
    m_articles->update(articleId, mark); // every category list that shows it
    changeArticle(categoryId, articleId, read, mark);
    const int category = categoryId.toInt();
    if (read) {
        emitNew<MoveArticleState>(category);
        emit articleSank(articleId, category);
    }
    emitNew<ReadState>(articleId, category, read);
}

// Changes the article in the categories whose id reads as `categoryId`, in the displayed list
// and in both offline copies; a read article moves to the end of its category. With an empty
// category id (the reader's heart) the copies keep theirs, while every shown category holding
// the article follows, as its cards do.
void ArticlesCubit::changeArticle(const QString &categoryId, int articleId, bool moveToEnd,
                                  const std::function<void(SingleArticleModel &)> &change)
{
    bool showing = false;
    const auto changeIn = [&](ArticleCategoryModel &category) {
        if (category.idText() != categoryId && !(categoryId.isEmpty() && showing))
            return false;
        const auto it = std::find_if(category.articles.begin(), category.articles.end(),
                                     [articleId](const SingleArticleModel &a) { return a.id == articleId; });
        if (it == category.articles.end())
            return false;
        change(*it);
        if (moveToEnd) {
            SingleArticleModel moved = *it;
            category.articles.erase(it);
            category.articles.append(moved);
        }
        return true;
    };
    for (QList<ArticleCategoryModel> *copy : {&m_offlineArabic, &m_offlineEnglish}) {
        for (ArticleCategoryModel &category : *copy)
            changeIn(category);
    }
    showing = true;
    const QList<ArticleCategoryModel> shown = m_model->items();
    for (const ArticleCategoryModel &category : shown) {
        if (!categoryId.isEmpty() && category.idText() != categoryId)
            continue;
        m_model->update(category.id.value_or(0), [&changeIn](ArticleCategoryModel &c) { changeIn(c); });
    }
    updateCachedArticles();
}

void ArticlesCubit::sortCategoriesByLastAddedArticle()
{
    QList<ArticleCategoryModel> sorted = m_model->items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const ArticleCategoryModel &a, const ArticleCategoryModel &b) {
        return highestArticleId(a) > highestArticleId(b);
    });
    m_model->resetItems(sorted, m_model->hasMore());
    emitNew<SortCategories>();
}

// The newest categories first (the highest ids), in the list shown.
void ArticlesCubit::sortCategoriesByDate()
{
    QList<ArticleCategoryModel> sorted = m_model->items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const ArticleCategoryModel &a, const ArticleCategoryModel &b) {
        return a.id.value_or(0) > b.id.value_or(0);
    });
    m_model->resetItems(sorted, m_model->hasMore());
    emitNew<SortCategories>();
}

QStringList ArticlesCubit::categoryTitles() const
{
    QStringList titles;
    for (const ArticleCategoryModel &category : m_model->items())
        titles << category.title.value_or(QString());
    return titles;
}

QList<SingleArticleModel> ArticlesCubit::embeddedArticles(int categoryId) const
{
    const ArticleCategoryModel *category = m_model->find(categoryId);
    return category ? category->articles : QList<SingleArticleModel>{};
}

void ArticlesCubit::pageOpened()
{
    if (status() == LoadStatus::Failed)
        return; // no further request until the holder is made anew
    // Without an online list the copy of the language shows at once, while the list is asked for.
    if (m_model->count() == 0 && !offlineList().isEmpty()) {
        m_model->resetItems(offlineList(), false);
        m_showingOffline = true;
    }
    if (m_model->count() == 0 || m_showingOffline)
        runDetached(m_feed.load(), "articles");
}

void ArticlesCubit::retry()
{
    m_feed.reload();
}

void ArticlesCubit::like(int articleId, const QString &categoryId, bool liked)
{
    runDetached(likeArticle(articleId, categoryId, liked), "article like");
}

void ArticlesCubit::read(int articleId, const QString &categoryId, bool read)
{
    runDetached(read ? readArticles(articleId, categoryId) : unreadArticles(articleId, categoryId), "article read mark");
}

void ArticlesCubit::sort(int choice)
{
    if (choice == m_sortChoice || choice < 0 || choice > 1)
        return;
    m_sortChoice = choice;
    emit sortChoiceChanged();
    if (choice == 0)
        sortCategoriesByDate();
    else
        sortCategoriesByLastAddedArticle();
}

QVariantList ArticlesCubit::sortChoices()
{
    return DropdownModel::toList({{tr("Latest adding date"), 0}, {tr("Last article added"), 1}});
}

// The copy lives in the application's file cache, under a key of its own.
void ArticlesCubit::updateCachedArticles() const
{
    OfflineArticlesResponse copy;
    copy.arabicArticles = m_offlineArabic;
    copy.englishArticles = m_offlineEnglish;
    try {
        m_files->putFile(offlineCopyKey(), QJsonDocument(copy.toJson()).toJson(QJsonDocument::Compact));
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "cannot write the articles copy:" << e.what();
    }
}

void ArticlesCubit::readOfflineCopy()
{
    const auto cached = m_files->getFileFromCache(offlineCopyKey());
    if (!cached)
        return;
    QFile file(cached->filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const OfflineArticlesResponse copy = OfflineArticlesResponse::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    m_offlineArabic = copy.arabicArticles;
    m_offlineEnglish = copy.englishArticles;
}

} // namespace tamsel
