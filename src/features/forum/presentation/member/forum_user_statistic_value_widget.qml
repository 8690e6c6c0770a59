import QtQuick
import Tamsel

// A statistic's value over the chart picture.
Item {
    property string value
    height: 30
    Image {
        objectName: "forumStatisticGraph"
        anchors.fill: parent
        source: "qrc:/assets/images/graph.png"
        fillMode: Image.Stretch
        sourceSize: Qt.size(240, 120)
        smooth: true
    }
    Text {
        objectName: "forumStatisticValue"
        anchors.centerIn: parent
        text: parent.value
        textFormat: Text.PlainText
        font: Theme.font(16, 700)
        color: Theme.primaryColor
    }
}
