#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/profile/data/models/update_motivational_message_model.h"
#include "features/profile/data/models/user_profile_response.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tamsel {

// The fields of one profile edit; only the fields that are set are sent.
struct UpdateProfileFields {
    std::optional<QString> firstName;   // "first_name"
    std::optional<QString> userName;    // "user_name"
    std::optional<QString> gender;      // "gender"
    std::optional<QString> picturePath; // "picture", uploaded under its own file name
};

// The current user's REST client, on the older API base ("/api"). Every call throws on
// failure; ProfileRepository turns that into a NetworkResult.
class ProfileService {
public:
    virtual ~ProfileService() = default;

    // GET /v2/user with the query of GetProfileDto.
    virtual QCoro::Task<UserProfileResponse> getUserProfile(QVariantMap query) = 0;
    // POST /v2/check_username {"user_name"}.
    virtual QCoro::Task<GeneralResponseModel> verifyUserName(QString userName) = 0;
    // POST /logout, no body.
    virtual QCoro::Task<GeneralResponseModel> logout() = 0;
    // DELETE /user, no body.
    virtual QCoro::Task<GeneralResponseModel> deleteAccount() = 0;
    // POST /settings/account as a multipart form.
    virtual QCoro::Task<UpdateProfileResponse> updateProfile(UpdateProfileFields fields) = 0;
    // POST /v2/user/settings/motivational_message.
    virtual QCoro::Task<GeneralResponseModel> updateMotivationalMessage(UpdateMotivationalMessageModel body) = 0;
    // POST /v2/user/settings/challenge_reminder.
    virtual QCoro::Task<GeneralResponseModel> updateChallengeMessage(UpdateChallengeMessageModel body) = 0;
    // GET /v2/update-tribe-notifications-settings: the server flips the switch.
    virtual QCoro::Task<GeneralResponseModel> updateTribeNotifications() = 0;
    // POST /v2/verify-female-account, multipart with the one file "attachment".
    virtual QCoro::Task<GeneralResponseModel> verifyFemale(QString recordingPath) = 0;
};

// The client over `dio`, on `baseUrl`.
std::shared_ptr<ProfileService> makeProfileService(std::shared_ptr<HttpClient> dio, QString baseUrl);

} // namespace tamsel
