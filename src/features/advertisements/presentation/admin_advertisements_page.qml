import QtQuick
import QtQuick.Controls
import Tamsel

// "/admin-advertisements": every advertisement with its id, title and content; a card opens
// the form (its menu offers Edit within the right to edit); the round button adds one.
Page {
    id: page
    title: qsTr("Advertisements")
    Accessible.name: title

    property var route
    readonly property AdminAdvertisementsCubit cubit: route ? route.holder("AdminAdvertisementsCubit") : null
    readonly property bool canCreate: CurrentUser.signedIn && CurrentUser.can("ads", "create")
    readonly property bool canEdit: CurrentUser.signedIn && CurrentUser.can("ads", "edit")

    background: Rectangle { color: Theme.scaffoldBackground }
    header: Column {
        SidePageAppBar { title: page.title }
        AdvertisementRow {
            x: 12
            width: parent.width - 24
            header: true
            advertisementId: qsTr("Id")
            title: qsTr("Address")
            content: qsTr("Content")
            processes: qsTr("Processes")
        }
    }

    Component.onCompleted: if (cubit) cubit.load()

    PagedListView {
        anchors.fill: parent
        namePrefix: "advertisements"
        count: page.cubit ? page.cubit.advertisements.count : 0
        loading: page.cubit !== null && page.cubit.status === LoadStatus.Loading
        failed: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        errorMessage: page.cubit ? page.cubit.errorMessage : ""
        model: page.cubit ? page.cubit.advertisements : null
        topMargin: 8
        bottomMargin: 88
        sideMargin: 12
        spacing: 8
        delegate: AdvertisementRow {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            advertisementId: String(model.advertisementId)
            title: model.title
            content: model.content
            canEdit: page.canEdit
            onOpen: Context.pushNamed("/create-advertisement", page.cubit.argumentsOf(index))
        }
    }

    Rectangle {
        objectName: "addAdvertisementButton"
        visible: page.canCreate
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        radius: 28
        color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Add advertisement")
        Accessible.onPressAction: Context.pushNamed("/create-advertisement")
        Text {
            anchors.centerIn: parent
            text: "+"
            font: Theme.font(30, 700)
            color: Colours.onAccent
        }
        MouseArea {
            anchors.fill: parent
            onClicked: Context.pushNamed("/create-advertisement")
        }
    }
}
