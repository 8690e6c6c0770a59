import QtQuick
import Tamsel

// The head of the war's result: the battle ground picture under the bar and the tribe's
// result.
Item {
    id: root
    property string title
    property string tribeName

    objectName: "warResultHeader"
    height: headerColumn.implicitHeight + 16
    Image {
        objectName: "warResultBackground"
        anchors.fill: parent
        source: "qrc:/assets/images/battle_score_bg.png"
        fillMode: Image.PreserveAspectCrop
    }
    Column {
        id: headerColumn
        width: parent.width
        spacing: 12
        WarAppBar { title: root.title }
        TribeWarResultWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            tribeName: root.tribeName
        }
    }
}
