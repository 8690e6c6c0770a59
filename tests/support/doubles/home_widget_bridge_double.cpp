/*
 * Keeps one key-value store per app group in memory, with a log of the calls that succeeded.
 * saveWidgetData() writes to the group last chosen by setAppGroupId(), so that call must come
 * first. Failures are thrown before anything is stored or logged, and one mutex guards the group,
 * the stores and the log.
 */
#include "support/doubles/home_widget_bridge_double.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>

namespace tamsel {

void InMemoryHomeWidgetBridge::setAppGroupId(const QString &groupId)
{
    QMutexLocker lock(&m_mutex);
    if (failSelect)
        throw HomeWidgetError("app group selection failed");
    m_groupId = groupId;
    m_calls.push_back(Call{Call::SelectGroup, groupId, std::nullopt});
}

std::optional<QString> InMemoryHomeWidgetBridge::appGroupId() const
{
    QMutexLocker lock(&m_mutex);
    return m_groupId;
}

void InMemoryHomeWidgetBridge::saveWidgetData(const QString &key, const HomeWidgetValue &value)
{
    QMutexLocker lock(&m_mutex);
    if (!m_groupId)
        throw HomeWidgetError("no app group selected");
    // An empty failSaveOfKey means no save fails, so a save under an empty key cannot be made to
    // fail.
    if (!failSaveOfKey.isEmpty() && key == failSaveOfKey)
        throw HomeWidgetError("save failed");
    // The store is created on the first save to a group; saving a key again replaces its value but
    // adds another entry to the log.
    m_stores[*m_groupId].insert(key, value);
    m_calls.push_back(Call{Call::Save, key, value});
}

void InMemoryHomeWidgetBridge::updateWidget(const HomeWidgetKind &kind)
{
    QMutexLocker lock(&m_mutex);
    if (failReloads)
        throw HomeWidgetError("reload failed");
    m_calls.push_back(Call{Call::Reload, kind.iOSName, std::nullopt});
}

std::optional<HomeWidgetValue> InMemoryHomeWidgetBridge::value(const QString &groupId, const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    // constFind does not create a store for an unknown group, as operator[] would; an unknown
    // group and an unknown key both give nothing.
    const auto store = m_stores.constFind(groupId);
    if (store == m_stores.cend() || !store->contains(key))
        return std::nullopt;
    return store->value(key);
}

std::vector<InMemoryHomeWidgetBridge::Call> InMemoryHomeWidgetBridge::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QStringList InMemoryHomeWidgetBridge::savedKeys() const
{
    QStringList keys;
    // calls() takes the lock and returns a copy, so this method must not hold the non-recursive
    // mutex itself.
    for (const Call &c : calls())
        if (c.kind == Call::Save)
            keys << c.name;
    return keys;
}

QStringList InMemoryHomeWidgetBridge::reloadedKinds() const
{
    QStringList kinds;
    for (const Call &c : calls())
        if (c.kind == Call::Reload)
            kinds << c.name;
    return kinds;
}

void InMemoryHomeWidgetBridge::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    // Only the log is emptied; the selected group and the saved values remain.
    m_calls.clear();
}

} // namespace tamsel
