import QtQuick
import QtQuick.Controls
import Tamsel

// A tour was won: its icon, the badge it earned and "Ok".
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: L.t("Tour completed", "اكتملت الجولة") }
    property var tour: null

    objectName: "completeChallenge"
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    x: 24
    width: parent ? parent.width - 48 : 300
    y: parent ? (parent.height - height) / 2 : 100
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    contentItem: Column {
        spacing: 14
        TourIcon {
            objectName: "completedTourIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84; height: 84
            tour: root.tour
        }
        Text {
            objectName: "completedHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.tour ? L.t("Congratulations! You've earned your " + root.tour.badgeName + " badge",
                                  "تهانينا! لقد حصلت على شارة " + root.tour.badgeName) : ""
            textFormat: Text.PlainText
            font: Theme.font(16, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L.t("That's a great accomplishment, but your journey is not over yet! Keep pushing through the challenges and collecting more badges",
                      "هذا إنجاز رائع، لكن رحلتك لم تنتهِ بعد! استمر في تخطي التحديات، واجمع المزيد من الشارات")
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.hintColor
        }
        CustomButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            text: L.t("Ok", "حسنا")
            onTap: root.close()
        }
    }
}
