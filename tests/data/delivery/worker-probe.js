// Imported by a web worker of the probe page.
self.workerProbeValue = "imported";
