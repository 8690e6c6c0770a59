#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel {

// The platform's cropper with a square preset: answers a new file holding the cropped
// picture, or nothing when the user cancels or the picture cannot be read.
class ImageCropper {
public:
    virtual ~ImageCropper() = default;
    virtual QCoro::Task<std::optional<QString>> cropImage(QString path) = 0;
};

// This desktop, without a crop screen: the largest centred square of the picture (turned
// upright as its metadata says), written as a new PNG file in the application's cache
// folder. The original file is left as it is.
class DesktopImageCropper final : public ImageCropper {
public:
    // `folder` empty: "<cache location>/cropped".
    explicit DesktopImageCropper(QString folder = {});
    QCoro::Task<std::optional<QString>> cropImage(QString path) override;

    // The centred square crop of the picture at `path` written into `folder`; nothing when
    // the picture cannot be read or the file cannot be written.
    static std::optional<QString> cropCentreSquare(const QString &path, const QString &folder);

private:
    QString m_folder;
};

} // namespace tamsel
