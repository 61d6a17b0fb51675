// The offscreen web view that quillmere-report prints from. It reports what the C++ side waits
// for through its own signals.
import QtQuick 2.15
import QtWebEngine 1.10

WebEngineView {
    id: view
    width: 1280
    height: 1024

    signal loadEnded(bool succeeded, int errorCode, string errorString)
    signal scriptReturned(int token, var result)
    signal renderProcessEnded(int status, int exitCode)
    signal consoleMessage(int level, string message, int lineNumber, string sourceId)

    settings.showScrollBars: false

    onLoadingChanged: {
        // A stopped load is followed by the one that replaced it.
        if (loadRequest.status === WebEngineView.LoadStartedStatus
                || loadRequest.status === WebEngineView.LoadStoppedStatus)
            return;
        loadEnded(loadRequest.status === WebEngineView.LoadSucceededStatus,
                  loadRequest.errorCode, loadRequest.errorString);
    }
    onRenderProcessTerminated: renderProcessEnded(terminationStatus, exitCode)
    onJavaScriptConsoleMessage: consoleMessage(level, message, lineNumber, sourceID)

    function runScript(token, script) {
        runJavaScript(script, function(result) { view.scriptReturned(token, result); });
    }

    function printPage(filePath, pageSize, orientation) {
        printToPdf(filePath, pageSize, orientation);
    }
}
