<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>选择保存 CSV 文件的文件夹</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>为字符串加引号</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>列分隔符</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(制表符)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(分号)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(逗号)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(竖线)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(波浪号)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(脱字符)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>小数点字符</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(句点)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(逗号)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>在 CSV 文件中包含设置</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>最短精确数字（而非 17 位）</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>通道（未勾选：全部）</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>数值（名称，以逗号分隔；留空：全部）</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>时间范围 [s]（留空：不限）</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>选择公司徽标</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>支持的图像文件 (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>&lt;i&gt;概况信息&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>&lt;i&gt;校准/配置&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>&lt;i&gt;测量值&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>&lt;i&gt;屏幕截图&lt;/i&gt;表</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>&lt;i&gt;评估&lt;/i&gt;表</translation>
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
        <translation>IEC 60270 符合性信息</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>IEEE 符合性信息</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>PD(t)/V(t) 图</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>PD(V) 图</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>合格/不合格评估</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>起始/熄灭电压</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>公司徽标选项</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>选择公司徽标...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>恢复为 ARVENKO 徽标</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>徽标宽度</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>徽标位置</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>报告包含的内容</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>恢复默认顺序</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>显示的 PD 值</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>显示的 RIV 值</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>显示的 V 和 f&lt;sub&gt;V&lt;/sub&gt; 值</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>按通道自定义设置</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- 默认设备名称</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>使用的 PD 量</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>PD 值</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>RIV 值</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>使用的电压量</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>V 和 f&lt;sub&gt;V&lt;/sub&gt; 值</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>此报告中没有</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>OverlayDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>选择保存 PDF 文件的文件夹</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>纸张大小</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>页码和报告标识</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>报告不完整</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>IEC 60270 视在电荷 (Q_IEC/WTD) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>交流输入有效值电压 [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>交流输入峰值电压 / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>交流输入信号频率 [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>总 PD 重复率 [脉冲/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>与 Q_IEC/WTD 相关的 PD 重复率 [脉冲/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>区间内 PD 事件的最大电荷 [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>区间内 PD 事件的峰值电压 [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>二次方率 D (依据 IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>区间内平均电荷 [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>区间内平均 Q_IEC/WTD 电荷 [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>区间内平均 PD 电压 [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>区间内 PD 事件的最小电荷 [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>区间内平均放电功率 [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>区间内平均放电电流 [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>交流输入电压的直流分量 [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>交流输入电流的直流分量 [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>交流输入峰值电流 / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>交流输入有效值电流 [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>RIV 有效值电压 [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>RIV 峰值电压 [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>RIV 准峰值电压 [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>RIV 脉冲重复率 [脉冲/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>PD 校准系数</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>RIV 校准系数</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>PD 检测阈值 [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>使用时域积分 [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>以 V 为单位的 PD 测量 [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>旁路 PD 滤波器的 mV PD 测量 [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>PD 滤波器带宽 [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>PD 滤波器中心频率 [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>PD 滤波器 AUX I 频率 [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>PD 滤波器 AUX II 频率 [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>3FREQ 测量组合滤波器启用 [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>时域积分触发位置 [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>时域积分区间 [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>RIV 滤波器中心频率 [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>RIV 滤波器带宽 [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>为门控通道 [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>未知数据 (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>时间 [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>局部放电测量报告</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>报告文件不包含测量数据。</translation>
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
        <translation>电荷</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>阈值:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>概况</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>校准/配置</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>评估</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>PD(t)/V(t) 图</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>PD(V) 图</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>合格/不合格评估</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>起始/熄灭电压</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>无效值“%1”</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>无效的报告间隔“%1”；保留之前的间隔。</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>自定义字段 %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>报告中包含无效的滤波器设置：3FREQ 设置使用了时域积分！</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>在 HTML 文件开始之前出现了 &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; 标记。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; 元素出现了多次。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; 或 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;、&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 或 &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; 元素出现在 &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; 或 &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; 元素 之外。</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>文件格式错误。</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>无法处理文件 &lt;tt&gt;%1&lt;/tt&gt;。</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>无法完整处理文件 &lt;tt&gt;%1&lt;/tt&gt;。</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>详细信息：&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>加载 XML 报告文件时出现问题。</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>错误 (%1:%2)：%3&lt;br/&gt;</translation>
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
        <translation>PD 阈值:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>电压阈值:</translation>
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
        <translation>未评估</translation>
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
        <translation>锁定电压:</translation>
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
        <translation>使用三频带滤波器。</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>使用时域积分。</translation>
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
        <translation>经 3FREQ 反变换。</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>经 3PARD 反变换。</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>测量符合 IEC 60270。</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>测量符合 IEC 60270，但未经校准。</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>测量不符合 IEC 60270 的建议</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>测量符合 IEEE 的建议。</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>测量符合 IEEE 的建议，但未经校准。</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>测量不符合 IEEE 的建议</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>使用 mV PD 测量模式。</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>旁路 PD 滤波器</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>已配置为有效的门控通道。</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>PD&lt;sub&gt;阈值&lt;/sub&gt;</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>概况信息</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>订单号</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>试品编号和类型</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>试验日期</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>试验电压</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>试验时长</translation>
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
        <translation>系统概览</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>3PARD 图</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>H(Q) 图</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>椭圆视图</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>3FREQ 图</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Q(V) 图</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>PD 示波器</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>PD 示波器的 FFT</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>趋势图</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>PD 定位图</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>PD/DC 图</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>PD/DC 计数器图</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>未知视图“%1”</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>另外发现 %1 个问题，未列出。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>试验电压 [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>持续时间 [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>通道 %1：局放量</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>通道 %1：局放量最大值</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>通道 %1：局放量平均值</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>通道 %1：最大有效值电压 [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>通道 %1：合格/不合格 %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>通道 %1：起始电压 %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>通道 %1：熄灭电压 %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>此文件不是局部放电测量报告。</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>页首</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>找不到该文件。</translation>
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
        <translation>报告不完整：文件在读到结尾之前就结束了。所显示的数据止于读取停止之处。</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>%3 条记录中的第 %1 至 %2 条。</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>转到页...</translation>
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
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>横向</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>中上</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>右上</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>左中</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>右中</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>中下</translation>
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
        <translation>存在同名文件夹。</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>文件受写保护。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>没有写入文件夹 %1 的权限。</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>ARVENKO TERVO Suite 报告查看器</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>文件&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;已存在。&lt;br&gt;是否要覆盖？</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>选择报告文件</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>将报告保存为 PDF</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>将数据导出为 CSV</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>选择导出报告中屏幕截图的文件夹</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>加载报告</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>关闭报告</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>报告选项</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>将报告另存为 PDF</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>导出屏幕截图</translation>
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
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>报告已成功导出为 PDF。</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>PDF 导出失败！</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>正在将报告导出为 PDF，请稍候...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>正在将报告数据导出为 CSV，请稍候...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>报告数据已成功导出为 CSV。</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>CSV 导出失败！</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>正在保存屏幕截图，请稍候...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>屏幕截图已成功保存。</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>屏幕截图导出失败！</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>正在生成报告，请稍候...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>报告仍在生成中，请耐心等待...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>抱歉耗时较长，请再稍等片刻...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>此报告生成需要较长时间，请继续等待...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>文件&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;无法加载。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>PDF 文件将替换报告本身；请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>文件夹&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;不存在。&lt;br&gt;是否创建？</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>无法写入图像。</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>可用内存不足，无法在此打印报告。</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减小</translation>
    </message>
</context>
</TS>
