import QtQuick
import Tamsel

// The manual's body: loading, the empty state (also after a failure) or the list.
Item {
    id: body
    property AppManualCubit cubit
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    readonly property var instructions: cubit ? cubit.instructions : []

    Loader {
        anchors.fill: parent
        sourceComponent: body.loading ? loading
                       : body.instructions.length === 0 ? empty
                       : list
    }
    Component {
        id: loading
        Item { AppLoading { objectName: "manualLoading" } }
    }
    Component {
        id: empty
        Item { NoDataWidget { objectName: "manualEmpty"; anchors.centerIn: parent } }
    }
    Component {
        id: list
        ListView {
            objectName: "instructionsList"
            readonly property real padding: 16
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            topMargin: padding
            bottomMargin: padding
            spacing: 16
            model: body.instructions
            delegate: AppInstructionWidget {
                required property var modelData
                x: 16
                width: ListView.view.width - 32
                instruction: modelData
                onTap: Context.pushNamed("/singleAppInstruction", modelData)
            }
        }
    }
}
