#pragma once

// Test doubles of "core/platform/preferences/preferences_store.h".
#include "core/platform/preferences/preferences_store.h"

namespace tamsel {

// Test double: preferences in memory.
class InMemoryPreferencesStore final : public PreferencesStore {
public:
    QVariant value(const QString &key) override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    bool failWrites = false;

private:
    QMutex m_mutex;
    QHash<QString, QVariant> m_values;
};

} // namespace tamsel
