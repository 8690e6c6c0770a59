import QtQuick
import Tamsel

// Shown while no counter runs: the invitation and the start button.
Column {
    id: root
    signal startRequested()
    spacing: 14

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(200)
        height: width
        source: "qrc:/assets/images/counter_rocket_large.png"
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "startTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: L.t("It's War!", "إنها الحرب!")
        textFormat: Text.PlainText
        font: Theme.font(24, 800)
        color: Theme.primaryColor
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L.t("Start change journey now", "ابدأ رحلة التغيير الآن") + "\n"
              + L.t("And discover yourself without addiction", "واكتشف نفسك بدون إدمان")
        textFormat: Text.PlainText
        font: Theme.font(15, 500)
        color: Theme.textTheme.bodyMedium.color
    }
    CustomButton {
        objectName: "startCounterButton"
        width: parent.width
        text: L.t("Start Challenge Now", "ابدأ التحدي الآن")
        onTap: root.startRequested()
    }
}
