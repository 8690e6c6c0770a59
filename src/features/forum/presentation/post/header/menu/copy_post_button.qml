import QtQuick
import Tamsel

// The menu's "Copy" entry: the post's text to the clipboard.
PostMenuButton {
    action: "copy"
    onTap: sheet.cubit.copyText(sheet.postId)
}
