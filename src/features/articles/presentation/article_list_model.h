#pragma once

#include "core/models/marked_list_model.h"
#include "core/models/single_article_model.h"

namespace tamsel {

// Each article of the area held once for the lists that show it (the category tabs and pages),
// so that a like or a read mark written there shows in every one of them.
using ArticleStore = KeyedItemStore<SingleArticleModel, int>;

// Articles as a list view reads them, keyed by id (an article without id counts 0). Roles:
// articleId, title, description, image, categoryId, liked, read and article (the whole
// model as a map, the form an article travels in to its page): a category's list on the
// articles pages.
class ArticleListModel : public MarkedListModel<SingleArticleModel, int> {
public:
    explicit ArticleListModel(QObject *parent = nullptr);
    // A list whose articles are held in `store`, shared with the area's other lists.
    explicit ArticleListModel(std::shared_ptr<ArticleStore> store, QObject *parent = nullptr);

    static std::shared_ptr<ArticleStore> makeStore();
    static int keyOf(const SingleArticleModel &article) { return article.id.value_or(0); }

    // Sets the like or read mark of the listed article; false when it is not listed.
    bool setLiked(int articleId, bool liked) { return setMark(articleId, &SingleArticleModel::isLiked, liked); }
    bool setRead(int articleId, bool read) { return setMark(articleId, &SingleArticleModel::isRead, read); }
};

} // namespace tamsel
