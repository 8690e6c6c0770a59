import QtQuick
import Tamsel

// The menu's "Delete" entry: asks before the post is deleted.
PostMenuButton {
    action: "delete"
    onTap: sheet.deleteRequested(sheet.postId)
}
