import QtQuick
import Tamsel

// The menu's "Mute" entry: asks the moderator before muting the author.
PostMenuButton {
    action: "mute"
    onTap: sheet.memberActionRequested(sheet.postId, "mute")
}
