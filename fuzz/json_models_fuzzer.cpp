// The JSON models of the back end's answers: the profile (with its permissions, tracker,
// questions and announcements), the notifications inbox and the static pages. Oracles: a
// model either reads or throws a std::exception (never crashes); a profile that reads
// writes its cached form, which reads back as a profile with the same cached form; what the
// byte reader (simdjson) takes, QJsonDocument takes and reads the same, and every model that
// reads bytes reads from them what it reads from the parsed object (or fails with the same
// error).
#include "core/models/tracker_model.h"
#include "core/models/tribe_model.h"
#include "core/network/models/paginate_model.h"
#include "core/utilities/json_byte_document.h"
#include "features/notifications/data/models/notifications_response.h"
#include "shared/account/challenge_absence_model.h"
#include "shared/account/permission_model.h"
#include "shared/account/profile_model.h"
#include "shared/account/user_questions.h"
#include "features/profile/data/models/user_profile_response.h"
#include "features/static/data/models/static_page_response.h"
#include "fuzz_models.h"
#include "fuzz_support.h"

#include <QJsonDocument>

#include <exception>
#include <string>

using namespace tamsel;
using tamsel::fuzz::readsTheSameBothWays;

namespace {

template <class... Models>
void readTheSameBothWays(const QJsonObject &parsed, const json::ByteObject &bytes)
{
    (readsTheSameBothWays<Models>(parsed, bytes), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(input);
    const std::optional<json::ByteDocument> byteDoc = json::ByteDocument::parse(input);
    if (byteDoc) {
        FUZZ_CHECK(doc.isObject() || doc.isArray());
        const QJsonValue parsed = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        FUZZ_CHECK(fuzz::hasKeyBeyondTheBasicPlane(parsed) || byteDoc->root().toValue() == parsed);
    }
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    if (byteDoc && !fuzz::hasKeyBeyondTheBasicPlane(json)) {
        const json::ByteObject object = byteDoc->root().toObject();
        // The answers' models, and the models inside them each read from the top as well.
        readTheSameBothWays<ProfileModel, UserProfileResponse, NotificationsResponse, NotificationModel,
                            NotificationsData, NotificationDataModel, PaginateModel, PermissionModel,
                            TrackerModel, UserQuestions, ChallengeAbsenceModel, TribeModel>(json, object);
    }

    try {
        const ProfileModel profile = ProfileModel::fromJson(json);
        // The cached form leaves out a few values on purpose; what it keeps reads back the same.
        const QJsonObject cached = profile.toJson();
        const ProfileModel again = ProfileModel::fromJson(cached);
        FUZZ_CHECK(again.toJson() == cached);
        FUZZ_CHECK(ProfileModel::fromJson(again.toJson()) == again);
    } catch (const std::exception &) {
    }
    try {
        const UserProfileResponse response = UserProfileResponse::fromJson(json);
        FUZZ_CHECK(UserProfileResponse::fromJson(response.toJson()).toJson() == response.toJson());
    } catch (const std::exception &) {
    }
    try {
        (void)StaticPageResponse::fromJson(json);
    } catch (const std::exception &) {
    }
    return 0;
}
