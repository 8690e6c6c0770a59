import QtQuick
import QtQuick.Controls
import Tamsel

// One reading card: the kind's title and icon, then the day's text, scrolling when long.
Rectangle {
    id: root
    property var page: ({})

    radius: 20
    color: Colours.onAccent

    Column {
        id: top
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32
        spacing: 12

        PageTitleAndIcon {
            width: parent.width
            title: root.page.title || ""
            icon: root.page.icon || ""
            accent: root.page.color || Colours.dayPageAccent
            tint: root.page.secondTint || Colours.onAccent
        }
        Rectangle {
            width: parent.width
            height: 1
            color: root.page.firstTint || Colours.dayPageDivider
        }
    }

    Flickable {
        anchors.top: top.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Text {
            id: body
            objectName: "pageText"
            width: parent.width
            text: (root.page.text || "").trim()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            LayoutMirroring.enabled: false
            lineHeight: 1.35
            font: Theme.font(15, 400)
            color: Colours.journeyText
        }
    }
}
