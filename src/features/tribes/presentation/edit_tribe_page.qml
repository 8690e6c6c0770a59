import QtQuick
import QtQuick.Controls
import Tamsel

// "/edit-tribe" (the tribe's id): its leader edits the tribe; the name stays.
Page {
    id: page
    title: qsTr("Create Your Own Tribe")
    Accessible.name: title

    property var route
    property string tribeId
    readonly property CreateTribeCubit cubit: route ? route.holder("createTribeCubit") : null
    readonly property bool loading: cubit !== null && cubit.formStatus === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.formStatus === LoadStatus.Failed

    background: Rectangle { color: Colours.tribeBackdrop }
    header: SidePageAppBar { title: page.title }
    Component.onCompleted: if (cubit) cubit.startEditing(tribeId)

    AppLoading { visible: page.loading }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 32
        height: errorView.implicitHeight + 48
        radius: 10
        color: Theme.cardColor
        visible: page.failed
    }
    ErrorContainer {
        id: errorView
        objectName: "editTribeError"
        anchors.centerIn: parent
        visible: page.failed
    }
    Flickable {
        anchors.fill: parent
        visible: !page.loading && !page.failed
        contentHeight: card.height + 32
        clip: true
        Rectangle {
            id: card
            x: 16
            y: 16
            width: parent.width - 32
            height: form.implicitHeight + 32
            radius: 10
            color: Colours.tribeSurface
            CreateTribeForm {
                id: form
                x: 16
                y: 16
                width: parent.width - 32
                cubit: page.cubit
                // The page that opened the form hears that the tribe changed.
                onUpdated: Context.popRoute(true)
            }
        }
    }
}
