<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;#770;/&amp;radic;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEC 60270 compliance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIEC(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VRMS(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QIEC(VRMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock-in voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f&lt;sub&gt;m&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f&lt;sub&gt;AUX&amp;#xA0;I&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f&lt;sub&gt;AUX&amp;#xA0;II&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using 3-Band filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 3FREQ back-transformation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;#x0394;f&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;#770;/√2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f&lt;sub&gt;V&lt;/sub&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEC/WTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Q|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg PD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;#770;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V̂/√2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete report: the file ended before its end was read. The data shown stop where the reading stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A0</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A5</source>
        <comment>paper size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>paper orientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevTools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
