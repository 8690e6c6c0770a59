import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The success page: title and message, the success animation and an "Ok" button that emits
// `done()` (the route closes the page).
// A plain item, not a Page: Page's own `title` cannot be redeclared.
Rectangle {
    id: root
    property string title
    property string message
    signal done()

    color: Theme.scaffoldBackground

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 0
        AuthHeaderWidget { width: parent.width; title: root.title; subtitle: root.message }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(192) + 2 * ScreenUtil.w(32)
            height: ScreenUtil.h(192) + 2 * ScreenUtil.h(32)
            AppLottie {
                objectName: "successAnimation"
                anchors.centerIn: parent
                width: ScreenUtil.w(192)
                height: ScreenUtil.h(192)
                source: "qrc:/assets/lottie/success.json"
                loops: LottieAnimation.Infinite
            }
        }
        CustomButton {
            width: parent.width
            radius: ScreenUtil.r(4)
            text: qsTr("Ok")
            onTap: root.done()
        }
    }
}
