import QtQuick
import QtQuick.Controls
import Tamsel

// The feed's four tabs, bold labels, the chosen one filled with the promises' accent.
TabBar {
    id: tabs
    objectName: "promisesTabs"
    background: Rectangle { color: Theme.cardColor; radius: 12 }
    // The chosen tab is told by its fill alone: no line runs under it.
    contentItem: ListView {
        model: tabs.contentModel
        currentIndex: tabs.currentIndex
        spacing: tabs.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
    }
    Repeater {
        model: [qsTr("Latest"), qsTr("Most Liked"), qsTr("My Promises"), qsTr("Saved")]
        delegate: AppTabButton {
            required property string modelData
            required property int index
            text: modelData
            fontSize: 13
            fontWeight: 700
            objectName: "promisesTab" + index
            // Four labels share a phone's width: a long one shrinks a little rather
            // than lose its end.
            leftPadding: 4
            rightPadding: 4
            background: Rectangle { radius: 10; color: tabs.currentIndex === index ? Colours.brandAccent : "transparent" }
            contentItem: Text {
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                font: Theme.font(12, 700)
                color: tabs.currentIndex === index ? Colours.onAccent : Theme.textTheme.bodyMedium.color
            }
        }
    }
}
