import QtQuick
import QtTest
import Tamsel

TestCase {
    name: "Smoke"
    function test_moduleLoads() {
        verify(true)
    }
}
