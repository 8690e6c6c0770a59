import QtQuick
import Tamsel

// A fighter facing the opponent, with the button that starts his duel.
Row {
    id: root
    property string name
    property string photo
    // The row's place in the list, for the names of its parts.
    property int position
    signal attacked()

    spacing: 8
    CompetingMember {
        width: parent.width - 40 - 130 - 16
        anchors.verticalCenter: parent.verticalCenter
        name: root.name
        photo: root.photo
    }
    Image {
        objectName: "attackVersus" + root.position
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        source: "qrc:/assets/icons/versus.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
    StartWarButton {
        objectName: "attackButton" + root.position
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        height: 48
        title: qsTr("Attack")
        onTapped: root.attacked()
    }
}
