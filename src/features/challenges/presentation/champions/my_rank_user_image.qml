import QtQuick
import Tamsel

// A member's round picture on the champions page: the placeholder picture when there is none
// or it cannot be shown.
CachedImage {
    id: root
    property string picture
    circle: true
    imageUrl: root.picture
    errorWidget: Component {
        Image {
            objectName: "rankUserPlaceholder"
            source: PictureEffects.picture("", "qrc:/assets/images/profile_place_holder.png", true, 0, root.width,
                                           root.height, Screen.devicePixelRatio, Image.PreserveAspectCrop)
            fillMode: Image.PreserveAspectCrop
        }
    }
}
