<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>Выберите папку для сохранения файла CSV</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Заключать текст в кавычки</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Разделитель столбцов</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(табуляция)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(точка с запятой)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(запятая)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(вертикальная черта)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(тильда)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(циркумфлекс)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(точка)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(запятая)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Включить настройки в файл CSV</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>Кратчайшие точные числа (вместо 17 цифр)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Каналы (ни один не отмечен: все)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Величины (имена через запятую; пусто: все)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Интервал времени [с] (пусто: без ограничения)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Выберите логотип компании</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Поддерживаемые файлы изображений (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>Таблица &lt;i&gt;Общие сведения&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>Таблица &lt;i&gt;Калибровка/конфигурация&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>Таблица &lt;i&gt;Измеренные значения&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>Таблица &lt;i&gt;Снимки экрана&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>Таблица &lt;i&gt;Оценка&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/взв&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;макс&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;ср ЧР&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;ср IEC/взв&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;мин&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;ЧР&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;ЧР&lt;/sub&gt;</translation>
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
        <translation>Сведения о соответствии IEC 60270</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>Сведения о соответствии IEEE</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Диаграммы ЧР(t)/U(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Диаграммы ЧР(U)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Оценки «годен/не годен»</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Напряжения возникновения/погасания</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Параметры логотипа компании</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Выбрать логотип компании...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>Вернуть логотип ARVENKO</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Ширина логотипа</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Положение логотипа</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Содержимое отчёта</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Восстановить порядок по умолчанию</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Отображаемые значения ЧР</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Отображаемые значения RIV</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Отображаемые значения U и f&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Настроить параметры для каждого канала</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- имя устройства по умолчанию</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Используемая величина ЧР</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>Значения ЧР</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>Значения RIV</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>Используемая величина напряжения</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>Значения U и f&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>нет в этом отчёте</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>OverlayDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>Выберите папку для сохранения файла PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Номера страниц и данные протокола</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>Неполный протокол</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>Кажущийся заряд по IEC 60270 (Q_IEC/взв) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>Действующее напряжение на входе AC [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>Амплитудное напряжение на входе AC / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>Частота сигнала на входе AC [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>Общая частота ЧР [имп./с]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Частота ЧР, учитываемая в Q_IEC/взв [имп./с]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Максимальный заряд ЧР в интервале [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Амплитудное напряжение ЧР в интервале [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Квадратичный параметр D (по IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Средний заряд в интервале [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Средний заряд Q_IEC/взв в интервале [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Среднее напряжение ЧР в интервале [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Минимальный заряд ЧР в интервале [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Средняя мощность разрядов в интервале [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Средний ток разрядов в интервале [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>Постоянная составляющая напряжения на входе AC [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>Постоянная составляющая тока на входе AC [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>Амплитудный ток на входе AC / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>Действующий ток на входе AC [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>Действующее напряжение RIV [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>Амплитудное напряжение RIV [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>Квазипиковое напряжение RIV [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>Частота импульсов RIV [имп./с]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>Калибровочный коэффициент ЧР</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>Калибровочный коэффициент RIV</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>Порог обнаружения ЧР [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>интегрирование во временной области [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>измерение ЧР в V [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>измерение ЧР в mV в обход фильтров ЧР [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>Полоса пропускания фильтра ЧР [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>Центральная частота фильтра ЧР [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>Частота AUX I фильтра ЧР [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>Частота AUX II фильтра ЧР [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>комбинированный фильтр измерения 3FREQ включён [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>положение запуска интегрирования во временной области [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>интервал интегрирования во временной области [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>Центральная частота фильтра RIV [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>Полоса пропускания фильтра RIV [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>канал стробирования [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>неизвестные данные (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Время [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>Протокол измерения частичных разрядов</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>Файл отчёта не содержит измеренных данных.</translation>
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
        <translation>Заряд</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Общие сведения</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Калибровка/конфигурация</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Измеренные значения</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Диаграммы ЧР(t)/U(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Диаграммы ЧР(U)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Оценки «годен/не годен»</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Напряжения возникновения/погасания</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>недопустимое значение «%1»</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>недопустимый интервал отчёта «%1»; сохраняется прежний интервал.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Пользовательское поле %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>отчёт содержит недопустимые настройки фильтра: настройки 3FREQ с интегрированием во временной области!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>Тег &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; обнаружен до начала файла HTML.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; обнаружен более одного раза.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; обнаружен вне элементов &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; или &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; обнаружен вне элементов &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; или &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; обнаружен вне элемента &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Элемент &lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; обнаружен вне элементов &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; или &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>файл повреждён.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>Не удалось обработать файл &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>Не удалось полностью обработать файл &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Подробности:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>При загрузке XML-файла отчёта возникли проблемы.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>ОШИБКА в (%1:%2): %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>ЧР(t)&lt;br /&gt;U&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>ЧР(U)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>Порог ЧР:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Порог напряжения:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>НЕ ГОДЕН</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ГОДЕН</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>Не оценивалось</translation>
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
        <translation>Напряжение фиксации:</translation>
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
        <translation>С трёхполосным фильтром.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>С интегрированием во временной области.</translation>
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
        <translation>С обратным преобразованием 3FREQ.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>С обратным преобразованием 3PARD.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>Измерение соответствует IEC 60270.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>Измерение соответствует IEC 60270, но калибровка не выполнена.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>Измерение не соответствует рекомендациям IEC 60270</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>Измерение соответствует рекомендациям IEEE.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>Измерение соответствует рекомендациям IEEE, но калибровка не выполнена.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>Измерение не соответствует рекомендациям IEEE</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>В режиме измерения ЧР в mV.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>В обход фильтра ЧР</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Настроен как активный канал стробирования.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>ЧР&lt;sub&gt;порог&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>k&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>k&lt;sub&gt;ЧР&lt;/sub&gt;</translation>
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
        <translation>Время</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Общие сведения</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>№ заказа</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>№ и тип объекта испытания</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Заказчик</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Дата испытания</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Испытательное напряжение</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Продолжительность испытания</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/взв&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;макс&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;ср ЧР&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;ср IEC/взв&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;мин&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;ЧР&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;ЧР&lt;/sub&gt;</translation>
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
        <translation>Обзор системы</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>Диаграмма 3PARD</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>Диаграмма H(Q)</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>Эллиптическая развёртка</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Индикаторы</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>Диаграмма 3FREQ</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Диаграмма Q(U)</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>Осциллограф ЧР</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>БПФ осциллографа ЧР</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>График тренда</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>Диаграмма локализации ЧР</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>Диаграмма ЧР/DC</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>Диаграмма счётчика ЧР/DC</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>Неизвестный вид «%1»</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>Найдено ещё %1 проблем, они не перечислены.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Испытательное напряжение [В]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Длительность [с]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Канал %1: величина ЧР</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Канал %1: максимум величины ЧР</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Канал %1: среднее величины ЧР</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Канал %1: максимальное действующее напряжение [В]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Канал %1: годен/не годен %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Канал %1: напряжение возникновения %2 [В]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Канал %1: напряжение погасания %2 [В]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Этот файл не является отчётом об измерении ЧР.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>В начало страницы</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>IEC/WTD</source>
        <translation>IEC/взв</translation>
    </message>
    <message>
        <source>|Q|</source>
        <translation>|Q|</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>макс</translation>
    </message>
    <message>
        <source>Avg PD</source>
        <translation>ср ЧР</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>ср IEC/взв</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>V&amp;#770;</source>
        <translation>U&amp;#770;</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>ЧР</translation>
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
        <translation>Неполный протокол: файл закончился до того, как был прочитан его конец. Показанные данные обрываются там, где остановилось чтение.</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>Записи с %1 по %2 из %3.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Перейти к странице...</translation>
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
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>По центру слева</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>По центру справа</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>Внизу справа</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Мешает папка с таким же именем.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Файл защищён от записи.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не является папкой.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Нет прав на запись в папку %1.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>Просмотр отчётов для ARVENKO TERVO Suite</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>Файл&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;уже существует.&lt;br&gt;Заменить его?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Выберите файл отчёта</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Сохранить отчёт в PDF</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Экспорт данных в CSV</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Выберите папку для экспорта снимков экрана из отчёта</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Загрузить отчёт</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Закрыть отчёт</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Параметры отчёта</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Сохранить отчёт как PDF</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Экспорт в формате CSV</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Экспорт снимков экрана</translation>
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
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>Отчёт успешно экспортирован в PDF.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>Не удалось экспортировать в PDF!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Отчёт экспортируется в PDF, подождите...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Данные отчёта экспортируются в CSV, подождите...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Данные отчёта успешно экспортированы в CSV.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>Не удалось экспортировать в CSV!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Снимки экрана сохраняются, подождите...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>Снимки экрана успешно сохранены.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>Не удалось экспортировать снимки экрана!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Отчёт формируется, подождите...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>Отчёт всё ещё формируется, наберитесь терпения...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Извините за долгое ожидание, подождите ещё немного...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>Формирование этого отчёта занимает много времени, пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>Файл&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;не удалось загрузить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>PDF-файл заменил бы сам отчёт; выберите другую папку.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>Папка&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;не существует.&lt;br&gt;Создать её?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>Не удалось записать изображения.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>Недостаточно свободной памяти, чтобы напечатать отчёт здесь.</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
</TS>
