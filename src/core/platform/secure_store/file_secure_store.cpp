/*
 * Keeps the secure store on disk as one JSON file for short values plus a separate file for each
 * long one. Construction loads both into a single map, the main file first, and m_apart remembers
 * which keys live apart. A full persist writes every value again, while persistChange touches just
 * the files one key needs, using m_apart to tell where the old value sits. When a crash between
 * two steps leaves a key in both places, the next load settles it by taking the main file's entry.
 */
#include "core/platform/secure_store/file_secure_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tamsel {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder also needs the execute right, or its owner could not reach the files inside.
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnly | QFileDevice::ExeOwner;
const QString kValueSuffix = QStringLiteral(".value");

// Writes `bytes` to `path` atomically, owner-only from the start.
void writeOwnerOnly(const QString &path, const QByteArray &bytes, const char *what)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure before
    // that leaves the old contents in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SecureStoreError(std::string("cannot write the ") + what + ": " + file.errorString().toStdString());
    // Narrow the rights of the new file before any secret goes into it.
    if (!file.setPermissions(kOwnerOnly)) {
        file.cancelWriting();
        throw SecureStoreError(std::string("cannot restrict the rights of the ") + what);
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw SecureStoreError(std::string("cannot write the ") + what + ": " + file.errorString().toStdString());
}

} // namespace

// Both results of one reading pass, bundled because the base class needs the entries while the
// object is still being constructed.
struct FileSecureStore::Loaded {
    QHash<QString, QString> entries;
    QSet<QString> apart;
};

FileSecureStore::FileSecureStore(QString filePath) : FileSecureStore(load(filePath), filePath) {}

FileSecureStore::FileSecureStore(Loaded loaded, QString filePath)
    : MapSecureStore(std::move(loaded.entries)), m_filePath(std::move(filePath)), m_apart(std::move(loaded.apart))
{
}

FileSecureStore::Loaded FileSecureStore::load(const QString &path)
{
    Loaded loaded;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw SecureStoreError("cannot read the secure store file: " + file.errorString().toStdString());
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        // A file that exists but cannot be parsed is refused, not read as empty, so no later save
        // through this object can overwrite it.
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            throw SecureStoreError("the secure store file is damaged");
        const QJsonObject object = doc.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.value().isString())
                loaded.entries.insert(it.key(), it.value().toString());
        }
        // A file left with wider rights (copied in, older build) is narrowed at once.
        if (file.permissions() != kOwnerOnly)
            file.setPermissions(kOwnerOnly);
    }

    // Each value file holds its key, a zero byte and the value (UTF-8).
    const QDir values(path + QStringLiteral(".values"));
    const QStringList names = values.entryList({QLatin1Char('*') + kValueSuffix}, QDir::Files);
    for (const QString &name : names) {
        QFile valueFile(values.filePath(name));
        if (!valueFile.open(QIODevice::ReadOnly))
            throw SecureStoreError("cannot read the secure store file: " + valueFile.errorString().toStdString());
        const QByteArray bytes = valueFile.readAll();
        // For the bytes of "k", a zero byte and "abc", split is 1: the key is the first byte, and
        // the value starts at 2 with 5 - 1 - 1 = 3 bytes.
        const qsizetype split = bytes.indexOf('\0');
        const QString key = split < 0 ? QString() : QString::fromUtf8(bytes.constData(), split);
        if (split < 0 || loaded.entries.contains(key)) {
            // Left behind by an interrupted change: the main file's entry is the current one.
            valueFile.remove();
            continue;
        }
        loaded.entries.insert(key, QString::fromUtf8(bytes.constData() + split + 1, bytes.size() - split - 1));
        loaded.apart.insert(key);
    }
    return loaded;
}

// A value of 2047 UTF-16 units stays in the main file and one of 2048 goes apart. A key containing
// a zero character never does, since load takes the first zero byte as the end of the key.
bool FileSecureStore::wantsOwnFile(const QString &key, const QString &value)
{
    return value.size() >= kOwnFileChars && !key.contains(QChar(0));
}

QString FileSecureStore::valuesDir() const
{
    return m_filePath + QStringLiteral(".values");
}

QString FileSecureStore::valueFilePath(const QString &key) const
{
    // Hashing gives any key a file name of fixed length without path separators. It cannot be
    // turned back into the key, which is why the file holds the key as well.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(valuesDir()).filePath(QString::fromLatin1(hash) + kValueSuffix);
}

// Keys in apart are left out, as an entry here would hide the value file at the next load.
void FileSecureStore::writeMain(const QHash<QString, QString> &entries, const QSet<QString> &apart) const
{
    QJsonObject object;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!apart.contains(it.key()))
            object.insert(it.key(), it.value());
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        throw SecureStoreError("cannot create the folder of the secure store");
    writeOwnerOnly(m_filePath, QJsonDocument(object).toJson(QJsonDocument::Compact), "secure store");
}

void FileSecureStore::writeValueFile(const QString &key, const QString &value) const
{
    const QString dir = valuesDir();
    if (!QFileInfo(dir).isDir()) {
        if (!QDir().mkpath(dir) || !QFile::setPermissions(dir, kOwnerOnlyFolder))
            throw SecureStoreError("cannot create the folder of the secure store");
    }
    writeOwnerOnly(valueFilePath(key), key.toUtf8() + '\0' + value.toUtf8(), "secure store");
}

void FileSecureStore::removeValueFile(const QString &key) const
{
    const QString path = valueFilePath(key);
    if (QFile::exists(path) && !QFile::remove(path))
        throw SecureStoreError("cannot remove a value of the secure store");
}

// Long values are written before the main file that omits them, so no value is missing from both
// places if the work stops in between.
void FileSecureStore::persist(const QHash<QString, QString> &entries)
{
    QSet<QString> apart;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (wantsOwnFile(it.key(), it.value())) {
            writeValueFile(it.key(), it.value());
            apart.insert(it.key());
        }
    }
    writeMain(entries, apart);
    m_apart = apart;
    // Every other value file goes, leftovers of interrupted changes included.
    QSet<QString> kept;
    for (const QString &key : std::as_const(apart))
        kept.insert(QFileInfo(valueFilePath(key)).fileName());
    const QDir values(valuesDir());
    for (const QString &name : values.entryList({QLatin1Char('*') + kValueSuffix}, QDir::Files)) {
        if (!kept.contains(name) && !QFile::remove(values.filePath(name)))
            throw SecureStoreError("cannot remove a value of the secure store");
    }
}

// Expects entries to hold the change already, since writeMain saves them as they are. m_apart is
// updated after the file work has succeeded, so an exception leaves it describing what is on disk.
void FileSecureStore::persistChange(const QHash<QString, QString> &entries, const QString &key,
                                    const std::optional<QString> &value)
{
    const bool wasApart = m_apart.contains(key);
    if (value && wantsOwnFile(key, *value)) {
        // A key that was already apart needs this one write; the main file does not mention it and
        // stays untouched.
        writeValueFile(key, *value);
        if (!wasApart) {
            // The short value the main file holds would win over the new file: drop it.
            QSet<QString> apart = m_apart;
            apart.insert(key);
            writeMain(entries, apart);
            m_apart = apart;
        }
        return;
    }
    if (!wasApart) {
        writeMain(entries, m_apart);
        if (!value)
            removeValueFile(key); // a leftover of an interrupted change would bring it back
        return;
    }
    if (value) {
        // Short again: into the main file first, which then wins over the old file.
        QSet<QString> apart = m_apart;
        apart.remove(key);
        writeMain(entries, apart);
        m_apart = apart;
        // The result is not checked: a file that stays behind loses to the main file's entry and
        // is removed at the next load.
        QFile::remove(valueFilePath(key));
    } else {
        // The main file holds no entry for this key, so removing its value file is enough to
        // forget it.
        removeValueFile(key);
        m_apart.remove(key);
    }
}

} // namespace tamsel
