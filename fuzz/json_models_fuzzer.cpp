// The JSON models of the back end's answers: the profile (with its permissions, tracker,
// questions and announcements) and the static pages. Oracles: a model either reads or
// throws a std::exception (never crashes); a profile that reads writes its cached form,
// which reads back as a profile with the same cached form.
#include "features/profile/data/models/profile_model.h"
#include "features/profile/data/models/user_profile_response.h"
#include "features/static/data/models/static_page_response.h"
#include "fuzz_support.h"

#include <QJsonDocument>

#include <exception>

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();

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
