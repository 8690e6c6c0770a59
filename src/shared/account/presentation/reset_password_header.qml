import QtQuick
import Tamsel

// The header of the password forms: the picture 48 below the top, a title and a subtitle.
Column {
    width: parent ? parent.width : 300
    topPadding: 48
    spacing: 16
    AppSVGImage {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/assets/icons/forget_password.svg"
        width: 160
        height: 160
    }
    AuthHeaderWidget {
        objectName: "resetPasswordHeader"
        title: qsTr("Change Current Password")
        subtitle: qsTr("Now you can change your current password easily")
    }
}
