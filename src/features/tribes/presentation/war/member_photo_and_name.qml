import QtQuick
import Tamsel

// A member's photo beside his name.
Row {
    id: root
    property string name
    property string photo

    spacing: 12
    WarAvatar { id: avatar; anchors.verticalCenter: parent.verticalCenter; photo: root.photo; width: 44; height: 44 }
    Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - avatar.width - 12; text: root.name; elide: Text.ElideRight; font: Theme.font(14, 700); color: Colours.warText }
}
