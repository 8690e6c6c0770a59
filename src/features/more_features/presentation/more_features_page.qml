import QtQuick
import QtQuick.Controls
import Tamsel

// The "More" tab: a list of further features, the pictures library.
Page {
    id: page
    title: qsTr("More")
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

        Repeater {
            model: [
                { name: "pictures", title: qsTr("Pictures"),
                  icon: "qrc:/assets/icons/pictures_icon.svg", route: "/pictures" }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: modelData.name + "Entry"
                width: parent.width
                height: 56
                radius: 10
                color: Theme.colors.cardBackground
                border.width: 1
                border.color: Theme.dividerColor
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                Accessible.onPressAction: Context.pushNamed(modelData.route)
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    AppSVGImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        source: modelData.icon
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        textFormat: Text.PlainText
                        font: Theme.font(15, 700)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
                DirectionalIcon {
                    objectName: modelData.name + "Chevron"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    tint: Theme.hintColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Context.pushNamed(modelData.route)
                }
            }
        }
    }
}
