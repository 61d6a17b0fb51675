// Page script of the report: applies the report options to the generated page, moves device
// columns, fits diagram labels, replaces diagrams and builds the pages of the measured values.
//
// The file defines functions only. Loading it has no other effect, which is what lets the
// data-table worker import it with importScripts() (there is no window or document there).

// ---------------------------------------------------------------------------------------------
// Quantities

// Fallback order of the PD quantities, each with the flag of window.deviceInfo telling whether
// the device has any value of it.
function pdQuantityChain() {
    return [
        ["apparentCharge", "hasAnyQIec"],
        ["peakCharge", "hasAnyQPeak"],
        ["averageCharge", "hasAnyQAvg"],
        ["apparentAverageCharge", "hasAnyQIecAvg"],
        ["minimumCharge", "hasAnyQMin"],
        ["pdPeakVoltage", "hasAnyPDPeak"],
        ["pdAverageVoltage", "hasAnyPDAvg"],
    ];
}

function vQuantityChain() {
    return [
        ["rmsVoltage", "hasAnyV"],
        ["peakVoltage", "hasAnyVPeak"],
        ["dcVoltage", "hasAnyVDC"],
    ];
}

// Walks the chain from the requested quantity on while the device has no value of it; the last
// entry of the chain is taken without a test. Unknown names give the first entry.
function quantityWithFallback(chain, devInfo, q) {
    let index = chain.findIndex(entry => entry[0] === q);
    if (index < 0)
        return chain[0].slice();
    while (index < chain.length - 1 && !(devInfo && devInfo[chain[index][1]]))
        ++index;
    return chain[index].slice();
}

// Returns [quantity, flag name] of the PD quantity shown for the device.
function pdQuantityToEnableFlag(devInfo, q) {
    return quantityWithFallback(pdQuantityChain(), devInfo, q);
}

// Returns [quantity, flag name] of the voltage quantity shown for the device.
function vQuantityToEnableFlag(devInfo, v) {
    return quantityWithFallback(vQuantityChain(), devInfo, v);
}

// ---------------------------------------------------------------------------------------------
// Number texts

function siPrefixes() {
    return ["y", "a", "f", "p", "n", "\u00B5", "m", "", "k", "M", "G", "T", "P", "E", "Y"];
}

// The text of a measured-value cell: the value as prettyPrint writes it, with a break
// opportunity before the space of its unit, so that a narrow cell puts the unit under the
// value instead of cutting the value (the text itself stays as it is).
function valueCellText(val, unit, decPoint) {
    const text = prettyPrint(val, unit, decPoint);
    const space = text.lastIndexOf("&#xA0;");
    if (space < 0 || !unit)
        return text;
    return text.slice(0, space) + "<wbr/>" + text.slice(space);
}

// A value with SI prefix and unit, rounded to `digits` significant digits. The prefix is chosen
// before rounding, so 999.96 V reads "1000 V".
function prettyPrint(val, unit, decPoint, digits) {
    if (unit === undefined || unit === null)
        unit = "";
    // The decimal point comes from the options, which an options file may set: it is text.
    decPoint = escapeMarkup(decPoint === undefined || decPoint === null ? "." : decPoint);
    if (digits === undefined || digits === null)
        digits = 4;

    if (typeof val !== "number")
        val = Number(val);
    if (isNaN(val))
        return "N/A";
    if (val === -Infinity)
        return "-&#xA0;&#x221E;&#xA0;" + unit;
    if (val === Infinity)
        return "&#x221E;&#xA0;" + unit;
    if (val === 0)
        return "0&#xA0;" + unit;

    const a = Math.abs(val);
    const index = Math.min(14, Math.max(0, Math.floor(Math.floor(Math.log10(a)) / 3) + 7));
    const p = a * Math.pow(10, -3 * (index - 7));
    const shifts = Math.max(0, digits - Math.floor(Math.log10(p)) - 1);
    const scale = Math.pow(10, shifts);
    let value = Math.round(p * scale) / scale;
    if (val < 0)
        value = -value;

    const text = String(value).replace(".", () => decPoint);
    return text + "&#xA0;" + siPrefixes()[index] + unit;
}

// An elapsed time in seconds as hours, minutes and seconds (to a tenth).
function prettyPrintTime(val, decPoint) {
    decPoint = escapeMarkup(decPoint === undefined || decPoint === null ? "." : decPoint);
    if (typeof val !== "number")
        val = Number(val);
    if (isNaN(val))
        return "N/A";
    // The infinity sign as a character reference: the report page is XHTML, where the named
    // entity of HTML is not defined and would break the inserted markup.
    if (val === -Infinity)
        return "-&#xA0;&#x221E;";
    if (val === Infinity)
        return "&#x221E;";
    if (val === 0)
        return "0&#xA0;s";

    const hours = Math.floor(val / 3600);
    let rest = val - 3600 * hours;
    const minutes = Math.floor(rest / 60);
    rest -= 60 * minutes;
    const seconds = Math.round(rest * 10) / 10;

    let text = "";
    if (hours !== 0)
        text += hours + "&#xA0;h ";
    if (minutes !== 0)
        text += minutes + "&#xA0;min ";
    if (seconds !== 0)
        text += String(seconds).replace(".", () => decPoint) + "&#xA0;s";
    return text.trim();
}

// Text for element content and attribute values of the generated markup.
function escapeMarkup(text) {
    return String(text)
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;");
}

// ---------------------------------------------------------------------------------------------
// Visibility of tables, devices and quantities

function setDisplay(elements, value) {
    for (const element of elements)
        element.style.display = value;
}

// Sets an inline display value unless the element has it already: a write that changes nothing
// still invalidates the element's style, which is costly for hundreds of thousands of cells.
function setDisplayIfChanged(element, value) {
    if (value === "" && !element.hasAttribute("style"))
        return;
    if (element.style.display !== value)
        element.style.display = value;
}

// Sets the column span of a table cell unless it has that span already. The attribute is
// compared because the property reads a span of 0 as 1.
function setSpanIfChanged(element, span) {
    if ("colSpan" in element && element.getAttribute("colspan") !== String(span))
        element.colSpan = span;
}

// The print body of the measured values: on the screen it is hidden, and it holds most of the
// page's cells.
function printBody() {
    return typeof document !== "undefined" ? document.querySelector("tbody.dataValuesPrint")
                                           : null;
}

// The elements carrying a deviceId outside the print body, in document order.
function screenElementsWithDeviceId(skipped) {
    const found = [];
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_ELEMENT, {
        acceptNode: node => (node === skipped ? NodeFilter.FILTER_REJECT
                                              : NodeFilter.FILTER_ACCEPT),
    });
    for (let node = walker.currentNode; node; node = walker.nextNode()) {
        if (node.hasAttribute("deviceId"))
            found.push(node);
    }
    return found;
}

// What updateNum shows of one device: its visibility and the span of each quantity class.
function deviceLayout(devInfo, s, showQGlobal, showVGlobal, showRGlobal) {
    const has = key => Object.prototype.hasOwnProperty.call(s, key);
    let visible = has("visible") ? !!s.visible : true;
    const [pdQ, pdQF] = pdQuantityToEnableFlag(devInfo, s.pdQuantity || "apparentCharge");
    const [vQ, vQF] = vQuantityToEnableFlag(devInfo, s.vQuantity || "rmsVoltage");
    const showQ = !!devInfo[pdQF] && (has("showQiec") ? !!s.showQiec : !!showQGlobal);
    const showV = !!devInfo[vQF] && (has("showV") ? !!s.showV : !!showVGlobal);
    const showR = !!devInfo.hasAnyRIV && (has("showRIV") ? !!s.showRIV : !!showRGlobal);
    if (!showQ && !showV && !showR)
        visible = false;

    const qSpan = !showQ ? 0 : showV && showR ? 1 : !showV && !showR ? 4 : 2;
    const rSpan = !showR ? 0 : showV && showQ ? 1 : !showV && !showQ ? 4 : 2;
    const vUnit = !showQ && !showR ? 2 : 1;
    const isDc = vQ === "dcVoltage";
    const vSpan = !showV ? 0 : vUnit + (isDc ? vUnit : 0);
    // A DC voltage has no frequency column; its voltage column takes the room.
    return {visible, pdQ, vQ, qSpan, rSpan, vSpan, fSpan: isDc ? 0 : vSpan};
}

// The span an element of a visible device gets from its classes, or undefined when its classes
// name no quantity (it then only follows the device's visibility).
function spanOfClasses(layout, classList) {
    if (classList.contains("pd"))
        return classList.contains(layout.pdQ) ? layout.qSpan : 0;
    if (classList.contains("riv"))
        return layout.rSpan;
    if (classList.contains("v"))
        return classList.contains(layout.vQ) ? layout.vSpan : 0;
    if (classList.contains("fV"))
        return layout.fSpan;
    return undefined;
}

// Gives the elements from `begin` to `end` their device's visibility and span. The outcome
// depends only on the device and the class attribute, so it is worked out once per distinct pair.
function applyDeviceLayouts(elements, layouts, begin, end) {
    const decided = new Map();
    const last = end === undefined ? elements.length : end;
    for (let i = begin || 0; i < last; ++i) {
        const element = elements[i];
        const d = element.getAttribute("deviceId");
        const layout = layouts[d];
        if (layout === undefined)
            continue;
        const key = d + "\u0000" + element.getAttribute("class");
        let outcome = decided.get(key);
        if (outcome === undefined) {
            const span = layout.visible ? spanOfClasses(layout, element.classList) : undefined;
            outcome = {
                display: !layout.visible || span === 0 ? "none" : "",
                span,
            };
            decided.set(key, outcome);
        }
        if (outcome.span !== undefined)
            setSpanIfChanged(element, outcome.span);
        setDisplayIfChanged(element, outcome.display);
    }
}

// Cells of the print body given their layout at a time while the page is idle.
function printCellsPerStep() {
    return 2000;
}

// The print body holds most cells of the page but is not shown on the screen, so its cells get
// new layouts while the page is idle instead of at once: the screen (the next page of measured
// values among it) is updated first and stays responsive. Whatever needs the print body
// (printing, the document text) finishes the work first through flushPrintLayouts().
function requestPrintLayouts(print, layouts) {
    const signature = JSON.stringify(layouts);
    const pending = print.pendingPrintLayouts;
    if (pending ? pending.signature === signature : print.appliedDeviceLayouts === signature)
        return;
    print.pendingPrintLayouts = {
        layouts,
        signature,
        cells: print.querySelectorAll("[deviceId]"),
        next: 0,
    };
    if (!pending)
        whenIdle(deadline => continuePrintLayouts(print, deadline));
}

function whenIdle(callback) {
    if (typeof window.requestIdleCallback === "function")
        window.requestIdleCallback(callback, {timeout: 2000});
    else
        window.setTimeout(() => callback(undefined), 0);
}

function continuePrintLayouts(print, deadline) {
    const pending = print.pendingPrintLayouts;
    if (!pending)
        return;
    const total = pending.cells.length;
    do {
        const end = Math.min(pending.next + printCellsPerStep(), total);
        applyDeviceLayouts(pending.cells, pending.layouts, pending.next, end);
        pending.next = end;
    } while (pending.next < total && deadline && !deadline.didTimeout
             && deadline.timeRemaining() > 2);
    if (pending.next < total) {
        whenIdle(next => continuePrintLayouts(print, next));
        return;
    }
    print.appliedDeviceLayouts = pending.signature;
    print.pendingPrintLayouts = undefined;
}

// Gives the print body the layouts still pending, at once.
function flushPrintLayouts() {
    const print = printBody();
    const pending = print ? print.pendingPrintLayouts : undefined;
    if (!pending)
        return;
    applyDeviceLayouts(pending.cells, pending.layouts, pending.next);
    print.appliedDeviceLayouts = pending.signature;
    print.pendingPrintLayouts = undefined;
}

// The layout of every device of `info` (see deviceLayout), by device id.
function deviceLayouts(info, showQGlobal, showVGlobal, showRGlobal, perChannelSettings) {
    const settings = perChannelSettings || {};
    const layouts = Object.create(null);
    for (const d of Object.keys(info))
        layouts[d] = deviceLayout(info[d], settings[d] || {}, showQGlobal, showVGlobal,
                                  showRGlobal);
    return layouts;
}

function visibleDeviceCount(layouts) {
    return Object.keys(layouts).filter(d => layouts[d].visible).length;
}

// Decides per device which of PD, voltage and RIV values are shown, hides devices that show
// nothing and gives the quantity cells their column spans (four columns per device). Returns the
// number of visible devices.
//
// The cells of the screen (among them each new page of measured values) are walked every time;
// the hidden print body only when the layouts differ from those it has, and in turns (see
// requestPrintLayouts).
function updateNum(showQGlobal, showVGlobal, showRGlobal, perChannelSettings) {
    const info = typeof window !== "undefined" ? window.deviceInfo : undefined;
    if (!info)
        return 0;
    const layouts = deviceLayouts(info, showQGlobal, showVGlobal, showRGlobal, perChannelSettings);
    const numVisible = visibleDeviceCount(layouts);

    const print = printBody();
    forgetShownRowShape();
    applyDeviceLayouts(screenElementsWithDeviceId(print), layouts);
    if (print)
        requestPrintLayouts(print, layouts);
    return numVisible;
}

// Shares the page width among the visible devices' screenshot columns.
function redistributeTableWidth(numVisible) {
    if (!(numVisible > 0))
        return;
    const width = 100 / numVisible + "%";
    for (const element of document.getElementsByClassName("fixedWidth2")) {
        if (element.style.width !== width)
            element.style.width = width;
    }
}

// ---------------------------------------------------------------------------------------------
// Options

function tableClasses() {
    return ["headData", "configuration", "data", "screenshots", "assessment"];
}

function visibilityOptions() {
    return [
        ["showHeadData", "headData"],
        ["showConfig", "configuration"],
        ["showData", "data"],
        ["showScreenshots", "screenshots"],
        ["showAssessments", "assessment"],
        ["showTimeDiagrams", "timeDiagrams"],
        ["showQVDiagrams", "qvDiagrams"],
        ["showPassFailAssessments", "passFailAssessment"],
        ["showIncExtAssessments", "incExtAssessment"],
        ["showIecCompliance", "iecCompliance"],
        ["showIeeeCompliance", "ieeeCompliance"],
    ];
}

function applyLogoOptions(options) {
    const logo = document.getElementById("logo");
    if (!logo)
        return;
    if (options.logoUrl !== undefined)
        logo.src = options.logoUrl;
    const placement = [
        ["logoWidth", "width"],
        ["logoTop", "top"],
        ["logoLeft", "left"],
        ["logoRight", "right"],
        ["logoBottom", "bottom"],
        ["logoTransform", "transform"],
    ];
    for (const [key, property] of placement) {
        if (options[key] !== undefined)
            logo.style[property] = options[key];
    }
}

function applyBodyPadding(options) {
    const body = document.getElementById("body");
    if (!body)
        return;
    for (const property of ["paddingTop", "paddingBottom", "paddingLeft", "paddingRight"]) {
        if (options[property] !== undefined)
            body.style[property] = options[property];
    }
}

// The print rule "body" inside "@media print" carries the font size of the PDF export.
function applyPrintFontSize(size) {
    if (size === undefined || size === null)
        return;
    for (const sheet of Array.from(document.styleSheets)) {
        let rules;
        try {
            rules = sheet.cssRules;
        } catch (error) {
            continue; // a sheet whose rules may not be read
        }
        for (const rule of Array.from(rules)) {
            if (rule.type !== 4)
                continue;
            const condition = rule.conditionText !== undefined ? rule.conditionText
                                                                : rule.media.mediaText;
            if (condition !== "print")
                continue;
            for (const inner of Array.from(rule.cssRules)) {
                if (inner.selectorText === "body")
                    inner.style.fontSize = size + "pt";
            }
        }
    }
}

// Puts the five tables into the order of `order` and gives the table of contents the same order.
function applyTableOrder(order) {
    const body = document.getElementById("body");
    if (!order || !body)
        return;
    const position = name => (order[name] === undefined || order[name] === null ? 0
                                                                                : Number(order[name]));
    const sorted = tableClasses().slice().sort((a, b) => position(a) - position(b));
    for (const name of sorted) {
        const table = body.querySelector("table." + name);
        if (table)
            body.appendChild(table);
    }
    for (const name of tableClasses()) {
        for (const entry of document.querySelectorAll("#toc p." + name))
            entry.style.order = position(name);
    }
}

// ---------------------------------------------------------------------------------------------
// Printing

// The web engine can keep one table row on a page but not two rows together, so a screenshot's
// title could end a page and its images start the next. While the page prints, each title body
// and the image body after it sit in a table of their own inside one row of the screenshots
// table; afterwards they return to their places.
function joinScreenshotTitlesWithImages() {
    const table = document.getElementById("screenshots");
    if (!table)
        return;
    for (const title of Array.from(table.tBodies)) {
        const images = title.nextElementSibling;
        if (!isScreenshotTitle(title) || !images || images.localName !== "tbody"
            || isScreenshotTitle(images) || title.rows.length === 0)
            continue;
        const columns = Array.from(title.rows[0].cells).reduce((sum, cell) => sum + cell.colSpan,
                                                               0);
        const pair = document.createElement("tbody");
        pair.className = "printPair";
        const cell = pair.insertRow().insertCell();
        cell.className = "printPairCell";
        cell.colSpan = columns;
        const inner = document.createElement("table");
        inner.className = "printPairTable";
        cell.appendChild(inner);
        table.insertBefore(pair, title);
        inner.appendChild(title);
        inner.appendChild(images);
    }
}

function isScreenshotTitle(body) {
    return body.querySelector("th.interlopedMinorHeader") !== null;
}

function separateScreenshotTitlesFromImages() {
    for (const pair of Array.from(document.querySelectorAll("#screenshots > tbody.printPair"))) {
        const inner = pair.querySelector("table.printPairTable");
        for (const body of inner ? Array.from(inner.tBodies) : [])
            pair.parentNode.insertBefore(body, pair);
        pair.parentNode.removeChild(pair);
    }
}

// Rows of the measured values per printed table. The web engine's memory for printing one
// table grows far faster than its rows; tables of this many rows print in bounded memory.
function printBlockRows() {
    return 200;
}

// While the page prints, the printed rows of the measured values after the first block go into
// tables of their own after the measured values table, each with a copy of its column groups
// and header (repeated on every printed page); afterwards they return.
function splitPrintedRows() {
    const table = document.getElementById("data");
    const print = printBody();
    if (!table || !print || print.rows.length <= printBlockRows())
        return;
    const rows = Array.from(print.rows);
    const columns = table.querySelector("colgroup");
    let previous = table;
    for (let start = printBlockRows(); start < rows.length; start += printBlockRows()) {
        const block = document.createElement("table");
        block.className = "printBlock";
        block.style.display = table.style.display;
        if (columns)
            block.appendChild(columns.cloneNode(true));
        if (table.tHead)
            block.appendChild(table.tHead.cloneNode(true));
        const body = document.createElement("tbody");
        body.className = "dataValuesPrint";
        for (const row of rows.slice(start, start + printBlockRows()))
            body.appendChild(row);
        block.appendChild(body);
        previous.parentNode.insertBefore(block, previous.nextSibling);
        previous = block;
    }
}

function joinPrintedRows() {
    const print = printBody();
    for (const block of Array.from(document.querySelectorAll("table.printBlock"))) {
        const body = block.querySelector("tbody.dataValuesPrint");
        for (const row of body ? Array.from(body.rows) : [])
            print.appendChild(row);
        block.parentNode.removeChild(block);
    }
}

// Whether an element takes part in the page (neither it nor an ancestor is hidden).
function isShown(element) {
    return element.getClientRects().length > 0;
}

// The channels' header cells of a table that are shown, in the order of the columns.
function shownChannelHeaders(table) {
    const head = table.tHead;
    return head ? Array.from(head.querySelectorAll("th[deviceId]")).filter(isShown) : [];
}

// The printed page has room for one or two diagrams side by side, not for one per channel: while
// the page prints, each channel's PD(t)/V(t) and PD(V) diagrams move into a row of their own of
// the assessment table, named by the channel, and the rows of all channels take their place.
function printDiagramsPerChannel() {
    const table = document.getElementById("assessment");
    const timeRow = document.getElementById("timeDiagrams");
    const qvRow = document.getElementById("qvDiagrams");
    if (!table || !timeRow || !isShown(table))
        return;
    const headers = shownChannelHeaders(table);
    const diagramOf = (row, devId) => {
        if (!row || !isShown(row))
            return null;
        const cell = Array.from(row.cells).find(c => sameDevice(c.getAttribute("deviceId"), devId));
        const svg = cell ? cell.querySelector("svg.dia") : null;
        return svg && svg.childElementCount > 0 ? svg : null;
    };
    let previous = qvRow || timeRow;
    for (const header of headers) {
        const devId = header.getAttribute("deviceId");
        const diagrams = [diagramOf(timeRow, devId), diagramOf(qvRow, devId)].filter(d => d);
        if (diagrams.length === 0)
            continue;
        const row = document.createElement("tr");
        row.className = "printDiagrams";
        const name = document.createElement("th");
        name.className = "timeHeader";
        name.scope = "row";
        for (const part of header.querySelectorAll(".bottomLeft, .serialNumber")) {
            const line = document.createElement("div");
            line.className = part.classList.contains("serialNumber") ? "serialNumber" : "";
            line.textContent = part.textContent;
            name.appendChild(line);
        }
        row.appendChild(name);
        const cell = row.insertCell();
        cell.colSpan = headers.length;
        cell.setAttribute("deviceId", devId);
        const box = document.createElement("div");
        box.className = "printDiagramBox";
        cell.appendChild(box);
        for (const svg of diagrams) {
            svg.printHome = svg.parentNode;
            box.appendChild(svg);
        }
        previous.parentNode.insertBefore(row, previous.nextSibling);
        previous = row;
    }
    for (const row of [timeRow, qvRow].filter(r => r))
        row.classList.add("printMoved");
}

// The diagrams of a channel's row share its width in proportion to their fitted view boxes:
// both are drawn at one scale, so that their plots have the same height. A single diagram keeps
// the width the style sheet gives it.
function shareDiagramRowWidths() {
    for (const svg of document.querySelectorAll(".printDiagramBox > svg.dia:not(:only-child)")) {
        const box = svg.viewBox.baseVal;
        svg.style.flexGrow = box && box.width > 0 ? String(box.width) : "1";
    }
}

function returnDiagramsToTheirCells() {
    for (const row of Array.from(document.querySelectorAll("tr.printDiagrams"))) {
        for (const svg of Array.from(row.querySelectorAll("svg.dia"))) {
            if (svg.printHome)
                svg.printHome.appendChild(svg);
            svg.printHome = undefined;
            svg.style.removeProperty("flex-grow");
        }
        row.parentNode.removeChild(row);
    }
    for (const row of Array.from(document.querySelectorAll("tr.printMoved")))
        row.classList.remove("printMoved");
}

// The channels' column headers stand above the pass/fail and inception/extinction rows, not
// above the channels' diagram rows that span all their columns: while the page prints, the
// caption and the diagram rows go into a table of their own without column headers before the
// assessment table, which keeps its headers (repeated on every printed page) and other rows.
function separateDiagramRowsFromHeaders() {
    const table = document.getElementById("assessment");
    const diagramRows = table ? Array.from(table.querySelectorAll("tr.printDiagrams")) : [];
    if (diagramRows.length === 0)
        return;
    const diagrams = document.createElement("table");
    diagrams.id = "printAssessmentDiagrams";
    const body = document.createElement("tbody");
    diagrams.appendChild(body);
    for (const row of diagramRows)
        body.appendChild(row);
    if (table.caption)
        diagrams.insertBefore(table.caption, body);
    table.parentNode.insertBefore(diagrams, table);
    table.classList.add("printAfterDiagrams");
    if (printedRows(table).length === 0)
        table.classList.add("printEmptied");
}

function joinDiagramRowsWithHeaders() {
    const diagrams = document.getElementById("printAssessmentDiagrams");
    const table = document.getElementById("assessment");
    if (!diagrams || !table)
        return;
    if (diagrams.caption)
        table.insertBefore(diagrams.caption, table.firstChild);
    // The rows go back after the diagram rows they stand for.
    let previous = document.getElementById("qvDiagrams") || document.getElementById("timeDiagrams");
    for (const row of Array.from(diagrams.querySelectorAll("tr.printDiagrams"))) {
        previous.parentNode.insertBefore(row, previous.nextSibling);
        previous = row;
    }
    diagrams.parentNode.removeChild(diagrams);
    table.classList.remove("printAfterDiagrams", "printEmptied");
}

// The rows of a table's bodies that print: while printing starts the page is still laid out
// for the screen, where the rows whose content moved elsewhere for print are shown.
function printedRows(table) {
    return Array.from(table.querySelectorAll(":scope > tbody > tr"))
        .filter(row => isShown(row) && !row.classList.contains("printMoved"));
}

// A heading row inside a table (the pass/fail and inception/extinction parts of the assessment)
// must not end a page: while the page prints, it and the row after it sit in a table of their
// own inside one row, as the screenshots' titles do.
function joinHeadingRowsWithTheirFirstRow() {
    const headings = document.querySelectorAll("#assessment th.interlopedHeader");
    for (const heading of Array.from(headings)) {
        const row = heading.parentNode;
        const next = row.nextElementSibling;
        if (!isShown(row) || !next || next.localName !== "tr" || !isShown(next))
            continue;
        const columns = Array.from(row.cells).reduce((sum, cell) => sum + cell.colSpan, 0);
        const pair = document.createElement("tr");
        pair.className = "printPair";
        const cell = pair.insertCell();
        cell.className = "printPairCell";
        cell.colSpan = columns;
        const inner = document.createElement("table");
        inner.className = "printPairTable";
        const body = document.createElement("tbody");
        inner.appendChild(body);
        cell.appendChild(inner);
        row.parentNode.insertBefore(pair, row);
        // In the inner table's fixed layout the first row sets the columns: its first cell
        // takes the width of the time column.
        if (row.cells.length > 0)
            row.cells[0].classList.add("timeHeader", "printPairColumn");
        body.appendChild(row);
        body.appendChild(next);
    }
}

function separateHeadingRows() {
    for (const pair of Array.from(document.querySelectorAll("#assessment tr.printPair"))) {
        const inner = pair.querySelector("table.printPairTable");
        for (const row of inner ? Array.from(inner.rows) : [])
            pair.parentNode.insertBefore(row, pair);
        pair.parentNode.removeChild(pair);
    }
    for (const cell of Array.from(document.querySelectorAll("th.printPairColumn")))
        cell.classList.remove("timeHeader", "printPairColumn");
}

// A table whose header repeats on every printed page has rows the web engine does not split: a
// settings row taller than what is left of a page would leave that rest empty. While the page
// prints, each settings row becomes two rows that read as one: the channels' settings (filter,
// thresholds, RIV) and what follows them (compliance, notes), so that a page can end between
// the two. The second row has an empty time cell: a cell spanning both rows would print a strip
// of itself above the repeated header of the next page.
function splitSettingsRowsIntoBlocks() {
    const table = document.getElementById("configuration");
    if (!table || !isShown(table))
        return;
    const isSetting = (child, cell) => child === cell.firstElementChild
                                       || child.classList.contains("riv");
    for (const body of Array.from(table.tBodies)) {
        for (const row of Array.from(body.rows)) {
            const cells = Array.from(row.cells).slice(1);
            const moved = cells.map(cell => Array.from(cell.children)
                                                .filter(child => !isSetting(child, cell)));
            if (!moved.some(children => children.length > 0))
                continue;
            const part = document.createElement("tr");
            part.className = "printBlockRow " + row.className;
            part.insertCell();
            cells.forEach((cell, i) => {
                const partCell = part.insertCell();
                if (cell.hasAttribute("deviceId"))
                    partCell.setAttribute("deviceId", cell.getAttribute("deviceId"));
                partCell.style.display = cell.style.display;
                for (const child of moved[i])
                    partCell.appendChild(child);
            });
            row.parentNode.insertBefore(part, row.nextSibling);
            row.classList.add("printBlockStart");
        }
    }
}

function joinSettingsBlocks() {
    for (const row of Array.from(document.querySelectorAll("#configuration tr.printBlockStart"))) {
        let part = row.nextElementSibling;
        while (part && part.classList.contains("printBlockRow")) {
            Array.from(part.cells).forEach((partCell, i) => {
                while (partCell.firstChild && row.cells[i])
                    row.cells[i].appendChild(partCell.firstChild);
            });
            const next = part.nextElementSibling;
            part.parentNode.removeChild(part);
            part = next;
        }
        row.classList.remove("printBlockStart");
    }
}

// The web engine keeps a block on one page but cannot keep a table's caption with its first
// rows. While the page prints, an empty block goes before each section: as tall as the section's
// caption, column headers and first rows are expected to be in print, it cannot be split, and
// its negative bottom margin lets the section start where the block starts. Where the start of
// a section does not fit on the page, the block and so the section move to the next one. The
// heights are estimates on the safe side: in em for texts, in percent of the text width (which a
// padding refers to) for what scales with it.
function keepSectionStartsTogether() {
    const body = document.getElementById("body");
    if (!body)
        return;
    for (const id of tableClasses()) {
        const table = document.getElementById(id);
        if (!table || table.parentNode !== body || !isShown(table))
            continue;
        const diagrams = table.previousElementSibling;
        if (diagrams && diagrams.id === "printAssessmentDiagrams")
            insertKeep(body, diagrams, sectionStartHeight(diagrams));
        if (!table.classList.contains("printEmptied"))
            insertKeep(body, table, sectionStartHeight(table));
    }
}

function insertKeep(body, table, start) {
    const keep = document.createElement("div");
    keep.className = "printKeep";
    keep.style.height = start.em + "em";
    keep.style.paddingTop = start.extent;
    keep.style.marginBottom = "calc(" + -start.em + "em - " + start.extent + ")";
    body.insertBefore(keep, table);
}

// The caption, the column headers and the first rows of a section in print, estimated: the texts
// in em, what scales with the text width as a length of its own (a percentage of it).
function sectionStartHeight(table) {
    const caption = table.caption ? 3 : 0;
    const head = table.tHead && isShown(table.tHead) ? 4 : 0;
    const shownRows = printedRows(table);
    const first = shownRows[0];
    if (table.id === "headData")
        return {em: caption + 2.4 * Math.min(3, shownRows.length), extent: "0px"};
    if (table.id === "data") // two header rows (channels, quantities), values on one line
        return {em: caption + 6 + 3 * 1.6, extent: "0px"};
    if (table.id === "configuration" && first) {
        // The tallest first block, from its height on the screen; print columns are narrower
        // and may wrap a line more.
        const fontSize = parseFloat(getComputedStyle(first).fontSize) || 13;
        const tallest = Math.max(0, ...Array.from(first.cells).slice(1).map(
            cell => cell.firstElementChild ? cell.firstElementChild.offsetHeight : 0));
        return {em: caption + head + 1 + Math.min(30, 1.3 * tallest / fontSize), extent: "0px"};
    }
    if (first && first.classList.contains("printDiagrams")) {
        // The diagrams side by side at one scale in the cell beside the time column.
        const boxes = Array.from(first.querySelectorAll("svg.dia")).map(svg => svg.viewBox.baseVal);
        const width = boxes.reduce((sum, box) => sum + (box ? box.width : 0), 0);
        const height = Math.max(0, ...boxes.map(box => (box ? box.height : 0)));
        const ratio = width > 0 ? height / width : 0.75;
        return {em: caption + head + 1, extent: 100 * Math.max(0.4, ratio) + "%"};
    }
    if (first && first.classList.contains("printPair")) {
        // A part's heading with its first row (the assessment after its diagrams), from their
        // height on the screen, which the wider screen cells' padding keeps above the printed.
        const fontSize = parseFloat(getComputedStyle(first).fontSize) || 13;
        const pair = Math.min(20, first.offsetHeight / fontSize);
        return {em: caption + head + 1 + Math.max(5, pair), extent: "0px"};
    }
    if (table.id === "screenshots") {
        const headers = Math.max(1, shownChannelHeaders(table).length);
        const images = first ? Array.from(first.querySelectorAll("img")) : [];
        // An image is as wide as its cell at most, and never wider than it is.
        const heights = images.filter(img => img.naturalWidth > 0).map(img => {
            const share = img.parentNode.colSpan > 4 ? 1 : 1 / headers;
            const scaled = 100 * share * img.naturalHeight / img.naturalWidth;
            return "min(" + img.naturalHeight + "px, " + scaled + "%)";
        });
        return {em: caption + head + 5, extent: heights.length ? "max(" + heights.join(", ") + ")"
                                                               : "0px"};
    }
    return {em: caption + head + 6, extent: "0px"};
}

function releaseSectionStarts() {
    for (const keep of Array.from(document.querySelectorAll("#body > div.printKeep")))
        keep.parentNode.removeChild(keep);
}

// The printed diagrams are narrower than on the screen and get larger labels (class
// "printLayout" of the root element in the style sheet); the labels are fitted again for them
// before printing and for the screen afterwards.
function prepareForPrinting() {
    flushPrintLayouts();
    splitPrintedRows();
    joinScreenshotTitlesWithImages();
    printDiagramsPerChannel();
    joinHeadingRowsWithTheirFirstRow();
    separateDiagramRowsFromHeaders();
    splitSettingsRowsIntoBlocks();
    document.documentElement.classList.add("printLayout");
    adjustDiagramLabels();
    shareDiagramRowWidths();
    keepSectionStartsTogether();
}

function restoreAfterPrinting() {
    releaseSectionStarts();
    document.documentElement.classList.remove("printLayout");
    joinSettingsBlocks();
    joinDiagramRowsWithHeaders();
    separateHeadingRows();
    returnDiagramsToTheirCells();
    adjustDiagramLabels();
    separateScreenshotTitlesFromImages();
    joinPrintedRows();
}

function installPrintLayout() {
    if (window.printLayoutInstalled)
        return;
    window.printLayoutInstalled = true;
    window.addEventListener("beforeprint", prepareForPrinting);
    window.addEventListener("afterprint", restoreAfterPrinting);
}

function applyOptions(options) {
    options = options || {};
    for (const [key, name] of visibilityOptions())
        setDisplay(document.getElementsByClassName(name), options[key] ? "" : "none");

    applyLogoOptions(options);
    applyBodyPadding(options);
    applyPrintFontSize(options.printFontSize);
    installPrintLayout();

    window.lastOptions = options;

    const numVisible = updateNum(options.showQIec, options.showV, options.showRIV,
                                 options.perChannelSettings);
    redistributeTableWidth(numVisible);

    // Only a report page has devices and diagrams; the blank page keeps its root untouched.
    if (window.deviceInfo)
        document.documentElement.style.setProperty("--num-visible-channels", numVisible);
    adjustDiagramLabels();

    applyTableOrder(options.order);
    applyDeviceOrder(options.deviceOrder);

    // The first page may have been built before any options arrived (the page requests it on
    // load): build the shown page again so its texts, decimal point and quantities follow.
    if (window.worker)
        updateDataTable(window.currentStartRow || 0);

    if (!options.updateGeneratedHtml)
        return "";
    flushPrintLayouts();
    return document.documentElement.outerHTML;
}

// ---------------------------------------------------------------------------------------------
// Moving a device

function sameDevice(attribute, dev) {
    if (String(attribute) === String(dev))
        return true;
    const a = String(attribute).trim();
    const b = String(dev).trim();
    return a !== "" && b !== "" && Number(a) === Number(b);
}

// Moves the cells of device `dev` in every row to position `pos` among the other devices and
// returns the page's markup.
function moveDeviceTo(dev, pos) {
    moveDeviceColumns(dev, pos);
    flushPrintLayouts();
    return document.documentElement.outerHTML;
}

// Puts the devices into the order of `order` (device ids; devices it does not name keep their
// places after those it names). Only devices out of place are moved.
function applyDeviceOrder(order) {
    if (!Array.isArray(order) || order.length === 0 || !document.getElementById("data"))
        return;
    const present = headerDeviceOrder();
    const wanted = order.map(String).filter((id, i, all) => present.includes(id)
                                                            && all.indexOf(id) === i);
    wanted.forEach((id, position) => {
        if (headerDeviceOrder()[position] !== id)
            moveDeviceColumns(id, position);
    });
}

function moveDeviceColumns(dev, pos) {
    forgetShownRowShape();
    let target = Math.trunc(Number(pos));
    if (!(target >= 0))
        target = 0;

    for (const id of ["configuration", "data", "screenshots", "assessment"]) {
        const table = document.getElementById(id);
        if (!table)
            continue;
        for (const row of Array.from(table.rows)) {
            const children = Array.from(row.children);
            const moved = children.filter(child => child.hasAttribute("deviceId")
                                                   && sameDevice(child.getAttribute("deviceId"), dev));
            if (moved.length === 0)
                continue;
            for (const child of moved)
                row.removeChild(child);

            let count = target;
            let previous = null;
            let inserted = false;
            for (const child of Array.from(row.children)) {
                if (!child.hasAttribute("deviceId"))
                    continue;
                const current = child.getAttribute("deviceId");
                if (previous !== null && current === previous)
                    continue;
                previous = current;
                --count;
                if (count === -1) {
                    for (const m of moved)
                        row.insertBefore(m, child);
                    inserted = true;
                    break;
                }
            }
            // Beyond the last device (exactly past it, or a position further out): the end.
            if (!inserted) {
                for (const m of moved)
                    row.appendChild(m);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Diagrams

function boxesIntersect(a, b) {
    return !(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y
             || b.y + b.height <= a.y);
}

// Hides tick labels that overlap a later label of the same kind, places the axis captions beside
// the plot and fits the view box around everything.
//
// The diagrams are handled together, each step first writing for all of them and then reading
// for all of them, so that the page is laid out a few times per call instead of once per label.
function adjustDiagramLabels() {
    // A diagram that is not rendered has no boxes to measure; it is fitted once shown.
    const diagrams = Array.from(document.querySelectorAll("svg.dia"))
                             .filter(svg => svg.getClientRects().length > 0);
    if (diagrams.length === 0)
        return;
    const tickKinds = ["timeLabel", "chargeLabel", "voltageLabel"];
    const labelsOf = (svg, kind) => Array.from(svg.querySelectorAll(".diaLabel." + kind));
    const fits = diagrams.map(svg => ({
        svg,
        ticks: tickKinds.map(kind => labelsOf(svg, kind).reverse()),
        left: labelsOf(svg, "leftAxisLabel"),
        right: labelsOf(svg, "rightAxisLabel"),
        bottom: labelsOf(svg, "bottomAxisLabel"),
    }));
    const axisLabels = fit => fit.left.concat(fit.right, fit.bottom);

    // A label's box is in the diagram's own coordinates and does not depend on the other
    // labels, so all tick labels are shown and measured at once.
    for (const fit of fits) {
        for (const labels of fit.ticks)
            setDisplay(labels, "initial");
        setDisplay(axisLabels(fit), "none");
    }
    for (const fit of fits)
        fit.tickBoxes = fit.ticks.map(labels => labels.map(label => label.getBBox()));
    for (const fit of fits) {
        fit.ticks.forEach((labels, kind) => {
            const accepted = [];
            labels.forEach((label, i) => {
                const box = fit.tickBoxes[kind][i];
                if (accepted.some(other => boxesIntersect(box, other)))
                    label.style.display = "none";
                else
                    accepted.push(box);
            });
        });
    }

    for (const fit of fits)
        fit.bb = fit.svg.getBBox();
    for (const fit of fits)
        setDisplay(axisLabels(fit), "initial");
    for (const fit of fits)
        fit.heights = axisLabels(fit).map(label => label.getBBox().height);
    for (const fit of fits) {
        const heights = fit.heights.slice();
        const bb = fit.bb;
        for (const label of fit.left)
            label.setAttribute("y", bb.x - heights.shift() - 5);
        for (const label of fit.right)
            label.setAttribute("y", -(bb.x + bb.width + heights.shift() + 5));
        for (const label of fit.bottom)
            label.setAttribute("y", -bb.y + heights.shift() + 5);
    }

    for (const fit of fits)
        fit.bb2 = fit.svg.getBBox();
    for (const fit of fits) {
        const bb2 = fit.bb2;
        setFittedViewBox(fit.svg, [bb2.x, bb2.y - 5, bb2.width, bb2.height + 5]);
    }
}

function parseViewBox(text) {
    const numbers = text === null ? [] : text.trim().split(/[\s,]+/).map(Number);
    return numbers.length === 4 && numbers.every(isFinite) ? numbers : null;
}

function nearlySameBox(a, b) {
    return Array.isArray(a) && Array.isArray(b) && a.every((value, i) => Math.abs(value - b[i]) < 1);
}

// Whether the view box `outer` holds `inner` (both as x, y, width, height), give or take a unit,
// and is at most a twentieth larger.
function boxHoldsClosely(outer, inner) {
    return outer[0] <= inner[0] + 1 && outer[1] <= inner[1] + 1
           && outer[0] + outer[2] >= inner[0] + inner[2] - 1
           && outer[1] + outer[3] >= inner[1] + inner[3] - 1 && outer[2] <= inner[2] * 1.05 + 1
           && outer[3] <= inner[3] * 1.05 + 1;
}

function unitedBoxes(a, b) {
    const x = Math.min(a[0], b[0]);
    const y = Math.min(a[1], b[1]);
    return [x, y, Math.max(a[0] + a[2], b[0] + b[2]) - x, Math.max(a[1] + a[3], b[1] + b[3]) - y];
}

// Sets the view box fitted around a diagram. The labels' text is laid out at the diagram's scale
// on the screen, which the view box sets, so a fitting can move the boxes by a fraction of a
// unit or let a tick label that overlapped another fit again; each new view box would resize
// the diagram and, through the page's resize observer, start the next fitting. So a fitted view
// box within a unit of the wanted one stays, and when the fittings alternate between two boxes
// the diagram gets the box holding both and keeps it while the wanted box lies closely within it.
function setFittedViewBox(svg, wanted) {
    const text = svg.getAttribute("viewBox");
    const fittedHere = svg.fittedViewBox !== undefined && svg.fittedViewBox === text;
    const current = fittedHere ? parseViewBox(text) : null;
    let next = wanted;
    if (current !== null) {
        if (nearlySameBox(current, wanted) || (svg.viewBoxUnited && boxHoldsClosely(current, wanted)))
            return;
        if (nearlySameBox(svg.previousFittedViewBox, wanted))
            next = unitedBoxes(current, wanted);
    }
    svg.viewBoxUnited = next !== wanted;
    svg.previousFittedViewBox = current;
    svg.fittedViewBox = next.join(" ");
    svg.setAttribute("viewBox", svg.fittedViewBox);
}

function replaceDiagram(kindClass, svgText, devId) {
    for (const svg of document.querySelectorAll("svg." + kindClass)) {
        if (!sameDevice(svg.getAttribute("deviceId"), devId))
            continue;
        // An empty text (quantities without data) empties the diagram but keeps its element, so a
        // later update still finds the device's diagram.
        if (String(svgText).trim() === "")
            svg.innerHTML = "";
        else
            svg.outerHTML = svgText;
        break;
    }
    adjustDiagramLabels();
}

// The diagrams of the page as [kind class, device id, markup]: the window's page hands the
// diagrams it shows (per-channel quantities applied) to its print page.
function shownDiagrams() {
    const found = [];
    for (const kind of ["timeDia", "qvDia"]) {
        for (const svg of document.querySelectorAll("svg." + kind))
            found.push([kind, svg.getAttribute("deviceId"), svg.outerHTML]);
    }
    return found;
}

function takeDiagrams(diagrams) {
    for (const [kind, devId, svgText] of Array.isArray(diagrams) ? diagrams : [])
        replaceDiagram(kind, svgText, devId);
}

function updateTimeDiagram(svg, devId) {
    replaceDiagram("timeDia", svg, devId);
}

function updateQvDiagram(svg, devId) {
    replaceDiagram("qvDia", svg, devId);
}

// ---------------------------------------------------------------------------------------------
// Paging of the measured values

function rowsPerPage() {
    return 100;
}

function textOption(options, key, fallback) {
    return options && typeof options[key] === "string" ? options[key] : fallback;
}

function displayBody() {
    return document.querySelector("tbody.dataValuesDisplay");
}

// How long a page may take before the pointer shows it is being built (ms). The cursor is
// inherited by every element of the page, so each change restyles the whole document: a page
// that is ready sooner keeps the pointer as it is.
function busyCursorDelay() {
    return 200;
}

// The shown rows no longer have the shape they were built with (their cells were moved or given
// other layouts): the next page is made from its markup.
function forgetShownRowShape() {
    const display = displayBody();
    if (display)
        display.shownRowShape = undefined;
}

function setBusy(busy) {
    const display = displayBody();
    if (display)
        display.style.opacity = busy ? 0.5 : 1;
    const root = document.documentElement;
    if (window.busyCursorTimer !== undefined) {
        window.clearTimeout(window.busyCursorTimer);
        window.busyCursorTimer = undefined;
    }
    if (busy) {
        window.busyCursorTimer = window.setTimeout(() => {
            window.busyCursorTimer = undefined;
            root.style.cursor = "progress";
        }, busyCursorDelay());
    } else if (root.style.cursor !== "default") {
        root.style.cursor = "default";
    }
}

// Asks the worker for the page that starts at `startRow`. A page number field that does not hold
// a number (an emptied field) requests nothing, so the current page stays.
function updateDataTable(startRow, fromPageEdit) {
    if (isNaN(Number(startRow)))
        return;
    window.currentStartRow = Number(startRow);
    setBusy(true);
    // Asked at once: the worker builds the page while this thread paints the busy state.
    if (!window.worker) {
        // A report without measured values has no worker; its page may still be loading.
        window.requestAnimationFrame(() => setBusy(false));
        return;
    }
    const options = window.lastOptions || {};
    const request = {
        startRow: Number(startRow),
        prevStr: textOption(options, "previousString", "Previous"),
        nextStr: textOption(options, "nextString", "Next"),
        showingStr: textOption(options, "showingString", "Showing %1 to %2 of %3 entries."),
        goToPage: textOption(options, "goToPage", "Go to page..."),
        decimalPoint: textOption(options, "decimalPoint", "."),
        perChannelSettings: options.perChannelSettings || {},
        layouts: window.deviceInfo && window.lastOptions ? optionLayouts(options) : undefined,
        deviceOrder: headerDeviceOrder(),
        fromPageEdit: fromPageEdit === true,
    };
    window.pageRequests = (window.pageRequests || 0) + 1;
    const requestId = window.pageRequests;
    // A page the worker built ahead is shown at once when its rows fit the shown ones; the
    // worker is still told, so that it builds the pages around it.
    const shownAhead = showPageAhead(request);
    if (shownAhead)
        window.shownAheadRequest = requestId;
    window.worker.postMessage(Object.assign({requestId, shownAhead}, request));
}

// The pages the worker built ahead, as far as they can be shown in place of the rows shown:
// their texts by what they were built from, the newest last.
function pagesAhead() {
    if (!window.pagesAheadStore)
        window.pagesAheadStore = {pages: new Map(), total: undefined};
    return window.pagesAheadStore;
}

// Shows the page `request` asks for if the worker built it ahead and its rows have the shape of
// those shown. False, having changed nothing that the worker's answer does not replace, when
// the page has to come from the worker.
function showPageAhead(request) {
    const store = pagesAhead();
    const display = displayBody();
    if (store.total === undefined || !display || request.fromPageEdit)
        return false;
    const start = answeredStart(request.startRow, rowsPerPage(), store.total);
    const content = store.pages.get(builtPageKey(request, start));
    const options = window.lastOptions;
    const layouts = options && window.deviceInfo ? optionLayouts(options) : undefined;
    if (!content || content.layoutsKey !== JSON.stringify(layouts))
        return false;
    if (!updateRowsInPlace(display, content)) {
        // Cells may have new texts: the worker's answer is built from its markup.
        display.shownRowShape = undefined;
        return false;
    }
    finishPageUpdate(content, layouts);
    return true;
}

function optionLayouts(options) {
    return deviceLayouts(window.deviceInfo, options.showQIec, options.showV, options.showRIV,
                         options.perChannelSettings);
}

// Gives an element the content that the markup of `text` (see markupText) makes: its texts,
// and a word break where the text holds U+0000. Text nodes that are there are only given their
// new text, and only when it differs.
function setCellText(element, text) {
    const mark = text.indexOf("\u0000");
    const before = mark < 0 ? text : text.slice(0, mark);
    const after = mark < 0 ? undefined : text.slice(mark + 1);
    // The nodes that markup gives: a text before, a word break, a text after (each if any).
    let node = element.firstChild;
    const first = before && node && node.nodeType === Node.TEXT_NODE ? node : null;
    if (first)
        node = node.nextSibling;
    const wordBreak = after !== undefined && node && node.localName === "wbr"
                              && !node.firstChild && !node.hasAttributes()
                              ? node
                              : null;
    if (wordBreak)
        node = node.nextSibling;
    const last = after && node && node.nodeType === Node.TEXT_NODE ? node : null;
    if (last)
        node = node.nextSibling;
    if (!node && !before === !first && (after === undefined) === !wordBreak && !after === !last) {
        if (first && first.nodeValue !== before)
            first.nodeValue = before;
        if (last && last.nodeValue !== after)
            last.nodeValue = after;
        return;
    }
    element.textContent = before;
    if (after === undefined)
        return;
    element.appendChild(document.createElementNS(element.namespaceURI, "wbr"));
    if (after)
        element.appendChild(document.createTextNode(after));
}

// Writes the texts of a page into the shown rows when they have the page's shape (rows, devices
// in their order, cell attributes, which rows have values of which device): no markup is parsed
// and no element is made, so the page only lays out the changed texts again. The rows are then
// what the page's markup would give. False when the shown rows have another shape; cells may
// have taken new texts then, and the markup replaces them all.
function updateRowsInPlace(display, content) {
    const texts = content.cellTexts;
    const counts = content.rowCellCounts;
    if (!Array.isArray(texts) || !Array.isArray(counts) || !content.rowShape
        || display.shownRowShape !== content.rowShape)
        return false;
    if (display.childElementCount !== counts.length)
        return false;
    let k = 0;
    let r = 0;
    for (let row = display.firstElementChild; row; row = row.nextElementSibling) {
        if (row.localName !== "tr" || row.childElementCount !== counts[r++])
            return false;
        for (let cell = row.firstElementChild; cell; cell = cell.nextElementSibling) {
            const text = texts[k++];
            const holder = cell.firstChild;
            if (text === null) {
                if (holder)
                    return false;
                continue;
            }
            if (!holder || holder.localName !== "div" || holder.nextSibling)
                return false;
            setCellText(holder, text);
        }
    }
    return k === texts.length;
}

// Applies a page built by the worker at once; the busy state ends with the next frame. The rest
// of the page has the devices' layouts since the options were applied; the new rows come with
// them from the worker, and get them here when the options changed while the worker built them.
// Rows of the shape of those shown take the new texts in place.
//
// The worker also sends the pages it built ahead (kept for showPageAhead), and answers a request
// whose page was shown ahead with no page. An answer to a request made before the page shown
// ahead is of no use any more.
function finishDataTableUpdate(content) {
    if (content.pageAhead) {
        keepPageAhead(content.pageAhead);
        return;
    }
    if (content.shownAhead || content.requestId < window.shownAheadRequest)
        return;
    const display = displayBody();
    const options = window.lastOptions;
    const layouts = options && window.deviceInfo ? optionLayouts(options) : undefined;
    // The rows have the layouts they were built with unless the options changed meanwhile.
    const builtLayouts = content.layoutsKey === JSON.stringify(layouts);
    if (display) {
        if (!(builtLayouts && updateRowsInPlace(display, content))) {
            display.innerHTML = content.tableContent;
            if (layouts)
                applyDeviceLayouts(display.querySelectorAll("[deviceId]"), layouts);
        }
        display.shownRowShape = builtLayouts ? content.rowShape : undefined;
    }
    finishPageUpdate(content, layouts);
}

function keepPageAhead(page) {
    const store = pagesAhead();
    store.total = Number(page.total);
    keepNewest(store.pages, page.key, page.content);
}

// The rest of a page update once its rows are shown: the table width, the pager, the focus of
// the page number field, and the end of the busy state with the next frame.
function finishPageUpdate(content, layouts) {
    if (layouts)
        redistributeTableWidth(visibleDeviceCount(layouts));
    const nav = document.getElementById("nav");
    if (nav)
        nav.innerHTML = content.navContent;
    const goTo = document.getElementById("goToPage");
    if (goTo && goTo.getAttribute("autofocus") === "autofocus")
        goTo.focus();
    window.requestAnimationFrame(() => {
        setBusy(false);
        if (window.resizer)
            window.resizer();
    });
}

function pagerControl(text, extraClass, targetRow) {
    let markup = '<span class="clickable_text' + (extraClass ? " " + extraClass : "") + '"';
    if (targetRow !== undefined)
        markup += ' onclick="updateDataTable(' + targetRow + ')"';
    return markup + ">" + escapeMarkup(text) + "</span>";
}

function pageNumberControl(page, currentPage) {
    return page === currentPage ? pagerControl(page, "current")
                                : pagerControl(page, "", (page - 1) * rowsPerPage());
}

function makePager(opt, n, startRow, currentPage, lastPage) {
    const pageSize = rowsPerPage();
    let fromPage = Math.max(2, currentPage - 2);
    let toPage = Math.min(currentPage + 4, lastPage - 1, fromPage + 3);
    if (toPage === lastPage - 1)
        fromPage = Math.max(toPage - 3, 2);

    const showing = String(opt.showingStr)
                            .replace("%1", () => String(startRow + 1))
                            .replace("%2", () => String(Math.min(startRow + pageSize, n)))
                            .replace("%3", () => String(n));
    let markup = '<div class="showingEntries">' + escapeMarkup(showing) + "</div>";
    markup += '<div class="navRightAlign">';

    markup += '<input id="goToPage" type="number" min="1" max="' + lastPage + '" placeholder="'
              + escapeMarkup(opt.goToPage)
              + '" onchange="updateDataTable((parseInt(this.value) - 1) * 100, true)"';
    if (opt.fromPageEdit)
        markup += ' autofocus="autofocus" value="' + currentPage + '"';
    markup += "/>";

    markup += startRow > 0 ? pagerControl(opt.prevStr, "", Math.max(0, startRow - pageSize))
                           : pagerControl(opt.prevStr, "disabled");
    markup += pageNumberControl(1, currentPage);
    if (toPage > fromPage && fromPage !== 2) {
        markup += pagerControl("...", "", (fromPage - 1) * pageSize);
        fromPage += 1;
    }
    if (toPage < lastPage - 1)
        toPage -= 1;
    for (let page = fromPage; page <= toPage; ++page)
        markup += pageNumberControl(page, currentPage);
    if (toPage < lastPage - 1)
        markup += pagerControl("...", "", toPage * pageSize);
    markup += pageNumberControl(lastPage, currentPage);
    markup += startRow + pageSize < n
                      ? pagerControl(opt.nextStr, "", Math.min(startRow + pageSize, n - 1))
                      : pagerControl(opt.nextStr, "disabled");

    return markup + "</div>";
}

// The twelve value cells of a device, in column order: [classes, row key, unit].
function valueColumns() {
    return [
        ["pd apparentCharge", "apparentCharge", "C"],
        ["pd peakCharge", "peakCharge", "C"],
        ["pd averageCharge", "averageCharge", "C"],
        ["pd apparentAverageCharge", "apparentAverageCharge", "C"],
        ["pd minimumCharge", "minimumCharge", "C"],
        ["pd pdPeakVoltage", "pdPeakVoltage", "V"],
        ["pd pdAverageVoltage", "pdAverageVoltage", "V"],
        ["riv", "quasiPeakFilterValue", "V"],
        ["v rmsVoltage", "rmsVoltage", "V"],
        ["v peakVoltage", "peakVoltage", "V"],
        ["v dcVoltage", "dcVoltage", "V"],
        ["fV", "voltageFrequency", "Hz"],
    ];
}

// The device ids in the order of the measured values' header, which moveDeviceTo changes.
function headerDeviceOrder() {
    const order = [];
    for (const cell of document.querySelectorAll("#data th.dataHeader[deviceId]")) {
        const id = cell.getAttribute("deviceId");
        if (!order.includes(id))
            order.push(id);
    }
    return order;
}

// The devices of `info` in the order `order` gives (ids as texts), the others after them by
// ascending id. Object.keys() is no order: it lists "1" and "5" before "-1".
function orderedDevices(info, order) {
    const ids = Object.keys(info);
    const listed = Array.isArray(order) ? order.map(String).filter(id => ids.includes(id)) : [];
    const rest = ids.filter(id => !listed.includes(id)).sort((a, b) => Number(a) - Number(b));
    return listed.filter((id, i) => listed.indexOf(id) === i).concat(rest);
}

// The attributes after a cell's class and device that give it the device's layout (as
// applyDeviceLayouts would set them), or its span of the report's columns without a layout.
function cellLayoutAttributes(layout, classes, reportSpan) {
    if (!layout)
        return '" colspan="' + reportSpan + '"';
    const span = layout.visible ? spanOfClassNames(layout, classes) : undefined;
    const hidden = !layout.visible || span === 0;
    return '" colspan="' + (span === undefined ? reportSpan : span) + '"'
           + (hidden ? ' style="display: none;"' : "");
}

// spanOfClasses() for a class attribute's text.
function spanOfClassNames(layout, classes) {
    const names = classes.split(" ");
    return spanOfClasses(layout, {contains: name => names.includes(name)});
}

// The characters a text of the page may not hold in place of its markup: a word break stands for
// itself as U+0000, and the markup parser would turn a carriage return into a line feed.
function hasNoPlainText(text) {
    return /[\u0000-\u0008\u000B-\u001F]/.test(text);
}

// The text that the markup of a cell's own texts stands for, its word break (<wbr/>) as U+0000;
// undefined for markup of any other kind, whose cell is then only ever made from its markup.
function markupText(markup) {
    if (hasNoPlainText(markup))
        return undefined;
    const named = {amp: "&", lt: "<", gt: ">", quot: '"', apos: "'"};
    let valid = true;
    const text = markup.replace(
            /<wbr\/>|&(?:#x([0-9A-Fa-f]+);|#([0-9]+);|(amp|lt|gt|quot|apos);)|[<&]/g,
            (found, hex, decimal, name) => {
                if (found === "<wbr/>")
                    return "\u0000";
                if (name)
                    return named[name];
                const code = hex ? parseInt(hex, 16) : decimal ? parseInt(decimal, 10) : NaN;
                if (!(code >= 0x20 && code <= 0x10FFFF) || (code >= 0xD800 && code <= 0xDFFF)) {
                    valid = false;
                    return "";
                }
                return String.fromCodePoint(code);
            });
    return valid ? text : undefined;
}

// The rows of a page: their markup, and for an update in place of shown rows of the same shape
// the shape (the devices in their order, their cells' attributes and which rows have values of
// which device), the number of cells of each row and the text of each cell in order (null for a
// cell without content, see markupText). The texts are left out when a cell's text cannot be told
// from its markup.
function makeRows(opt, rows, info, startRow, endRow) {
    const settings = opt.perChannelSettings || {};
    const decimalPoint = opt.decimalPoint;
    const columns = valueColumns();
    const devices = orderedDevices(info, opt.deviceOrder);
    const layouts = opt.layouts || {};
    const parts = [];
    // The attributes of each device's cells, worked out once per page.
    const cellAttributes = Object.create(null);
    const emptyAttributes = Object.create(null);
    for (const d of devices) {
        const devInfo = info[d];
        const vQuantity = (settings[d] && settings[d].vQuantity) || "rmsVoltage";
        const hasRiv = !!devInfo.hasAnyRIV;
        const hasV = !!devInfo[vQuantityToEnableFlag(devInfo, vQuantity)[1]];
        const pdSpan = hasRiv && hasV ? 1 : !hasRiv && !hasV ? 4 : 2;
        const rivSpan = !hasRiv ? 0 : hasV ? 1 : 2;
        const vSpan = hasV ? 1 : 0;
        cellAttributes[d] = columns.map(([classes]) => {
            const span = classes.startsWith("pd ") ? pdSpan : classes === "riv" ? rivSpan : vSpan;
            return cellLayoutAttributes(layouts[d], classes, span);
        });
        emptyAttributes[d] = !layouts[d] || layouts[d].visible ? "" : ' style="display: none;"';
    }

    let texts = [];
    const cellCounts = [];
    const presence = [];
    const addText = markup => {
        const text = texts && markupText(markup);
        if (text === undefined)
            texts = undefined;
        else if (texts)
            texts.push(text);
    };
    for (let r = startRow; r < endRow; ++r) {
        const row = rows[r];
        const time = "+&#xA0;" + prettyPrintTime(row.timestamp, decimalPoint);
        parts.push('<tr><td><div class="hoverable">', time, "</div></td>");
        addText(time);
        let cells = 1;
        let present = "";
        for (const d of devices) {
            const values = row.value ? row.value[d] : undefined;
            present += values ? "1" : "0";
            if (!values) {
                parts.push('<td colspan="4" deviceId="', d, '"', emptyAttributes[d], "/>");
                if (texts)
                    texts.push(null);
                ++cells;
                continue;
            }
            const attributes = cellAttributes[d];
            for (let c = 0; c < columns.length; ++c) {
                const [classes, key, unit] = columns[c];
                let value = values[key];
                if (value === undefined || value === 0)
                    value = NaN;
                const text = valueCellText(value, unit, decimalPoint);
                parts.push('<td class="', classes, '" deviceId="', d, attributes[c],
                           '><div class="hoverable">', text, "</div></td>");
                addText(text);
            }
            cells += columns.length;
        }
        parts.push("</tr>");
        cellCounts.push(cells);
        presence.push(present);
    }
    const shape = JSON.stringify([devices, devices.map(d => cellAttributes[d]),
                                  devices.map(d => emptyAttributes[d]), presence]);
    return {markup: parts.join(""), shape, cellCounts, texts};
}

// Pages of records the live page's worker keeps at hand.
function recordCacheSize() {
    return 8;
}

// The worker's pages of records, by URL, count and first row; the records of a report never
// change once it is converted.
function recordCache() {
    if (!self.recordPages) {
        self.recordPages = {
            pages: new Map(),
            pending: new Set(),
            total: undefined,
            built: new Map(), // pages of rows built ahead, by what they were built from
            handedAhead: new Map(), // the keys of the built pages handed to the window
            request: undefined, // the options of the latest page asked for
        };
    }
    return self.recordPages;
}

function recordKey(url, start, count) {
    return url + "?start=" + start + "&count=" + count;
}

// The first row of the page the scheme answers for `startRow`, once the row count is known: it
// gives the last page for a start past it and the first for a negative one.
function answeredStart(startRow, count, total) {
    if (total === undefined)
        return Math.trunc(startRow);
    const lastStart = total > 0 ? Math.floor((total - 1) / count) * count : 0;
    return Math.min(Math.max(0, Math.trunc(startRow)), lastStart);
}

// Puts `value` into `map` as its newest entry and forgets the oldest beyond the cache size.
function keepNewest(map, key, value) {
    map.delete(key);
    map.set(key, value);
    while (map.size > recordCacheSize())
        map.delete(map.keys().next().value);
}

function keepRecords(url, count, page) {
    const cache = recordCache();
    cache.total = Number(page.total);
    keepNewest(cache.pages, recordKey(url, Number(page.start), count), page);
}

// What a page of rows is built from: the options of its request with the first row it shows.
function builtPageKey(opt, start) {
    return JSON.stringify(
            Object.assign({}, opt, {startRow: start, fromPageEdit: !!opt.fromPageEdit}));
}

// Builds the page from `start` on with the options of the latest request, unless it is built.
// The page is handed to the window as well (without its markup, which it only needs for rows
// of another shape), unless it was handed over already.
function buildAhead(start) {
    const cache = recordCache();
    if (!cache.request)
        return;
    const opt = Object.assign({}, cache.request, {startRow: start, fromPageEdit: false});
    const key = builtPageKey(opt, start);
    if (!cache.built.has(key))
        keepNewest(cache.built, key, buildDataTable(opt));
    if (cache.handedAhead.has(key) || !cache.built.get(key).cellTexts)
        return;
    keepNewest(cache.handedAhead, key, true);
    const content = Object.assign({}, cache.built.get(key));
    delete content.tableContent;
    self.postMessage({pageAhead: {key, total: cache.total, content}});
}

function parseRecords(text) {
    const page = JSON.parse(text);
    return page && Array.isArray(page.rows) ? page : null;
}

// Runs in the worker of the live page: the records of the page from `startRow` on, from the
// worker's pages or asked of the "report" scheme. Returns {total, start, rows}, or null when the
// records cannot be had (the page belongs to a report that is no longer loaded). A synchronous
// request is what a worker may do; the window's thread never waits.
function fetchRecords(url, startRow, count) {
    const cache = recordCache();
    const cached = cache.pages.get(recordKey(url, answeredStart(startRow, count, cache.total),
                                             count));
    if (cached)
        return cached;
    try {
        const request = new XMLHttpRequest();
        request.open("GET", recordKey(url, Math.trunc(startRow), count), false);
        request.send();
        if (request.status !== 200 && request.status !== 0)
            return null;
        const page = parseRecords(request.responseText);
        if (page)
            keepRecords(url, count, page);
        return page;
    } catch (error) {
        console.warn("measured values not available: " + error);
        return null;
    }
}

// Runs in the worker after a page of the live page: asks in the background for the pages the
// pager leads to next (the next, the previous, the last and the first page) and builds them with
// the options of that page, so that they are at hand when asked for.
function prefetchRecords(url, startRow, count) {
    const cache = recordCache();
    if (cache.total === undefined)
        return;
    const lastStart = answeredStart(cache.total, count, cache.total);
    for (const wanted of [startRow + count, startRow - count, lastStart, 0]) {
        const start = answeredStart(wanted, count, cache.total);
        const key = recordKey(url, start, count);
        if (cache.pages.has(key)) {
            setTimeout(() => buildAhead(start), 0);
            continue;
        }
        if (cache.pending.has(key))
            continue;
        cache.pending.add(key);
        const request = new XMLHttpRequest();
        request.open("GET", key, true);
        request.onloadend = () => {
            cache.pending.delete(key);
            try {
                const page = request.status === 200 || request.status === 0
                                     ? parseRecords(request.responseText)
                                     : null;
                if (page) {
                    keepRecords(url, count, page);
                    buildAhead(Number(page.start));
                }
            } catch (error) {
                // Asked for again when it is needed.
            }
        };
        request.send();
    }
}

// Runs in the worker: the rows of one page and the pager, as markup, with the request's id. The
// complete page has every record in self.dataTable; the live page fetches the page's records
// from self.recordsUrl, and then fetches and builds the pages the pager leads to next while the
// worker is idle. A request whose page the window showed from those built ahead is answered
// without a page.
function makeDataTable(message) {
    const {requestId, shownAhead, ...opt} = message;
    if (!self.recordsUrl)
        return Object.assign({requestId}, buildDataTable(opt));
    if (shownAhead) {
        // The window showed the page built ahead: the pages around it are fetched and built.
        const cache = recordCache();
        cache.request = opt;
        const shown = answeredStart(Math.max(0, Number(opt.startRow) || 0), rowsPerPage(),
                                    cache.total);
        setTimeout(() => prefetchRecords(self.recordsUrl, shown, rowsPerPage()), 0);
        return {requestId, shownAhead: true};
    }
    return Object.assign({requestId}, liveDataTable(opt));
}

// The live page's answer: the page may have been built ahead with the same options.
function liveDataTable(opt) {
    const url = self.recordsUrl;
    const pageSize = rowsPerPage();
    const cache = recordCache();
    const requested = Math.max(0, Number(opt.startRow) || 0);
    const start = () => answeredStart(requested, pageSize, cache.total);
    const built = cache.total === undefined ? undefined
                                            : cache.built.get(builtPageKey(opt, start()));
    const content = built || buildDataTable(opt);
    cache.request = opt;
    if (cache.total !== undefined) {
        const shown = start();
        if (!built)
            keepNewest(cache.built, builtPageKey(opt, shown), content);
        // After this page has been handed over.
        setTimeout(() => prefetchRecords(url, shown, pageSize), 0);
    }
    return content;
}

function buildDataTable(opt) {
    const info = self.deviceInfo || {};
    const pageSize = rowsPerPage();
    let requested = Number(opt.startRow);
    if (isNaN(requested))
        requested = 0;

    let rows = self.dataTable || [];
    let n = rows.length;
    let offset = 0;
    if (self.recordsUrl) {
        const page = fetchRecords(self.recordsUrl, Math.max(0, requested), pageSize);
        rows = page ? page.rows : [];
        n = page ? Number(page.total) : 0;
        offset = page ? Number(page.start) : 0;
    }

    const lastPage = Math.floor((n - 1) / pageSize) + 1;
    const startRow = Math.max(0, Math.min(requested, Math.max(0, (lastPage - 1) * pageSize)));
    const currentPage = Math.floor(startRow / pageSize) + 1;

    const options = Object.assign({
        prevStr: "Previous",
        nextStr: "Next",
        showingStr: "Showing %1 to %2 of %3 entries.",
        goToPage: "Go to page...",
        decimalPoint: ".",
        perChannelSettings: {},
        fromPageEdit: false,
    }, opt);

    const shown = makeRows(options, rows, info, startRow - offset,
                           Math.min(startRow + pageSize, n) - offset);
    return {
        tableContent: shown.markup,
        navContent: n > pageSize ? makePager(options, n, startRow, currentPage, lastPage) : "",
        rowShape: shown.shape,
        rowCellCounts: shown.cellCounts,
        cellTexts: shown.texts,
        layoutsKey: JSON.stringify(opt.layouts),
    };
}
