import QtQuick
import Tamsel

// The menu's "Report" entry: the report sheet, with no reason chosen yet.
PostMenuButton {
    action: "report"
    onTap: { sheet.close(); sheet.reportRequested(sheet.postId) }
}
