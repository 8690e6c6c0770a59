#pragma once

// Test doubles of "core/platform/image_cropper/image_cropper.h".
#include "core/platform/image_cropper/image_cropper.h"

namespace tamsel {

// Test double: answers the given path unchanged, or nothing once `cancel` is set.
class FakeImageCropper final : public ImageCropper {
public:
    bool cancel = false;
    QStringList cropped;

    QCoro::Task<std::optional<QString>> cropImage(QString path) override
    {
        cropped << path;
        if (cancel)
            co_return std::nullopt;
        co_return path;
    }
};

} // namespace tamsel
