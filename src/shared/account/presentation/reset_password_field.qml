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
        PasswordEye {
            objectName: "eyeButton"
            width: 20
            height: 20
            textVisible: root.textVisible
            onTap: root.toggleVisibility()
        }
    }
}
