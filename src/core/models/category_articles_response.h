#pragma once

#include "core/models/single_article_model.h"
#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// The `data` of a list of articles: the paging block and the articles, both may be absent.
using CategoryArticlesData = Page<SingleArticleModel, JsonReading::Strict>;

// The envelope of a list of articles (a category's articles, the recovery capsules).
struct CategoryArticlesResponse {
    bool success = false;
    QString message;
    std::optional<CategoryArticlesData> data;

    static CategoryArticlesResponse fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

} // namespace tamsel
