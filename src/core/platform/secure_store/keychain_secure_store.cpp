/*
 * Keeps a map of text entries as one compact JSON object inside a single keyring secret, addressed
 * by a service and a key. Opening reads and decodes that secret once; from then on the base class
 * answers reads from memory and calls back here with the whole map, which is encoded and written
 * over the old secret. Both directions go through one helper that turns the asynchronous keyring
 * job into a blocking call.
 */
#include "core/platform/secure_store/keychain_secure_store.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>

#ifdef TAMSEL_HAVE_QTKEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace tamsel {

namespace {

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

QHash<QString, QString> decode(const QString &text)
{
    QHash<QString, QString> entries;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Values that are not JSON strings are skipped, so {"a":"x","b":1} yields only a.
        if (it.value().isString())
            entries.insert(it.key(), it.value().toString());
    }
    return entries;
}

QString encode(const QHash<QString, QString> &entries)
{
    QJsonObject object;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

#ifdef TAMSEL_HAVE_QTKEYCHAIN
// Runs a keychain job to its end. Input events wait; the keyring's own replies get through.
void runJob(QKeychain::Job &job)
{
    // The caller's job lives on the stack and its error is read afterwards, so it must not delete
    // itself when finished.
    job.setAutoDelete(false);
    // Without a keyring the job has to fail rather than fall back to plain-text storage.
    job.setInsecureFallback(false);
    // Guards against a job that finishes inside start(): quit() on a loop not yet running has no
    // effect, and exec() would then never return.
    bool done = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}
#endif

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service, QString key, QHash<QString, QString> entries)
    : MapSecureStore(std::move(entries)), m_service(std::move(service)), m_key(std::move(key))
{
}

bool KeychainSecureStore::isAvailable()
{
#ifdef TAMSEL_HAVE_QTKEYCHAIN
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kSecretService))
        return true;
    // A service that is not running still counts if the bus can start it on demand.
    const QDBusReply<QStringList> activatable =
        bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kSecretService);
#else
    return false;
#endif
}

std::unique_ptr<KeychainSecureStore> KeychainSecureStore::open(const QString &service, const QString &key)
{
#ifdef TAMSEL_HAVE_QTKEYCHAIN
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    runJob(job);
    QHash<QString, QString> entries;
    // A missing entry is the normal first run and gives an empty store; other errors throw.
    if (job.error() == QKeychain::NoError)
        entries = decode(job.textData());
    else if (job.error() != QKeychain::EntryNotFound)
        throw SecureStoreError("keyring read failed: " + job.errorString().toStdString());
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<KeychainSecureStore>(new KeychainSecureStore(service, key, std::move(entries)));
#else
    Q_UNUSED(service)
    Q_UNUSED(key)
    Q_UNUSED(decode)
    throw SecureStoreError("this build has no keyring support");
#endif
}

void KeychainSecureStore::persist(const QHash<QString, QString> &entries)
{
#ifdef TAMSEL_HAVE_QTKEYCHAIN
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(m_key);
    job.setTextData(encode(entries));
    runJob(job);
    if (job.error() != QKeychain::NoError)
        throw SecureStoreError("keyring write failed: " + job.errorString().toStdString());
#else
    Q_UNUSED(entries)
    Q_UNUSED(encode)
    throw SecureStoreError("this build has no keyring support");
#endif
}

} // namespace tamsel
