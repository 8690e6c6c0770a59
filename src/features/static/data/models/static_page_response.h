#pragma once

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
struct StaticPageResponse {
    bool success = false;
    QString message;
    std::optional<StaticPageModel> data;

    static StaticPageResponse fromJson(const QJsonObject &json);
    bool operator==(const StaticPageResponse &) const = default;
};

} // namespace tamsel
