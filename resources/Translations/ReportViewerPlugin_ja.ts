<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>フォルダーを選択...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>CSV ファイルの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>文字列を引用符で囲む</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>列の区切り文字</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(タブ)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(セミコロン)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(カンマ)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(縦線)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(チルダ)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(キャレット)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>小数点の文字</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(ピリオド)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(カンマ)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>CSV ファイルに設定を含める</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>最短の正確な数値（17 桁の代わりに）</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>チャンネル（未選択：すべて）</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>値（名前をカンマ区切り、空欄：すべて）</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>時間範囲 [s]（空欄：制限なし）</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>会社ロゴを選択</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>対応する画像ファイル (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>&lt;i&gt;一般情報&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>&lt;i&gt;校正/構成&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>&lt;i&gt;測定値&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>&lt;i&gt;スクリーンショット&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>&lt;i&gt;評価&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;PD&lt;/sub&gt;</translation>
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
        <translation>V&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>IEC 60270 compliance information</source>
        <translation>IEC 60270 適合情報</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>IEEE 適合情報</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>PD(t)/V(t) グラフ</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>PD(V) グラフ</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>合否判定</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>開始/消滅電圧</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>会社ロゴのオプション</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>会社ロゴを選択...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>ARVENKO ロゴに戻す</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>ロゴの幅</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>ロゴの位置</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>レポートに含める内容</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>順序を既定に戻す</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>表示する PD 値</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>表示する RIV 値</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>表示する V および f&lt;sub&gt;V&lt;/sub&gt; 値</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>チャンネルごとに設定をカスタマイズ</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- 既定の装置名</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>使用する PD 量</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>PD 値</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>RIV 値</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>使用する電圧量</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>V および f&lt;sub&gt;V&lt;/sub&gt; 値</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>このレポートにはありません</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>フォルダーを選択...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>PDF ファイルの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォント サイズ</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>ページ番号とレポート識別情報</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>不完全なレポート</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>IEC 60270 見掛けの電荷 (Q_IEC/WTD) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>AC 入力実効値電圧 [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>AC 入力波高値電圧 / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>AC 入力信号周波数 [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>総 PD 発生率 [パルス/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Q_IEC/WTD に関係する PD 発生率 [パルス/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>区間内の PD の最大電荷 [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>区間内の PD の波高値電圧 [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>二乗率 D (IEC 60270 による) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>区間内の平均電荷 [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>区間内の平均 Q_IEC/WTD 電荷 [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>区間内の平均 PD 電圧 [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>区間内の PD の最小電荷 [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>区間内の平均放電電力 [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>区間内の平均放電電流 [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>AC 入力の電圧の直流成分 [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>AC 入力の電流の直流成分 [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>AC 入力波高値電流 / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>AC 入力実効値電流 [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>RIV 実効値電圧 [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>RIV 波高値電圧 [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>RIV 準尖頭値電圧 [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>RIV パルス発生率 [パルス/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>PD 校正係数</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>RIV 校正係数</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>PD 検出しきい値 [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>時間領域積分を使用 [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>V 単位の PD 測定 [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>PD フィルターを経由しない mV PD 測定 [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>PD フィルター帯域幅 [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>PD フィルター中心周波数 [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>PD フィルター AUX I 周波数 [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>PD フィルター AUX II 周波数 [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>3FREQ 測定の合成フィルター有効 [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>時間領域積分のトリガー位置 [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>時間領域積分の区間 [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>RIV フィルター中心周波数 [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>RIV フィルター帯域幅 [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>ゲーティング チャンネル [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>不明なデータ (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>時間 [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>部分放電測定レポート</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>レポート ファイルに測定データがありません。</translation>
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
        <translation>電荷</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>一般情報</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>校正/構成</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>PD(t)/V(t) グラフ</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>PD(V) グラフ</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>合否判定</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>開始/消滅電圧</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>無効な値「%1」</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>無効なレポート間隔「%1」。以前の間隔を維持します。</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>カスタム フィールド %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>レポートに無効なフィルター設定があります: 時間領域積分を伴う 3FREQ 設定です。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>HTML ファイルの開始前に &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; タグがあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; 要素が複数回あります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; または &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;、&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; または &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; 要素が &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; または &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; 要素 の外側にあります。</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>ファイルの形式が正しくありません。</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>ファイル &lt;tt&gt;%1&lt;/tt&gt; を処理できませんでした。</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>ファイル &lt;tt&gt;%1&lt;/tt&gt; を完全には処理できませんでした。</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>詳細:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>XML レポート ファイルの読み込み中に問題が発生しました。</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>エラー (%1:%2): %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>PD(V)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>PD しきい値:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>電圧しきい値:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>未評価</translation>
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
        <translation>ロックイン電圧:</translation>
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
        <translation>3 バンド フィルターを使用。</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>時間領域積分を使用。</translation>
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
        <translation>3FREQ 逆変換を適用。</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>3PARD 逆変換を適用。</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>測定は IEC 60270 に適合しています。</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>測定は IEC 60270 に適合していますが、校正されていません。</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>測定は IEC 60270 の推奨事項に適合していません</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>測定は IEEE の推奨事項に適合しています。</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>測定は IEEE の推奨事項に適合していますが、校正されていません。</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>測定は IEEE の推奨事項に適合していません</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>mV PD 測定モードを使用。</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>PD フィルターをバイパス</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>アクティブなゲーティング チャンネルとして構成されています。</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>PD&lt;sub&gt;しきい値&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;PD&lt;/sub&gt;</translation>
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
        <translation>時間</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>一般情報</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>注文番号</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>供試物の番号と種類</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>試験担当者</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>試験日</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>試験電圧</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>試験時間</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;PD&lt;/sub&gt;</translation>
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
        <translation>V&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f&lt;sub&gt;V&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;V&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation>システム概要</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>3PARD 図</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>H(Q) 図</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>楕円表示</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>メーター</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>3FREQ 図</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Q(V) 図</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>PD スコープ</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>PD スコープの FFT</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>トレンド グラフ</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>PD 位置標定図</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>PD/DC 図</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>PD/DC カウンター図</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>不明なビュー「%1」</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>ほかに %1 件の問題が見つかりましたが、一覧には含めていません。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>試験電圧 [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>継続時間 [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>チャンネル %1: PD 量</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>チャンネル %1: PD 量の最大値</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>チャンネル %1: PD 量の平均値</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>チャンネル %1: 最大実効電圧 [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>チャンネル %1: 合否 %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>チャンネル %1: 開始電圧 %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>チャンネル %1: 消滅電圧 %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>このファイルは PD 測定レポートではありません。</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>ページの先頭</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>IEC/WTD</source>
        <translation>IEC/WTD</translation>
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
        <translation>Avg PD</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>Avg IEC/WTD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>V&amp;#770;</source>
        <translation>V&amp;#770;</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>PD</translation>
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
        <translation>DC</translation>
    </message>
    <message>
        <source>Incomplete report: the file ended before its end was read. The data shown stop where the reading stopped.</source>
        <translation>不完全なレポート: ファイルの終わりまで読み込む前にファイルが終了しました。表示されているデータは読み込みが停止した箇所までです。</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>%3 件中 %1 ～ %2 件を表示しています。</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>ページへ移動...</translation>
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
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>横</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>中央上</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>右上</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>左中央</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>右中央</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>中央下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>右下</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>同じ名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>ファイルは書き込み禁止です。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>フォルダー %1 への書き込み権限がありません。</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>ARVENKO TERVO Suite 用レポート ビューアー</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>ファイル&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;は既に存在します。&lt;br&gt;上書きしますか?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>レポート ファイルを選択</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>レポートを PDF に保存</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF に保存</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>データを CSV にエクスポート</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>レポートのスクリーンショット画像のエクスポート先フォルダーを選択</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>レポートを開く</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>レポートを閉じる</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>レポート オプション</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>レポートを PDF として保存</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>CSV としてエクスポート</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>スクリーンショット画像をエクスポート</translation>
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
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>レポートを PDF にエクスポートしました。</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>PDF のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>レポートを PDF にエクスポートしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>レポート データを CSV にエクスポートしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>レポート データを CSV にエクスポートしました。</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>CSV のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>スクリーンショット画像を保存しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>スクリーンショット画像を保存しました。</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>スクリーンショット画像のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>レポートを生成しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>レポートの生成はまだ続いています。もうしばらくお待ちください...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>お待たせして申し訳ありません。もう少しだけお待ちください...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>このレポートの生成には時間がかかっています。引き続きお待ちください...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>ファイル&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>PDF ファイルがレポート自体を置き換えてしまいます。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>フォルダー&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;は存在しません。&lt;br&gt;作成しますか？</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>画像を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>ここでレポートを印刷するにはメモリが不足しています。</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
</TS>
