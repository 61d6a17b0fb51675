<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>Ordner zum Speichern der CSV-Datei wählen</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Texte in Anführungszeichen setzen</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Spaltentrennzeichen</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(Tabulator)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(Semikolon)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(Komma)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(senkrechter Strich)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(Tilde)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(Zirkumflex)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(Punkt)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(Komma)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Einstellungen in die CSV-Datei aufnehmen</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>Kürzeste exakte Zahlen (statt 17 Stellen)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Kanäle (keiner gewählt: alle)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Werte (Namen, durch Komma getrennt; leer: alle)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Zeitbereich [s] (leer: offen)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Firmenlogo wählen</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Unterstützte Bilddateien (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>Tabelle &lt;i&gt;Allgemeine Informationen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>Tabelle &lt;i&gt;Kalibrierung/Konfiguration&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>Tabelle &lt;i&gt;Messwerte&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>Tabelle &lt;i&gt;Bildschirmfotos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>Tabelle &lt;i&gt;Bewertung&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/gewichtet&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Mittel TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Mittel IEC/gewichtet&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;/&amp;radic;2</source>
        <translation>U&amp;#770;/&amp;radic;2</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>IEC 60270 compliance information</source>
        <translation>Angaben zur Konformität mit IEC 60270</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>Angaben zur Konformität mit IEEE</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>TE(t)/U(t)-Diagramme</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>TE(U)-Diagramme</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Bewertungen bestanden/nicht bestanden</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Einsetz-/Aussetzspannungen</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Optionen für das Firmenlogo</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Firmenlogo wählen...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>Auf ARVENKO-Logo zurücksetzen</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Logobreite</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Logoposition</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Inhalt des Berichts</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Reihenfolge zurücksetzen</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Angezeigte TE-Werte</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Angezeigte RIV-Werte</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Angezeigte U- und f&lt;sub&gt;U&lt;/sub&gt;-Werte</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Einstellungen je Kanal anpassen</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- Standardname des Geräts</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Zu verwendende TE-Größe</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>TE-Werte</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>RIV-Werte</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>Zu verwendende Spannungsgröße</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>U- und f&lt;sub&gt;U&lt;/sub&gt;-Werte</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>nicht in diesem Bericht</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>OverlayDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Alle ja</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Alle nein</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>Ordner zum Speichern der PDF-Datei wählen</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Seitenzahlen und Berichtskennung</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>Unvollständiger Bericht</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>Scheinbare Ladung nach IEC 60270 (Q_IEC/gewichtet) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>Effektivwert der Spannung am AC-Eingang [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>Scheitelwert der Spannung am AC-Eingang / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>Signalfrequenz am AC-Eingang [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>Gesamte TE-Impulsrate [Impulse/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Für Q_IEC/gewichtet relevante TE-Impulsrate [Impulse/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Maximale Ladung der TE-Ereignisse im Intervall [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Scheitelspannung der TE-Ereignisse im Intervall [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Quadratische Rate D (nach IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Mittlere Ladung im Intervall [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Mittlere Ladung Q_IEC/gewichtet im Intervall [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Mittlere TE-Spannung im Intervall [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Minimale Ladung der TE-Ereignisse im Intervall [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Mittlere Entladungsleistung im Intervall [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Mittlerer Entladungsstrom im Intervall [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>Gleichanteil der Spannung am AC-Eingang [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>Gleichanteil des Stroms am AC-Eingang [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>Scheitelwert des Stroms am AC-Eingang / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>Effektivwert des Stroms am AC-Eingang [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>RIV-Effektivspannung [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>RIV-Scheitelspannung [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>RIV-Quasispitzenspannung [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>RIV-Impulsrate [Impulse/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>TE-Kalibrierfaktor</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>RIV-Kalibrierfaktor</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>TE-Erfassungsschwelle [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>mit Integration im Zeitbereich [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>TE-Messung in V [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>mV-TE-Messung unter Umgehung der TE-Filter [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>Bandbreite des TE-Filters [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>Mittenfrequenz des TE-Filters [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>Frequenz AUX I des TE-Filters [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>Frequenz AUX II des TE-Filters [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>Kombiniertes Filter der 3FREQ-Messung aktiv [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>Triggerposition der Zeitbereichsintegration [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>Intervall der Zeitbereichsintegration [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>Mittenfrequenz des RIV-Filters [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>Bandbreite des RIV-Filters [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>ist Gating-Kanal [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>unbekannte Daten (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>TE-Messbericht</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>Die Berichtsdatei enthält keine Messdaten.</translation>
    </message>
    <message>
        <source>QIEC(t)</source>
        <translation>QIEC(t)</translation>
    </message>
    <message>
        <source>VRMS(t)</source>
        <translation>URMS(t)</translation>
    </message>
    <message>
        <source>QIEC(VRMS)</source>
        <translation>QIEC(URMS)</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Kalibrierung/Konfiguration</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>TE(t)/U(t)-Diagramme</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>TE(U)-Diagramme</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Bewertungen bestanden/nicht bestanden</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Einsetz-/Aussetzspannungen</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>ungültiger Wert „%1“</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>ungültiges Berichtsintervall „%1“; das bisherige Intervall wird beibehalten.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Benutzerdefiniertes Feld %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>ungültige Filtereinstellungen im Bericht: 3FREQ-Einstellungen mit Integration im Zeitbereich!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>Tag &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; gefunden, bevor die HTML-Datei begonnen wurde.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>Element &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; mehr als einmal gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Element &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; außerhalb der Elemente &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; oder &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Element &lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; außerhalb der Elemente &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; oder &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; außerhalb des Elements &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Element &lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; außerhalb der Elemente &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; oder &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; gefunden.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>fehlerhafte Datei.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>Die Datei &lt;tt&gt;%1&lt;/tt&gt; konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>Die Datei &lt;tt&gt;%1&lt;/tt&gt; konnte nicht vollständig verarbeitet werden.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Einzelheiten:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>Beim Laden der XML-Berichtsdatei sind Probleme aufgetreten.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>FEHLER bei (%1:%2): %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>TE(t)&lt;br /&gt;U&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>TE(U)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>TE-Schwelle:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Spannungsschwelle:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>NICHT BESTANDEN</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>Nicht bewertet</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Lock-in voltage:</source>
        <translation>Lock-in-Spannung:</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;m&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;m&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;AUX&amp;#xA0;I&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;AUX&amp;#xA0;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;AUX&amp;#xA0;II&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;AUX&amp;#xA0;II&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Using 3-Band filter.</source>
        <translation>Mit 3-Band-Filter.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>Mit Integration im Zeitbereich.</translation>
    </message>
    <message>
        <source>t&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>t&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>t&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>t&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Under 3FREQ back-transformation.</source>
        <translation>Mit 3FREQ-Rücktransformation.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>Mit 3PARD-Rücktransformation.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>Die Messung entspricht IEC 60270.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>Die Messung entspricht IEC 60270, wurde aber nicht kalibriert.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>Die Messung entspricht nicht den Empfehlungen der IEC 60270</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>Die Messung entspricht den IEEE-Empfehlungen.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>Die Messung entspricht den IEEE-Empfehlungen, wurde aber nicht kalibriert.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>Die Messung entspricht nicht den IEEE-Empfehlungen</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>Im mV-TE-Messmodus.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>TE-Filter umgangen</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Als aktiver Gating-Kanal konfiguriert.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>TE&lt;sub&gt;Schwelle&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;RIV&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>&amp;#x0394;f&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation>&amp;#x0394;f&lt;sub&gt;RIV&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;RIV&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>Auftragsnr.</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>Prüflingsnr. und -typ</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Prüfspannung</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Prüfdauer</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/gewichtet&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Mittel TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Mittel IEC/gewichtet&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;TE&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;RIV&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;/√2</source>
        <translation>U&amp;#770;/√2</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;V&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation>Systemübersicht</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>3PARD-Diagramm</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>H(Q)-Diagramm</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>Ellipsenansicht</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Messanzeigen</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>3FREQ-Diagramm</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Q(U)-Diagramm</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>TE-Oszilloskop</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>FFT des TE-Oszilloskops</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>Trenddiagramm</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>TE-Ortungsdiagramm</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>TE/DC-Diagramm</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>TE/DC-Zählerdiagramm</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>Unbekannte Ansicht „%1“</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>%1 weitere Probleme wurden gefunden und sind nicht aufgeführt.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Prüfspannung [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Dauer [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Kanal %1: TE-Größe</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Kanal %1: Maximum der TE-Größe</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Kanal %1: Mittelwert der TE-Größe</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Kanal %1: maximale Effektivspannung [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Kanal %1: Bestanden/Nicht bestanden %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Kanal %1: Einsetzspannung %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Kanal %1: Aussetzspannung %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Diese Datei ist kein TE-Messbericht.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>Seitenanfang</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>IEC/WTD</source>
        <translation>IEC/gewichtet</translation>
    </message>
    <message>
        <source>|Q|</source>
        <translation>|Q|</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Avg PD</source>
        <translation>Mittel TE</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>Mittel IEC/gewichtet</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>V&amp;#770;</source>
        <translation>U&amp;#770;</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>TE</translation>
    </message>
    <message>
        <source>V</source>
        <translation>U</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>V̂/√2</source>
        <translation>Û/√2</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Incomplete report: the file ended before its end was read. The data shown stop where the reading stopped.</source>
        <translation>Unvollständiger Bericht: Die Datei endete, bevor ihr Ende gelesen wurde. Die gezeigten Daten enden dort, wo das Lesen abbrach.</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>Einträge %1 bis %2 von %3.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Gehe zu Seite...</translation>
    </message>
    <message>
        <source>A4</source>
        <comment>paper size</comment>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <comment>paper size</comment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <comment>paper size</comment>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A3</source>
        <comment>paper size</comment>
        <translation>A3</translation>
    </message>
    <message>
        <source>Ledger</source>
        <comment>paper size</comment>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>A2</source>
        <comment>paper size</comment>
        <translation>A2</translation>
    </message>
    <message>
        <source>A1</source>
        <comment>paper size</comment>
        <translation>A1</translation>
    </message>
    <message>
        <source>A0</source>
        <comment>paper size</comment>
        <translation>A0</translation>
    </message>
    <message>
        <source>A5</source>
        <comment>paper size</comment>
        <translation>A5</translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>paper orientation</comment>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>Mittig links</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>Mittig rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>Unten rechts</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner gleichen Namens steht im Weg.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Keine Berechtigung, in den Ordner %1 zu schreiben.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>Berichtsanzeige für ARVENKO TERVO Suite</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>Die Datei&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;existiert bereits.&lt;br&gt;Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Berichtsdatei wählen</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Daten als CSV exportieren</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Ordner für den Export der Bildschirmfotos des Berichts wählen</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Bericht laden</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Bericht schließen</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Berichtsoptionen</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Bildschirmfotos exportieren</translation>
    </message>
    <message>
        <source>DevTools</source>
        <translation>DevTools</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>Der Bericht wurde erfolgreich als PDF exportiert.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>PDF-Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Der Bericht wird als PDF exportiert, bitte warten...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Die Berichtsdaten werden als CSV exportiert, bitte warten...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Die Berichtsdaten wurden erfolgreich als CSV exportiert.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>CSV-Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Die Bildschirmfotos werden gespeichert, bitte warten...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>Die Bildschirmfotos wurden erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>Export der Bildschirmfotos fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Der Bericht wird erstellt, bitte warten...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>Der Bericht wird noch erstellt, bitte haben Sie etwas Geduld...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Entschuldigen Sie die lange Dauer, bitte warten Sie noch ein wenig...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>Die Erstellung dieses Berichts dauert lange, bitte warten Sie weiter...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>Die Datei&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>Die PDF-Datei würde den Bericht selbst ersetzen; wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>Der Ordner&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;existiert nicht.&lt;br&gt;Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>Die Bilder konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>Zu wenig Arbeitsspeicher ist frei, um den Bericht hier zu drucken.</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
