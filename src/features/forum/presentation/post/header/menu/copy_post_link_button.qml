import QtQuick
import Tamsel

// The menu's "Copy Link" entry: the post's share link to the clipboard.
PostMenuButton {
    action: "copyLink"
    onTap: sheet.cubit.copyLink(sheet.postId)
}
