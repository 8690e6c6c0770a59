#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace tamsel {

// A file ready to go into a multipart form. A picture prepared for sending is a copy in a
// folder of its own, under the original's base name with ".jpg", so the form's file name (the
// last segment of the path) still names what the person picked; the copy and its folder go
// when the last `UploadFile` holding them does.
class UploadFile {
public:
    UploadFile() = default;
    // A file sent as it is; nothing is removed afterwards.
    static UploadFile original(QString path);

    const QString &path() const { return m_path; }

private:
    friend class UploadPictures;
    struct Folder;
    QString m_path;
    std::shared_ptr<Folder> m_folder;
};

// What preparing a file for upload gave: the file to send, or why there is none.
struct UploadPreparation {
    enum class Error { None, Unreadable, TooLarge };
    std::optional<UploadFile> file;
    Error error = Error::None;

    bool ok() const { return file.has_value(); }
    // What the person is told when there is no file (in the application's language).
    QString message() const;
};

// Every picture the application uploads (profile picture, forum post and comment pictures,
// tribe chat pictures) goes through here: decoded at a bounded size, turned upright and
// written again as JPEG at the picker's quality, with its longer side bounded. A video is
// sent as it is; an animated picture is sent as it is when it fits the size bound (encoding
// it again would keep only its first frame).
class UploadPictures {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr int kJpegQuality = 70;
    static constexpr qint64 kMaxBytes = 5 * 1024 * 1024; // what the server takes

    // Prepares `path` off the window's thread.
    static QCoro::Task<UploadPreparation> prepare(QString path);
    // The work itself, on the calling thread; copies are written under `folder` (empty: the
    // application's cache folder, "uploads").
    static UploadPreparation prepareNow(const QString &path, const QString &folder = {});
};

} // namespace tamsel
