import QtQuick
import Tamsel

// The menu's "Save File" entry: saves the post's picture or video.
PostMenuButton {
    action: "download"
    onTap: sheet.cubit.download(sheet.postId)
}
