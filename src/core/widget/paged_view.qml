import QtQuick
import QtQuick.Controls
import Tamsel

// What a paged list or grid shows around its rows, and where it stands: the full-page loader
// while the first page loads, the error (nothing to press: the page opened again asks again)
// or the empty notice while nothing is listed. It reports where `view` stands after every
// scroll and whenever its content or its height changes (a first page that does not fill the
// view reports that as well), and where it was let go when pulled.
// PagedListView and PagedGridView put their view inside it. Names of the parts:
// <namePrefix>Loading, Error, Empty (EmptyAnimation with an animation).
Item {
    id: root

    // The list or grid that shows the rows.
    property Flickable view
    property int count: 0
    property bool loading: false
    property bool failed: false
    property string errorMessage
    property alias emptyText: empty.text
    property alias emptyImage: empty.image
    property alias emptyImageSize: empty.imageSize
    property alias emptyGap: empty.gap
    // The empty notice's animation, where the list's empty view is an animated one.
    property string emptyAnimation
    property string namePrefix: "paged"
    // False where an empty list shows nothing at all.
    property bool emptyShown: true

    // False where the page hands where its view stands to its holder (scrolled) in place of
    // the list.
    property bool modelPages: true

    // The view was let go at this position (negative: pulled down past its start).
    signal pulled(real position)
    // Where the view stands after a scroll and the largest position it can take.
    signal scrolled(real position, real maxExtent)

    AppLoading {
        objectName: root.namePrefix + "Loading"
        visible: root.count === 0 && root.loading
    }
    ErrorContainer {
        objectName: root.namePrefix + "Error"
        anchors.centerIn: parent
        visible: root.count === 0 && root.failed
        message: root.errorMessage
    }
    NoDataWidget {
        id: empty
        objectName: root.namePrefix + "Empty"
        anchors.centerIn: parent
        visible: root.emptyShown && root.count === 0 && !root.loading && !root.failed && root.emptyAnimation.length === 0
    }
    NoDataAnimationWidget {
        objectName: root.namePrefix + "EmptyAnimation"
        anchors.centerIn: parent
        visible: root.emptyShown && root.count === 0 && !root.loading && !root.failed && root.emptyAnimation.length > 0
        text: empty.text
        animation: root.emptyAnimation
    }

    // The list (a PagedListModelBase) hears where its view stands, and asks for its next page
    // at the end; or the page's holder hears it (modelPages false).
    function report() {
        const v = root.view
        if (!v || !v.visible)
            return
        const position = v.contentY - v.originY + v.topMargin
        const maxExtent = v.contentHeight + v.topMargin + v.bottomMargin - v.height
        if (!root.modelPages)
            root.scrolled(position, maxExtent)
        else if (v.model && typeof v.model.viewedAt === "function")
            v.model.viewedAt(position, maxExtent)
    }
    Connections {
        target: root.view
        function onContentYChanged() { if (!root.view.dragging) root.report() }
        function onMovementEnded() { root.report() }
        function onContentHeightChanged() { root.report() }
        function onHeightChanged() { root.report() }
        function onVisibleChanged() { root.report() }
        function onDragEnded() { root.pulled(root.view.contentY - root.view.originY + root.view.topMargin) }
    }
}
