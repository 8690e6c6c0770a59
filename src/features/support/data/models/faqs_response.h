#pragma once

#include "core/network/models/paginate_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One frequently asked question.
struct FAQModel {
    std::optional<int> id;
    std::optional<QString> question;
    std::optional<QString> answer;

    static FAQModel fromJson(const QJsonObject &json);
    // {id, question, answer} for the views; absent texts are empty.
    QVariantMap toVariant() const;
    bool operator==(const FAQModel &) const = default;
};

struct FAQsData {
    QList<FAQModel> items;
    std::optional<PaginateModel> paginate;

    static FAQsData fromJson(const QJsonObject &json);
    bool operator==(const FAQsData &) const = default;
};

struct FAQsResponse {
    QString message;
    bool success = false;
    std::optional<FAQsData> data;

    static FAQsResponse fromJson(const QJsonObject &json);
    bool operator==(const FAQsResponse &) const = default;
};

} // namespace tamsel
