#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace tamsel {

class SecureStore;

// Every key of the secure store. Booleans are stored as "1" and "0", numbers as decimal
// text, dates as date-time text.
namespace SecureStorageKeys {
inline constexpr char token[] = "token";
inline constexpr char locale[] = "locale";
inline constexpr char isFirstTime[] = "is_first_time";
inline constexpr char gender[] = "gender";
inline constexpr char dark[] = "dark";
inline constexpr char primaryColor[] = "primary_color";
inline constexpr char counterShape[] = "counter_shape";
inline constexpr char biometric[] = "biometric";
inline constexpr char counterActive[] = "counter_active";
inline constexpr char counterStartDate[] = "counter_start_date";
inline constexpr char lastCleanDate[] = "last_clean_date";
inline constexpr char numberOfSlips[] = "number_of_slips";
inline constexpr char longestCleanDays[] = "longest_clean_days";
inline constexpr char cleanDays[] = "clean_days";
inline constexpr char slipDays[] = "slip_days";
inline constexpr char lastShieldShown[] = "last_shield_shown";
inline constexpr char lastShieldCertificate[] = "last_shield_certificate";
inline constexpr char profile[] = "profile";
inline constexpr char motivationalNotificationsAssigned[] = "motivational_notifications_assigned";
inline constexpr char motivationalNotificationsHour[] = "motivational_notifications_hour";
inline constexpr char motivationalNotificationsMinute[] = "motivational_notifications_minute";
inline constexpr char challengesNotificationsAssigned[] = "challenges_notifications_assigned";
inline constexpr char challengesNotificationsHour[] = "challenges_notifications_hour";
inline constexpr char challengesNotificationsMinute[] = "challenges_notifications_minute";
inline constexpr char postCategories[] = "post_categories";
inline constexpr char offlinePosts[] = "offline_posts";
inline constexpr char articlesUrl[] = "articles_url";
inline constexpr char promisesTimer[] = "promises_timer";
inline constexpr char promisesHashtags[] = "promises_hashtags";
inline constexpr char articlesLastUpdate[] = "articles_last_update";
inline constexpr char deviceId[] = "device_id";
} // namespace SecureStorageKeys

// The application's access to the secure store. The registry holds one over the platform's
// store; whatever reads or writes a secure value takes it through its constructor. Store
// errors (SecureStoreError) reach the caller, except in deleteAllExcept.
class SecureStorageHelper {
public:
    explicit SecureStorageHelper(std::shared_ptr<SecureStore> store);

    void saveData(const QString &key, const QString &value);
    // The text under `key`, or nothing.
    std::optional<QString> getData(const QString &key) const;
    void removeData(const QString &key);
    // Deletes every entry but "device_id"; errors are ignored.
    void deleteAllExcept();

    // Booleans as stored: "1" or "0".
    static QString fromBool(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

    // The platform's store under this helper.
    SecureStore &store() const { return *m_store; }

private:
    std::shared_ptr<SecureStore> m_store;
};

} // namespace tamsel
