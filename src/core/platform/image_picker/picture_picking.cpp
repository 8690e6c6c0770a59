#include "core/platform/image_picker/picture_picking.h"

#include "core/di/service_locator.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/image_picker/image_picker.h"

namespace tamsel {

QCoro::Task<std::optional<QString>> PicturePicking::getImage()
{
    // Held by the call: the registry may be reset while the user is choosing.
    const std::shared_ptr<ImagePicker> picker = getIt().get<ImagePicker>();
    std::optional<QString> picked = co_await picker->pickImage();
    co_return picked;
}

QCoro::Task<std::optional<QString>> PicturePicking::cropImage(QString path)
{
    const std::shared_ptr<ImageCropper> cropper = getIt().get<ImageCropper>();
    std::optional<QString> cropped = co_await cropper->cropImage(std::move(path));
    co_return cropped;
}

} // namespace tamsel
