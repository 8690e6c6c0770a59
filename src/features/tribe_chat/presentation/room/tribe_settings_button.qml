import QtQuick
import Tamsel

// The tribe's settings, an icon button: the chosen new leader is forgotten, then the tribe
// form opens (`tapped`, the sheet opens it).
Item {
    id: root
    property MyTribeCubit cubit: null
    signal tapped()

    objectName: "tribeSettingsButton"
    width: visible ? 40 : 0
    height: 40
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Settings")
    Accessible.onPressAction: tap()
    function tap() {
        root.cubit.clearNewLeader()
        root.tapped()
    }
    AppSVGImage {
        anchors.centerIn: parent
        width: 24
        height: 24
        source: "qrc:/assets/icons/settings.svg"
        tint: Colours.onAccent
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
