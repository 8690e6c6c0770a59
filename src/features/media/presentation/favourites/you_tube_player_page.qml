import QtQuick
import QtWebEngine
import Tamsel

// The video service's embedded player for one video. Loaded by its address, only while the
// favourites' player dialog is open: the web engine is loaded the first time a video plays
// and costs nothing before. The player stays on its host: a link away from it goes nowhere.
WebEngineView {
    id: view
    property string address
    property FavouritesCubit cubit

    // A profile of its own, off the record: nothing of the video service's is kept on disk,
    // and its caches, cookies and visited links go with the player.
    profile: WebEngineProfile {
        offTheRecord: true
    }
    url: address
    backgroundColor: Colours.mediaBackdrop
    Accessible.name: qsTr("Video player")
    settings.playbackRequiresUserGesture: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false

    onNavigationRequested: request => {
        if (request.isMainFrame && view.cubit && !view.cubit.playerKeeps(request.url))
            request.reject()
    }
    // A page that cannot run or load: the holder takes the player down and the dialog says so.
    onRenderProcessTerminated: (terminationStatus, exitCode) => {
        if (view.cubit)
            view.cubit.playerPageEnded(terminationStatus, exitCode)
    }
    onLoadingChanged: loadRequest => {
        if (view.cubit)
            view.cubit.playerLoadChanged(loadRequest.status, loadRequest.errorString)
    }
    // Full screen fills the dialog, which already fills the window.
    onFullScreenRequested: request => request.accept()
}
