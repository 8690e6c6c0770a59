import QtQuick
import Tamsel

// The header of the password forms: a title and a subtitle, then the picture 48 below them.
Column {
    width: parent ? parent.width : 300
    AuthHeaderWidget {
        objectName: "resetPasswordHeader"
        title: qsTr("Change Current Password")
        subtitle: qsTr("Now you can change your current password easily")
    }
    Item { width: 1; height: ScreenUtil.h(48) }
    AppSVGImage {
        objectName: "resetPasswordPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/assets/icons/forget_password.svg"
        width: ScreenUtil.w(160)
        height: ScreenUtil.h(160)
    }
}
