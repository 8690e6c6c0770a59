import QtQuick
import Tamsel

// Under a category's books while its next page loads: the loading mark with 16 around it;
// nothing otherwise (the same height, so the grid's end stays where it was).
Item {
    id: root
    property bool loading: false

    objectName: "booksPaginationLoader"
    implicitHeight: mark.implicitHeight + 2 * ScreenUtil.h(16)

    AppLoading {
        id: mark
        objectName: "booksPaginationLoading"
        visible: root.loading
    }
}
