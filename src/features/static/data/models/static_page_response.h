#pragma once

#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// One page the back end owns (terms and conditions, privacy policy).
struct StaticPageModel {
    QString title;   // not shown: the app bar has a fixed title
    QString content; // the page body as HTML

    static StaticPageModel fromJson(const QJsonObject &json);
    bool operator==(const StaticPageModel &) const = default;
};

// The answer of GET "/page/terms" and "/page/privacy". Every field may be missing.
using StaticPageResponse = ApiResponse<StaticPageModel>;

} // namespace tamsel
