import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The empty view with an animation: the animation 120 high, then the text ("No Data" unless
// given) centred under it, with 20 of padding around.
Item {
    id: root
    property string text: qsTr("No Data")
    property url animation
    // The same, under the name the library's pages knew it by.
    property alias image: root.animation
    implicitWidth: column.implicitWidth + 2 * ScreenUtil.w(20)
    implicitHeight: column.implicitHeight + 2 * ScreenUtil.h(20)
    width: parent ? parent.width : implicitWidth

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * ScreenUtil.w(20)
        spacing: 16
        AppLottie {
            id: picture
            objectName: "emptyAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            height: ScreenUtil.h(120)
            width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : height
            source: root.animation
            loops: LottieAnimation.Infinite
        }
        Text {
            objectName: "emptyText"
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
