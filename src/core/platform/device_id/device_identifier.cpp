/*
 * Supplies an identifier that stays the same between runs. deviceId() first derives one from the
 * machine id, which touches no file in the data folder. Only when that gives an empty text does
 * storedUuid() read a kept UUID, or create and save one.
 */
#include "core/platform/device_id/device_identifier.h"

#include "core/di/injection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

namespace tamsel {

DesktopDeviceIdentifier::DesktopDeviceIdentifier(QString dataDir, QString applicationName)
    : m_dataDir(std::move(dataDir)), m_applicationName(std::move(applicationName))
{
}

QString DesktopDeviceIdentifier::fromMachineId(const QByteArray &machineId, const QString &applicationName)
{
    if (machineId.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(applicationName.toUtf8());
    // Separates the two inputs, so that "ab" with "c" and "a" with "bc" hash differently. The
    // length is given because a view of the bare literal would end at the zero byte and be empty.
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(machineId);
    // Shaped as a UUID, like the identifiers of the phone platforms.
    return QUuid::fromRfc4122(hash.result().left(16)).toString(QUuid::WithoutBraces);
}

QString DesktopDeviceIdentifier::deviceId()
{
    const QString derived = fromMachineId(QSysInfo::machineUniqueId(), m_applicationName);
    return derived.isEmpty() ? storedUuid() : derived;
}

QString DesktopDeviceIdentifier::storedUuid()
{
    const QString path = QDir(m_dataDir).filePath(QStringLiteral("device_id"));
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromUtf8(existing.readAll()).trimmed();
        // Content that is not a UUID counts as missing and is replaced below.
        if (!QUuid::fromString(id).isNull())
            return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(m_dataDir);
    // The file appears under its name only at commit(), so an interrupted write leaves no partial
    // identifier. A failure throws, since an unsaved identifier would differ on the next run.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(id.toUtf8()) < 0 || !file.commit())
        throw DeviceIdentifierError("cannot keep the device identifier: " + file.errorString().toStdString());
    return id;
}

TAMSEL_DI_MODULE(di_order::Platform, device_identifier)
{
    getIt.registerLazySingleton<DeviceIdentifierProvider>([] {
        // The name is part of the hash, so the identifier changes with it.
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty())
            name = QStringLiteral("tamsel");
        return std::make_shared<DesktopDeviceIdentifier>(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), name);
    });
}

} // namespace tamsel
