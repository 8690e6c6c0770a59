import QtQuick
import QtQuick.Controls
import Tamsel

// "/recovery-capsules": the recovery capsules in two columns of square cells; a tap opens
// the capsule's article.
Page {
    id: page
    title: qsTr("Recovery capsules")
    Accessible.name: title
    property var route
    readonly property CapsulesCubit cubit: route ? route.holder("capsulesCubit") : null
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle

    Component.onCompleted: if (cubit) cubit.load()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    AppLoading {
        objectName: "capsulesLoading"
        visible: page.status === LoadStatus.Loading || page.status === LoadStatus.Idle
    }
    ErrorContainer {
        objectName: "capsulesError"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "capsulesEmpty"
        anchors.centerIn: parent
        visible: page.status === LoadStatus.Loaded && page.cubit.empty
    }

    GridView {
        id: grid
        objectName: "capsulesGrid"
        anchors { fill: parent; margins: 12 }
        visible: page.status === LoadStatus.Loaded && !page.cubit.empty
        clip: true
        cellWidth: width / 2
        cellHeight: cellWidth
        model: page.cubit ? page.cubit.capsules : []
        delegate: Item {
            required property var modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            CapsuleWidget {
                objectName: "capsule" + index
                anchors { fill: parent; margins: 6 }
                title: modelData.title
                image: modelData.image
                onTapped: page.cubit.openCapsule(index)
            }
        }
    }
}
