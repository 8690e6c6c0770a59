import QtQuick
import Tamsel

// A fighter of the tribe: the photo over the name in outlined type.
Column {
    id: root
    property string name
    property string photo

    spacing: 2
    WarAvatar { anchors.horizontalCenter: parent.horizontalCenter; photo: root.photo; width: 44; height: 44 }
    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; size: 13; text: root.name }
}
