import QtQuick
import Tamsel

// The tribe's badge: a framed preview (the application's logo until one is chosen) beside
// "Explore", which offers the badges.
Column {
    id: root
    property CreateTribeCubit cubit
    signal explore()

    spacing: 16
    TribeFieldCaption { text: qsTr("Badge") }
    Row {
        width: parent.width
        spacing: 16
        Rectangle {
            width: 64
            height: 64
            radius: 8
            color: "transparent"
            border.color: Theme.dividerColor
            CachedImage {
                objectName: "tribeBadgePreview"
                anchors.fill: parent
                anchors.margins: 6
                imageUrl: root.cubit !== null ? root.cubit.selectedIcon : ""
                localPicture: root.cubit !== null && root.cubit.selectedIcon.length > 0 ? "" : "qrc:/assets/icons/app_logo.png"
                fit: Image.PreserveAspectFit
            }
        }
        CustomButton {
            objectName: "exploreBadges"
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            text: qsTr("Explore")
            onTap: root.explore()
        }
    }
}
