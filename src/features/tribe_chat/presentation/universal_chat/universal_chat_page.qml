import QtQuick
import QtQuick.Controls
import Tamsel

// "/universalChat": the room everyone shares. The header leads back to the tribes, the list
// runs from the oldest message at the top to the newest at the bottom, and the send bar
// writes text messages (with a reply) to the room. No pictures, voice, reactions or pins.
Page {
    id: page
    objectName: "universalChatPage"
    title: qsTr("Universal Chat")
    Accessible.name: title

    property var route
    readonly property UniversalChatCubit cubit: route ? route.holder("universalChatCubit") : null

    ChatRoomPageState { id: pageState; cubit: page.cubit }

    background: SingleTribeBackground {}

    Component.onCompleted: if (cubit) cubit.open()
    // The system's back leads to the tribes, not to the room the user came from.
    Keys.onBackPressed: (event) => { event.accepted = true; Context.pushReplacementNamed("/tribes") }
    Keys.onEscapePressed: (event) => { event.accepted = true; Context.pushReplacementNamed("/tribes") }
    Component.onDestruction: pageState.dispose()

    header: UniversalChatHeader {
        width: page.width
        title: page.title
    }

    contentItem: Item {
        UniversalChatEventsList {
            anchors.fill: parent
            cubit: page.cubit
            onReportAsked: (messageId) => reportSheet.openFor(messageId)
        }
    }

    footer: SendUniversalChatMessageWidget {
        width: page.width
        cubit: page.cubit
    }

    Connections {
        target: page.cubit
        function onReported() {
            reportSheet.close()
            reportSuccess.open()
        }
    }

    ReportUniversalChatMessageSheet {
        id: reportSheet
        objectName: "universalReportSheet"
        property string messageId
        function openFor(id) {
            messageId = id
            open()
        }
        parent: Overlay.overlay
        reasons: page.cubit ? page.cubit.reportReasons : []
        chosenReason: page.cubit ? page.cubit.reportReason : ""
        busy: page.cubit !== null && page.cubit.reporting
        onReasonPicked: (reason) => page.cubit.selectReportReason(reason)
        onReportPressed: page.cubit.report(messageId)
    }

    ReportSuccessSheet {
        id: reportSuccess
        objectName: "universalReportSuccess"
        parent: Overlay.overlay
    }
}
