/*
 * Turns the JSON of the tribes' back ends into the response structs. The answers that can arrive
 * either as a QJsonObject or as a json::ByteObject are read by one template each, which both
 * fromJson overloads call, so the two forms can't drift apart. The other answers have a
 * QJsonObject reader only and fill their struct in a single braced list. Message and flag are read
 * with a fallback, while payloads stay optional so that a holder can tell an absent one from an
 * empty one.
 */
#include "shared/tribes/tribes_responses.h"

#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

namespace tamsel {

namespace {

template <class Object>
TribesData readTribesData(const Object &json)
{
    TribesData data;
    // Read leniently, unlike the strict fields, so the id ends up as text.
    data.userTribe = json::lenientText(json, "user_tribe");
    data.tribes = json::objectList<TribeModel>(json::field(json, "tribes"));
    return data;
}

// This answer's flag is called `status`, where the main API's answers use `success`. With the
// fallback false, an answer that lacks the flag counts as unsuccessful: {"message":"ok"} gives
// message "ok" and status false.
template <class Object>
TribesResponse readTribes(const Object &json)
{
    TribesResponse response;
    response.message = json::stringOr(json, "message", QString());
    response.status = json::boolOr(json, "status", false);
    response.data = json::optModel<TribesData>(json::field(json, "data"));
    return response;
}

template <class Object>
SingleTribeResponse readSingle(const Object &json)
{
    SingleTribeResponse response;
    response.message = json::stringOr(json, "message", QString());
    response.success = json::boolOr(json, "success", false);
    response.data = json::optModel<SingleTribeData>(json::field(json, "data"));
    return response;
}

// Here `data` is the list of tribes itself, not an object with a `tribes` field inside as in
// readTribesData.
template <class Object>
TopTribesResponse readTop(const Object &json)
{
    TopTribesResponse response;
    response.message = json::stringOr(json, "message", QString());
    response.success = json::boolOr(json, "success", false);
    response.data = json::objectList<TribeModel>(json::field(json, "data"));
    return response;
}

} // namespace

// Each pair of overloads forwards to the same template; a new field belongs in the template, where
// both forms pick it up.
TribesData TribesData::fromJson(const QJsonObject &json) { return readTribesData(json); }
TribesData TribesData::fromJson(const json::ByteObject &json) { return readTribesData(json); }
TribesResponse TribesResponse::fromJson(const QJsonObject &json) { return readTribes(json); }
TribesResponse TribesResponse::fromJson(const json::ByteObject &json) { return readTribes(json); }
SingleTribeResponse SingleTribeResponse::fromJson(const QJsonObject &json) { return readSingle(json); }
SingleTribeResponse SingleTribeResponse::fromJson(const json::ByteObject &json) { return readSingle(json); }
TopTribesResponse TopTribesResponse::fromJson(const QJsonObject &json) { return readTop(json); }
TopTribesResponse TopTribesResponse::fromJson(const json::ByteObject &json) { return readTop(json); }

TribeUserTitle TribeUserTitle::fromJson(const QJsonObject &json)
{
    return TribeUserTitle{json::optString(json, "id"), json::optString(json, "name")};
}

TribeUserTitlesData TribeUserTitlesData::fromJson(const QJsonObject &json)
{
    // The values go in by position, so they must follow the order in which the struct declares its
    // fields: current, next, previous. All three have the same type, and a swap would still
    // compile.
    return TribeUserTitlesData{json::optModel<TribeUserTitle>(json::field(json, "current_title")),
                               json::optModel<TribeUserTitle>(json::field(json, "next_title")),
                               json::optModel<TribeUserTitle>(json::field(json, "previous_title"))};
}

TribeUserTitlesResponse TribeUserTitlesResponse::fromJson(const QJsonObject &json)
{
    return TribeUserTitlesResponse{json::stringOr(json, "message", QString()), json::boolOr(json, "success", false),
                                   json::optModel<TribeUserTitlesData>(json::field(json, "data"))};
}

TribeIcon TribeIcon::fromJson(const QJsonObject &json)
{
    return TribeIcon{json::optString(json, "id"), json::optString(json, "icon")};
}

TribesIconsResponse TribesIconsResponse::fromJson(const QJsonObject &json)
{
    return TribesIconsResponse{json::stringOr(json, "message", QString()), json::boolOr(json, "success", false),
                               json::objectList<TribeIcon>(json::field(json, "data"))};
}

TribesPinTypesResponse TribesPinTypesResponse::fromJson(const QJsonObject &json)
{
    // Only the list is kept; this struct has no message or success flag for a holder to check.
    return TribesPinTypesResponse{json::objectList<TribesPinTypeModel>(json::field(json, "data"))};
}

CreateTribeResponse CreateTribeResponse::fromJson(const QJsonObject &json)
{
    // The message is optional here, unlike in the other answers, so a missing one stays distinct
    // from an empty text.
    return CreateTribeResponse{json::optString(json, "message"), json::boolOr(json, "success", false),
                               json::optModel<TribeModel>(json::field(json, "data"))};
}

RequestToJoinTribeResponse RequestToJoinTribeResponse::fromJson(const QJsonObject &json)
{
    // The flag is `status` again, and `remaining_time` is read from the top level of the answer,
    // not from inside a `data` object.
    return RequestToJoinTribeResponse{json::stringOr(json, "message", QString()), json::boolOr(json, "status", false),
                                      json::optModel<JoinTribeRemainingTime>(json::field(json, "remaining_time"))};
}

} // namespace tamsel
