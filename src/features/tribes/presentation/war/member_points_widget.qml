import QtQuick
import Tamsel

// A member's points with a gold star, in outlined type.
Row {
    id: root
    // The member's place from 0, for the names of its parts.
    property int position

    spacing: 4
    Image { objectName: "pointsStar" + root.position; width: 20; height: 20; source: "qrc:/assets/icons/gold_star.png"; fillMode: Image.PreserveAspectFit; mipmap: true }
    TextWithBorder { anchors.verticalCenter: parent.verticalCenter; size: 14; text: "70" }
}
