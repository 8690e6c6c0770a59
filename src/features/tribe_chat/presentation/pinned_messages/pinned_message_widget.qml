import QtQuick
import Tamsel

// The bar under the room's header with the latest pinned message: the pin, its title and the
// message (a voice player for a voice message); nothing while no message is pinned. A tap
// opens the pinned messages.
Rectangle {
    id: pinned
    objectName: "pinnedBar"
    property SingleTribeCubit cubit
    height: 44
    visible: pinned.cubit !== null && pinned.cubit.pins.count > 0
    color: Colours.roomHeader
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Pinned Message") + ": " + (pinned.voicePin ? qsTr("Voice Message") : (pinned.cubit ? pinned.cubit.pins.latestText : ""))
    Accessible.onPressAction: Context.pushNamed("/tribePinnedMessages")
    readonly property bool voicePin: pinned.cubit !== null && pinned.cubit.pins.latestVoiceUrl.length > 0
    // The whole bar leads to the pins; the player's buttons and a mention take their own taps.
    MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/tribePinnedMessages") }
    Image {
        id: pinImage
        objectName: "pinnedImage"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: "qrc:/assets/icons/tribe_pin.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
    Text {
        id: pinTitle
        anchors.left: pinImage.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Pinned Message")
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Colours.brandAccent
    }
    Loader {
        objectName: "latestPinVoice"
        active: pinned.voicePin
        visible: active
        anchors.left: pinTitle.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: VoiceMessage {
            url: pinned.cubit.pins.latestVoiceUrl
            durationText: pinned.cubit.pins.latestVoiceDuration
        }
    }
    ChatMessageTextWidget {
        id: pinText
        objectName: "latestPin"
        visible: !pinned.voicePin
        anchors.left: pinTitle.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        styledText: pinned.cubit ? pinned.cubit.latestPinStyledText : ""
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 13
        Accessible.ignored: true
        onMentionTapped: (link) => {
            const args = pinned.cubit.memberPageArgs(link)
            if (args.userName !== undefined)
                Context.pushNamed("/tribeUserMessages", args)
        }
    }
}
