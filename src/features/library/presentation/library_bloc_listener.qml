import QtQuick
import Tamsel

// Around the library's body: the download's progress dialog, shown while a book downloads
// (one at a time) and closed when it ends. A failed download's word is the holder's toast.
Item {
    id: root
    property LibraryCubit cubit
    default property alias content: holder.data

    Item {
        id: holder
        anchors.fill: parent
    }
    DownloadProgressDialog { cubit: root.cubit }
}
