import QtQuick
import QtQuick.Controls
import Tamsel

// "/tribePinnedMessages": the room's pinned messages, the latest pin first.
Page {
    id: page
    objectName: "tribePinnedMessages"
    title: L.t("Pinned Messages", "الرسائل المثبتة")
    Accessible.name: title

    property var route
    readonly property SingleTribeCubit cubit: route ? route.holder("singleTribeCubit") : null

    background: Rectangle { color: Theme.darkMode ? Qt.rgba(16 / 255, 23 / 255, 33 / 255, 1) : Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    ListView {
        id: list
        objectName: "pinnedList"
        anchors.fill: parent
        topMargin: 16
        bottomMargin: 16
        spacing: 8
        clip: true
        model: page.cubit ? page.cubit.pinnedMessages : null
        delegate: TribeEventWidget {
            width: list.width
            cubit: page.cubit
        }
    }
    NoDataWidget {
        objectName: "noPins"
        anchors.centerIn: parent
        visible: list.count === 0
        text: L.t("No Pinned Messages In This Section", "لا يوجد رسائل مثبتة ف هذا القسم")
    }
}
