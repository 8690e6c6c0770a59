#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tamsel {

// An error of the platform's secure store (keyring unreachable, file not writable, ...).
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's secure key-value store. Keys and values are text; a missing key reads as
// nothing. Every operation may throw SecureStoreError.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    virtual std::optional<QString> read(const QString &key) = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual QHash<QString, QString> readAll() = 0;
    virtual void deleteAll() = 0;
};

// A store that keeps its entries in memory and hands every change to `persist`, which
// saves the whole map. A change that cannot be saved is taken back and its error thrown.
class MapSecureStore : public SecureStore {
public:
    std::optional<QString> read(const QString &key) override;
    void write(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
    QHash<QString, QString> readAll() override;
    void deleteAll() override;

protected:
    MapSecureStore() = default;
    explicit MapSecureStore(QHash<QString, QString> entries) : m_entries(std::move(entries)) {}
    // Saves `entries` as the whole content of the store; throws SecureStoreError.
    virtual void persist(const QHash<QString, QString> &entries) = 0;
    // Saves one change: `key` now holds `value`, or is gone when there is none; `entries` is
    // the whole map after the change. A store that can write one entry alone overrides it;
    // by default the whole map is saved.
    virtual void persistChange(const QHash<QString, QString> &entries, const QString &key,
                               const std::optional<QString> &value)
    {
        Q_UNUSED(key)
        Q_UNUSED(value)
        persist(entries);
    }

private:
    void change(const QString &key, const std::optional<QString> &value);

    QRecursiveMutex m_mutex;
    QHash<QString, QString> m_entries;
};

} // namespace tamsel
