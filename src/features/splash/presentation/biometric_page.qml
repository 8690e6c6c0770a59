import QtQuick
import Tamsel

// "/biometric-auth": the wide logo on the brand colour; the prompt comes back until the
// user passes it.
Item {
    id: page

    property var route

    BiometricPageState { id: pageState }

    Rectangle {
        anchors.fill: parent
        color: Colours.brandAccent

        Image {
            objectName: "biometricLogo"
            anchors.centerIn: parent
            width: ScreenUtil.w(240)
            height: ScreenUtil.h(80)
            source: "qrc:/assets/images/tamsel_logo_wide.png"
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width * 2, height * 2)
            smooth: true
        }
    }

    // After the first frame.
    Component.onCompleted: Qt.callLater(pageState.loginWithBiometric)
}
