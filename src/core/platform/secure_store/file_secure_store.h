#pragma once

#include "core/platform/secure_store/secure_store.h"

#include <QSet>

namespace tamsel {

// The secure store of a desktop without a keyring: one JSON file readable and writable by
// its owner only (0600). Every change is written atomically, so a crash never leaves a
// half-written store behind.
//
// A long value (kOwnFileChars or more, such as a cached post list) lives in a file of its
// own in the folder "<file name>.values" beside the file (0700, files 0600), so that a
// change of a short value never rewrites it and a change of it rewrites nothing else. An
// entry of the main file wins over a file of the folder for the same key.
class FileSecureStore final : public MapSecureStore {
public:
    static constexpr qsizetype kOwnFileChars = 2048;

    // Reads the file (and the folder) when it exists; throws SecureStoreError when it
    // cannot be read.
    explicit FileSecureStore(QString filePath);

    QString filePath() const { return m_filePath; }

protected:
    void persist(const QHash<QString, QString> &entries) override;
    void persistChange(const QHash<QString, QString> &entries, const QString &key,
                       const std::optional<QString> &value) override;

private:
    struct Loaded;
    FileSecureStore(Loaded loaded, QString filePath);

    static Loaded load(const QString &filePath);
    static bool wantsOwnFile(const QString &key, const QString &value);
    QString valuesDir() const;
    QString valueFilePath(const QString &key) const;
    void writeMain(const QHash<QString, QString> &entries, const QSet<QString> &apart) const;
    void writeValueFile(const QString &key, const QString &value) const;
    void removeValueFile(const QString &key) const;

    QString m_filePath;
    QSet<QString> m_apart; // the keys whose value is in a file of its own
};

} // namespace tamsel
