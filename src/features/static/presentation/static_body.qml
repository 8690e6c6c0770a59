import QtQuick
import Tamsel

// The static page's body: loading, the failure, or the page's HTML in a scroll view.
Item {
    id: body
    property StaticPagesCubit cubit
    readonly property string stateName: cubit ? cubit.state : ""

    Loader {
        anchors.fill: parent
        sourceComponent: body.stateName === "GetStaticLoading" ? loading
                       : body.stateName === "GetStaticFailure" ? failure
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
                message: body.cubit ? body.cubit.stateData.message : ""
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
