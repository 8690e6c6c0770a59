/*
 * Fetches the user's profile, keeps a copy of it in the secure store, and passes the other account
 * calls on to the service through guardCall. getUserProfile checks connectivity, sends the
 * request, then either caches the new profile or, for lack of a connection, falls back to the
 * stored one. The cache helpers turn exceptions into log lines, so a broken store or an outdated
 * copy cannot fail the load itself.
 */
#include "features/profile/data/repo/profile_repository.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/network/dio_factory.h"

#include <QJsonDocument>

namespace tamsel {

namespace {

// Dresses the cached profile as a successful answer with an empty message, so callers handle it
// like one from the network.
UserProfileResponse cachedAnswer(ProfileModel profile)
{
    return UserProfileResponse{true, QString(), std::move(profile)};
}

// The network part of the profile load, kept apart so that it holds its own references.
QCoro::Task<NetworkResult<UserProfileResponse>> fetchProfile(std::shared_ptr<ProfileService> service, QVariantMap query)
{
    NetworkResult<UserProfileResponse> result = co_await guardNetworkCall(service->getUserProfile(std::move(query)));
    // An answer without a profile counts as a failure. getUserProfile relies on this when it
    // dereferences data after a success.
    if (result.isSuccess() && !result.data().data)
        co_return NetworkResult<UserProfileResponse>(Failure{NetworkExceptions::unexpectedError()});
    co_return result;
}

std::optional<ProfileModel> readCachedProfile(const SecureStorageHelper &secure)
{
    // The try block covers the store access and the parsing. ProfileModel::fromJson throws when a
    // required key is missing, so a copy it cannot read counts as no copy.
    try {
        const std::optional<QString> text = secure.getData(QLatin1String(SecureStorageKeys::profile));
        if (!text)
            return std::nullopt;
        // Text that is not valid JSON gives a null document, so the isObject check covers both a
        // failed parse and a top-level array.
        const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
        if (!document.isObject())
            return std::nullopt;
        return ProfileModel::fromJson(document.object());
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "cached profile unreadable:" << e.what();
        return std::nullopt;
    }
}

// A failed write is only logged, since the caller already holds the profile and loses nothing but
// the offline copy.
void writeCachedProfile(SecureStorageHelper &secure, const ProfileModel &profile)
{
    try {
        const QByteArray text = QJsonDocument(profile.toJson()).toJson(QJsonDocument::Compact);
        secure.saveData(QLatin1String(SecureStorageKeys::profile), QString::fromUtf8(text));
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "profile not cached:" << e.what();
    }
}

} // namespace

ProfileRepository::ProfileRepository(std::shared_ptr<ProfileService> service, std::shared_ptr<NetworkInfo> networkInfo,
                                     std::shared_ptr<SecureStorageHelper> secure)
    : m_service(std::move(service)), m_networkInfo(std::move(networkInfo)), m_secure(std::move(secure))
{
}

QCoro::Task<NetworkResult<UserProfileResponse>> ProfileRepository::getUserProfile(GetProfileDto query)
{
    // What the rest needs, kept alive while the calls run.
    const std::shared_ptr<ProfileService> service = m_service;
    const std::shared_ptr<NetworkInfo> networkInfo = m_networkInfo;
    const std::shared_ptr<SecureStorageHelper> secure = m_secure;
    // When the check says offline no request is sent: the result is the cached profile or, without
    // one, the no-connection failure.
    const bool online = co_await networkInfo->checkConnectivity();
    if (!online) {
        std::optional<ProfileModel> cached = readCachedProfile(*secure);
        if (cached)
            co_return NetworkResult<UserProfileResponse>(Success<UserProfileResponse>{cachedAnswer(std::move(*cached))});
        co_return NetworkResult<UserProfileResponse>(Failure{NetworkExceptions::noInternetConnection()});
    }

    NetworkResult<UserProfileResponse> result = co_await fetchProfile(service, query.toQuery());
    if (result.isSuccess()) {
        // fetchProfile has already turned a success without data into a failure, so there is a
        // profile to dereference here.
        writeCachedProfile(*secure, *result.data().data);
        co_return result;
    }
    // The connection can drop after the check, so the cache gets a second chance here. Other
    // failures, such as a refusal by the server, must reach the caller even when a cached copy
    // exists.
    if (result.error().is(NetworkExceptions::Case::noInternetConnection)) {
        std::optional<ProfileModel> cached = readCachedProfile(*secure);
        if (cached)
            co_return NetworkResult<UserProfileResponse>(Success<UserProfileResponse>{cachedAnswer(std::move(*cached))});
    }
    co_return result;
}

std::optional<ProfileModel> ProfileRepository::getCachedProfile()
{
    return readCachedProfile(*m_secure);
}

// Replaces the stored copy without a network call; keys that toJson drops are not kept.
void ProfileRepository::cacheProfileData(const ProfileModel &profile)
{
    writeCachedProfile(*m_secure, profile);
}

// Not a coroutine itself: it returns the task that guardCall makes, and the caller awaits that
// task. The calls below work the same way, and none of them touches the cached profile.
QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::logout()
{
    return guardCall(m_service, &ProfileService::logout);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::deleteAccount()
{
    return guardCall(m_service, &ProfileService::deleteAccount);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::verifyUserName(QString userName)
{
    return guardCall(m_service, &ProfileService::verifyUserName, std::move(userName));
}

// The updated user comes back in the result but is not cached here; a caller that wants it stored
// must call cacheProfileData.
QCoro::Task<NetworkResult<UpdateProfileResponse>> ProfileRepository::updateProfile(UpdateProfileFields fields)
{
    return guardCall(m_service, &ProfileService::updateProfile, std::move(fields));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::updateMotivationalMessage(UpdateMotivationalMessageModel body)
{
    return guardCall(m_service, &ProfileService::updateMotivationalMessage, body);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::updateChallengeMessage(UpdateChallengeMessageModel body)
{
    return guardCall(m_service, &ProfileService::updateChallengeMessage, body);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::updateTribeNotifications()
{
    return guardCall(m_service, &ProfileService::updateTribeNotifications);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ProfileRepository::verifyFemale(QString recordingPath)
{
    return guardCall(m_service, &ProfileService::verifyFemale, std::move(recordingPath));
}

} // namespace tamsel
