// Page script served to the probe page.
window.probeScriptValue = 42;
