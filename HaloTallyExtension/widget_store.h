#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace halo_tally {

// Read-only access to the app group's shared store that the application writes: on this
// machine one JSON object per group in a file (key -> value with its native JSON type).
// The reads follow the rules of the platform's preferences suite: an absent key reads as
// 0, false or no text, and a value of another type is converted where the platform would.
class WidgetStore {
public:
    static constexpr char groupId[] = "group.halo_tally";
    static constexpr char fileName[] = "widget_store.json";
    static constexpr char reloadFileName[] = "widget_reload.json";
    static constexpr char pathVariable[] = "TAMSEL_WIDGET_STORE";

    // The store file of the group: $TAMSEL_WIDGET_STORE when set, otherwise
    // <generic data folder>/group.halo_tally/widget_store.json.
    static QString defaultPath();
    // The application's reload requests beside a store file.
    static QString reloadPathFor(const QString &storeFile);

    // Opens the store file. Empty when it cannot be opened: missing, unreadable, or not a
    // JSON object.
    static std::optional<WidgetStore> open(const QString &path);
    explicit WidgetStore(QJsonObject values) : m_values(std::move(values)) {}

    qint64 integer(const QString &key) const;
    bool boolean(const QString &key) const;
    // Empty when the key is absent or its value cannot be read as text.
    std::optional<QString> string(const QString &key) const;

private:
    QJsonObject m_values;
};

} // namespace halo_tally
