/*
 * Implements the profile endpoints as thin calls on a shared REST client. Each method builds one
 * HttpRequest from a relative path and, where needed, a query, JSON body or form, then hands it to
 * the inherited fetchJson, whose template argument picks the model of the reply. The class adds no
 * state of its own, and outside code gets it only as the interface, through the factory at the
 * end.
 */
#include "features/profile/domain/profile_service.h"

#include "core/network/rest_client.h"

#include <QFileInfo>

namespace tamsel {

namespace {

// RestClient is a private base, the default for a class, so callers holding the interface cannot
// reach fetchJson. Its inherited constructors receive the client and base URL from the factory.
class ProfileServiceImpl final : public ProfileService, RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<UserProfileResponse> getUserProfile(QVariantMap query) override
    {
        return fetchJson<UserProfileResponse>(HttpRequest::get(QStringLiteral("/v2/user"), query));
    }

    QCoro::Task<GeneralResponseModel> verifyUserName(QString userName) override
    {
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/v2/check_username"), QJsonObject{{QStringLiteral("user_name"), userName}}));
    }

    QCoro::Task<GeneralResponseModel> logout() override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/logout")));
    }

    QCoro::Task<GeneralResponseModel> deleteAccount() override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::del(QStringLiteral("/user")));
    }

    QCoro::Task<UpdateProfileResponse> updateProfile(UpdateProfileFields fields) override
    {
        HttpFormData form;
        // Tests whether the optional is set, not whether its text is empty: a firstName of "" is
        // still sent as first_name, while an unset one leaves the field out.
        if (fields.firstName)
            form.addField(QStringLiteral("first_name"), *fields.firstName);
        if (fields.userName)
            form.addField(QStringLiteral("user_name"), *fields.userName);
        if (fields.gender)
            form.addField(QStringLiteral("gender"), *fields.gender);
        // The upload name is the last path segment, so "/tmp/a/me.png" goes out as "me.png"
        // without its local directory.
        if (fields.picturePath)
            form.addFile(QStringLiteral("picture"), *fields.picturePath, QFileInfo(*fields.picturePath).fileName());
        return fetchJson<UpdateProfileResponse>(HttpRequest::post(QStringLiteral("/settings/account"), form));
    }

    QCoro::Task<GeneralResponseModel> updateMotivationalMessage(UpdateMotivationalMessageModel body) override
    {
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/v2/user/settings/motivational_message"), body.toJson()));
    }

    QCoro::Task<GeneralResponseModel> updateChallengeMessage(UpdateChallengeMessageModel body) override
    {
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/v2/user/settings/challenge_reminder"), body.toJson()));
    }

    QCoro::Task<GeneralResponseModel> updateTribeNotifications() override
    {
        // The request carries no wanted value, so a caller cannot ask for on or off here.
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/v2/update-tribe-notifications-settings")));
    }

    QCoro::Task<GeneralResponseModel> verifyFemale(QString recordingPath) override
    {
        HttpFormData form;
        form.addFile(QStringLiteral("attachment"), recordingPath, QFileInfo(recordingPath).fileName());
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/v2/verify-female-account"), form));
    }
};

} // namespace

std::shared_ptr<ProfileService> makeProfileService(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ProfileServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
