/*
 * Answers the user-name question by passing it to the profile repository, so that registration
 * depends on the small interface alone. The adapter class is local to this file and reached
 * through makeUserNameVerifier.
 */
#include "features/register/domain/user_name_verifier.h"

#include "features/profile/data/repo/profile_repository.h"

namespace tamsel {

namespace {

// The check belongs to the profile repository (POST /v2/check_username on the /api base).
class ProfileUserNameVerifier final : public UserNameVerifier {
public:
    explicit ProfileUserNameVerifier(std::shared_ptr<ProfileRepository> repository)
        : m_repository(std::move(repository))
    {
    }

    QCoro::Task<NetworkResult<GeneralResponseModel>> verifyUserName(QString userName) override
    {
        return m_repository->verifyUserName(std::move(userName));
    }

private:
    // Shared ownership keeps the repository alive at least as long as this adapter.
    std::shared_ptr<ProfileRepository> m_repository;
};

} // namespace

std::shared_ptr<UserNameVerifier> makeUserNameVerifier(std::shared_ptr<ProfileRepository> repository)
{
    return std::make_shared<ProfileUserNameVerifier>(std::move(repository));
}

} // namespace tamsel
