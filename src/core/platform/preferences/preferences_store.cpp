#include "core/platform/preferences/preferences_store.h"

#include "core/di/injection.h"
#include "core/helpers/damaged_file.h"
#include "core/helpers/owner_only.h"
#include "core/logging/app_log.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tamsel {

namespace {

// The file keeps QVariants as QDataStream writes them, so an integer stays an integer and
// a one-element list stays a list (the INI format would turn both into text).
bool readTyped(QIODevice &device, QSettings::SettingsMap &map)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_6_4);
    in >> map;
    return in.status() == QDataStream::Ok;
}

bool writeTyped(QIODevice &device, const QSettings::SettingsMap &map)
{
    QDataStream out(&device);
    out.setVersion(QDataStream::Qt_6_4);
    out << map;
    return out.status() == QDataStream::Ok;
}

QSettings::Format typedFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("prefs"), readTyped, writeTyped);
    return format;
}

} // namespace

SettingsPreferencesStore::SettingsPreferencesStore(const QString &filePath)
    : m_filePath(filePath)
{
    // The member's own: the folder and the file are no other local user's to read.
    owner_only::makeFolder(QFileInfo(filePath).absolutePath());
    owner_only::narrowFile(filePath);
    m_settings = std::make_unique<QSettings>(filePath, typedFormat());
    // Saved preferences are never empty (even no values take a few bytes): a file of no bytes
    // was cut short by a crash or a full disk, and QSettings would read it as a new installation.
    const QFileInfo file(filePath);
    const bool emptied = file.exists() && file.size() == 0;
    if (emptied || m_settings->status() == QSettings::FormatError) {
        // Unreadable, it would refuse every later write too: kept for a later look, and the
        // preferences start anew (what they hold is fetched or set again).
        m_settings.reset();
        const QString aside = damaged_file::setAside(filePath);
        if (aside.isEmpty())
            QFile::remove(filePath);
        else
            owner_only::narrowFile(aside);
        qCWarning(lcStorage).noquote() << "preferences file damaged - moved aside as"
                                       << (aside.isEmpty() ? QStringLiteral("(nothing: removed)") : aside)
                                       << "and started anew";
        m_settings = std::make_unique<QSettings>(filePath, typedFormat());
        m_rebuilt = true;
    }
    m_settings->setFallbacksEnabled(false);
}

SettingsPreferencesStore::~SettingsPreferencesStore() = default;

QVariant SettingsPreferencesStore::value(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    return m_settings->value(key);
}

void SettingsPreferencesStore::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    m_settings->setValue(key, value);
    save();
}

void SettingsPreferencesStore::remove(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    save();
}

void SettingsPreferencesStore::save()
{
    m_settings->sync();
    switch (m_settings->status()) {
    case QSettings::NoError:
        // A file written for the first time (a new one, or one started anew after damage)
        // takes the process's default rights; later saves keep the narrowed ones.
        owner_only::narrowFile(m_filePath);
        return;
    case QSettings::AccessError:
        throw PreferencesError("the preferences file cannot be written");
    case QSettings::FormatError:
        throw PreferencesError("the preferences file is damaged");
    }
}

TAMSEL_DI_MODULE(di_order::Platform, preferences)
{
    getIt.registerLazySingleton<PreferencesStore>([] {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return std::make_shared<SettingsPreferencesStore>(QDir(dir).filePath(QStringLiteral("preferences.prefs")));
    });
}

} // namespace tamsel
