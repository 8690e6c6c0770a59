import QtQuick
import Tamsel

// The community tab: it hosts the forum page.
Item {
    id: root
    property CommunityCubit cubit: null
    property var route: null

    Loader {
        id: forum
        objectName: "forumHost"
        anchors.fill: parent
        active: root.cubit !== null && root.cubit.forumView.toString().length > 0
        Component.onCompleted: {
            if (active)
                setSource(root.cubit.forumView, { route: root.route })
        }
    }
    AppLoading { visible: !forum.active || forum.status === Loader.Loading }
}
