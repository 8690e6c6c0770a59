import QtQuick
import Tamsel

// The eye beside a password field: a tap asks to show or hide the password (`tap()`); it is
// dimmed while the password shows. Screen readers meet a button named after what it does.
Item {
    id: root

    property bool textVisible: false
    property color tint: "transparent"
    signal tap()

    implicitWidth: 20
    implicitHeight: 20

    Accessible.role: Accessible.Button
    Accessible.name: textVisible ? qsTr("Hide password")
                                 : qsTr("Show password")
    Accessible.onPressAction: root.tap()

    AppSVGImage {
        anchors.centerIn: parent
        width: 20
        height: 20
        source: "qrc:/assets/icons/eye_disable.svg"
        tint: root.tint
        opacity: root.textVisible ? 0.5 : 1
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tap()
    }
}
