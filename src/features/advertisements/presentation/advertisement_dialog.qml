import QtQuick
import QtQuick.Controls
import Tamsel

// The advertisement pop-up: the badge above a bordered box with the title and content (HTML
// through the filter: harmless formatting, no pictures) and the button that opens the link.
// A tap outside closes it; the button does not.
Popup {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Advertisement") }
    property var advertisement: ({})
    // The layout's advertisement holder, which opens the link.
    property var cubit: null

    parent: Overlay.overlay
    modal: true
    // Takes the keyboard, so that Esc closes it as the close policy says.
    focus: true
    width: parent ? Math.min(parent.width - 48, 420) : 300
    x: parent ? (parent.width - width) / 2 : 24
    y: parent ? Math.max(60, (parent.height - height) / 2) : 100
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}

    contentItem: Item {
        implicitHeight: box.height + ScreenUtil.h(50)
        Rectangle {
            id: box
            objectName: "advertisementBox"
            y: ScreenUtil.h(50)
            width: parent.width
            height: column.implicitHeight + 80
            radius: ScreenUtil.r(25)
            color: Theme.cardColor
            border.color: Theme.primaryColor
            border.width: 2
            Column {
                id: column
                x: 20
                y: 60
                width: parent.width - 40
                spacing: 12
                HtmlText {
                    objectName: "advertisementTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    html: root.advertisement.title || ""
                    font: Theme.textTheme.headlineMedium.font
                }
                HtmlText {
                    objectName: "advertisementContent"
                    width: parent.width
                    html: root.advertisement.content || ""
                    font: Theme.font(14, 700)
                }
                CustomButton {
                    objectName: "advertisementButton"
                    width: parent.width
                    text: root.advertisement.btn || ""
                    onTap: if (root.cubit) root.cubit.openLink()
                }
            }
        }
        Rectangle {
            objectName: "advertisementBadge"
            width: ScreenUtil.w(100)
            height: width
            radius: width / 2
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.primaryColor
            Image {
                anchors.fill: parent
                source: "qrc:/assets/images/advertisement_badge.png"
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
