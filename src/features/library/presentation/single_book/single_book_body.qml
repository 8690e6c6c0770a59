import QtQuick
import Tamsel

// The reader's body: the empty view for a book without a file, else the book's PDF over the
// reader's bar.
Item {
    id: root
    property SingleBookCubit cubit
    property BookmarksCubit bookmarksCubit

    NoDataWidget {
        objectName: "singleBookNoFile"
        anchors.centerIn: parent
        visible: root.cubit !== null && !root.cubit.hasFile
    }
    BookPdfView {
        anchors.top: parent.top
        anchors.bottom: controls.visible ? controls.top : parent.bottom
        width: parent.width
        cubit: root.cubit
    }
    BookControls {
        id: controls
        anchors.bottom: parent.bottom
        width: parent.width
        cubit: root.cubit
        bookmarksCubit: root.bookmarksCubit
    }
}
