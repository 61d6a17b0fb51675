<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ARVENKOThemedExpander</name>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>CsvExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Select folder to save CSV file to</source>
        <translation>Sélectionner le dossier où enregistrer le fichier CSV</translation>
    </message>
    <message>
        <source>Quote strings</source>
        <translation>Mettre les textes entre guillemets</translation>
    </message>
    <message>
        <source>Column separator character</source>
        <translation>Séparateur de colonnes</translation>
    </message>
    <message>
        <source>⭾	(tab)</source>
        <translation>⭾	(tabulation)</translation>
    </message>
    <message>
        <source>;	(semicolon)</source>
        <translation>;	(point-virgule)</translation>
    </message>
    <message>
        <source>,	(comma)</source>
        <translation>,	(virgule)</translation>
    </message>
    <message>
        <source>|	(pipe)</source>
        <translation>|	(barre verticale)</translation>
    </message>
    <message>
        <source>~	(tilde)</source>
        <translation>~	(tilde)</translation>
    </message>
    <message>
        <source>^	(caret)</source>
        <translation>^	(accent circonflexe)</translation>
    </message>
    <message>
        <source>Decimal point character</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>	(period)</source>
        <translation>	(point)</translation>
    </message>
    <message>
        <source>	(comma)</source>
        <translation>	(virgule)</translation>
    </message>
    <message>
        <source>Include settings in CSV file</source>
        <translation>Inclure les réglages dans le fichier CSV</translation>
    </message>
    <message>
        <source>Shortest exact numbers (instead of 17 digits)</source>
        <translation>Nombres exacts les plus courts (au lieu de 17 chiffres)</translation>
    </message>
    <message>
        <source>Channels (none checked: all)</source>
        <translation>Voies (aucune cochée : toutes)</translation>
    </message>
    <message>
        <source>Values (names, comma-separated; empty: all)</source>
        <translation>Valeurs (noms séparés par des virgules ; vide : toutes)</translation>
    </message>
    <message>
        <source>Time range [s] (empty: open)</source>
        <translation>Plage de temps [s] (vide : ouverte)</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>Select company logo</source>
        <translation>Sélectionner le logo de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Supported image files (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Fichiers image pris en charge (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&lt;i&gt;General Information&lt;/i&gt; table</source>
        <translation>Tableau &lt;i&gt;Informations générales&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Calibration/Configuration&lt;/i&gt; table</source>
        <translation>Tableau &lt;i&gt;Étalonnage/Configuration&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Measured Values&lt;/i&gt; table</source>
        <translation>Tableau &lt;i&gt;Valeurs mesurées&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Screenshots&lt;/i&gt; table</source>
        <translation>Tableau &lt;i&gt;Captures d&apos;écran&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Assessment&lt;/i&gt; table</source>
        <translation>Tableau &lt;i&gt;Évaluation&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;moy DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;moy IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;eff&lt;/sub&gt;</translation>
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
        <translation>Informations de conformité IEC 60270</translation>
    </message>
    <message>
        <source>IEEE compliance information</source>
        <translation>Informations de conformité IEEE</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Diagrammes DP(t)/U(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Diagrammes DP(U)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Évaluations réussite/échec</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Tensions d&apos;apparition/d&apos;extinction</translation>
    </message>
    <message>
        <source>Company Logo options</source>
        <translation>Options du logo de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Choose company logo...</source>
        <translation>Choisir le logo de l&apos;entreprise...</translation>
    </message>
    <message>
        <source>Reset to ARVENKO logo</source>
        <translation>Rétablir le logo ARVENKO</translation>
    </message>
    <message>
        <source>Logo width</source>
        <translation>Largeur du logo</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Logo position</source>
        <translation>Position du logo</translation>
    </message>
    <message>
        <source>Content to include in report</source>
        <translation>Contenu à inclure dans le rapport</translation>
    </message>
    <message>
        <source>Reset order to default</source>
        <translation>Rétablir l&apos;ordre par défaut</translation>
    </message>
    <message>
        <source>PD values displayed</source>
        <translation>Valeurs de DP affichées</translation>
    </message>
    <message>
        <source>RIV values displayed</source>
        <translation>Valeurs RIV affichées</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values displayed</source>
        <translation>Valeurs U et f&lt;sub&gt;U&lt;/sub&gt; affichées</translation>
    </message>
    <message>
        <source>Customize settings per channel</source>
        <translation>Personnaliser les réglages par voie</translation>
    </message>
    <message>
        <source>ABC -- default unit name</source>
        <translation>ABC -- nom par défaut de l&apos;appareil</translation>
    </message>
    <message>
        <source>PD quantity to use</source>
        <translation>Grandeur de DP à utiliser</translation>
    </message>
    <message>
        <source>PD values</source>
        <translation>Valeurs de DP</translation>
    </message>
    <message>
        <source>RIV values</source>
        <translation>Valeurs RIV</translation>
    </message>
    <message>
        <source>Voltage quantity to use</source>
        <translation>Grandeur de tension à utiliser</translation>
    </message>
    <message>
        <source>V and f&lt;sub&gt;V&lt;/sub&gt; values</source>
        <translation>Valeurs U et f&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>not in this report</source>
        <translation>absent de ce rapport</translation>
    </message>
</context>
<context>
    <name>InfoMessage</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LanguageSelection</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui à tout</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Non à tout</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PdfExportOptions</name>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Select folder to save PDF file to</source>
        <translation>Sélectionner le dossier où enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Format de page</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Page numbers and report identity</source>
        <translation>Numéros de page et identification du rapport</translation>
    </message>
</context>
<context>
    <name>PdfFinisher</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Incomplete report</source>
        <translation>Rapport incomplet</translation>
    </message>
</context>
<context>
    <name>ReportConverter</name>
    <message>
        <source>IEC 60270 Apparent Charge (Q_IEC/WTD) [C]</source>
        <translation>Charge apparente IEC 60270 (Q_IEC/pond) [C]</translation>
    </message>
    <message>
        <source>AC Input RMS Voltage [V]</source>
        <translation>Tension efficace de l&apos;entrée CA [V]</translation>
    </message>
    <message>
        <source>AC Input Peak Voltage / Sqrt(2) [V]</source>
        <translation>Tension de crête de l&apos;entrée CA / Sqrt(2) [V]</translation>
    </message>
    <message>
        <source>AC Input signal frequency [Hz]</source>
        <translation>Fréquence du signal de l&apos;entrée CA [Hz]</translation>
    </message>
    <message>
        <source>total PD Rate [Pulses/s]</source>
        <translation>Taux total de DP [impulsions/s]</translation>
    </message>
    <message>
        <source>PD Rate relevant for Q_IEC/WTD [Pulses/s]</source>
        <translation>Taux de DP pris en compte pour Q_IEC/pond [impulsions/s]</translation>
    </message>
    <message>
        <source>Maximum Charge of PD events in interval [C]</source>
        <translation>Charge maximale des DP dans l&apos;intervalle [C]</translation>
    </message>
    <message>
        <source>Peak Voltage of PD events in interval [V]</source>
        <translation>Tension de crête des DP dans l&apos;intervalle [V]</translation>
    </message>
    <message>
        <source>Quadratic Rate D (from IEC 60270) [C²/s]</source>
        <translation>Taux quadratique D (selon IEC 60270) [C²/s]</translation>
    </message>
    <message>
        <source>Average charge in interval [C]</source>
        <translation>Charge moyenne dans l&apos;intervalle [C]</translation>
    </message>
    <message>
        <source>Average Q_IEC/WTD charge in interval [C]</source>
        <translation>Charge Q_IEC/pond moyenne dans l&apos;intervalle [C]</translation>
    </message>
    <message>
        <source>Average PD voltage in interval [V]</source>
        <translation>Tension moyenne des DP dans l&apos;intervalle [V]</translation>
    </message>
    <message>
        <source>Minimum Charge of PD events in interval [C]</source>
        <translation>Charge minimale des DP dans l&apos;intervalle [C]</translation>
    </message>
    <message>
        <source>Average discharge power in interval [W]</source>
        <translation>Puissance de décharge moyenne dans l&apos;intervalle [W]</translation>
    </message>
    <message>
        <source>Average discharge current in interval [A]</source>
        <translation>Courant de décharge moyen dans l&apos;intervalle [A]</translation>
    </message>
    <message>
        <source>DC component of Voltage at AC input [V]</source>
        <translation>Composante continue de la tension à l&apos;entrée CA [V]</translation>
    </message>
    <message>
        <source>DC component of Current at AC input [A]</source>
        <translation>Composante continue du courant à l&apos;entrée CA [A]</translation>
    </message>
    <message>
        <source>AC Input Peak Current / Sqrt(2) [A]</source>
        <translation>Courant de crête de l&apos;entrée CA / Sqrt(2) [A]</translation>
    </message>
    <message>
        <source>AC Input RMS Current [A]</source>
        <translation>Courant efficace de l&apos;entrée CA [A]</translation>
    </message>
    <message>
        <source>RIV RMS Voltage [V]</source>
        <translation>Tension RIV efficace [V]</translation>
    </message>
    <message>
        <source>RIV effective frequency [Pulses/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIV Peak Voltage [V]</source>
        <translation>Tension RIV de crête [V]</translation>
    </message>
    <message>
        <source>RIV Quasi-Peak Voltage [V]</source>
        <translation>Tension RIV quasi-crête [V]</translation>
    </message>
    <message>
        <source>RIV pulse rate [Pulses/s]</source>
        <translation>Taux d&apos;impulsions RIV [impulsions/s]</translation>
    </message>
    <message>
        <source>PD calibration factor</source>
        <translation>Facteur d&apos;étalonnage DP</translation>
    </message>
    <message>
        <source>RIV calibration factor</source>
        <translation>Facteur d&apos;étalonnage RIV</translation>
    </message>
    <message>
        <source>PD detection threshold [C/V]</source>
        <translation>Seuil de détection des DP [C/V]</translation>
    </message>
    <message>
        <source>using time-domain integration [0/1]</source>
        <translation>intégration dans le domaine temporel [0/1]</translation>
    </message>
    <message>
        <source>PD measurement in V [0/1]</source>
        <translation>mesure des DP en V [0/1]</translation>
    </message>
    <message>
        <source>mV PD measurement bypassing PD filters [0/1]</source>
        <translation>mesure des DP en mV sans filtres DP [0/1]</translation>
    </message>
    <message>
        <source>PD filter bandwidth [Hz]</source>
        <translation>Largeur de bande du filtre DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter center frequency [Hz]</source>
        <translation>Fréquence centrale du filtre DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX I frequency [Hz]</source>
        <translation>Fréquence AUX I du filtre DP [Hz]</translation>
    </message>
    <message>
        <source>PD filter AUX II frequency [Hz]</source>
        <translation>Fréquence AUX II du filtre DP [Hz]</translation>
    </message>
    <message>
        <source>3FREQ measurement combined filter active [0/1]</source>
        <translation>filtre combiné de la mesure 3FREQ actif [0/1]</translation>
    </message>
    <message>
        <source>time-domain integration trigger position [s]</source>
        <translation>position de déclenchement de l&apos;intégration temporelle [s]</translation>
    </message>
    <message>
        <source>time-domain integration interval [s]</source>
        <translation>intervalle de l&apos;intégration temporelle [s]</translation>
    </message>
    <message>
        <source>RIV filter center frequency [Hz]</source>
        <translation>Fréquence centrale du filtre RIV [Hz]</translation>
    </message>
    <message>
        <source>RIV filter bandwidth [Hz]</source>
        <translation>Largeur de bande du filtre RIV [Hz]</translation>
    </message>
    <message>
        <source>is gating channel [0/1]</source>
        <translation>voie de gating [0/1]</translation>
    </message>
    <message>
        <source>unknown data (%1)</source>
        <translation>données inconnues (%1)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Temps [s]</translation>
    </message>
    <message>
        <source>PD Measurement Report</source>
        <translation>Rapport de mesure des décharges partielles</translation>
    </message>
    <message>
        <source>The Report file contains no measured data.</source>
        <translation>Le fichier de rapport ne contient aucune donnée mesurée.</translation>
    </message>
    <message>
        <source>QIEC(t)</source>
        <translation>QIEC(t)</translation>
    </message>
    <message>
        <source>VRMS(t)</source>
        <translation>Ueff(t)</translation>
    </message>
    <message>
        <source>QIEC(VRMS)</source>
        <translation>QIEC(Ueff)</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil&#xa0;:</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>Calibration/Configuration</source>
        <translation>Étalonnage/Configuration</translation>
    </message>
    <message>
        <source>Measured Values</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>PD(t)/V(t) diagrams</source>
        <translation>Diagrammes DP(t)/U(t)</translation>
    </message>
    <message>
        <source>PD(V) diagrams</source>
        <translation>Diagrammes DP(U)</translation>
    </message>
    <message>
        <source>Pass/Fail assessments</source>
        <translation>Évaluations réussite/échec</translation>
    </message>
    <message>
        <source>Inception/Extinction voltages</source>
        <translation>Tensions d&apos;apparition/d&apos;extinction</translation>
    </message>
    <message>
        <source>invalid value &quot;%1&quot;</source>
        <translation>valeur non valide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>invalid reporting interval &quot;%1&quot;; the previous interval is kept.</source>
        <translation>intervalle de rapport non valide «&#xa0;%1&#xa0;»&#xa0;; l&apos;intervalle précédent est conservé.</translation>
    </message>
    <message>
        <source>Custom field %1</source>
        <translation>Champ personnalisé %1</translation>
    </message>
    <message>
        <source>invalid filter settings contained in report: 3FREQ settings with time-domain integration!</source>
        <translation>réglages de filtre non valides dans le rapport&#xa0;: réglages 3FREQ avec intégration dans le domaine temporel&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; tag seen before HTML file was started.</source>
        <translation>Balise &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; trouvée avant le début du fichier HTML.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen more than once.</source>
        <translation>Élément &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; trouvé plusieurs fois.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;customInfo&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;testInfo&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;report&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;sensorList&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Élément &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; trouvé en dehors des éléments &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt; ou &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;dividerFactors&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;channelGatingSettings&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;tbandFilter&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;threeFreqSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;measurementSetup&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;assessmentThresholds&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;threePardSettings&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Élément &lt;code&gt;&amp;lt;deviceStatus&amp;gt;&lt;/code&gt; trouvé en dehors des éléments &lt;code&gt;&amp;lt;device&amp;gt;&lt;/code&gt;, &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; ou &lt;code&gt;&amp;lt;deviceSettings&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;measuredData&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;basicData&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;rivData&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;additionalStatistics&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;dataForDevice&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; element.</source>
        <translation>Élément &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; trouvé en dehors de l&apos;élément &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; element seen outside of &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; or &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt; elements.</source>
        <translation>Élément &lt;code&gt;&amp;lt;screenshot&amp;gt;&lt;/code&gt; trouvé en dehors des éléments &lt;code&gt;&amp;lt;pdMeasurement&amp;gt;&lt;/code&gt; ou &lt;code&gt;&amp;lt;screenshots&amp;gt;&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>malformed file.</source>
        <translation>fichier mal formé.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be processed.</source>
        <translation>Le fichier &lt;tt&gt;%1&lt;/tt&gt; n&apos;a pas pu être traité.</translation>
    </message>
    <message>
        <source>The file &lt;tt&gt;%1&lt;/tt&gt; could not be fully processed.</source>
        <translation>Le fichier &lt;tt&gt;%1&lt;/tt&gt; n&apos;a pas pu être entièrement traité.</translation>
    </message>
    <message>
        <source>Details:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Détails&#xa0;:&lt;br/&gt;&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>There were some problems loading the XML report file.</source>
        <translation>Des problèmes sont survenus lors du chargement du fichier de rapport XML.</translation>
    </message>
    <message>
        <source>ERROR at (%1:%2): %3&lt;br/&gt;</source>
        <translation>ERREUR en (%1:%2)&#xa0;: %3&lt;br/&gt;</translation>
    </message>
    <message>
        <source>PD(t)&lt;br /&gt;V&lt;sub&gt;&lt;/sub&gt;(t)</source>
        <translation>DP(t)&lt;br /&gt;U&lt;sub&gt;&lt;/sub&gt;(t)</translation>
    </message>
    <message>
        <source>PD(V)</source>
        <translation>DP(U)</translation>
    </message>
    <message>
        <source>PD Threshold:</source>
        <translation>Seuil de DP&#xa0;:</translation>
    </message>
    <message>
        <source>Voltage Threshold:</source>
        <translation>Seuil de tension&#xa0;:</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>Not evaluated</source>
        <translation>Non évalué</translation>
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
        <translation>Tension de maintien&#xa0;:</translation>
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
        <translation>Filtre à 3 bandes utilisé.</translation>
    </message>
    <message>
        <source>&amp;#x0394;f</source>
        <translation>&amp;#x0394;f</translation>
    </message>
    <message>
        <source>Using time-domain integration.</source>
        <translation>Intégration dans le domaine temporel utilisée.</translation>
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
        <translation>Avec rétrotransformation 3FREQ.</translation>
    </message>
    <message>
        <source>Under 3PARD back-transformation.</source>
        <translation>Avec rétrotransformation 3PARD.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270.</source>
        <translation>La mesure est conforme à la norme IEC 60270.</translation>
    </message>
    <message>
        <source>Measurement complies with IEC 60270 but has not been calibrated.</source>
        <translation>La mesure est conforme à la norme IEC 60270, mais n&apos;a pas été étalonnée.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEC 60270 recommendations</source>
        <translation>La mesure n&apos;est pas conforme aux recommandations de la norme IEC 60270</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations.</source>
        <translation>La mesure est conforme aux recommandations IEEE.</translation>
    </message>
    <message>
        <source>Measurement complies with IEEE recommendations but has not been calibrated.</source>
        <translation>La mesure est conforme aux recommandations IEEE, mais n&apos;a pas été étalonnée.</translation>
    </message>
    <message>
        <source>Measurement does not comply with IEEE recommendations</source>
        <translation>La mesure n&apos;est pas conforme aux recommandations IEEE</translation>
    </message>
    <message>
        <source>Using mV PD measurement mode.</source>
        <translation>Mode de mesure des DP en mV utilisé.</translation>
    </message>
    <message>
        <source>Bypassing PD Filter</source>
        <translation>Filtre DP contourné</translation>
    </message>
    <message>
        <source>Configured as active gating channel.</source>
        <translation>Configurée comme voie de gating active.</translation>
    </message>
    <message>
        <source>PD&lt;sub&gt;Thresh&lt;/sub&gt;</source>
        <translation>DP&lt;sub&gt;seuil&lt;/sub&gt;</translation>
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
        <translation>Temps</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>Order No.</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <source>Specimen No. and Type</source>
        <translation>N° et type de l&apos;objet d&apos;essai</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date format of the test date (QDate::toString pattern).</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Date de l&apos;essai</translation>
    </message>
    <message>
        <source>Test Voltage</source>
        <translation>Tension d&apos;essai</translation>
    </message>
    <message>
        <source>Test Duration</source>
        <translation>Durée de l&apos;essai</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;IEC/WTD&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Max&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;max&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg PD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;moy DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Avg IEC/WTD&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;moy IEC/pond&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>|Q|&lt;sub&gt;Min&lt;/sub&gt;</source>
        <translation>|Q|&lt;sub&gt;min&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&amp;#770;&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&amp;#770;&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;PD&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DP&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RIV&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;RIV&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;RMS&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;eff&lt;/sub&gt;</translation>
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
        <translation>Vue d&apos;ensemble du système</translation>
    </message>
    <message>
        <source>3PARD Diagram</source>
        <translation>Diagramme 3PARD</translation>
    </message>
    <message>
        <source>PRPD</source>
        <translation>PRPD</translation>
    </message>
    <message>
        <source>H(Q) Diagram</source>
        <translation>Diagramme H(Q)</translation>
    </message>
    <message>
        <source>Ellipse View</source>
        <translation>Vue elliptique</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>3FREQ Diagram</source>
        <translation>Diagramme 3FREQ</translation>
    </message>
    <message>
        <source>Q(V) Diagram</source>
        <translation>Diagramme Q(U)</translation>
    </message>
    <message>
        <source>PD Scope</source>
        <translation>Oscilloscope DP</translation>
    </message>
    <message>
        <source>FFT of PD Scope</source>
        <translation>FFT de l&apos;oscilloscope DP</translation>
    </message>
    <message>
        <source>Trend Plot</source>
        <translation>Courbe de tendance</translation>
    </message>
    <message>
        <source>PD Localization Diagram</source>
        <translation>Diagramme de localisation des DP</translation>
    </message>
    <message>
        <source>PD/DC Diagram</source>
        <translation>Diagramme DP/DC</translation>
    </message>
    <message>
        <source>PD/DC Counter Diagram</source>
        <translation>Diagramme de comptage DP/DC</translation>
    </message>
    <message>
        <source>Unknown View &quot;%1&quot;</source>
        <translation>Vue inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 more problems were found and are not listed.&lt;br/&gt;</source>
        <translation>%1 autres problèmes ont été trouvés et ne sont pas listés.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Test Voltage [V]</source>
        <translation>Tension d&apos;essai [V]</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Durée [s]</translation>
    </message>
    <message>
        <source>Channel %1: PD quantity</source>
        <translation>Voie %1 : grandeur DP</translation>
    </message>
    <message>
        <source>Channel %1: maximum of the PD quantity</source>
        <translation>Voie %1 : maximum de la grandeur DP</translation>
    </message>
    <message>
        <source>Channel %1: mean of the PD quantity</source>
        <translation>Voie %1 : moyenne de la grandeur DP</translation>
    </message>
    <message>
        <source>Channel %1: maximum RMS voltage [V]</source>
        <translation>Voie %1 : tension efficace maximale [V]</translation>
    </message>
    <message>
        <source>Channel %1: pass/fail %2</source>
        <translation>Voie %1 : réussite/échec %2</translation>
    </message>
    <message>
        <source>Channel %1: inception voltage %2 [V]</source>
        <translation>Voie %1 : tension d&apos;apparition %2 [V]</translation>
    </message>
    <message>
        <source>Channel %1: extinction voltage %2 [V]</source>
        <translation>Voie %1 : tension d&apos;extinction %2 [V]</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>This file is not a PD measurement report.</source>
        <translation>Ce fichier n&apos;est pas un rapport de mesure de DP.</translation>
    </message>
    <message>
        <source>Top of page</source>
        <translation>Haut de page</translation>
    </message>
</context>
<context>
    <name>ReportConverter::Handler</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Le fichier est introuvable.</translation>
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
        <translation>max</translation>
    </message>
    <message>
        <source>Avg PD</source>
        <translation>moy DP</translation>
    </message>
    <message>
        <source>Avg IEC/WTD</source>
        <translation>moy IEC/pond</translation>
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
        <translation>DP</translation>
    </message>
    <message>
        <source>V</source>
        <translation>U</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>eff</translation>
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
        <translation>Rapport incomplet : le fichier s&apos;est terminé avant que sa fin ne soit lue. Les données affichées s&apos;arrêtent là où la lecture s&apos;est arrêtée.</translation>
    </message>
</context>
<context>
    <name>ReportOptionsViewModel</name>
    <message>
        <source>Previous</source>
        <comment>previous page in measured data table</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>next page in measured data table</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Showing %1 to %2 of %3 entries.</source>
        <translation>Entrées %1 à %2 sur %3.</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Aller à la page...</translation>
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
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>paper orientation</comment>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Top left</source>
        <comment>logo position</comment>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top centre</source>
        <comment>logo position</comment>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>Top right</source>
        <comment>logo position</comment>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Centre left</source>
        <comment>logo position</comment>
        <translation>Au centre à gauche</translation>
    </message>
    <message>
        <source>Centre right</source>
        <comment>logo position</comment>
        <translation>Au centre à droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <comment>logo position</comment>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <comment>logo position</comment>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <comment>logo position</comment>
        <translation>En bas à droite</translation>
    </message>
</context>
<context>
    <name>ReportViewModel</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Un dossier du même nom est en travers.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Le fichier est protégé en écriture.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Aucune autorisation d&apos;écrire dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Report Viewer for ARVENKO TERVO Suite</source>
        <translation>Visionneuse de rapports pour ARVENKO TERVO Suite</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;already exists.&lt;br&gt;Do you want to overwrite it?</source>
        <translation>Le fichier&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;existe déjà.&lt;br&gt;Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Select report file</source>
        <translation>Sélectionner le fichier de rapport</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export Data to CSV</source>
        <translation>Exporter les données en CSV</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Select folder to export screenshot images from report to</source>
        <translation>Sélectionner le dossier où exporter les captures d&apos;écran du rapport</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Charger un rapport</translation>
    </message>
    <message>
        <source>Unload Report</source>
        <translation>Fermer le rapport</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Options du rapport</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export Screenshot Images</source>
        <translation>Exporter les captures d&apos;écran</translation>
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
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Report was successfully exported to PDF.</source>
        <translation>Le rapport a été exporté en PDF.</translation>
    </message>
    <message>
        <source>PDF export failed!</source>
        <translation>L&apos;export PDF a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Report is being exported to PDF, please wait...</source>
        <translation>Export du rapport en PDF en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Report data is being exported to CSV, please wait...</source>
        <translation>Export des données en CSV en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Report data was successfully exported to CSV.</source>
        <translation>Les données du rapport ont été exportées en CSV.</translation>
    </message>
    <message>
        <source>CSV Export failed!</source>
        <translation>L&apos;export CSV a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Screenshot images are being saved, please wait...</source>
        <translation>Enregistrement des captures d&apos;écran en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Screenshot images were successfully saved.</source>
        <translation>Les captures d&apos;écran ont été enregistrées.</translation>
    </message>
    <message>
        <source>Screenshot image export failed!</source>
        <translation>L&apos;export des captures d&apos;écran a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Report is being generated, please wait...</source>
        <translation>Génération du rapport en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Report generation is still in progress, please be patient...</source>
        <translation>La génération du rapport est toujours en cours, merci de votre patience...</translation>
    </message>
    <message>
        <source>Sorry it is taking so long, but please hang in there a little longer...</source>
        <translation>Désolé pour cette attente, encore un petit moment...</translation>
    </message>
    <message>
        <source>This report is taking a long time to be generated, please continue waiting...</source>
        <translation>La génération de ce rapport prend beaucoup de temps, veuillez patienter encore...</translation>
    </message>
    <message>
        <source>The file&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;could not be loaded.</source>
        <translation>Le fichier&lt;br&gt;&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The PDF file would replace the report itself; choose another folder.</source>
        <translation>Le fichier PDF remplacerait le rapport lui-même ; choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The folder&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;does not exist.&lt;br&gt;Do you want to create it?</source>
        <translation>Le dossier&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;n&apos;existe pas.&lt;br&gt;Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>The images could not be written.</source>
        <translation>Les images n&apos;ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>Too little memory is available to print the report here.</source>
        <translation>Mémoire disponible insuffisante pour imprimer le rapport ici.</translation>
    </message>
</context>
<context>
    <name>ValueEdit</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
