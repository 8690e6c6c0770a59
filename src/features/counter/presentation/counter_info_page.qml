import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// "/counterInfo": what the counter is for, with the explanatory video.
Page {
    id: page
    // Heard by a screen reader only: the page draws no bar.
    Accessible.name: qsTr("Recovery Counter")
    property var route
    CounterPageState { id: pageState }
    background: Rectangle { color: Theme.scaffoldBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 18
            AppLottie {
                objectName: "infoAnimation"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 140
                source: "qrc:/assets/lottie/info.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
            Text {
                objectName: "infoText"
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Recovery is not just about counting the days that pass, but about making real, lasting change. Don't treat the counter with perfectionism; it is a motivating tool based on your commitment to the recovery path.")
                textFormat: Text.PlainText
                font: Theme.font(15, 500)
                lineHeight: 1.3
                color: Theme.textTheme.bodyMedium.color
            }
            // The explanatory video: its thumbnail with a play mark; a tap opens its page.
            Rectangle {
                objectName: "infoVideoCard"
                width: parent.width
                height: width * 9 / 16
                radius: 14
                clip: true
                color: Qt.alpha(Theme.primaryColor, 0.15)
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Play the video")
                Accessible.onPressAction: pageState.openInfoVideo()
                CachedImage {
                    anchors.fill: parent
                    visible: pageState.infoVideoThumbnail !== ""
                    imageUrl: pageState.infoVideoThumbnail
                    borderRadius: 14
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 64; height: 64; radius: 32
                    color: Colours.counterInfoShade
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 30; height: 30
                        source: "qrc:/assets/icons/play.svg"
                        tint: Colours.onAccent
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: pageState.openInfoVideo() }
            }
            CustomButton {
                width: parent.width
                text: qsTr("Ok")
                onTap: Context.popRoute()
            }
        }
    }
}
