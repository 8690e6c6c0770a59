import QtQuick
import Tamsel

// The war flow's button: the kit's button lit green from its middle, with crossed swords and
// a title ("Start War" by default).
CustomButton {
    id: root
    property string title: qsTr("Start War")
    signal tapped()
    implicitWidth: 200
    implicitHeight: 76
    text: title
    radialGradient: true
    gradientCentre: Colours.warButtonCentre
    gradientEdge: Colours.warButtonEdge
    fillColor: Colours.warButtonEdge
    onTap: root.tapped()
    child: Component {
        Row {
            spacing: 8
            AppSVGImage {
                objectName: "startWarSwords"
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: "qrc:/assets/icons/swords_svg.svg"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                font: Theme.font(16, 800)
                color: Colours.onAccent
            }
        }
    }
}
