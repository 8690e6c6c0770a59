/*
 * Keeps the widget store and its reload note as JSON files that other processes read. Selecting a
 * group resolves and remembers the store's path; saving a value or requesting a reload then copies
 * that path and runs a read, change and write cycle under a lock file. The mutex guards only the
 * remembered selection and is never held during disk work, while the lock file guards the
 * contents. A group has to be selected before anything is saved or reloaded.
 */
#include "core/platform/home_widget/home_widget_bridge.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/utilities/json_fields.h"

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

namespace {

// Runs `action` while holding the writers' lock of the store file.
void withStoreLock(const QString &storeFile, const std::function<void()> &action)
{
    const QString folder = QFileInfo(storeFile).absolutePath();
    if (!QDir().mkpath(folder))
        throw HomeWidgetError("the widget store folder cannot be created");
    // The lock file lies beside the store, so the folder has to exist first. Saves and reload
    // requests both pass the store's path here and so share one lock.
    QLockFile lock(storeFile + QStringLiteral(".lock"));
    // A lock left by a crashed writer counts as stale after 10 seconds and may be broken, so an
    // action has to finish well within that time.
    lock.setStaleLockTime(10'000);
    if (!lock.tryLock(5'000))
        throw HomeWidgetError("the widget store is locked by another writer");
    // The lock is released when `lock` goes out of scope, also when the action throws.
    action();
}

// The JSON object of a file; empty when the file does not exist. A damaged file is
// replaced by the next write (readers could not use it anyway).
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    // An existing file that cannot be opened must not pass for an empty one: the caller would
    // write back only its own key and lose the others.
    if (!file.open(QIODevice::ReadOnly))
        throw HomeWidgetError("the widget store cannot be read");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcPlatform) << "widget store file damaged, it is written anew:" << path;
        return {};
    }
    return doc.object();
}

// Replaces the file atomically: readers see the old or the new content, nothing between.
void writeObject(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw HomeWidgetError("the widget store cannot be written");
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Without a successful commit the temporary file is discarded and the old file stays as it
    // was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw HomeWidgetError("the widget store cannot be written");
}

QJsonValue toJson(const HomeWidgetValue &value)
{
    // The visitor runs with the stored alternative's own type, so true becomes a JSON boolean and
    // 12 a JSON number.
    return std::visit([](const auto &v) { return QJsonValue(v); }, value);
}

} // namespace

QString DesktopHomeWidgetBridge::storeFilePath(const QString &groupId)
{
    // The id becomes a folder name, so separators, a leading dot and an empty id are refused:
    // "group.halo_tally" passes, "a/b" throws. The check applies even when the environment
    // variable replaces the path.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*$"));
    if (!plainName.match(groupId).hasMatch() || groupId.contains(QStringLiteral("..")))
        throw HomeWidgetError("not a valid app group id");
    // The variable names the file itself, so while it is set every group shares one store.
    const QString overridden = qEnvironmentVariable(storeEnvironmentVariable);
    if (!overridden.isEmpty())
        return QFileInfo(overridden).absoluteFilePath();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        throw HomeWidgetError("no shared data folder on this machine");
    return QDir(base).filePath(groupId + QLatin1Char('/') + QLatin1String(storeFileName));
}

QString DesktopHomeWidgetBridge::reloadFilePath(const QString &storeFile)
{
    return QFileInfo(storeFile).absoluteDir().filePath(QLatin1String(reloadFileName));
}

void DesktopHomeWidgetBridge::setAppGroupId(const QString &groupId)
{
    // Resolved before anything is assigned: an invalid id throws and leaves the earlier selection
    // in force.
    const QString file = storeFilePath(groupId);
    QMutexLocker lock(&m_mutex);
    m_groupId = groupId;
    m_storeFile = file;
}

std::optional<QString> DesktopHomeWidgetBridge::appGroupId() const
{
    QMutexLocker lock(&m_mutex);
    return m_groupId;
}

QString DesktopHomeWidgetBridge::selectedStoreFile() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_groupId)
        throw HomeWidgetError("no app group selected");
    return m_storeFile;
}

void DesktopHomeWidgetBridge::saveWidgetData(const QString &key, const HomeWidgetValue &value)
{
    const QString storeFile = selectedStoreFile();
    withStoreLock(storeFile, [&] {
        // Reading belongs inside the lock; otherwise two writers could start from the same content
        // and the later one would drop the other's key.
        QJsonObject values = readObject(storeFile);
        values.insert(key, toJson(value));
        writeObject(storeFile, values);
    });
}

void DesktopHomeWidgetBridge::updateWidget(const HomeWidgetKind &kind)
{
    const QString storeFile = selectedStoreFile();
    const QString reloadFile = reloadFilePath(storeFile);
    withStoreLock(storeFile, [&] {
        QJsonObject note = readObject(reloadFile);
        // With 41 stored, a request for "HaloTally" writes 42 as the sequence and under that kind,
        // while "ProgressCounter" keeps its 38.
        const qint64 sequence = json::looseInteger(note, "sequence") + 1;
        QJsonObject kinds = json::looseObject(note, "kinds");
        kinds.insert(kind.iOSName, sequence);
        note.insert(QStringLiteral("sequence"), sequence);
        note.insert(QStringLiteral("requestedAt"),
                    QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        note.insert(QStringLiteral("kinds"), kinds);
        writeObject(reloadFile, note);
    });
}

TAMSEL_DI_MODULE(di_order::Platform, home_widget_bridge)
{
    getIt.registerLazySingleton<HomeWidgetBridge>([] { return std::make_shared<DesktopHomeWidgetBridge>(); });
}

} // namespace tamsel
