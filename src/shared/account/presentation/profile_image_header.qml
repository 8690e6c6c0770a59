import QtQuick
import Tamsel

// The current user's round picture in its avatar-only form: `size` design units (scaled by
// width and by height), circular and covering its box, the placeholder picture while there
// is none to show (no address, or one that cannot be had).
Item {
    id: root
    property real size: 40

    implicitWidth: ScreenUtil.w(size)
    implicitHeight: ScreenUtil.h(size)

    CachedImage {
        objectName: "profileImage"
        anchors.fill: parent
        imageUrl: CurrentUser.picture
        circle: true
        fit: Image.PreserveAspectCrop
        errorWidget: Component {
            CachedImage {
                objectName: "profileImagePlaceholder"
                localPicture: "qrc:/assets/images/profile_place_holder.png"
                circle: true
                fit: Image.PreserveAspectCrop
            }
        }
    }
}
