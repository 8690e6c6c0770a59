import QtQuick
import QtQuick.Layouts
import Tamsel

// The player's content over its full-width gradient: the bar, then, centred, the cover, the
// texts, the controls and the progress.
Item {
    id: root
    property RecordPlayerCubit cubit
    readonly property var record: cubit ? cubit.record : ({})

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Colours.recordsGradientTop }
            GradientStop { position: 1; color: Colours.recordsGradientBottom }
        }
    }
    RecordPlayerAppBar {
        id: bar
        width: parent.width
        cubit: root.cubit
    }
    ColumnLayout {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 14

        Item { Layout.fillHeight: true }
        RecordFullImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(root.width - 80, 280)
            Layout.preferredHeight: Layout.preferredWidth
            imageUrl: root.record.image || ""
        }
        RecordNameAndCategory {
            Layout.fillWidth: true
            record: root.record
        }
        RecordOptionsRow {
            Layout.fillWidth: true
            // 20 below the texts, the column's spacing included.
            Layout.topMargin: ScreenUtil.h(20) - parent.spacing
            cubit: root.cubit
        }
        LinearProgressWithDuration {
            Layout.fillWidth: true
            cubit: root.cubit
        }
        Item { Layout.fillHeight: true }
    }
}
