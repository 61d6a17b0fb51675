<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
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
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>Selecione a pasta onde salvar o arquivo CSV</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Colocar textos entre aspas</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Caractere separador de colunas</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(tabulação)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(ponto e vírgula)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(vírgula)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(barra vertical)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(til)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(acento circunflexo)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(ponto)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(vírgula)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Incluir as configurações no arquivo CSV</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>Números exatos mais curtos (em vez de 17 dígitos)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Canais (nenhum marcado: todos)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Valores (nomes separados por vírgulas; vazio: todos)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Intervalo de tempo [s] (vazio: aberto)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Selecionar o logotipo da empresa</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Arquivos de imagem suportados (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Informações gerais&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Calibração/Configuração&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Valores medidos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Capturas de tela&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>Tabela &lt;i&gt;Avaliação&lt;/i&gt;</translation>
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
        <translation>|Q|&lt;sub&gt;média DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;média IEC/pond&lt;/sub&gt;</translation>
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
        <translation>Informações de conformidade com a IEC 60270</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>Informações de conformidade com o IEEE</translation>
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
        <translation>Avaliações aprovado/reprovado</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Tensões de início/extinção</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Opções do logotipo da empresa</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Escolher o logotipo da empresa...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>Restaurar o logotipo da ARVENKO</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Largura do logotipo</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar o padrão</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Posição do logotipo</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Conteúdo a incluir no relatório</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Restaurar a ordem padrão</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Valores de DP exibidos</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Valores de RIV exibidos</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Valores de V e f&lt;sub&gt;V&lt;/sub&gt; exibidos</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Personalizar as configurações por canal</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- nome padrão do equipamento</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Grandeza de DP a utilizar</translation>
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
        <translation>Grandeza de tensão a utilizar</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>Valores de V e f&lt;sub&gt;V&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>não existe neste relatório</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para tudo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar predefinições</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Não para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>Selecione a pasta onde salvar o arquivo PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Números de página e identificação do relatório</translation>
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
        <translation>Relatório incompleto</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>Carga aparente conforme IEC 60270 (Q_IEC/pond) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>Tensão eficaz na entrada CA [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>Tensão de pico na entrada CA / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>Frequência do sinal na entrada CA [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>Taxa total de DP [pulsos/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Taxa de DP relevante para Q_IEC/pond [pulsos/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Carga máxima das DP no intervalo [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Tensão de pico das DP no intervalo [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Taxa quadrática D (conforme IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Carga média no intervalo [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Carga Q_IEC/pond média no intervalo [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Tensão média de DP no intervalo [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Carga mínima das DP no intervalo [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Potência média de descarga no intervalo [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Corrente média de descarga no intervalo [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>Componente contínua da tensão na entrada CA [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>Componente contínua da corrente na entrada CA [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>Corrente de pico na entrada CA / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>Corrente eficaz na entrada CA [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>Tensão RIV eficaz [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>Tensão RIV de pico [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>Tensão RIV de quase-pico [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>Taxa de pulsos RIV [pulsos/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>Fator de calibração de DP</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>Fator de calibração de RIV</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>Limiar de detecção de DP [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>com integração no domínio do tempo [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>medição de DP em V [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>medição de DP em mV sem os filtros de DP [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>Largura de banda do filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>Frequência central do filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>Frequência AUX I do filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>Frequência AUX II do filtro de DP [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>filtro combinado da medição 3FREQ ativo [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>posição de disparo da integração temporal [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>intervalo da integração temporal [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>Frequência central do filtro RIV [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>Largura de banda do filtro RIV [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>é canal de gating [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>dados desconhecidos (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Tempo [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>Relatório de medição de descargas parciais</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>O arquivo de relatório não contém dados medidos.</translation>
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
        <translation>Tensão</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Limiar:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Calibração/Configuração</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Avaliação</translation>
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
        <translation>Avaliações aprovado/reprovado</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Tensões de início/extinção</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>valor inválido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>intervalo de relatório inválido &quot;%1&quot;; o intervalo anterior é mantido.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Campo personalizado %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>configurações de filtro inválidas no relatório: configurações 3FREQ com integração no domínio do tempo!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>Tag &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; encontrada antes do início do arquivo HTML.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; encontrado mais de uma vez.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; encontrado fora dos elementos &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; ou &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; encontrado fora dos elementos &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; ou &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; encontrado fora do elemento &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Elemento &lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; encontrado fora dos elementos &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; ou &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>arquivo malformado.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>Não foi possível processar o arquivo &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>Não foi possível processar completamente o arquivo &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Detalhes:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>Ocorreram problemas ao carregar o arquivo de relatório XML.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>ERRO em (%1:%2): %3&lt;br/&gt;</translation>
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
        <translation>Limiar de DP:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Limiar de tensão:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>REPROVADO</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>Não avaliado</translation>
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
        <translation>Tensão de retenção:</translation>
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
        <translation>Com filtro de 3 bandas.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>Com integração no domínio do tempo.</translation>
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
        <translation>Com retrotransformação 3FREQ.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>Com retrotransformação 3PARD.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>A medição está em conformidade com a IEC 60270.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>A medição está em conformidade com a IEC 60270, mas não foi calibrada.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>A medição não está em conformidade com as recomendações da IEC 60270</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>A medição está em conformidade com as recomendações do IEEE.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>A medição está em conformidade com as recomendações do IEEE, mas não foi calibrada.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>A medição não está em conformidade com as recomendações do IEEE</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>No modo de medição de DP em mV.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>Filtro de DP ignorado</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Configurado como canal de gating ativo.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>DP&lt;sub&gt;limiar&lt;/sub&gt;</translation>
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
        <translation>Tempo</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>N.º do pedido</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>N.º e tipo do objeto de ensaio</translation>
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
        <translation>Data do ensaio</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Tensão de ensaio</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Duração do ensaio</translation>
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
        <translation>|Q|&lt;sub&gt;média DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;média IEC/pond&lt;/sub&gt;</translation>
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
        <translation>Visão geral do sistema</translation>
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
        <translation>Medidores</translation>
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
        <translation>Osciloscópio de DP</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>FFT do osciloscópio de DP</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>Gráfico de tendência</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>Diagrama de localização de DP</translation>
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
        <translation>Vista desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>Foram encontrados mais %1 problemas que não são listados.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Tensão de ensaio [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Duração [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Canal %1: grandeza de DP</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Canal %1: máximo da grandeza de DP</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Canal %1: média da grandeza de DP</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Canal %1: tensão eficaz máxima [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Canal %1: aprovado/reprovado %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Canal %1: tensão de início %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Canal %1: tensão de extinção %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Este ficheiro não é um relatório de medição de DP.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>Início da página</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>O arquivo não foi encontrado.</translation>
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
        <translation>média DP</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>média IEC/pond</translation>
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
        <translation>Relatório incompleto: o arquivo terminou antes de seu fim ser lido. Os dados mostrados terminam onde a leitura parou.</translation>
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
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>Mostrando %1 a %2 de %3 registros.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Ir para a página...</translation>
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
        <translation>Ofício</translation>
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
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>Central esquerdo</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>Central direito</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>Inferior direito</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Uma pasta com esse nome impede a gravação.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>O ficheiro está protegido contra escrita.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o ficheiro.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Sem permissão para gravar na pasta %1.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>Visualizador de relatórios para ARVENKO TERVO Suite</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>O arquivo&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;já existe.&lt;br&gt;Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Selecionar arquivo de relatório</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Salvar relatório em PDF</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Salvar em PDF</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Exportar dados para CSV</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Selecione a pasta para onde exportar as capturas de tela do relatório</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Carregar relatório</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Fechar relatório</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opções do relatório</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Salvar relatório como PDF</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Exportar capturas de tela</translation>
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
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>O relatório foi exportado para PDF com sucesso.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>Falha na exportação para PDF!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Exportando o relatório para PDF, aguarde...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Exportando os dados do relatório para CSV, aguarde...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Os dados do relatório foram exportados para CSV com sucesso.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>Falha na exportação para CSV!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Salvando as capturas de tela, aguarde...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>As capturas de tela foram salvas com sucesso.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>Falha na exportação das capturas de tela!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Gerando o relatório, aguarde...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>A geração do relatório ainda está em andamento, tenha paciência...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Desculpe a demora, aguarde só mais um pouco...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>A geração deste relatório está demorando muito, continue aguardando...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>O arquivo&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;não pôde ser carregado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>O ficheiro PDF substituiria o próprio relatório; escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>A pasta&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;não existe.&lt;br&gt;Deseja criá-la?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>Não foi possível gravar as imagens.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>Não há memória livre suficiente para imprimir o relatório aqui.</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
</TS>
