<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Genişlet</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Hedef klasör</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Klasör seç...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>CSV dosyasının kaydedileceği klasörü seçin</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Metinleri tırnak içine al</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Sütun ayırıcı karakteri</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(sekme)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(noktalı virgül)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(virgül)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(dikey çizgi)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(yaklaşık işareti)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(şapka)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(nokta)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(virgül)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Ayarları CSV dosyasına ekle</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>En kısa tam sayılar (17 basamak yerine)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Kanallar (hiçbiri işaretli değil: tümü)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Değerler (virgülle ayrılmış adlar; boş: tümü)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Zaman aralığı [s] (boş: açık)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Şirket logosunu seçin</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Desteklenen resim dosyaları (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>&lt;i&gt;Genel Bilgiler&lt;/i&gt; tablosu</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>&lt;i&gt;Kalibrasyon/Yapılandırma&lt;/i&gt; tablosu</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>&lt;i&gt;Ölçülen Değerler&lt;/i&gt; tablosu</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>&lt;i&gt;Ekran Görüntüleri&lt;/i&gt; tablosu</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>&lt;i&gt;Değerlendirme&lt;/i&gt; tablosu</translation>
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
        <translation>|Q|&lt;sub&gt;Ort PD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Ort IEC/WTD&lt;/sub&gt;</translation>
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
        <translation>IEC 60270 uygunluk bilgileri</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>IEEE uygunluk bilgileri</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>KD(t)/V(t) diyagramları</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>KD(V) diyagramları</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Geçti/Kaldı değerlendirmeleri</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Başlama/Sönme gerilimleri</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Şirket logosu seçenekleri</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Şirket logosunu seç...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>ARVENKO logosuna sıfırla</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Logo genişliği</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Logo konumu</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Rapora eklenecek içerik</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Sırayı varsayılana sıfırla</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Gösterilen KD değerleri</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Gösterilen RIV değerleri</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Gösterilen V ve f&lt;sub&gt;V&lt;/sub&gt; değerleri</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Ayarları kanal bazında özelleştir</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- varsayılan cihaz adı</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Kullanılacak KD büyüklüğü</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>KD değerleri</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>RIV değerleri</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>Kullanılacak gerilim büyüklüğü</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>V ve f&lt;sub&gt;V&lt;/sub&gt; değerleri</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>bu raporda yok</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>OverlayDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne evet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Tümüne hayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>İptal et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Hedef klasör</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Klasör seç...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>PDF dosyasının kaydedileceği klasörü seçin</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Sayfa boyutu</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Sayfa numaraları ve rapor kimliği</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>Eksik rapor</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>IEC 60270 görünür yük (Q_IEC/WTD) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>AC girişi RMS gerilimi [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>AC girişi tepe gerilimi / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>AC girişi sinyal frekansı [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>toplam KD oranı [darbe/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Q_IEC/WTD için geçerli KD oranı [darbe/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Aralıktaki KD olaylarının en yüksek yükü [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Aralıktaki KD olaylarının tepe gerilimi [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Karesel oran D (IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Aralıktaki ortalama yük [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Aralıktaki ortalama Q_IEC/WTD yükü [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Aralıktaki ortalama KD gerilimi [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Aralıktaki KD olaylarının en düşük yükü [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Aralıktaki ortalama deşarj gücü [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Aralıktaki ortalama deşarj akımı [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>AC girişindeki gerilimin DC bileşeni [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>AC girişindeki akımın DC bileşeni [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>AC girişi tepe akımı / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>AC girişi RMS akımı [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>RIV RMS gerilimi [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>RIV tepe gerilimi [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>RIV yarı tepe gerilimi [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>RIV darbe oranı [darbe/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>KD kalibrasyon faktörü</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>RIV kalibrasyon faktörü</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>KD algılama eşiği [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>zaman alanında entegrasyon kullanılıyor [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>V cinsinden KD ölçümü [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>KD filtreleri atlanarak mV KD ölçümü [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>KD filtresi bant genişliği [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>KD filtresi merkez frekansı [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>KD filtresi AUX I frekansı [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>KD filtresi AUX II frekansı [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>3FREQ ölçümü birleşik filtresi etkin [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>zaman alanı entegrasyonu tetikleme konumu [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>zaman alanı entegrasyonu aralığı [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>RIV filtresi merkez frekansı [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>RIV filtresi bant genişliği [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>geçitleme kanalı [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>bilinmeyen veri (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zaman [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>Kısmi Deşarj Ölçüm Raporu</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>Rapor dosyası ölçülmüş veri içermiyor.</translation>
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
        <translation>Yük</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Eşik:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Genel Bilgiler</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Kalibrasyon/Yapılandırma</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Ölçülen Değerler</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Değerlendirme</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>KD(t)/V(t) diyagramları</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>KD(V) diyagramları</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Geçti/Kaldı değerlendirmeleri</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Başlama/Sönme gerilimleri</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>geçersiz değer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>geçersiz raporlama aralığı &quot;%1&quot;; önceki aralık korunuyor.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Özel alan %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>raporda geçersiz filtre ayarları var: zaman alanında entegrasyonlu 3FREQ ayarları!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; etiketi HTML dosyası başlamadan önce bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; öğesi birden fazla kez bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; veya &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğelerinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; veya &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; öğelerinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; öğesinin dışında bulundu.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; öğesi &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; veya &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; öğelerinin dışında bulundu.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>bozuk biçimli dosya.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>&lt;tt&gt;%1&lt;/tt&gt; dosyası işlenemedi.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>&lt;tt&gt;%1&lt;/tt&gt; dosyası tam olarak işlenemedi.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Ayrıntılar:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>XML rapor dosyası yüklenirken bazı sorunlar oluştu.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>HATA (%1:%2): %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>KD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>KD(V)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>KD eşiği:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Gerilim eşiği:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>KALDI</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>GEÇTİ</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>Değerlendirilmedi</translation>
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
        <translation>Kilitleme gerilimi:</translation>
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
        <translation>3 bantlı filtre kullanılıyor.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>Zaman alanında entegrasyon kullanılıyor.</translation>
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
        <translation>3FREQ geri dönüşümü altında.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>3PARD geri dönüşümü altında.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>Ölçüm IEC 60270 ile uyumludur.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>Ölçüm IEC 60270 ile uyumludur ancak kalibre edilmemiştir.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>Ölçüm IEC 60270 önerileriyle uyumlu değildir</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>Ölçüm IEEE önerileriyle uyumludur.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>Ölçüm IEEE önerileriyle uyumludur ancak kalibre edilmemiştir.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>Ölçüm IEEE önerileriyle uyumlu değildir</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>mV KD ölçüm modu kullanılıyor.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>KD filtresi atlanıyor</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Etkin geçitleme kanalı olarak yapılandırıldı.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>PD&lt;sub&gt;Eşik&lt;/sub&gt;</translation>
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
        <translation>Zaman</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Genel Bilgiler</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>Sipariş No.</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>Numune No. ve Tipi</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Test Tarihi</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Test Gerilimi</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Test Süresi</translation>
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
        <translation>|Q|&lt;sub&gt;Ort PD&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;Ort IEC/WTD&lt;/sub&gt;</translation>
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
        <translation>Sistem Genel Görünümü</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>3PARD Diyagramı</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>H(Q) Diyagramı</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>Elips Görünümü</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Göstergeler</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>3FREQ Diyagramı</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Q(V) Diyagramı</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>KD Osiloskobu</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>KD Osiloskobunun FFT’si</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>Eğilim Grafiği</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>KD Konum Belirleme Diyagramı</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>KD/DC Diyagramı</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>KD/DC Sayaç Diyagramı</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>Bilinmeyen görünüm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>%1 sorun daha bulundu ve listelenmedi.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Test gerilimi [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Süre [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Kanal %1: KB büyüklüğü</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Kanal %1: KB büyüklüğünün en yüksek değeri</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Kanal %1: KB büyüklüğünün ortalaması</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Kanal %1: en yüksek etkin gerilim [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Kanal %1: geçti/kaldı %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Kanal %1: başlama gerilimi %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Kanal %1: sönme gerilimi %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Sorun</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Bu dosya bir KB ölçüm raporu değil.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>Sayfa başı</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Dosya bulunamadı.</translation>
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
        <translation>Ort PD</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>Ort IEC/WTD</translation>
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
        <translation>Eksik rapor: dosya, sonu okunmadan bitti. Gösterilen veriler okumanın durduğu yerde biter.</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>%3 kayıttan %1 - %2 arası gösteriliyor.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Sayfaya git...</translation>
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
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>Orta üst</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>Sol orta</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>Sağ orta</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>Orta alt</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>Sağ alt</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Aynı adlı bir klasör engel oluyor.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Dosya yazmaya karşı korumalı.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Dosya yazılamadı.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü mevcut değil.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 bir klasör değil.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>%1 klasörüne yazma izni yok.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>ARVENKO TERVO Suite için Rapor Görüntüleyici</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>Dosya&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;zaten var.&lt;br&gt;Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Rapor dosyası seçin</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Raporu PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Verileri CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Rapordaki ekran görüntülerinin dışa aktarılacağı klasörü seçin</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Rapor Yükle</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Raporu Kapat</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Rapor Seçenekleri</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Raporu PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Ekran görüntülerini dışa aktar</translation>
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
        <translation>Yakınlaştırmayı sıfırla</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>Rapor PDF olarak başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>PDF dışa aktarma başarısız oldu!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Rapor PDF olarak dışa aktarılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Rapor verileri CSV olarak dışa aktarılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Rapor verileri CSV olarak başarıyla dışa aktarıldı.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>CSV dışa aktarma başarısız oldu!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Ekran görüntüleri kaydediliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>Ekran görüntüleri başarıyla kaydedildi.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>Ekran görüntüsü dışa aktarma başarısız oldu!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Rapor oluşturuluyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>Rapor oluşturma devam ediyor, lütfen sabırlı olun...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Uzun sürdüğü için özür dileriz, lütfen biraz daha bekleyin...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>Bu raporun oluşturulması uzun sürüyor, lütfen beklemeye devam edin...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>Dosya&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;yüklenemedi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>PDF dosyası raporun kendisinin yerine geçerdi; başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>Klasör&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;mevcut değil.&lt;br&gt;Oluşturulsun mu?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>Görüntüler yazılamadı.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>Raporu burada yazdırmak için yeterli boş bellek yok.</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>Artır</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Azalt</translation>
    </message>
</context>
</TS>
