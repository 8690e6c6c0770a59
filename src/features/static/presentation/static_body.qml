import QtQuick
import Tamsel

// The static page's body: loading, the failure, or the page's HTML in a scroll view.
Item {
    id: body
    property StaticPagesCubit cubit
    readonly property int status: cubit ? cubit.status : LoadStatus.Idle

    Loader {
        anchors.fill: parent
        sourceComponent: body.status === LoadStatus.Loading ? loading
                       : body.status === LoadStatus.Failed ? failure
                       : content
    }
    Component {
        id: loading
        Item { AppLoading { objectName: "staticLoading" } }
    }
    Component {
        id: failure
        Item {
            ErrorContainer {
                objectName: "staticError"
                anchors.centerIn: parent
                message: body.cubit ? body.cubit.errorMessage : ""
            }
        }
    }
    Component {
        id: content
        Flickable {
            id: flick
            objectName: "staticContent"
            readonly property real padding: ScreenUtil.w(16)
            clip: true
            contentWidth: width
            contentHeight: html.height + 2 * padding
            boundsBehavior: Flickable.DragAndOvershootBounds
            HtmlText {
                id: html
                x: flick.padding
                y: flick.padding
                width: flick.width - 2 * flick.padding
                html: body.cubit ? body.cubit.content : ""
            }
        }
    }
}
