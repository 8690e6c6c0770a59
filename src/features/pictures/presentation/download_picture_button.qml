import QtQuick
import Tamsel

// A small white rounded box: the download icon, or a spinner while this picture downloads.
// A press while it downloads does nothing.
Rectangle {
    id: root
    property PicturesCubit cubit
    property string address
    readonly property bool downloading: buttonState.downloading
    readonly property color accent: Colours.brandAccent

    width: 40
    height: 40
    radius: 10
    color: Colours.onAccent

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Download")
    Accessible.onPressAction: buttonState.press()

    DownloadPictureButtonState {
        id: buttonState
        cubit: root.cubit
        address: root.address
    }

    AppSpinner {
        objectName: "downloadSpinner"
        anchors.centerIn: parent
        size: 22
        color: root.accent
        visible: root.downloading
    }
    AppSVGImage {
        objectName: "downloadIcon"
        anchors.centerIn: parent
        width: 24
        height: 24
        source: "qrc:/assets/icons/download.svg"
        tint: root.accent
        visible: !root.downloading
    }
    MouseArea {
        anchors.fill: parent
        onClicked: buttonState.press()
    }
}
