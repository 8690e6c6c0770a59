import QtQuick
import Tamsel

// The post card's menu button: a "more" icon; a tap opens the post's menu sheet.
MoreIconButton {
    objectName: "postMenuButton"
    accessibleName: qsTr("Post options")
}
