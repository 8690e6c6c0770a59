#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class ProfileRepository;

// Asks the back end whether a user name is free: POST /v2/check_username with `user_name`
// on the older API base. The profile repository answers the same call; registration only
// needs this one question of it.
class UserNameVerifier {
public:
    virtual ~UserNameVerifier() = default;
    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> verifyUserName(QString userName) = 0;
};

// The plain REST form of the check, over `dio` and the older API base.
std::shared_ptr<UserNameVerifier> makeUserNameVerifier(std::shared_ptr<ProfileRepository> repository);

} // namespace tamsel
