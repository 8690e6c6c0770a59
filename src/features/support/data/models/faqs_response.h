#pragma once

#include "core/network/models/api_response.h"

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

// The questions arrive whole, with a paging block nobody reads.
using FAQsData = Page<FAQModel>;
using FAQsResponse = ApiResponse<FAQsData>;

} // namespace tamsel
