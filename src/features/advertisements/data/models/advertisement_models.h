#pragma once

#include "l10n/translated_into.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace tamsel {

// The advertisement a user may see as a pop-up. `id` is required (a text); the texts are HTML.
struct AdvertisementModel {
    QString id;
    QString title;
    QString content;
    QString btn = l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Go"));
    QString url;
    bool seenByCurrentUser = false;

    static AdvertisementModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const AdvertisementModel &) const = default;
};

// The answer of GET /ads and GET /ads/<id>: the advertisements under `data`.
struct AdvertisementResponse {
    bool success = false;
    QString message;
    QList<AdvertisementModel> data;

    static AdvertisementResponse fromJson(const QJsonObject &json);
};

// The texts of one language of an advertisement: read from `locale`, written as `lang`.
struct ContentModel {
    QString lang;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<QString> btn;

    static ContentModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const ContentModel &) const = default;
};

// An advertisement as the administrators' list gives it. `id` (a decimal text or number),
// `url` and an Arabic entry of `ad_content` are required.
struct AdminAdvertisementModel {
    int id = 0;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<QString> btn;
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    std::optional<QString> fromTime;
    std::optional<QString> toTime;
    QString url;
    ContentModel arabicContent;

    static AdminAdvertisementModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const AdminAdvertisementModel &) const = default;
};

struct AdminAdvertisementsResponse {
    bool success = false;
    QString message;
    std::optional<QList<AdminAdvertisementModel>> data;

    static AdminAdvertisementsResponse fromJson(const QJsonObject &json);
};

// The body of an advertisement being written; only the Arabic texts are entered, the English
// entry is always sent empty.
struct CreateAdvertisementModel {
    QString startDate; // yyyy-MM-dd
    QTime startTime;
    QString endDate;
    QTime endTime;
    std::optional<QString> url;
    ContentModel englishContent{QStringLiteral("en"), {}, {}, {}};
    ContentModel arabicContent{QStringLiteral("ar"), {}, {}, {}};

    // A new advertisement starts and ends today, at the current minute; the administrator sets
    // its period.
    static CreateAdvertisementModel createNew(const QDateTime &now);
    static CreateAdvertisementModel fromAdvertisementModel(const AdminAdvertisementModel &model);
    QJsonObject toJson() const;
    bool operator==(const CreateAdvertisementModel &) const = default;
};

} // namespace tamsel
