#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

class QSettings;

namespace tamsel {

// An error of the platform's preferences (file not writable or damaged).
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's plain key-value preferences. Values keep their type (text, integer,
// boolean, double, list of texts); a missing key reads as an invalid QVariant.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual QVariant value(const QString &key) = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0; // throws PreferencesError
    virtual void remove(const QString &key) = 0;                          // throws PreferencesError
    // True when the stored preferences could not be read and were started anew: the values
    // are gone, but this is no first run after an installation.
    virtual bool rebuiltFromDamage() const { return false; }
};

// Desktop preferences: a QSettings file that keeps every value with its exact type, saved
// at each change. A file that cannot be read, or was left with no bytes, is moved aside under
// a name of its own (see damaged_file.h) and a new one is started. The folder and the files,
// the one started anew and the copy set aside too, are the owner's alone (owner_only.h).
class SettingsPreferencesStore final : public PreferencesStore {
public:
    explicit SettingsPreferencesStore(const QString &filePath);
    ~SettingsPreferencesStore() override;

    QVariant value(const QString &key) override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    bool rebuiltFromDamage() const override { return m_rebuilt; }

private:
    void save();

    QString m_filePath;
    QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    bool m_rebuilt = false;
};

} // namespace tamsel
