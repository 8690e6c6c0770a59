/*
 * Reads the server's answer about verification requests from JSON and writes a single request
 * back. Parsing goes inwards: the response reads its page, and the page reads each request in its
 * list. Missing optional fields take defaults, while a bad required field throws JsonTypeError,
 * which passes through all three levels, so one broken request fails the whole answer instead of
 * being dropped.
 */
#include "features/verification_requests/data/models/verification_request_model.h"

#include "core/network/http_exception.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// Reads a field that must be present as text; what counts as text is left to json::lenientText,
// and anything it refuses throws with the offending value.
QString requiredText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    const std::optional<QString> text = json::lenientText(value);
    if (!text)
        throw JsonTypeError::mismatch(value, "String");
    return *text;
}

} // namespace

VerificationRequestModel VerificationRequestModel::fromJson(const QJsonObject &json)
{
    using namespace json;
    VerificationRequestModel m;
    m.id = requiredText(json, "id");
    m.userId = requiredText(json, "user_id");
    m.userName = stringOr(json, "user_name", QString());
    m.userImage = stringOr(json, "user_image", QString());
    const std::optional<QString> attachment = optString(json, "attachment");
    if (!attachment)
        throw JsonTypeError::mismatch(json.value(QLatin1String("attachment")), "String");
    m.attachment = *attachment;
    const std::optional<QString> created = optString(json, "created_at");
    const std::optional<QDateTime> at = created ? AppDateFormatter::parseIso(*created) : std::nullopt;
    // One check covers three cases: no created_at, text that cannot be parsed, and a parsed but
    // invalid date.
    if (!at || !at->isValid())
        throw JsonTypeError("created_at: invalid date format");
    m.createdAt = *at;
    m.createdAtText = *created;
    m.toRevise = boolOr(json, "to_revise", false);
    return m;
}

QJsonObject VerificationRequestModel::toJson() const
{
    // Uses the same keys that fromJson reads.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("user_name"), userName},
            {QStringLiteral("user_image"), userImage},
            {QStringLiteral("attachment"), attachment},
            {QStringLiteral("created_at"), createdAtText},
            {QStringLiteral("to_revise"), toRevise}};
}

VerificationRequestsData VerificationRequestsData::fromJson(const QJsonObject &json)
{
    using namespace json;
    VerificationRequestsData d;
    const QJsonValue list = json.value(QLatin1String("data"));
    // An absent list is an empty page, not an error; a value of another type throws.
    if (!absent(list)) {
        if (!list.isArray())
            throw JsonTypeError::mismatch(list, "List<dynamic>");
        for (const QJsonValue &item : list.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            d.requests << VerificationRequestModel::fromJson(item.toObject());
        }
    }
    d.currentPage = intOr(json, "current_page", 1);
    // Without last_page the current page counts as the last. With current_page 3 alone, lastPage
    // is 3 and hasMore() is false, so paging stops.
    d.lastPage = intOr(json, "last_page", d.currentPage);
    return d;
}

VerificationRequestsResponse VerificationRequestsResponse::fromJson(const QJsonObject &json)
{
    using namespace json;
    VerificationRequestsResponse r;
    r.success = boolOr(json, "success", false);
    r.message = stringOr(json, "message", QString());
    // Without a data object r.data stays empty, which the cubit's fetchRequests treats as a failed
    // page.
    if (const auto data = optObject(json, "data"))
        r.data = VerificationRequestsData::fromJson(*data);
    return r;
}

} // namespace tamsel
