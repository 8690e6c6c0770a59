import QtQuick
import QtQuick.Controls
import Tamsel

// The "More" tab: a list of further features; today one entry, the pictures library.
Page {
    id: page
    title: L.t("More", "المزيد")
    Accessible.name: title
    property var route
    // Set when the page is a tab of the main layout: back then acts on the layout.
    property bool inLayout: false
    signal backRequested()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: ""
        popsRoute: !page.inLayout
        onBackClicked: page.backRequested()
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10

        Rectangle {
            objectName: "picturesEntry"
            width: parent.width
            height: 56
            radius: 10
            color: Theme.colors.cardBackground
            border.width: 1
            border.color: Theme.dividerColor
            Accessible.role: Accessible.Button
            Accessible.name: L.t("Pictures", "الخلفيات")
            Accessible.onPressAction: Context.pushNamed("/pictures")
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                AppSVGImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    source: "qrc:/assets/icons/pictures_icon.svg"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L.t("Pictures", "الخلفيات")
                    textFormat: Text.PlainText
                    font: Theme.font(15, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
            }
            DirectionalIcon {
                objectName: "picturesChevron"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                tint: Theme.hintColor
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Context.pushNamed("/pictures")
            }
        }
    }
}
