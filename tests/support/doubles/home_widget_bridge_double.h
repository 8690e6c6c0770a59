#pragma once

// Test doubles of "core/platform/home_widget/home_widget_bridge.h".
#include "core/platform/home_widget/home_widget_bridge.h"

namespace tamsel {

// Test double: the stores of every group in memory, and every call in order.
class InMemoryHomeWidgetBridge final : public HomeWidgetBridge {
public:
    struct Call {
        enum Kind { SelectGroup, Save, Reload } kind;
        QString name; // the group id, the key or the iOS kind
        std::optional<HomeWidgetValue> value;
    };

    void setAppGroupId(const QString &groupId) override;
    std::optional<QString> appGroupId() const override;
    void saveWidgetData(const QString &key, const HomeWidgetValue &value) override;
    void updateWidget(const HomeWidgetKind &kind) override;

    // The value under the key in the group's store.
    std::optional<HomeWidgetValue> value(const QString &groupId, const QString &key) const;
    // The recorded calls; and the same restricted to saves ("key") or reloads (kinds).
    std::vector<Call> calls() const;
    QStringList savedKeys() const;
    QStringList reloadedKinds() const;
    void clearCalls();

    bool failSelect = false;
    QString failSaveOfKey; // a save of this key throws
    bool failReloads = false;

private:
    mutable QMutex m_mutex;
    std::optional<QString> m_groupId;
    QHash<QString, QHash<QString, HomeWidgetValue>> m_stores;
    std::vector<Call> m_calls;
};

} // namespace tamsel
