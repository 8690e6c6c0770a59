#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tamsel {

// Picking and cropping a picture through the registry's picker and cropper.
class PicturePicking {
public:
    // One image from the user's pictures through the platform picker; nothing when cancelled.
    static QCoro::Task<std::optional<QString>> getImage();
    // The picture cropped to a square by the platform cropper, as a new file; nothing when
    // cancelled or when it cannot be cropped.
    static QCoro::Task<std::optional<QString>> cropImage(QString path);
};

} // namespace tamsel
