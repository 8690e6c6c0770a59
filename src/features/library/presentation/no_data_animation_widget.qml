import QtQuick
import Tamsel

// The empty view with a picture or an animation 120 high above the text; padding 20.
Item {
    id: root
    property string text: qsTr("No Data")
    property url image
    // A Lottie animation, repeating, in the picture's place.
    property url animation
    implicitHeight: column.implicitHeight + 40
    width: parent ? parent.width : 240

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.animation.toString().length === 0
            height: visible ? 120 : 0
            fillMode: Image.PreserveAspectCrop
            source: root.image
        }
        AppLottie {
            objectName: "noDataAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.animation.toString().length > 0
            width: 120
            height: visible ? 120 : 0
            source: root.animation
            loops: Animation.Infinite
        }
        Text {
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
