#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace tamsel {

class PreferencesStore;
class SecureStorageHelper;

// Every key of the plain preferences.
namespace SharedPrefKeys {
inline constexpr char didRunBefore[] = "didRunBefore";
inline constexpr char booksCacheDate[] = "books_cache_date";
inline constexpr char tipsCacheDate[] = "tips_cache_date";
inline constexpr char picturesEditDate[] = "pictures_edit_date";
inline constexpr char journeyStartDate[] = "journey_start_date";
inline constexpr char mediaCacheDate[] = "media_cache_date";
} // namespace SharedPrefKeys

// A preference value: text, integer, boolean, double or list of texts.
using PrefValue = std::variant<QString, qint64, bool, double, QStringList>;

// The application's access to the plain preferences. The registry holds one over the
// platform's store; whatever reads or writes a preference takes it through its constructor.
class SharedPrefHelper {
public:
    explicit SharedPrefHelper(std::shared_ptr<PreferencesStore> store);

    // Errors of the platform store (PreferencesError) reach the caller.
    void setValue(const QString &key, const PrefValue &value);
    // The value when one of type T (QString, qint64, bool, double, QStringList) is stored;
    // nothing when the key is missing, holds another type or cannot be read.
    template <class T> std::optional<T> getValue(const QString &key) const;

    void setString(const QString &key, const QString &value) { setValue(key, value); }
    std::optional<QString> getString(const QString &key) const { return getValue<QString>(key); }
    void removeValue(const QString &key);

    // The first-run clean-up: on the first run after an installation "didRunBefore" is set
    // and every entry of `secure` but "device_id" is deleted. Preferences rebuilt after
    // damage, or that cannot keep the flag, leave the secure store as it is.
    void setupIosCache(SecureStorageHelper &secure);

private:
    QVariant rawValue(const QString &key) const;

    std::shared_ptr<PreferencesStore> m_store;
};

template <class T> std::optional<T> SharedPrefHelper::getValue(const QString &key) const
{
    const QVariant value = rawValue(key);
    if constexpr (std::is_same_v<T, QString>) {
        if (value.typeId() == QMetaType::QString)
            return value.toString();
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (value.typeId() == QMetaType::LongLong)
            return value.toLongLong();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.typeId() == QMetaType::Double)
            return value.toDouble();
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList();
    }
    return std::nullopt;
}

} // namespace tamsel
