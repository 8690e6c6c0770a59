#pragma once

#include "core/network/network_info.h"
#include "core/network/network_result.h"
#include "features/profile/data/models/get_profile_dto.h"
#include "features/profile/domain/profile_service.h"

#include <memory>
#include <optional>

namespace tamsel {

class SecureStorageHelper;

// The current user's calls as NetworkResults (no exception escapes) and the cached copy of
// the profile under the secure-store key "profile".
class ProfileRepository {
public:
    // The profile's cached copy is kept in `secure`.
    ProfileRepository(std::shared_ptr<ProfileService> service, std::shared_ptr<NetworkInfo> networkInfo,
                      std::shared_ptr<SecureStorageHelper> secure);
    virtual ~ProfileRepository() = default;

    // Online: GET /v2/user, caching the answer's profile. The cached copy stands in only
    // when there is no internet: the connectivity check says offline, or the request failed
    // for lack of a connection. Any other failure is reported as it is.
    virtual QCoro::Task<NetworkResult<UserProfileResponse>> getUserProfile(GetProfileDto query);
    // The cached profile; nothing when none is stored or it cannot be read.
    virtual std::optional<ProfileModel> getCachedProfile();
    // Stores the profile's cached form (errors of the store are logged, not thrown).
    virtual void cacheProfileData(const ProfileModel &profile);

    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> logout();
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> deleteAccount();
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> verifyUserName(QString userName);
    virtual QCoro::Task<NetworkResult<UpdateProfileResponse>> updateProfile(UpdateProfileFields fields);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> updateMotivationalMessage(UpdateMotivationalMessageModel body);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> updateChallengeMessage(UpdateChallengeMessageModel body);
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> updateTribeNotifications();
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> verifyFemale(QString recordingPath);

private:
    std::shared_ptr<ProfileService> m_service;
    std::shared_ptr<NetworkInfo> m_networkInfo;
    std::shared_ptr<SecureStorageHelper> m_secure;
};

} // namespace tamsel
