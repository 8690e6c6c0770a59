import QtQuick
import Tamsel

// The quote story: the quotation mark and one quote drawn at random when the story starts.
Item {
    id: root

    property string quote

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: ScreenUtil.w(28)

        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(90)
            height: ScreenUtil.w(90)
            source: "qrc:/assets/images/quotation_image.svg"
        }
        Text {
            objectName: "storyQuote"
            width: parent.width
            text: root.quote
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.3
            font: Theme.font(20, 700)
            color: Colours.onAccent
        }
    }
}
