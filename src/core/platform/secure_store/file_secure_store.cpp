#include "core/platform/secure_store/file_secure_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tamsel {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QHash<QString, QString> readEntries(const QString &path)
{
    QHash<QString, QString> entries;
    QFile file(path);
    if (!file.exists())
        return entries;
    if (!file.open(QIODevice::ReadOnly))
        throw SecureStoreError("cannot read the secure store file: " + file.errorString().toStdString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw SecureStoreError("the secure store file is damaged");
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString())
            entries.insert(it.key(), it.value().toString());
    }
    // A file left with wider rights (copied in, older build) is narrowed at once.
    if (file.permissions() != kOwnerOnly)
        file.setPermissions(kOwnerOnly);
    return entries;
}

} // namespace

FileSecureStore::FileSecureStore(QString filePath)
    : MapSecureStore(readEntries(filePath)), m_filePath(std::move(filePath))
{
}

void FileSecureStore::persist(const QHash<QString, QString> &entries)
{
    QJsonObject object;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        object.insert(it.key(), it.value());

    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        throw SecureStoreError("cannot create the folder of the secure store");
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw SecureStoreError("cannot write the secure store: " + file.errorString().toStdString());
    // Narrow the rights of the new file before any secret goes into it.
    if (!file.setPermissions(kOwnerOnly)) {
        file.cancelWriting();
        throw SecureStoreError("cannot restrict the rights of the secure store file");
    }
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit())
        throw SecureStoreError("cannot write the secure store: " + file.errorString().toStdString());
}

} // namespace tamsel
