import QtQuick
import QtMultimedia
import QtTest
import Tamsel
import TamselTest

// A video view's player plays on the media backend the process chose at start, also when it
// is the process's first player, and plays without sound on a device with no sound output.
// ctest `views_first_player` runs this file alone, so that a view's player is its process's
// first.
Item {
    id: root
    width: 360
    height: 690

    // A two-second video with a sound track.
    readonly property url videoWithSound: Qt.resolvedUrl("../data/media/video_with_sound.mp4")

    Component {
        id: mediaComponent
        PostMedia { width: 320; isVideo: true; url: "" }
    }

    TestCase {
        name: "VideoPlayers"
        when: windowShown

        function cleanup() {
            TestBackend.reset()
        }

        function videoPlayer() {
            const media = createTemporaryObject(mediaComponent, root)
            tryVerify(() => findChild(media, "postVideoPlayer") !== null)
            return findChild(media, "postVideoPlayer")
        }

        // Regression: a view's player made before any player of the C++ side was built on
        // Qt's GStreamer backend, which ended the process without its plugins (attaching a
        // video to a post). Named to run first.
        function test_a_aViewsPlayerMadeFirstOpensAVideo() {
            const player = videoPlayer()
            player.source = root.videoWithSound
            tryCompare(player, "mediaStatus", MediaPlayer.LoadedMedia, 10000)
            verify(player.hasVideo)
            compare(player.error, MediaPlayer.NoError)
        }

        // Regression: a video with sound played on a device without a sound output ended the
        // process in the FFmpeg backend's audio thread. It now plays to its end, without sound.
        function test_b_withoutASoundOutputAVideoPlaysWithoutSound() {
            TestBackend.setSoundOutput(false)
            const player = videoPlayer()
            compare(player.audioOutput, null)
            player.source = root.videoWithSound
            tryCompare(player, "mediaStatus", MediaPlayer.LoadedMedia, 10000)
            verify(player.hasAudio)
            player.play()
            tryCompare(player, "mediaStatus", MediaPlayer.EndOfMedia, 15000)
        }

        function test_c_withASoundOutputAVideoHasItsSound() {
            verify(videoPlayer().audioOutput !== null)
        }
    }
}
