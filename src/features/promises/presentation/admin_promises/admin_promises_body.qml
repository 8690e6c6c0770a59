import QtQuick
import QtQuick.Layouts
import Tamsel

// The moderation page's body: the men / women switch over the chosen gender's pending list.
// Each list keeps its pages while the other one is shown.
ColumnLayout {
    id: body
    property AdminPromisesCubit cubit: null
    property bool canApprove: false
    property bool canReject: false

    spacing: 0
    MaleFemaleTabBar {
        Layout.fillWidth: true
        Layout.margins: 12
        selectedIndex: body.cubit ? body.cubit.viewIndex : 0
        onChosen: (index) => body.cubit.changeView(index)
    }
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: body.cubit ? body.cubit.viewIndex : 0
        MalePromisesView {
            cubit: body.cubit
            canApprove: body.canApprove
            canReject: body.canReject
        }
        FemalePromisesView {
            cubit: body.cubit
            canApprove: body.canApprove
            canReject: body.canReject
        }
    }
}
