import QtQuick
import QtQuick.Controls
import Tamsel

// A password field of the account forms: the lock icon, the hint "********" and the eye
// button that asks to show or hide the text (`toggleVisibility()`).
AppFormField {
    id: root
    property bool textVisible: false
    signal toggleVisibility()

    hint: "********"
    obscureText: !textVisible
    prefix: Component {
        AppSVGImage { source: "qrc:/assets/icons/lock.svg"; width: 20; height: 20 }
    }
    suffix: Component {
        AppSVGImage {
            objectName: "eyeButton"
            source: "qrc:/assets/icons/eye_disable.svg"
            width: 20
            height: 20
            opacity: root.textVisible ? 0.5 : 1
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: root.toggleVisibility()
            }
        }
    }
}
