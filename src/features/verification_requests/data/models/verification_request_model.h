#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// A female member's request to verify her account with a voice recording. `id`, `user_id`,
// `attachment` and `created_at` are required.
struct VerificationRequestModel {
    QString id;
    QString userId;
    QString userName;
    QString userImage;
    QString attachment; // the recording's address
    QDateTime createdAt;
    QString createdAtText; // as the server wrote it: written back unchanged
    bool toRevise = false;

    static VerificationRequestModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const VerificationRequestModel &) const = default;
};

// One page of requests: the list under `data` and the page numbers beside it.
struct VerificationRequestsData {
    QList<VerificationRequestModel> requests;
    int currentPage = 1;
    int lastPage = 1;

    // Another page follows only while this one lies before the last: a server that answers
    // a page past its last ends the list as well.
    bool hasMore() const { return currentPage < lastPage; }

    static VerificationRequestsData fromJson(const QJsonObject &json);
};

struct VerificationRequestsResponse {
    bool success = false;
    QString message;
    std::optional<VerificationRequestsData> data;

    static VerificationRequestsResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
