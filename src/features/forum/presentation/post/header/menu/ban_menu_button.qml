import QtQuick
import Tamsel

// The menu's "Permanent Ban" entry: asks the moderator before banning the author.
PostMenuButton {
    action: "ban"
    onTap: sheet.memberActionRequested(sheet.postId, "ban")
}
