import QtQuick
import Tamsel

// The picture, what happened, and a retry that checks the internet again.
Item {
    id: body

    NoConnectionPageState { id: pageState }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * ScreenUtil.w(24)
        spacing: ScreenUtil.h(16)

        AppSVGImage {
            objectName: "noConnectionImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(160)
            height: ScreenUtil.w(160)
            source: "qrc:/assets/images/no_connection.svg"
        }
        Text {
            objectName: "noConnectionTitle"
            width: parent.width
            text: qsTr("No internet connection")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(ScreenUtil.sp(20), 800)
            color: Colours.text
        }
        Text {
            width: parent.width
            text: qsTr("Check your internet connection and try again")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(ScreenUtil.sp(14), 400)
            color: Theme.textTheme.bodySmall.color
        }
        Item { width: 1; height: ScreenUtil.h(8) }
        CustomButton {
            objectName: "retryButton"
            width: parent.width
            height: ScreenUtil.h(48)
            text: qsTr("Retry")
            isLoading: pageState.checking
            onTap: pageState.retry()
        }
    }
}
