<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>Seleccione la carpeta donde guardar el archivo CSV</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Entrecomillar textos</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Carácter separador de columnas</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(tabulador)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(punto y coma)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(coma)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(barra vertical)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(virgulilla)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(acento circunflejo)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(punto)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(coma)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Incluir la configuración en el archivo CSV</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>Números exactos más cortos (en lugar de 17 dígitos)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Canales (ninguno marcado: todos)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Valores (nombres separados por comas; vacío: todos)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Intervalo de tiempo [s] (vacío: abierto)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Seleccionar el logotipo de la empresa</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Archivos de imagen admitidos (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>Tabla &lt;i&gt;Información general&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>Tabla &lt;i&gt;Calibración/Configuración&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>Tabla &lt;i&gt;Valores medidos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>Tabla &lt;i&gt;Capturas de pantalla&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>Tabla &lt;i&gt;Evaluación&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;máx&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;media DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;media IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;mín&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&amp;#770;&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;/&amp;radic;2</source>
        <translation>V&amp;#770;/&amp;radic;2</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;CC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>IEC 60270 compliance information</source>
        <translation>Información de conformidad con IEC 60270</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>Información de conformidad con IEEE</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Diagramas DP(t)/V(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Diagramas DP(V)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Evaluaciones aprobado/fallido</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Tensiones de incepción/extinción</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Opciones del logotipo de la empresa</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Elegir el logotipo de la empresa...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>Restablecer el logotipo de ARVENKO</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Ancho del logotipo</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Posición del logotipo</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Contenido que incluir en el informe</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Restablecer el orden predeterminado</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Valores de DP mostrados</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Valores de RIV mostrados</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Valores de V y f&lt;sub&gt;V&lt;/sub&gt; mostrados</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Personalizar la configuración por canal</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- nombre predeterminado del equipo</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Magnitud de DP que utilizar</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>Valores de DP</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>Valores de RIV</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>Magnitud de tensión que utilizar</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>Valores de V y f&lt;sub&gt;V&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>no está en este informe</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>OverlayDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>Seleccione la carpeta donde guardar el archivo PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Números de página e identificación del informe</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>Informe incompleto</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>Carga aparente según IEC 60270 (Q_IEC/pond) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>Tensión eficaz en la entrada de CA [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>Tensión de pico en la entrada de CA / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>Frecuencia de la señal en la entrada de CA [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>Tasa total de DP [impulsos/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Tasa de DP relevante para Q_IEC/pond [impulsos/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Carga máxima de las DP en el intervalo [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Tensión de pico de las DP en el intervalo [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Tasa cuadrática D (según IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Carga media en el intervalo [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Carga Q_IEC/pond media en el intervalo [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Tensión media de DP en el intervalo [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Carga mínima de las DP en el intervalo [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Potencia media de descarga en el intervalo [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Corriente media de descarga en el intervalo [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>Componente continua de la tensión en la entrada de CA [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>Componente continua de la corriente en la entrada de CA [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>Corriente de pico en la entrada de CA / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>Corriente eficaz en la entrada de CA [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>Tensión RIV eficaz [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>Tensión RIV de pico [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>Tensión RIV de cuasipico [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>Tasa de impulsos RIV [impulsos/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>Factor de calibración de DP</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>Factor de calibración de RIV</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>Umbral de detección de DP [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>con integración en el dominio del tiempo [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>medición de DP en V [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>medición de DP en mV sin filtros de DP [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>Ancho de banda del filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>Frecuencia central del filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>Frecuencia AUX I del filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>Frecuencia AUX II del filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>filtro combinado de la medición 3FREQ activo [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>posición de disparo de la integración temporal [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>intervalo de la integración temporal [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>Frecuencia central del filtro RIV [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>Ancho de banda del filtro RIV [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>es canal de gating [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>datos desconocidos (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Tiempo [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>Informe de medición de descargas parciales</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>El archivo de informe no contiene datos medidos.</translation>
    </message>
    <message>
        <source>QIEC(t)</source>
        <translation>QIEC(t)</translation>
    </message>
    <message>
        <source>VRMS(t)</source>
        <translation>VRMS(t)</translation>
    </message>
    <message>
        <source>QIEC(VRMS)</source>
        <translation>QIEC(VRMS)</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Calibración/Configuración</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Diagramas DP(t)/V(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Diagramas DP(V)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Evaluaciones aprobado/fallido</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Tensiones de incepción/extinción</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>valor no válido «%1»</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>intervalo de informe no válido «%1»; se mantiene el intervalo anterior.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Campo personalizado %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>¡el informe contiene una configuración de filtro no válida: configuración 3FREQ con integración en el dominio del tiempo!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>Etiqueta &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; encontrada antes de iniciarse el archivo HTML.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; encontrado más de una vez.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; encontrado fuera de los elementos &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; o &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; encontrado fuera de los elementos &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; o &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; encontrado fuera del elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; encontrado fuera de los elementos &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; o &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>archivo mal formado.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>No se pudo procesar el archivo &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>No se pudo procesar por completo el archivo &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Detalles:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>Se produjeron problemas al cargar el archivo de informe XML.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>ERROR en (%1:%2): %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>DP(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>DP(V)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>Umbral de DP:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Umbral de tensión:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALLIDO</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>APROBADO</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>No evaluado</translation>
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
        <translation>Tensión de enclavamiento:</translation>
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
        <translation>Con filtro de 3 bandas.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>Con integración en el dominio del tiempo.</translation>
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
        <translation>Con retrotransformación 3FREQ.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>Con retrotransformación 3PARD.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>La medición cumple la norma IEC 60270.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>La medición cumple la norma IEC 60270, pero no se ha calibrado.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>La medición no cumple las recomendaciones de la norma IEC 60270</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>La medición cumple las recomendaciones IEEE.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>La medición cumple las recomendaciones IEEE, pero no se ha calibrado.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>La medición no cumple las recomendaciones IEEE</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>En modo de medición de DP en mV.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>Filtro de DP omitido</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Configurado como canal de gating activo.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>DP&lt;sub&gt;umbral&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;DP&lt;/sub&gt;</translation>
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
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>N.º de pedido</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>N.º y tipo de objeto de ensayo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Fecha del ensayo</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Tensión de ensayo</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Duración del ensayo</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;máx&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;media DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;media IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;mín&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&amp;#770;&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;RIV&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;/√2</source>
        <translation>V&amp;#770;/√2</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;CC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;V&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;V&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation>Vista general del sistema</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>Diagrama 3PARD</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>Diagrama H(Q)</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>Vista elíptica</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>Diagrama 3FREQ</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Diagrama Q(V)</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>Osciloscopio de DP</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>FFT del osciloscopio de DP</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>Gráfico de tendencia</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>Diagrama de localización de DP</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>Diagrama DP/CC</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>Diagrama de contador DP/CC</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>Vista desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>Se encontraron %1 problemas más que no se enumeran.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Tensión de ensayo [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Duración [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Canal %1: magnitud de DP</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Canal %1: máximo de la magnitud de DP</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Canal %1: media de la magnitud de DP</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Canal %1: tensión eficaz máxima [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Canal %1: apto/no apto %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Canal %1: tensión de aparición %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Canal %1: tensión de extinción %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Este archivo no es un informe de medición de DP.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>Inicio de página</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>IEC/WTD</source>
        <translation>IEC/pond</translation>
    </message>
    <message>
        <source>|Q|</source>
        <translation>|Q|</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>máx</translation>
    </message>
    <message>
        <source>Avg PD</source>
        <translation>media DP</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>media IEC/pond</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>V&amp;#770;</source>
        <translation>V&amp;#770;</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>V̂/√2</source>
        <translation>V̂/√2</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Incomplete report: the file ended before its end was read. The data shown stop where the reading stopped.</source>
        <translation>Informe incompleto: el archivo terminó antes de leerse su final. Los datos mostrados terminan donde se detuvo la lectura.</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>Mostrando entradas %1 a %2 de %3.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Ir a la página...</translation>
    </message>
    <message>
        <source>A4</source>
        <comment>paper size</comment>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <comment>paper size</comment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Legal</source>
        <comment>paper size</comment>
        <translation>Oficio</translation>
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
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>En el centro a la izquierda</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>En el centro a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>Abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Una carpeta con ese nombre lo impide.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>El archivo está protegido contra escritura.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>No hay permiso para escribir en la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>Visor de informes para ARVENKO TERVO Suite</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>El archivo&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;ya existe.&lt;br&gt;¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Seleccionar archivo de informe</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Guardar informe en PDF</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Exportar datos a CSV</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Seleccione la carpeta donde exportar las capturas de pantalla del informe</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Cargar informe</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Cerrar informe</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar informe como PDF</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Exportar capturas de pantalla</translation>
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
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>El informe se exportó correctamente a PDF.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>¡Error al exportar a PDF!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Exportando el informe a PDF, espere...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Exportando los datos del informe a CSV, espere...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Los datos del informe se exportaron correctamente a CSV.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>¡Error al exportar a CSV!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Guardando las capturas de pantalla, espere...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>Las capturas de pantalla se guardaron correctamente.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>¡Error al exportar las capturas de pantalla!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Generando el informe, espere...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>La generación del informe sigue en curso, tenga paciencia...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Disculpe la demora, espere un poco más...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>La generación de este informe está tardando mucho, siga esperando...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>El archivo&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;no se pudo cargar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>El archivo PDF sustituiría al propio informe; elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>La carpeta&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;no existe.&lt;br&gt;¿Desea crearla?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>No se pudieron escribir las imágenes.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>No hay suficiente memoria libre para imprimir el informe aquí.</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
</TS>
