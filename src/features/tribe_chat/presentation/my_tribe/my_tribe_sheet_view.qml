import QtQuick
import Tamsel

// The chosen tab's body: the loading indicator while the tribe is read, else the tribe's
// details or the best tribes.
Column {
    id: root
    property MyTribeCubit cubit: null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    signal memberTapped(string userId, string firstName)
    signal settingsTapped()
    signal messageTapped()
    signal bestTribeTapped(string tribeId)

    Item {
        width: parent.width
        height: ScreenUtil.h(100)
        visible: root.loading
        AppLoading {}
    }
    MyTribeDetailsView {
        width: parent.width
        cubit: root.cubit
        visible: !root.loading && root.cubit !== null && root.cubit.detailsTab === 0 && root.cubit.name.length > 0
        onMemberTapped: (userId, firstName) => root.memberTapped(userId, firstName)
        onSettingsTapped: root.settingsTapped()
        onMessageTapped: root.messageTapped()
    }
    BestTribesView {
        width: parent.width
        cubit: root.cubit
        visible: !root.loading && root.cubit !== null && root.cubit.detailsTab === 1
        onTribeTapped: (tribeId) => root.bestTribeTapped(tribeId)
    }
}
