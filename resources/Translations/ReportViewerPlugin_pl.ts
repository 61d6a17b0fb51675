<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>Wybierz folder, w&#xa0;którym zostanie zapisany plik CSV</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Ujmij teksty w cudzysłów</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Znak separatora kolumn</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(tabulator)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(średnik)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(przecinek)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(kreska pionowa)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(tylda)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(daszek)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(kropka)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(przecinek)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Dołącz ustawienia do pliku CSV</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>Najkrótsze dokładne liczby (zamiast 17 cyfr)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Kanały (żaden nie zaznaczony: wszystkie)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Wartości (nazwy oddzielone przecinkami; puste: wszystkie)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Zakres czasu [s] (puste: otwarty)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Wybierz logo firmy</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Obsługiwane pliki obrazów (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Informacje ogólne&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Kalibracja/Konfiguracja&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Wartości zmierzone&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Zrzuty ekranu&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Ocena&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/waż&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;maks&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;śr WNZ&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;śr IEC/waż&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;WNZ&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;WNZ&lt;/sub&gt;</translation>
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
        <translation>Informacje o zgodności z IEC 60270</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>Informacje o zgodności z IEEE</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Wykresy WNZ(t)/U(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Wykresy WNZ(U)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Oceny pozytywne/negatywne</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Napięcia zapłonu/zaniku</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Opcje logo firmy</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Wybierz logo firmy...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>Przywróć logo ARVENKO</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Szerokość logo</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Położenie logo</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Zawartość raportu</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Przywróć domyślną kolejność</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Wyświetlane wartości WNZ</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Wyświetlane wartości RIV</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Wyświetlane wartości U i&#xa0;f&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Dostosuj ustawienia dla każdego kanału</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- domyślna nazwa urządzenia</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Używana wielkość WNZ</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>Wartości WNZ</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>Wartości RIV</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>Używana wielkość napięcia</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>Wartości U i&#xa0;f&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>brak w tym raporcie</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tak dla wszystkich</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nie dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>Wybierz folder, w&#xa0;którym zostanie zapisany plik PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Rozmiar strony</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Numery stron i identyfikacja raportu</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>Raport niekompletny</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>Ładunek pozorny wg IEC 60270 (Q_IEC/waż) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>Napięcie skuteczne na wejściu AC [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>Napięcie szczytowe na wejściu AC / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>Częstotliwość sygnału na wejściu AC [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>Całkowita częstość WNZ [impulsy/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Częstość WNZ uwzględniana w&#xa0;Q_IEC/waż [impulsy/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Maksymalny ładunek WNZ w&#xa0;przedziale [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Napięcie szczytowe WNZ w&#xa0;przedziale [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Wskaźnik kwadratowy D (wg IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Średni ładunek w&#xa0;przedziale [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Średni ładunek Q_IEC/waż w&#xa0;przedziale [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Średnie napięcie WNZ w&#xa0;przedziale [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Minimalny ładunek WNZ w&#xa0;przedziale [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Średnia moc wyładowań w&#xa0;przedziale [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Średni prąd wyładowań w&#xa0;przedziale [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>Składowa stała napięcia na wejściu AC [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>Składowa stała prądu na wejściu AC [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>Prąd szczytowy na wejściu AC / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>Prąd skuteczny na wejściu AC [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>Napięcie skuteczne RIV [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>Napięcie szczytowe RIV [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>Napięcie quasi-szczytowe RIV [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>Częstość impulsów RIV [impulsy/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>Współczynnik kalibracji WNZ</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>Współczynnik kalibracji RIV</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>Próg detekcji WNZ [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>całkowanie w&#xa0;dziedzinie czasu [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>pomiar WNZ w&#xa0;V [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>pomiar WNZ w&#xa0;mV z&#xa0;pominięciem filtrów WNZ [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>Szerokość pasma filtra WNZ [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>Częstotliwość środkowa filtra WNZ [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>Częstotliwość AUX I filtra WNZ [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>Częstotliwość AUX II filtra WNZ [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>aktywny filtr łączony pomiaru 3FREQ [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>położenie wyzwalania całkowania w&#xa0;dziedzinie czasu [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>przedział całkowania w&#xa0;dziedzinie czasu [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>Częstotliwość środkowa filtra RIV [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>Szerokość pasma filtra RIV [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>kanał bramkujący [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>nieznane dane (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Czas [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>Raport z&#xa0;pomiaru wyładowań niezupełnych</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>Plik raportu nie zawiera danych pomiarowych.</translation>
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
        <translation>Ładunek</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Próg:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Kalibracja/Konfiguracja</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Wartości zmierzone</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Wykresy WNZ(t)/U(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Wykresy WNZ(U)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Oceny pozytywne/negatywne</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Napięcia zapłonu/zaniku</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>nieprawidłowa wartość „%1”</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>nieprawidłowy interwał raportowania „%1”; zachowano poprzedni interwał.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Pole niestandardowe %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>raport zawiera nieprawidłowe ustawienia filtra: ustawienia 3FREQ z&#xa0;całkowaniem w&#xa0;dziedzinie czasu!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>Znacznik &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; napotkany przed rozpoczęciem pliku HTML.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>Element &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; napotkany więcej niż raz.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Element &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; napotkany poza elementami &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; lub &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Element &lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; napotkany poza elementami &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; lub &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Element &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; napotkany poza elementem &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Element &lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; napotkany poza elementami &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; lub &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>nieprawidłowo sformatowany plik.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>Nie można przetworzyć pliku &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>Nie można w&#xa0;pełni przetworzyć pliku &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Szczegóły:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>Podczas wczytywania pliku raportu XML wystąpiły problemy.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>BŁĄD w&#xa0;(%1:%2): %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>WNZ(t)&lt;br /&gt;U&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>WNZ(U)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>Próg WNZ:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Próg napięcia:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>NEGATYWNY</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>POZYTYWNY</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>Nie oceniono</translation>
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
        <translation>Napięcie podtrzymania:</translation>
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
        <translation>Z&#xa0;filtrem 3-pasmowym.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>Z&#xa0;całkowaniem w&#xa0;dziedzinie czasu.</translation>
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
        <translation>Z&#xa0;transformacją odwrotną 3FREQ.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>Z&#xa0;transformacją odwrotną 3PARD.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>Pomiar jest zgodny z&#xa0;IEC 60270.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>Pomiar jest zgodny z&#xa0;IEC 60270, ale nie został skalibrowany.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>Pomiar nie jest zgodny z&#xa0;zaleceniami IEC 60270</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>Pomiar jest zgodny z&#xa0;zaleceniami IEEE.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>Pomiar jest zgodny z&#xa0;zaleceniami IEEE, ale nie został skalibrowany.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>Pomiar nie jest zgodny z&#xa0;zaleceniami IEEE</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>W&#xa0;trybie pomiaru WNZ w&#xa0;mV.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>Z&#xa0;pominięciem filtra WNZ</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Skonfigurowany jako aktywny kanał bramkujący.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>WNZ&lt;sub&gt;próg&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;WNZ&lt;/sub&gt;</translation>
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
        <translation>Czas</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>Nr i&#xa0;typ obiektu badanego</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Data badania</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Napięcie probiercze</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Czas trwania badania</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/waż&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;maks&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;śr WNZ&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;śr IEC/waż&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;WNZ&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;WNZ&lt;/sub&gt;</translation>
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
        <translation>Przegląd systemu</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>Wykres 3PARD</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>Wykres H(Q)</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>Widok eliptyczny</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mierniki</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>Wykres 3FREQ</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Wykres Q(U)</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>Oscyloskop WNZ</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>FFT oscyloskopu WNZ</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>Wykres trendu</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>Wykres lokalizacji WNZ</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>Wykres WNZ/DC</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>Wykres licznika WNZ/DC</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>Nieznany widok „%1”</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>Znaleziono jeszcze %1 problemów, których nie wymieniono.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Napięcie probiercze [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Czas trwania [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Kanał %1: wielkość WNZ</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Kanał %1: maksimum wielkości WNZ</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Kanał %1: średnia wielkości WNZ</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Kanał %1: maksymalne napięcie skuteczne [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Kanał %1: wynik pozytywny/negatywny %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Kanał %1: napięcie zapłonu %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Kanał %1: napięcie zaniku %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Ten plik nie jest raportem z pomiaru WNZ.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>Początek strony</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>IEC/WTD</source>
        <translation>IEC/waż</translation>
    </message>
    <message>
        <source>|Q|</source>
        <translation>|Q|</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>maks</translation>
    </message>
    <message>
        <source>Avg PD</source>
        <translation>śr WNZ</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>śr IEC/waż</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>V&amp;#770;</source>
        <translation>U&amp;#770;</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>WNZ</translation>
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
        <translation>Raport niekompletny: plik zakończył się, zanim odczytano jego koniec. Pokazane dane kończą się w miejscu, w którym przerwano odczyt.</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>Pozycje od %1 do %2 z&#xa0;%3.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Przejdź do strony...</translation>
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
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>U góry po lewej</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>U góry pośrodku</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>U góry po prawej</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>Pośrodku po lewej</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>Pośrodku po prawej</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>U dołu po lewej</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>U dołu pośrodku</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>U dołu po prawej</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Przeszkadza folder o tej samej nazwie.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Plik jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Brak uprawnień do zapisu w folderze %1.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>Przeglądarka raportów dla ARVENKO TERVO Suite</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>Plik&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;już istnieje.&lt;br&gt;Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Wybierz plik raportu</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Zapisz raport do PDF</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Zapisz do PDF</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Eksportuj dane do CSV</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportuj do CSV</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Wybierz folder, do którego zostaną wyeksportowane zrzuty ekranu z&#xa0;raportu</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Wczytaj raport</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Zamknij raport</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opcje raportu</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Zapisz raport jako PDF</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Eksportuj jako CSV</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Eksportuj zrzuty ekranu</translation>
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
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>Raport został wyeksportowany do PDF.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>Eksport do PDF nie powiódł się!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Trwa eksport raportu do PDF, proszę czekać...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Trwa eksport danych raportu do CSV, proszę czekać...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Dane raportu zostały wyeksportowane do CSV.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>Eksport do CSV nie powiódł się!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Trwa zapisywanie zrzutów ekranu, proszę czekać...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>Zrzuty ekranu zostały zapisane.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>Eksport zrzutów ekranu nie powiódł się!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Trwa generowanie raportu, proszę czekać...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>Generowanie raportu wciąż trwa, prosimy o cierpliwość...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Przepraszamy, że to tak długo trwa, prosimy poczekać jeszcze chwilę...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>Generowanie tego raportu trwa długo, prosimy czekać dalej...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>Pliku&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;nie można wczytać.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>Plik PDF zastąpiłby sam raport; wybierz inny folder.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>Folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;nie istnieje.&lt;br&gt;Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>Nie można zapisać obrazów.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>Za mało wolnej pamięci, aby wydrukować tutaj raport.</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
