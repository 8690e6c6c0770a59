#pragma once

#include "core/bloc/cubit.h"
#include "core/models/single_article_model.h"

#include <QCoroTask>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ArticlesRepository;

namespace articles {
TAMSEL_SIMPLE_STATE(SingleArticleInitial)
TAMSEL_SIMPLE_STATE(GetSingleArticleLoading)
TAMSEL_SIMPLE_STATE(GetSingleArticleSuccess)
} // namespace articles

// The reader's article: the server's fresh copy, or the copy it was opened with when the
// server gives none. The body is shown through the HTML filter.
class SingleArticleCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasArticle READ hasArticle NOTIFY changed)
    Q_PROPERTY(int articleId READ articleId NOTIFY changed)
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(bool liked READ liked NOTIFY changed)
    // The article's HTML with its left-to-right marks taken out, for HtmlText (which filters it).
    Q_PROPERTY(QString content READ content NOTIFY changed)

public:
    explicit SingleArticleCubit(std::shared_ptr<ArticlesRepository> repository);

    QCoro::Task<void> getSingleArticle(SingleArticleModel article);

    // For the view: the article as it travels to its page (a map of its fields).
    Q_INVOKABLE void open(const QVariant &article);

    // The HTML without the attribute text dir="ltr", which would turn an Arabic article's
    // paragraphs left to right.
    static QString withoutLeftToRight(QString html);

    const std::optional<SingleArticleModel> &article() const { return m_article; }
    bool loading() const { return m_loading; }
    bool hasArticle() const { return m_article.has_value(); }
    int articleId() const { return m_article ? m_article->id.value_or(0) : 0; }
    QString categoryId() const { return m_article ? m_article->categoryId.value_or(QString()) : QString(); }
    QString title() const { return m_article ? m_article->title.value_or(QString()) : QString(); }
    QString image() const { return m_article ? m_article->image.value_or(QString()) : QString(); }
    bool liked() const { return m_article && m_article->isLiked; }
    QString content() const;

signals:
    void changed();

private:
    std::shared_ptr<ArticlesRepository> m_repository;
    std::optional<SingleArticleModel> m_article;
    bool m_loading = false;
};

} // namespace tamsel
