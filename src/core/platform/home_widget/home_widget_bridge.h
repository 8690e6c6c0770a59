#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace tamsel {

// A value of the widget store: an integer, a boolean or a text, kept with its own type.
using HomeWidgetValue = std::variant<qint64, bool, QString>;

// One widget kind as the widget host knows it: the iOS kind plus the Android receiver and
// qualified class names (carried along; the hosts of this machine ignore them).
struct HomeWidgetKind {
    QString iOSName;
    QString androidName;
    QString qualifiedAndroidName;
};

// A failure of the widget store (group not selectable, file not writable, ...).
class HomeWidgetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The home-screen widget bridge: selects the app group whose store the widgets read, saves
// one typed value under a key of that store, and asks the widget host to reload one kind.
// The selected group is kept for the rest of the process.
class HomeWidgetBridge {
public:
    virtual ~HomeWidgetBridge() = default;
    // Throws HomeWidgetError.
    virtual void setAppGroupId(const QString &groupId) = 0;
    // The group selected in this process, if any.
    virtual std::optional<QString> appGroupId() const = 0;
    // Throws HomeWidgetError (also when no group is selected yet).
    virtual void saveWidgetData(const QString &key, const HomeWidgetValue &value) = 0;
    // Asks the host to reload one kind. Throws HomeWidgetError; callers do not wait for the
    // host and usually ignore the failure.
    virtual void updateWidget(const HomeWidgetKind &kind) = 0;
};

// This machine's form of an app group: one JSON file per group that the widget program
// (a separate executable linking nothing of App) reads.
//
// Location: $TAMSEL_WIDGET_STORE when set (a file path); otherwise
//   <GenericDataLocation>/<group id>/widget_store.json
//   (on Linux ~/.local/share/group.halo_tally/widget_store.json).
//
// widget_store.json: one JSON object, key -> value, every value with its native JSON type
// (integers as JSON numbers, booleans as true/false, texts as strings), for example
//   {"activeCounter": true, "counter": 12, "dailyInfo": "...", "darkMode": false, "timer": 0}
// A missing key was never written. Every save rewrites the whole file atomically (a new
// file renamed over the old one), so a reader sees either the old or the new content,
// never a half-written file; writers of several processes take turns through the lock
// file "widget_store.json.lock" (readers need no lock).
//
// widget_reload.json, in the same folder: the reload requests, for the widget program to
// watch (for instance with a file-system watcher):
//   {"sequence": 41, "requestedAt": "2025-03-12T20:15:00.123Z",
//    "kinds": {"HaloTally": 41, "ProgressCounter": 38, ...}}
// "sequence" grows by one with every request; under "kinds" each iOS kind has the sequence
// number of its last request, so a reader that remembers the last number it handled
// reloads exactly the kinds with a larger one. "requestedAt" is the UTC time of the last
// request. Also rewritten atomically, under the same lock.
class DesktopHomeWidgetBridge final : public HomeWidgetBridge {
public:
    static constexpr char storeFileName[] = "widget_store.json";
    static constexpr char reloadFileName[] = "widget_reload.json";
    static constexpr char storeEnvironmentVariable[] = "TAMSEL_WIDGET_STORE";

    // The store file of a group on this machine (see above). Throws HomeWidgetError for a
    // group id that is not a plain folder name.
    static QString storeFilePath(const QString &groupId);
    // The reload note beside a store file.
    static QString reloadFilePath(const QString &storeFile);

    void setAppGroupId(const QString &groupId) override;
    std::optional<QString> appGroupId() const override;
    void saveWidgetData(const QString &key, const HomeWidgetValue &value) override;
    void updateWidget(const HomeWidgetKind &kind) override;

private:
    QString selectedStoreFile() const;

    mutable QMutex m_mutex;
    std::optional<QString> m_groupId;
    QString m_storeFile;
};

} // namespace tamsel
