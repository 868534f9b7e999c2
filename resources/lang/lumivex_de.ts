<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Bitte geben Sie eine Markierung ein</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> Stunde</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> Minute</translation>
    </message>
    <message>
        <source> second</source>
        <translation> Sekunde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Markierung bearbeiten</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Energie L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie R</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formfaktor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formfaktor R</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energiedominanz links</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energiedominanz rechts</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienz</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balance Sympathikus/Parasympathikus</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Anzahl der Organe im Ungleichgewicht links</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Anzahl der Organe im Ungleichgewicht rechts</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Debug-Informationen anzeigen</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Details der Energieansicht</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Bewegen Sie den Mauszeiger über ein Bild der Energieansicht, um ein Organ oder System auszuwählen.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, Farbbild</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, Schwarz-Weiß-Bild</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Ansicht links</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Ansicht von vorn</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Ansicht rechts</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ausgeglichene Ansicht</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Vorher – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Nachher – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Bewegen Sie den Mauszeiger über ein Chakra, um seine Beschreibung zu sehen</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiefeld speichern</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(Energiefeld)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(Chakren)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Felder vergleichen</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alle Systeme</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Geistiger Zyklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Anzeigen von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Skript-Editor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Parameter suchen …</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Alle ausführen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Fingerbilder exportieren</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Das Dokument wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripte (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Skript speichern</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Das Skript wurde angehalten: Es lief länger als %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nicht abgefangene Ausnahme in Zeile %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ergebnisse für %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Die Bilder konnten nicht geschrieben werden:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n Absatz der Ausgabe ausgelassen]</numerusform>
            <numerusform>[%n Absätze der Ausgabe ausgelassen]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Die Skript-Engine konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Nicht abgefangene Ausnahme: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Das Skript wurde angehalten.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Das Skript wurde beendet: Es benötigte mehr als die %1 MiB Arbeitsspeicher, die die Skript-Engine belegen darf (Einstellung „calcscript/memoryLimit“).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Die Skript-Engine ist ausgefallen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n Bildfenster nicht geöffnet: Ein Lauf öffnet höchstens %1.</numerusform>
            <numerusform>%n Bildfenster nicht geöffnet: Ein Lauf öffnet höchstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Die Skript-Engine wurde mit dem Skript beendet: Was frühere Läufe behalten hatten, ist verloren.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Die Kalibrierung ist fehlgeschlagen. Bitte prüfen Sie den Anschluss des Kalibrierkabels und versuchen Sie es erneut. Wenn das Problem bestehen bleibt, wenden Sie sich an Ihre örtliche Vertretung.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Das Gerät kann nicht kalibriert werden.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fehler bei der Datenberechnung. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Falsche Position des Titanzylinders.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Innenrauschen</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Innenrauschen, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Radius des Auswertungsbereichs</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipsenposition</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sektoren anzeigen</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ellipsenposition zurücksetzen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufzeichnen</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Keine Karte passt zu „%1“.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Keine Karte hat die ausgewählten Markierungen.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kartenliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Nach Markierung filtern</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Messung einfügen</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben …</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Benutzer &lt;b&gt;%1&lt;/b&gt; löschen?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Schlussfolgerungen</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Number of chakra</source>
        <translation>Nummer des Chakras</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Name des Chakras</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Name des Zentrums</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projektion auf die körperliche Ebene</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Gesteuertes Gefühl</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologische Aspekte</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Körperliche Aspekte</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funktionelle Ausprägungen</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Wirkung der Arbeit mit dem Chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternative Farbe</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Muladhara</source>
        <translation>Muladhara</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Zentrum des Nervensystems 1</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Ende der Wirbelsäule zwischen Anus und Genitalien, Dammbereich</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>Lebenskraft, Stärke, Ausdauer</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>Energie der Erde</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>Geruchssinn</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>Überlebensinstinkt, Gefühl von Sicherheit, Erdung, Geduld, Vertrauen ins Leben</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>Wirbelsäule, Knochen, Beine und Füße, Dickdarm, Mastdarm, Nieren</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>versorgt den Körper mit Lebensenergie, unterstützt Ausdauer, Immunität, die Festigkeit der Knochen und die Ausscheidung von Schlackenstoffen</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>stärkt das Gefühl von Stabilität und Sicherheit, erhöht die körperliche Belastbarkeit und hilft, unter Druck ruhig zu bleiben</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>Nebennieren, Nieren, Mastdarm, Dickdarm, Wirbelsäule, untere Gliedmaßen und das gesamte Skelett</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>Angst, Unsicherheit, Energiemangel, Gefühl der Entwurzelung</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>Gier, Sturheit, Anhaftung an materielle Dinge</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Zentrum des Nervensystems 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm unterhalb des Nabels, auf Höhe des Schambeins</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>Anziehungskraft, materielle Kreativität</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>Energie des Lebens</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>Geschmack</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>Gefühle, Sinnlichkeit, Kreativität, Lebensfreude, Fähigkeit, Veränderung und Genuss anzunehmen</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>Fortpflanzungsorgane, Blase, Nieren, Lymphe</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>reguliert die Körperflüssigkeiten, die Fortpflanzung und die sexuelle Energie</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>öffnet den Zugang zu Gefühlen und kreativen Impulsen, steigert die Anziehungskraft und hilft, das Leben ohne Schuldgefühle zu genießen</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>Fortpflanzungssystem, Harnblase, Nieren, Lymphsystem, Gleichgewicht der Körperflüssigkeiten</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>emotionale Kälte, Schuldgefühle, Verlust des Begehrens</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>emotionale Abhängigkeit, Unruhe, Übermaß an Vergnügungen</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Zentrum des Nervensystems 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm oberhalb des Nabels, Solarplexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>Wille, Beharrlichkeit, Kraft, Entschlossenheit</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>Moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>Sehen</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>Willenskraft, Selbstwertgefühl, persönliche Stärke, Ehrgeiz, Selbstdisziplin, Verantwortung</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>Magen, Leber, Gallenblase, Bauchspeicheldrüse, Milz, Dünndarm</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>steuert Verdauung und Stoffwechsel, verteilt die Energie im Körper und hält die Körpertemperatur konstant</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>entwickelt Selbstvertrauen und Entschlossenheit, erleichtert es, Ziele zu setzen und zu erreichen, bei Bedarf Nein zu sagen und zu handeln statt abzuwarten; es unterstützt auch die Verdauung, ein stabiles Gewicht und die innere Stärke, mit der ein Mensch unter dem Druck anderer seinen eigenen Kurs hält</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>Magen, Leber, Gallenblase, Bauchspeicheldrüse, Milz, Dünndarm, der gesamte Verdauungstrakt</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>geringes Selbstwertgefühl, Unentschlossenheit, Abhängigkeit von der Meinung anderer</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>Kontrollbedürfnis, Wut, Perfektionismus, Überarbeitung</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Zentrum des Nervensystems 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>Mitte des Brustkorbs</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>Liebe, Güte, Mitgefühl, Harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>love</source>
        <translation>Liebe</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>Tastorgane</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>Liebe, Mitgefühl, Vergebung, Annahme seiner selbst und anderer, emotionales Gleichgewicht</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>Herz, Lunge, Thymus, Kreislaufsystem, Brust, Arme und Hände, oberer Rücken, Schultern</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>steuert das Herz und den Blutkreislauf, die Atmung und die Immunabwehr und verbindet die unteren mit den oberen Chakren, sodass sie im Gleichgewicht arbeiten</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>öffnet das Herz für andere Menschen, hilft, alte Verletzungen zu vergeben und sich selbst so anzunehmen, wie man ist; Beziehungen werden wärmer und aufrichtiger, Einsamkeit und Eifersucht verlieren ihre Macht, und der Mensch fühlt sich als Teil der Welt um ihn herum; auf körperlicher Ebene erleichtert es die Atmung, beruhigt den Herzrhythmus und unterstützt das Immunsystem und die Durchblutung</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>Einsamkeit, Angst, verletzt zu werden, Unfähigkeit, Liebe anzunehmen</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>Eifersucht, besitzergreifende Liebe, Selbstaufopferung für andere</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Zentrum des Nervensystems 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurblau</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>Halsansatz, Thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>Kreativität, Harmonie, Gelassenheit, Selbstverwirklichung</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Äther</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>Kreativität</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>Hören</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>Selbstausdruck, Kommunikation, Wahrhaftigkeit, schöpferische Rede, Fähigkeit zuzuhören</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>Hals, Schilddrüse, Stimmbänder, Nacken, Mund, Ohren</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>steuert Sprechen und Hören, die Schilddrüse und die Stoffwechselrate, die oberen Atemwege und die Fähigkeit, Gedanken und Gefühle auszudrücken</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>befreit die Stimme, hilft, die eigene Wahrheit ruhig auszusprechen und von anderen gehört und verstanden zu werden</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>Schilddrüse und Nebenschilddrüsen, Rachen, Kehlkopf, Hals, Ohren, obere Atemwege</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>Schüchternheit, Schwierigkeiten beim Sprechen, Angst vor Bewertung</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>Geschwätzigkeit, Überheblichkeit, anderen nicht zuhören</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Zentrum des Nervensystems 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>Mitte des Gehirns, Epiphyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>Weisheit, Wille</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>Verstand, Intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>Intuition, Vorstellungskraft, Einsicht, Klarheit des Denkens, Gedächtnis, Konzentration und Weisheit</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>Gehirn, Augen, Hypophyse und Zirbeldrüse, Nervensystem</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>steuert Denken, Gedächtnis und Konzentration, das Sehen und die hormonelle Regulation über die Hypophyse; es lässt den Menschen Zusammenhänge zwischen Ereignissen erkennen, ihren Verlauf vorhersehen und rechtzeitig Entscheidungen treffen</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>schärft Aufmerksamkeit und Gedächtnis, entwickelt Intuition und Vorstellungskraft und hilft, eine Situation als Ganzes zu sehen; die Gedanken werden klarer, der Schlaf tiefer, und Entscheidungen fallen mit weniger Zweifel</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>Gehirn, Augen, Nase, Hypophyse und Zirbeldrüse, das Hormonsystem und die zentrale Regulation von Schlafen und Wachen</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>Verwirrung, schlechtes Gedächtnis, Mangel an Vorstellungskraft</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>Leben in Fantasien, Kopfschmerzen, Grübeln</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Zentrum des Nervensystems 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>Scheitel, höchster Punkt des Kopfes</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmische Wahrnehmung, Überbewusstsein, Einheit</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>Wille, Bewusstsein, Kreativität</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektiver Geist</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>Spiritualität, Gefühl der Einheit, höheres Bewusstsein, innerer Frieden, Sinn des Lebens</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>Großhirnrinde, zentrales Nervensystem, Zirbeldrüse, Haut</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>verbindet den Menschen mit dem Ganzen, gibt das Gefühl von Sinn und Ziel, reguliert über die Zirbeldrüse die Rhythmen des Körpers und koordiniert die Arbeit aller anderen Zentren und des Nervensystems</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>bringt inneren Frieden und das Gefühl, Teil von etwas Größerem zu sein; der Mensch findet Sinn in seinem Tun, Sorgen verlieren ihren Griff, und die Energie aller anderen Chakren wird gesammelt und auf Wachstum und Schaffen gerichtet</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>Großhirnrinde, zentrales und peripheres Nervensystem, Zirbeldrüse, Haut, der Tagesrhythmus von Schlaf und Aktivität und die Koordination des Körpers als Ganzes</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>Apathie, Sinnverlust, Isolation</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>Loslösung vom Alltag, spiritueller Hochmut</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Zentren des autonomen Nervensystems</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Gesteuerte Organe und Systeme:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psychologische Aspekte:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Der psychosomatische Ansatz</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Die Lumivex-Software zeigt die Energie des Körpers in Form von sieben Zentren entlang der Wirbelsäule, den Chakren der ayurvedischen Medizin. Die Chakra-Sektoren unterscheiden sich von den Fingersektoren für Organe und Systeme: Jedes Chakra fasst die Sektoren mehrerer Finger zusammen, die ihm die ayurvedische Tradition zuordnet.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Die Größe eines Zentrums zeigt die Energie seiner Sektoren. Die Balance eines Zentrums ist der Unterschied zwischen linker und rechter Hand: Ein zu einer Seite verschobenes Zentrum erhält mehr Energie von dieser Hand.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Die Korridore um die Achse zeigen, wie weit ein Zentrum von der Norm abweicht: Im grauen oder grünen Korridor ist die Abweichung normal, im gelben Korridor mittel und im roten Korridor hoch.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Eine Abweichung zur linken Bildseite weist auf Introversion hin, eine Hinwendung der Energie des Zentrums nach innen; eine Abweichung zur rechten Seite weist auf Extraversion hin, ihren Ausdruck nach außen. Beide Extreme sind unten für jedes Chakra beschrieben.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Extreme Introversion:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extreme Extraversion:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Fehler: Die Tonhöhenverschiebung lässt sich nicht starten.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Fehler: Auf den Eingabedatenstrom kann nicht lesend zugegriffen werden</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Die Eingabedatei verwendet eine nicht unterstützte Kodierung.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Fehler: Das Klangmuster ist länger als vier Minuten.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Fehler: Die Datei „%1“ enthält keinen Klang.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Fehler: Auf den Ausgabedatenstrom kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Fehler: Die Datei „%1“ kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Fehler: Die Datei „%1“ kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Fehler beim Schreiben einer WAV-Datei.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Nur WAV-Dateien mit 8 oder 16 Bit je Abtastwert werden unterstützt. Eine WAV-Datei mit %1 Bit je Abtastwert kann nicht geöffnet werden. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Die Eingabedatei ist beschädigt oder keine WAV-Datei</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Fehler: WavInFile::read(char*, int) arbeitet nur mit 8-Bit-Abtastwerten.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Fehler: WavOutFile::write(const char*, int) nimmt nur 8-Bit-Abtastwerte an.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetrie</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Mittlere Energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informationen zum Nervenzentrum</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informationen zum Chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Auf andere gerichtet</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Soziales Leben</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertiert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Auf sich selbst gerichtet</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Innere Gefühle</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertiert</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dynamik der Chakren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Chakra-Asymmetrie %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Der Vergleich von drei aufeinanderfolgenden Messungen liefert zusätzliche Informationen mit einer Analyse des psychoemotionalen Zustands.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Aus dem Vergleich entfernen?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Schaubilder</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische Merkmale</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie links</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie vorn</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie rechts</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Ausrichtung der Chakren</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Ausrichtung der Nervenzentren</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Vergleich %1 – Diagramme</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Vergleich %1 – Schaubilder</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Vergleich %1 – Wolke</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Vergleich %1 – Statistik</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergleich %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energiefeld vergleichen</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagramm vergleichen</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balance %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Felder vergleichen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Parameter vergleichen</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Wird geladen … (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Die Datei enthält keine Messung.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Die Datei enthält keine Angaben zur Messung.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n Bild der Datei konnte nicht gelesen werden:</numerusform>
            <numerusform>%n Bilder der Datei konnten nicht gelesen werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>und %n weiteres.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Nr. %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Die Datei ist %1 Byte groß; Dateien über %2 Byte werden nicht geöffnet (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumsfilter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>QS-Prüfung</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ungefiltertes Bild</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Bildmitte anzeigen</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Bildmitte (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie des oberen Sektors, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie des unteren Sektors, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie des linken Sektors, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie des rechten Sektors, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Unterschied oben/unten, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Unterschied links/rechts, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Gefiltertes Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Innere Ellipse</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Ladekontrolle</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Verbindung wird hergestellt … Bitte warten.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Rauschfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Messreihe</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Wird ausgeführt …</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Bitte nehmen Sie den Metallzylindereinsatz heraus, lüften Sie den Bereich um die Glaselektrode und setzen Sie den Metallzylindereinsatz wieder ein.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunde</numerusform>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Falscher Innenradius: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Falsche Energiebalance zwischen oberem und unterem Bildteil %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Falsche Energiebalance zwischen linkem und rechtem Bildteil %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Neuer Wert gesetzt: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parameter sind nicht vorhanden</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>QS-Prüfung bestanden.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Bitte beenden Sie die QS-Prüfung.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Geräteinformationen werden geladen …</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fehler beim Laden der Daten</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Inbetriebnahmedatum</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum der letzten Aufnahme</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum der letzten Kalibrierung</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Gesamtzahl der Messungen</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Gesamtzahl der Aufnahmen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Eine Voreinstellung mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Voreinstellung löschen?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechtes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kiefer, Zähne rechte Seite</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schilddrüse, Rachen, Kehlkopf, Luftröhre</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kiefer, Zähne linke Seite</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hirnzone (Rinde)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wirbelsäule – Halsbereich</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wirbelsäule – Brustbereich</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wirbelsäule – Lendenbereich</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Kreuzbein, Prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Steißbein, kleines Becken, Prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Steißbein, kleines Becken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blinddarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Wurmfortsatz</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Aufsteigender Dickdarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Querdarm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Brustbereich, Atmungssystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechte Niere</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hirnzone (Gefäße)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nebenniere</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epiphyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Zwölffingerdarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krummdarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Atmungssystem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Brustdrüsen, Atmungssystem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Herzkranzgefäße</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Absteigender Dickdarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmadarm</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Mastdarm, Prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Mastdarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linke Niere</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bauchbereich</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linker Teil des Herzens</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Leerdarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechter Teil des Herzens</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel anzeigen</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Verbunden mit den Elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Steuert</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbunden mit folgenden Organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Merkmale eines Ungleichgewichts können sein</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Zum Ausgleich empfiehlt Ayurveda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>air and ether (space)</source>
        <translation>Luft und Äther (Raum)</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>Feuer und Wasser</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>Bewegung, einschließlich Atmung, Kreislauf und Nervenimpulse</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>Dickdarm, Gehirn, Oberschenkel, Knochen, Niere, Harnblase, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>Angst, trockene Haut, Verstopfung, unruhiger Schlaf</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>warme, feuchte und erdende Speisen, ein regelmäßiger Tagesablauf, Ölmassage und ausreichend Ruhe</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>Verdauung, Stoffwechsel und Energiegewinnung</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>Dünndarm, Leber, Milz, Gallenblase, Niere, Herz, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>Reizbarkeit, Entzündungen, Sodbrennen, Überhitzung</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>kühlende Speisen wie süßes Obst und Blattgemüse, Maß bei der Arbeit, Zeit in der Natur und ruhige Bewegung</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>Erde und Wasser</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>Struktur und Schmierung im Körper</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>Magen, Lunge, Herzbeutel, Dreifacher Erwärmer, Harnblase, Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>Trägheit, Gewichtszunahme, Stauungen, Anhaftung, langsame Verdauung</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>leichte, warme und würzige Speisen, regelmäßige kräftige Bewegung, Abwechslung und frühes Aufstehen</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ayurveda kennt drei grundlegende Energien, die Doshas, die die physiologischen und psychologischen Funktionen des Körpers steuern: Vata, Pitta und Kapha. Jeder Mensch hat eine einzigartige, bei der Geburt festgelegte Kombination davon, die Ayurveda Konstitution oder Prakriti nennt. Sie prägt den Körperbau, den Stoffwechsel und das Temperament. Lebensweise, Ernährung, Jahreszeit, Alter und Stress bringen die Doshas aus diesem natürlichen Gleichgewicht, und Ayurveda sieht in solchen Ungleichgewichten die Wurzel der meisten gesundheitlichen Probleme. Die folgenden Werte zeigen, wie weit jedes Dosha von seinem ausgeglichenen Zustand abweicht.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energieabweichung</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informationen zum Dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Die heruntergeladene Datei konnte nicht auf diesem Computer gespeichert werden.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Das Herunterladen dieser Messung wurde unterbrochen. Bitte prüfen Sie die Verbindung zum Internet und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Dokument bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Es gibt keinen Ordner, in den das Dokument geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Fingerbild bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellipse bearbeiten</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellipse zurücksetzen</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline-Messung bearbeiten</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS links</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS rechts</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energieniveau: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Schlussfolgerungen und Empfehlungen zum Lebensstil&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Erstellt vom Lumivex-Wellnessteam&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Folgende Bereiche Ihres Lebens sollten korrigiert werden:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ihr Lebensstil ist ideal! Wie haben Sie das geschafft? Bitte teilen Sie Ihre Geheimnisse mit anderen.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ihr Lebensstil ist fast ideal. Wir sind sehr beeindruckt!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Ihr Lebensstil ist normal, aber es gibt Raum für Verbesserungen. Sie können es noch besser machen.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Ihr Lebensstil entspricht dem Durchschnitt, aber Sie können es besser machen!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Wenig Energie hat häufig Ursachen im Lebensstil wie kurzen oder unterbrochenen Schlaf, unregelmäßige Mahlzeiten, zu wenig Bewegung und anhaltende Belastung. Kleine, beständige Veränderungen bringen sie meist zurück.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Geben Sie gutem Schlaf Vorrang: sieben bis neun Stunden zu regelmäßigen Zeiten.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Trinken Sie über den Tag verteilt ausreichend Wasser.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Ernähren Sie sich ausgewogen mit unverarbeiteten Lebensmitteln, Gemüse, Obst und Eiweiß.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Bewegen Sie sich regelmäßig, auch ein kurzer täglicher Spaziergang hilft.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Bauen Sie Stress mit Entspannungstechniken wie langsamem Atmen oder Meditation ab.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Verwenden Sie das Tunari-Gerät jeden Abend vor dem Schlafengehen.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Meiden Sie schwere Mahlzeiten und zugesetzten Zucker, die zu Energieeinbrüchen führen.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Trinken Sie 1–2 Liter Wasser pro Tag.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Unterbrechen Sie langes Sitzen mit Bewegung oder Dehnübungen.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Wenig Energie und hoher Stress verstärken sich oft gegenseitig: Belastung stört Schlaf und Erholung, und Müdigkeit lässt jede Anforderung schwerer erscheinen.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Am sinnvollsten ist es, zuerst die Erholung wiederherzustellen und die Belastung Schritt für Schritt zu senken:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Betrachten Sie den Schlaf als erstes Ziel der Erholung</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Stehen Sie immer zur gleichen Zeit auf, auch am Wochenende.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Sorgen Sie für ein ruhiges, dunkles, kühles Schlafzimmer ohne Bildschirme.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Meiden Sie späte schwere Mahlzeiten, Alkohol und Koffein kurz vor dem Schlafengehen.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Bei lautem Schnarchen, Atemaussetzern oder wenig erholsamem Schlaf lassen Sie sich ärztlich untersuchen.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Setzen Sie auf sanfte, dosierte Aktivität</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Beginnen Sie mit gut machbarer Bewegung wie zehn Minuten Gehen und steigern Sie jede Woche ein wenig.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Vermeiden Sie das Muster &amp;laquo;Boom and Bust&amp;raquo;: an guten Tagen zu viel tun und danach zusammenbrechen.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Regelmäßige Aktivität kann Schlaf, Stimmung, Konzentration und Stresstoleranz unterstützen.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilisieren Sie Ernährung und Flüssigkeitszufuhr</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Essen Sie regelmäßige Mahlzeiten mit Eiweiß, Gemüse oder Obst und Vollkorn.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Vermeiden Sie es, Müdigkeit immer wieder mit Koffein oder stark zuckerhaltigen Lebensmitteln zu überspielen.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Trinken Sie über den Tag verteilt ausreichend.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Verringern Sie die Stressbelastung, nicht nur die Stressreaktion</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Benennen Sie die zwei oder drei größten Stressfaktoren und wählen Sie für jeden einen praktischen Schritt.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Nutzen Sie täglich kurze Übungen zum Herunterfahren wie langsames Atmen oder einen ruhigen Spaziergang.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Wenn Angst, gedrückte Stimmung, Reizbarkeit oder Konzentrationsschwäche wochenlang anhalten, sprechen Sie mit einer Fachperson.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Beginnen Sie, Ihre täglichen Aktivitäten aufzuschreiben</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Notieren Sie Schlafzeiten und -qualität, Mahlzeiten, Aktivität, Stressfaktoren und Energieniveau, um Muster zu erkennen.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Lassen Sie sich fachlich beraten</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Suchen Sie dringend Hilfe</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Suchen Sie dringend ärztliche Hilfe bei Erschöpfung mit Brustschmerzen, Atemnot, Ohnmacht, plötzlicher Schwäche oder Gedanken, sich selbst zu schaden.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Ein praktisches erstes Ziel ist nicht, sofort volle Energie zu erreichen, sondern die Tage stabiler und vorhersehbarer zu machen.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Sie befinden sich im optimalen Bereich. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Erhöhter Stress sollte als ernstzunehmendes Gesundheitssignal betrachtet werden: Er ist noch nicht schädlich, zeigt aber, dass die Belastung größer ist als die Erholung.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Sofortmaßnahmen</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Atmen Sie 3 bis 5 Minuten langsam: vier Sekunden ein und sechs Sekunden aus.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Machen Sie jede Stunde eine kurze Pause ohne Bildschirm.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Gehen Sie einmal am Tag bei Tageslicht spazieren.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Beschränken Sie Koffein ab der Mittagszeit.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Lassen Sie Ihr Telefon nachts nicht neben dem Bett liegen.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Tägliche Grundlagen</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Guter Schlaf ist das Wichtigste: Halten Sie regelmäßige Schlafens- und Aufstehzeiten ein.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Essen Sie regelmäßig und lassen Sie das Frühstück nicht aus.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Bewegen Sie sich an den meisten Tagen mindestens zwanzig Minuten.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Planen Sie jeden Tag eine kurze Zeit nur für sich ein.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Halten Sie Kontakt zu mindestens einem Menschen, der Sie unterstützt.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psychologische Strategien</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Führen Sie 1 bis 2 Wochen lang ein kurzes Stresstagebuch: Was ist passiert, wie haben Sie sich gefühlt, was hat geholfen?</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Trennen Sie, was Sie ändern können, von dem, was Sie nicht ändern können, und handeln Sie beim Ersten.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Setzen Sie realistische Tagesprioritäten und sagen Sie Nein zu Aufgaben, die warten können.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Wenn die Arbeit wesentlich beiträgt, sprechen Sie mit den Beteiligten über Arbeitsmenge und Erwartungen.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Geben Sie in den nächsten zwei Wochen Beständigkeit den Vorrang vor Intensität:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Feste Schlafens- und Aufstehzeiten.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>An den meisten Tagen zwanzig Minuten sanfte bis mäßige Bewegung.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Zweimal täglich fünf Minuten langsames Atmen oder Erdungsübungen.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Täglich oder mehrmals pro Woche ein bedeutsamer sozialer Kontakt.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Ein klar umrissener, machbarer Schritt gegen den Hauptstressfaktor.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Am Ende jeder Woche ein kurzer Rückblick, was geholfen hat und was nicht.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Hoher Stress ist nicht einfach ein Gefühl von Geschäftigkeit: Er hält den Körper in Alarmbereitschaft, stört Schlaf und Verdauung und zehrt mit der Zeit die Reserven auf.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Vorrangige Maßnahmen</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Atmen Sie mehrmals täglich 2 bis 3 Minuten langsam.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Beschränken Sie die Aufgaben der kommenden Tage auf das wirklich Notwendige.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Schützen Sie vor allem anderen Ihre Schlafenszeit.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Erzählen Sie einer Vertrauensperson, wie es Ihnen geht.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Nutzen Sie Alkohol, Nikotin oder Beruhigungsmittel nicht als wichtigstes Mittel der Bewältigung.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Tägliche Empfehlungen</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Halten Sie einen gleichmäßigen Schlaf-Wach-Rhythmus ein.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Essen Sie regelmäßige, einfache Mahlzeiten.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Gehen Sie jeden Tag spazieren oder bewegen Sie sich sanft, am besten im Freien.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Beschränken Sie abends Nachrichten, soziale Medien und Bildschirme.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Planen Sie kurze Pausen zwischen anspruchsvollen Aufgaben ein.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Halten Sie den Koffeinkonsum niedrig und verzichten Sie ab der Mittagszeit darauf.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Notieren Sie täglich kurz Stressauslöser, Schlaf, Koffein, Beschwerden und Erholung.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Dringende Warnzeichen</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Suchen Sie dringend ärztliche Hilfe bei Brustschmerzen, Herzklopfen mit Schwindel, Atemnot, Panik, die nicht abklingt, oder Gedanken, sich selbst zu schaden.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktisches Fazit</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Ein sinnvoller Anfangsplan ist:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Schlafens- und Essenszeiten stabilisieren.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Tägliche leichte Bewegung und kurze Atemübungen hinzufügen.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Koffein und unnötige Reize verringern.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Die wichtigsten Stressfaktoren erkennen und verändern.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Eine fachliche Abklärung veranlassen, wenn Beschwerden anhalten, schwer sind oder zunehmen.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Ziel ist nicht, jeden Stress zu beseitigen, sondern die Fähigkeit wiederherzustellen, sich zwischen belastenden Phasen zu erholen.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balance Sympathikus/Parasympathikus</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabiles autonomes Nervensystem (ANS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Eine Funktionsstörung oder Instabilität des ANS hängt oft mit lang anhaltendem Stress, schlechtem Schlaf oder Erschöpfung zusammen.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Sie kann zu Beschwerden wie orthostatischer Hypotonie, Herzklopfen, Schwitzen, Verdauungsstörungen und Müdigkeit führen.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Häufig besteht ein Ungleichgewicht zwischen Sympathikus und Parasympathikus, das schnell von einer Seite zur anderen wechselt.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Empfehlungen bei instabilem ANS</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Lassen Sie sich fachlich beraten.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Eine Dominanz des sympathischen Nervensystems (SNS) bedeutet, dass der Körper länger als nötig in einem Zustand der Aktivierung und Bereitschaft bleibt.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Sympathikusdominanz verursacht Beschwerden wie erhöhten Puls, angespannte Muskeln und Unruhe.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Sie hält die Stresshormone hoch und verlangsamt die Verdauung.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Sie erschwert es, sich zu entspannen und nach der Arbeit abzuschalten.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Sympathikusdominanz beeinträchtigt Schlafqualität und Erholung.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Bauen Sie Stress mit Achtsamkeit, Atemübungen oder Meditation ab.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Planen Sie über den Tag regelmäßige Pausen ein.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Beschränken Sie Koffein und andere anregende Mittel.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Verbringen Sie Zeit in der Natur.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Halten Sie die Abende ruhig und frei von anspruchsvollen Aufgaben.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Nehmen Sie Hobbys und angenehme Tätigkeiten in Ihre Woche auf.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Änderungen des Lebensstils für einen parasympathischen Tonus in der Nacht</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Halten Sie einen gleichmäßigen Schlafrhythmus und eine ruhige Abendroutine ein, die dem Körper zeigt, dass der Tag vorbei ist.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Atem- und Entspannungstechniken</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Üben Sie mehrmals täglich einige Minuten Zwerchfellatmung (tiefe Bauchatmung).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Nutzen Sie vor dem Schlafengehen Achtsamkeitsmeditation oder angeleitete Entspannungsübungen.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Verwenden Sie das &lt;b&gt;Tunari&lt;/b&gt;-Gerät jeden Abend im Bett vor dem Einschlafen.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Probieren Sie Erdungsübungen wie barfuß über Gras zu gehen.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Nutzen Sie beruhigende Düfte wie Lavendel oder Kamille (Aromatherapie) zur Entspannung.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Körperliche Aktivität</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Wählen Sie sanfte Übungen wie Yoga, Tai-Chi oder Meditation statt intensiven Trainings am Abend.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Gehen Sie jeden Abend nach dem Essen mindestens 20 Minuten spazieren.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Eine Dominanz des parasympathischen Nervensystems (PNS) bedeutet, dass sich der Körper überwiegend in einem Zustand von Ruhe, Verdauung und Erholung befindet.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Parasympathikusdominanz fördert das körperliche und seelische Wohlbefinden, kann aber bei starker Ausprägung mit wenig Antrieb, Trägheit und niedrigem Blutdruck einhergehen.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Ein Ausgleich der Parasympathikusdominanz durch angemessene sympathische Reaktionen, etwa regelmäßige aktive Bewegung und klare Tagesziele, hält Sie zugleich ruhig und wach.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Ihre autonome Balance ist in optimalem Zustand. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienz</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Sie befinden sich in einem guten Gleichgewicht (Homöostase) mit der Umwelt. Ihre körperlichen Probleme werden durch die Kraft Ihres Körpers und Geistes ausgeglichen. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Sie befinden sich in einem schwachen Gleichgewicht (Homöostase) mit der Umwelt. Ihre körperlichen Probleme werden durch die Kraft Ihres Körpers und Geistes kaum ausgeglichen. Verringern Sie Ihre Belastung, stellen Sie Ihren Schlaf wieder her und lassen Sie sich fachlich beraten.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Sie befinden sich in einem verminderten Gleichgewicht (Homöostase) mit der Umwelt. Ihre körperlichen Probleme werden durch die Kraft Ihres Körpers und Geistes nicht vollständig ausgeglichen. Überprüfen Sie Ihr Stress- und Energieniveau.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist optimal. Sie können die ganze Kraft Ihres Körpers und Geistes nutzen. Machen Sie so weiter.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist mittel. Vermeiden Sie hohen Stress und starke körperliche Belastungen. Achten Sie auf Ihren Schlaf und Ihre Ernährung.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist niedrig. Um negative Folgen zu vermeiden, sollten Sie die Ursache finden. Verringern Sie Ihre Belastungen, schützen Sie Ihren Schlaf und lassen Sie sich fachlich beraten.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Die Reserve Ihrer Mitochondrien ist vermindert. Vermeiden Sie hohen Stress und starke körperliche Belastungen. Achten Sie auf Ihren Schlaf und Ihre Ernährung. Überprüfen Sie Ihr Stress- und Energieniveau.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Für eine Beschreibung mit dem Mauszeiger darüberfahren</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Musik speichern</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(Musik)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Musik wird aus der Ausrichtung dieses Zentrums erzeugt</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Musik wird aus der Ausrichtung dieses Chakras erzeugt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicken Sie auf einen Finger, um ein Fenster mit der Sektoreinteilung dieses Fingers zu öffnen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Die Palettenschaltfläche oben links im Fenster zeigt das Rohbild in Graustufen: Es hat 256 Helligkeitsstufen gegenüber den 10 Stufen der Farbdarstellung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Registerkarte dient der visuellen Beurteilung des Leuchtens, um auffällige Emissionen zu finden.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Das Licht um das Körpermodell ist eine Projektion der Fingersektoren, keine Aura. Seine Farben sind künstlich: Das echte Leuchten ist grau und auf der Registerkarte „Finger“ zu sehen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Die Bilder dienen einer Strukturanalyse anhand des Handbuchs der Bildtypen, das Sie bei Ihrem örtlichen Lumivex-Händler erhalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Diese Registerkarte behandelt die 12 Meridiane der Traditionellen Chinesischen Medizin (TCM). Nur 6 von ihnen haben Punkte an den Händen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Das Sektorendiagramm folgt Su-Jok, daher verbindet die Registerkarte die Su-Jok-Sektoren mit den TCM-Meridianen. Ein Meridian mit nur einem Sektor an den Händen hat keine Balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Es werden zwei Werte angezeigt:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;die Energie des Meridians: die mittlere Energie seiner Sektoren;&lt;/li&gt;&lt;li&gt;seine Balance: der Unterschied zwischen seinen linken und rechten Sektoren in Prozent.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Enneagramm ordnet die Persönlichkeit neun Typen in drei Zentren zu:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Herztypen 2, 3 und 4;&lt;/li&gt;&lt;li&gt;Kopftypen 5, 6 und 7;&lt;/li&gt;&lt;li&gt;Bauchtypen 8, 9 und 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Die Auswertung konzentriert sich auf die sieben Typen 1 bis 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Zahn-Organ-Schema (Meridianschema) verbindet jeden Zahn mit Organen und dem Nervensystem.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Solche Schemata sind kein Diagnosewerkzeug, können aber den Energiezustand der Zähne und des ganzen Körpers widerspiegeln.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wirbel, Spinalnervensegmente und Akupunkturpunkte sind miteinander verbunden, daher steht jeder Wirbel in Beziehung zu Organen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Diese Registerkarte überträgt die Energien der Organe auf die Wirbel. Die Energienormen sind dieselben wie auf allen anderen Registerkarten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Der Wert jedes Organs ergibt sich aus der Leuchtfläche: dem Verhältnis des Kalibrierzylinders zum Leuchten des Fingers.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ein Ungleichgewicht zwischen linker und rechter Seite lässt sich auf vier Arten lesen: beide Seiten niedrig, beide hoch, eine niedrig und eine hoch oder eine Seite normal und die andere nicht.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Die integrale Fläche (der Parameter HS) ist der Mittelwert des Diagramms. Ihre Bereiche:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;sehr niedrig [-2,0 &amp;gt; -3,0]: Erschöpfung, chronische Zustände;&lt;/li&gt;&lt;li&gt;niedrig [-0,6 &amp;gt; -2,0]: Müdigkeit, verminderte Ressourcen;&lt;/li&gt;&lt;li&gt;normal [-0,6 &amp;gt; 1,0]: ein ausgeglichener Zustand;&lt;/li&gt;&lt;li&gt;hoch [1,0 &amp;lt; 2,0]: Aktivierung, Anspannung;&lt;/li&gt;&lt;li&gt;sehr hoch [2,0 &amp;lt; 3,0]: Übererregung, akute Zustände.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Jeder Wert ist die Energie des Organs (Fläche &amp;times; Intensität &amp;times; Korrekturkoeffizient), dieselben Werte wie auf den Registerkarten „Balance“ und „Organenergie“.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ein Ungleichgewicht zwischen linker und rechter Seite wird wie im Flächendiagramm gelesen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Die Schaltfläche, die das Flächendiagramm anzeigt, legt beide Kurven übereinander, sodass sich die größten und kleinsten Abstände zwischen ihnen finden lassen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Die Energiereserve in Prozent ist experimentell und hat keine Normen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Organe und Systeme mit Sektoren an beiden Händen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Abgeblendete Säulen unterscheiden sich zwischen den Händen um weniger als 20 % (normal), hervorgehobene Säulen um mehr als 20 %. Ein Ungleichgewicht über 40 % gilt schon bei einer einzelnen Messung als bedeutsam.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Beurteilen Sie über mehrere Messungen hinweg. Tipp: Konzentrieren Sie sich auf höchstens die 3 am stärksten unausgeglichenen Organe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die vollständige Liste der Organe und Systeme mit ihrer Energie und Balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Das linke Quadrat zeigt die Energie, das rechte die Balance; die Werte folgen dem Namen in Klammern in derselben Reihenfolge.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Die meisten Verdauungsorgane haben Sektoren nur an einer Hand und daher keine Balance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Stressindex&lt;/b&gt;: ruhig [0,0 &amp;gt; 2,0]; optimal [2,0 &amp;gt; 3,0]; erhöht [3,0 &amp;gt; 4,0]; hoch [4,0 &amp;gt; 6,0]; sehr hoch [6,0 &amp;gt; 8,0]; übermäßig [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energie&lt;/b&gt;: niedrig [0 - 20]; vermindert [20 - 40]; optimal [40 - 60]; erhöht [60 - 80]; hoch [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Balance Sympathikus/Parasympathikus&lt;/b&gt; in Einheiten von 10&lt;sup&gt;-2&lt;/sup&gt; Joule: optimal [0 - 1,5]; mittel [1,5 - 2,3]; hoch [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilienz&lt;/b&gt;: optimal [&amp;gt; 50 %]; niedrig [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energiereserve&lt;/b&gt;: niedrig [&amp;lt; 20 %]; vermindert [20 - 40 %]; mittel [41 - 60 %]; normal [61 - 80 %]; hoch [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die drei Zyklen (körperlich, emotional und geistig) beginnen mit dem Geburtsdatum; ohne Geburtsdatum auf der Karte wird die Registerkarte nicht angezeigt.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Jeder Zyklus hat seine eigene Länge. Tage, an denen alle drei im Tief sind, verdienen besondere Achtsamkeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Sechs Lebensbereiche beeinflussen den Energiezustand am stärksten: Ernährung, Schlafrhythmus, hormonelle (sexuelle) Aktivität, Umwelt, körperliche Aktivität und Psychologie (der Bewusstseinszustand).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Jeder ist mit Organen, Systemen und integralen Parametern verknüpft. Klicken Sie auf einen Bereich, um seine Beschreibung zu lesen; die Tabelle unten enthält die Normen.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Für individuelle Musik benötigen Sie Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Wie interpretieren?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Erweitern</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Herunterladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(Produkte)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Reduzieren</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(Energiefeld)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(Flächendiagramm)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(Energiediagramm)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(Balance %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(Biorhythmen)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(Organenergie)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(Yin Yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiefeld speichern</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(Organbalance)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Bilder dieser Messung befinden sich bereits im Ordner %1. Ersetzen?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Diese Bilder konnten nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Schlussfolgerungen)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Niedrig&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Vermindert&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Erhöht&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Hoch&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Organenergie</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Chakra-Musik</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ausgeglichene Ansicht</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin-Yang-Balance</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimales Flächendiagramm anzeigen</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimales Energiediagramm anzeigen</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Flächendiagramm anzeigen</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiescan-Analyse</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Ernährungsprodukte</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformer</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Erfolgsmensch</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Forscher</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Enthusiast</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Friedensstifter</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loyaler</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Herausforderer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Typ 1 – Der Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Prinzipientreu, zielstrebig und beherrscht strebt der Reformer danach, die Dinge richtig zu machen und die Welt um sich herum zu verbessern. Hohe Ansprüche und ein ausgeprägtes Pflichtgefühl verleihen diesem Typ Integrität und Klarheit, können aber in Kritik an sich selbst und anderen umschlagen, wenn das Leben nicht dem Ideal entspricht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Typ 2 – Der Helfer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warmherzig, großzügig und gefällig fühlt sich der Helfer am lebendigsten, wenn andere ihn brauchen. Einfühlungsvermögen und Fürsorge machen diesen Typ zu einer natürlichen Stütze für Familie und Freunde, während die eigenen Bedürfnisse leicht vergessen oder nur indirekt geäußert werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Typ 3 – Der Erfolgsmensch&lt;/b&gt;&lt;br&gt;&lt;br&gt;Anpassungsfähig, ehrgeizig und auf sein Bild bedacht setzt sich der Erfolgsmensch Ziele und erreicht sie. Energie, Effizienz und die Fähigkeit, andere zu begeistern, sind seine Stärken; die Gefahr besteht darin, Erfolg und Anerkennung höher zu bewerten als die wahren Gefühle dahinter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Typ 4 – Der Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ausdrucksstark, sensibel und in sich gekehrt sucht der Individualist nach Identität und Sinn. Gefühlstiefe und Kreativität machen diesen Typ originell und authentisch, doch er verweilt leicht bei dem, was fehlt, und fühlt sich anders als alle anderen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Typ 5 – Der Forscher&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scharfsinnig, innovativ und zurückhaltend will der Forscher verstehen, wie die Dinge funktionieren. Wissen und unabhängiges Denken sind seine Ressourcen; unter Druck zieht er sich in den Kopf zurück und behält seine Energie und Gefühle für sich.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Typ 6 – Der Loyale&lt;/b&gt;&lt;br&gt;&lt;br&gt;Verantwortungsbewusst, engagiert und sicherheitsorientiert ist der Loyale ein verlässlicher Freund und Teamkollege. Er sieht Probleme voraus und bereitet sich darauf vor, doch Zweifel und Ängste können ihn dazu bringen, Orientierung bei anderen zu suchen, statt seinem eigenen Urteil zu vertrauen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Typ 7 – Der Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontan, vielseitig und optimistisch liebt der Enthusiast neue Erfahrungen und Möglichkeiten. Lebensfreude und schnelles Denken machen diesen Typ mitreißend, doch er weicht Schmerz und Langeweile womöglich aus, indem er ständig beschäftigt und zerstreut bleibt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Typ 8 – Der Herausforderer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Selbstbewusst, entschlossen und beschützend übernimmt der Herausforderer die Führung und setzt sich für die Schwachen ein. Stärke und Direktheit sind seine Gaben; die Schattenseite ist ein Bedürfnis nach Kontrolle und die Schwierigkeit, Verletzlichkeit zu zeigen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Typ 9 – Der Friedensstifter&lt;/b&gt;&lt;br&gt;&lt;br&gt;Empfänglich, beruhigend und gelassen sucht der Friedensstifter innere und äußere Harmonie. Er sieht jeden Standpunkt und bringt Menschen zusammen, vermeidet Konflikte aber womöglich so sehr, dass seine eigenen Wünsche und Prioritäten in den Hintergrund treten.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>Im Ungleichgewicht wird der Reformer starr und verbittert. Perfektionismus verwandelt sich in ständige Selbstkritik und Ärger über die Fehler anderer; Anspannung sammelt sich im Körper, Ruhe fühlt sich unverdient an, und kleine Details nehmen dem Tag die Freude. Es hilft anzuerkennen, dass gut oft gut genug ist, und Genuss und Ruhe zuzulassen, ohne sie sich erst verdienen zu müssen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>Im Ungleichgewicht gibt der Helfer mehr, als er hat. Fürsorge wird zu einem Weg, geliebt zu werden, und unbemerkte Mühen führen zu Enttäuschung, Erschöpfung und stillen Vorwürfen. Der eigene Körper und die eigenen Bedürfnisse werden vernachlässigt, bis Müdigkeit oder Krankheit eine Pause erzwingen. Es hilft, direkt um das zu bitten, was man braucht, und zu geben, ohne eine Gegenleistung zu erwarten.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>Im Ungleichgewicht lebt der Erfolgsmensch für Ergebnisse. Arbeit und das Bild des Erfolgs verdrängen Ruhe, Beziehungen und Gefühle; Stress wird hinter Effizienz verborgen, bis der Körper mit Müdigkeit oder Schlafproblemen protestiert. Es hilft, langsamer zu werden, das Sein höher zu schätzen als das Tun und andere den Menschen hinter den Leistungen sehen zu lassen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>Im Ungleichgewicht zieht sich der Individualist in Stimmungen zurück. Melancholie, Neid und das Gefühl, missverstanden zu werden, rauben Energie, und alltägliche Abläufe erscheinen sinnlos. Es hilft, Gefühle in regelmäßiger Aktivität zu verankern, wahrzunehmen, was schon da ist, und Kreativität mit anderen zu teilen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>Im Ungleichgewicht isoliert sich der Forscher. Er spart Energie, indem er Kontakte meidet, lebt eher im Denken als im Körper und vernachlässigt Schlaf, Essen und Bewegung. Es hilft, sich Schritt für Schritt auf die Welt einzulassen, Wissen und Gefühle zu teilen und sich um die einfachen Bedürfnisse des Körpers zu kümmern.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>Im Ungleichgewicht wird der Loyale von Sorgen beherrscht. Misstrauen und die Angst vor dem, was schiefgehen könnte, halten das Nervensystem in Alarmbereitschaft, und Entscheidungen werden aufgeschoben. Es hilft, Vertrauen in das eigene Urteil aufzubauen, den Körper mit Atmung und Bewegung zu beruhigen und Ängsten mit Fakten zu begegnen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>Im Ungleichgewicht jagt der Enthusiast von einem Reiz zum nächsten. Unruhe und Maßlosigkeit zerstreuen seine Energie, und unvollendete Pläne häufen sich. Es hilft, bei einer Sache zu bleiben, sich unangenehmen Gefühlen zu stellen, statt vor ihnen zu fliehen, und Freude an einfachen Momenten zu finden.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>Im Ungleichgewicht kämpft der Herausforderer um Kontrolle. Wut, Ungeduld und die Weigerung, Schwäche zu zeigen, belasten Beziehungen und das Herz. Es hilft, andere beitragen zu lassen, Zärtlichkeit zuzulassen und Stärke zum Schutz statt zur Beherrschung einzusetzen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>Im Ungleichgewicht verliert der Friedensstifter sich selbst aus dem Blick. Trägheit und Konfliktvermeidung lassen Ziele unerreicht und Gefühle unausgesprochen; die Energie sinkt, und die Tage vergehen in Routine. Es hilft, klare Prioritäten zu setzen, auszusprechen, was man will, und den Tag mit Bewegung zu beginnen.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>In Balance ist der Reformer weise, urteilsfähig und tolerant. Sein Sinn für das Richtige dient anderen auf sanfte Weise, und er verbindet hohe Ansprüche mit Gelassenheit und Humor.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>In Balance ist der Helfer fürsorglich und selbstlos und achtet zugleich seine eigenen Grenzen. Liebe fließt frei, ohne Bedürfnis nach Dankbarkeit, und schließt die Sorge um sich selbst ein.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>In Balance ist der Erfolgsmensch authentisch und inspirierend. Er verfolgt Ziele, die wirklich zählen, lässt seinen Erfolg anderen dienen und hat Zeit für Ruhe und Nähe.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>In Balance ist der Individualist kreativ und emotional ehrlich. Er verwandelt seine Gefühlstiefe in Schönheit und Sinn und fühlt sich in der alltäglichen Welt zu Hause.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>In Balance ist der Forscher ein klarer und aufgeschlossener Visionär. Er teilt seine Einsichten großzügig und bleibt mit Menschen und seinem eigenen Körper verbunden.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>In Balance ist der Loyale mutig und vertrauenswürdig. Er vertraut sich selbst und anderen, handelt trotz Zweifeln und bringt Stabilität und Zusammenarbeit in jede Gruppe.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>In Balance ist der Enthusiast fröhlich und dankbar. Seine vielen Interessen fügen sich zu konzentrierten, erfüllenden Leistungen, und er genießt jede Erfahrung ganz.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>In Balance ist der Herausforderer großmütig und heldenhaft. Er nutzt seine Stärke, um andere zu schützen und zu stärken, und zeigt Wärme ebenso offen wie Entschlossenheit.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>In Balance ist der Friedensstifter präsent, selbstbewusst und dynamisch. Er bringt Frieden, ohne sich selbst aufzugeben, und verfolgt seine eigenen Prioritäten mit ruhiger Energie.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. E.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Letzte Messungen</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Senden …</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>An Benutzer senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Nach Datum filtern</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Nach Typ filtern</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Ausschneiden, um in eine andere Karte einzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Messung einfügen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben …</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Text eingeben …</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Messung löschen?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Bitte geben Sie den LOGIN des %1-Benutzers ein, an den die Messung gesendet werden soll.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fehler beim Senden der Messung.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ungültiger Login.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Messung wurde bereits gesendet.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Die Messung wurde gesendet.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Skriptkonsole…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Ein Skript über die ausgewählten Messungen ausführen</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fehler beim Laden der Messdatei.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiemessungen</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Von Benutzer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Erstellt (Dauer)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Empfangene Messungen</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Gesamtmessung</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmessung</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Einfingermessung</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Vorher-Nachher</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditationsmessung</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Ungültiger Rückgabewert.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Bitte wählen Sie mindestens einen Parameter und einen Sektor aus</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Bilder werden geladen …</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Bildgröße ändern …</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedReader</name>
    <message>
        <source>the feed is larger than %1 bytes</source>
        <translation>der Feed ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>keine vollständige Antwort innerhalb von %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alle gelesen</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Videoaufzeichnung</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechtes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kiefer, Zähne rechte Seite</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schilddrüse, Rachen, Kehlkopf, Luftröhre</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kiefer, Zähne linke Seite</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkes Ohr, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hirnzone (Rinde)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wirbelsäule – Halsbereich</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wirbelsäule – Brustbereich</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wirbelsäule – Lendenbereich</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Kreuzbein, Prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Steißbein, kleines Becken, Prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Steißbein, kleines Becken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blinddarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Wurmfortsatz</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Aufsteigender Dickdarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Querdarm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Brustbereich, Atmungssystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechte Niere</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hirnzone (Gefäße)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nebenniere</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epiphyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Zwölffingerdarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krummdarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Atmungssystem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Brustdrüsen, Atmungssystem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Herzkranzgefäße</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Absteigender Dickdarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmadarm</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Mastdarm, Prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Mastdarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linke Niere</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bauchbereich</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linker Teil des Herzens</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Leerdarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechter Teil des Herzens</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Der Bildordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Fingerbild entfernen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>EK</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FK</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Finger %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Innenfläche</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Innenrauschen</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Innenrauschen (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Fläche der Außenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Rauschpegel</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Endwinkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Innenfläche</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Innenrauschen</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Innenrauschen (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normierte Fläche</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EK</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FK</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Fläche der Außenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Startindex der Kontur</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Endindex der Kontur</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Rechter Daumen</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Rechter Zeigefinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Rechter Mittelfinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Rechter Ringfinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Rechter kleiner Finger</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Linker Daumen</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Linker Zeigefinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Linker Mittelfinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Linker Ringfinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Linker kleiner Finger</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Rechter Daumen</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Rechter Zeigefinger</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Rechter Mittelfinger</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Rechter Ringfinger</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Rechter kleiner Finger</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Linker Daumen</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Linker Zeigefinger</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Linker Mittelfinger</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Linker Ringfinger</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Linker kleiner Finger</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Über Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiefeld</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Flächendiagramm</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagramm</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalance</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin-Yang-Meridiane</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funktioneller Zustand der Organe und Systeme</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Berichtsoptionen</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Bitte öffnen Sie diese Adresse in einem Webbrowser:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Pixelanzahl</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Außenkontur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Leuchtbreite</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Ungültiger Rückgabewert</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Die Daten sind zu tief verschachtelt, um gespeichert zu werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>„%1“ kann nicht als Tag-Name geschrieben werden.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elemente sind mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Die Datei ist unvollständig: Sie endet in Zeile %1 vor ihrem Ende. Nur der Inhalt bis dorthin wurde gelesen.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Eine Datendatei enthält genau ein äußerstes Tag.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Die Datei wird nicht gelesen: Ihre Zeile %1 ist länger als %2 MiB, länger als jeder Wert einer Datendatei.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Ohne Markierung</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leere Markierung</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Markierungen bearbeiten …</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Markierungen hinzufügen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Markierungen [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Markierung löschen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte geben Sie eine Markierung ein</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Markierungsintervall</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3-Chakra-Musik</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 benötigt die Bibliothek %2, die nicht geladen werden konnte: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 benötigt die Funktion %2 aus %3, die dort fehlt</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>keine Bibliothek angegeben</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Körperliche Aktivität</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umwelt</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Tagesrhythmus</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonelle Aktivität</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Die körperliche Aktivität zeigt, wie gut der Körper in Bewegung und in Spannkraft gehalten wird. Betrachtet werden die Lendenwirbelsäule, das Kreuzbein, das Steißbein und der Beckenbereich sowie der Hypothalamus, die als Erste auf zu wenig oder zu viel Bewegung reagieren.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Die Ernährung zeigt, wie der Verdauungstrakt mit dem zurechtkommt, was und wie Sie essen. Betrachtet werden der Dickdarm, der Dünndarm, der Wurmfortsatz und der Bauchbereich, das Gleichgewicht ihrer linken und rechten Seiten sowie Bauchspeicheldrüse, Leber, Gallenblase und Nieren.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Die Umwelt beschreibt, wie stark Ihre Umgebung den Körper belastet: Luft, Lärm, elektromagnetische und chemische Belastung. Betrachtet werden Rachen, Kehlkopf und Luftröhre sowie das Rauschen des Leuchtens im Mittel- und Ringfinger.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Die Psychologie spiegelt das emotionale Gleichgewicht und die Stressresistenz wider. Sie verbindet die Ausrichtung der Chakren, das Gleichgewicht der linken und rechten Körperseite, den Stressindex und den Zustand der Nebennieren.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Der Tagesrhythmus zeigt, wie gut sich Ruhe und Aktivität abwechseln und wie erholsam der Schlaf ist. Betrachtet werden die Herzkranzgefäße, die Epiphyse, die Großhirnrinde, die Augen und das Herz-Kreislauf-System.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Die hormonelle Aktivität spiegelt das Gleichgewicht der inneren Rhythmen des Körpers und des Urogenitalsystems wider. Betrachtet werden der Urogenitalbereich und bei Männern die Prostata.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Ganzheitlicher Lebensstil für körperliche Vitalität und Bewegung</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Bewegung ist die Sprache, mit der der Körper jung bleibt.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Tägliche Bewegung</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Gehen Sie mindestens 30 Minuten am Tag, am besten im Freien und in zügigem Tempo.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Unterbrechen Sie langes Sitzen stündlich mit einigen Minuten Dehnen.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Nehmen Sie die Treppe und gehen Sie kurze Wege zu Fuß, wann immer es der Tag erlaubt.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Kraft und Beweglichkeit</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Trainieren Sie die Rücken-, Bauch- und Beckenmuskulatur zwei- bis dreimal pro Woche.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Ergänzen Sie sanftes Dehnen, Yoga oder Pilates, um die Wirbelsäule geschmeidig zu halten.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Gönnen Sie sich nach intensivem Training Ruhetage und achten Sie auf Zeichen von Überlastung.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Warme Bäder, Massagen und ausreichend Schlaf helfen den Muskeln bei der Erholung.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Ganzheitlicher Lebensstil für ein starkes Verdauungsfeuer und harmonische Ernährung</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Wir sind nicht nur, was wir essen, sondern was wir verdauen.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Rhythmus der Mahlzeiten</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Essen Sie zu regelmäßigen Zeiten und lassen Sie drei bis vier Stunden zwischen den Mahlzeiten.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Machen Sie das Mittagessen zur Hauptmahlzeit und halten Sie das Abendessen leicht und früh.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Wahl der Lebensmittel</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Bevorzugen Sie frische, saisonale und wenig verarbeitete Lebensmittel mit viel Gemüse und Ballaststoffen.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Schränken Sie Zucker, Frittiertes, Alkohol und stark raffinierte Produkte ein.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Trinken Sie über den Tag verteilt genug Wasser, am besten warm.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Achtsames Essen</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Essen Sie in Ruhe, kauen Sie gründlich und verzichten Sie bei Tisch auf Bildschirme.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Hören Sie auf, bevor Sie sich ganz satt fühlen.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Ganzheitlicher Lebensstil im Einklang mit Ihrer Wohnumgebung</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Ein gesundes Zuhause ist die erste Medizin.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Luft und Licht</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Lüften Sie die Räume mehrmals täglich und halten Sie die Luftfeuchtigkeit moderat.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Verbringen Sie jeden Tag Zeit bei Tageslicht und in der Natur.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Weniger Belastungen</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Verringern Sie Lärm, Rauch und aggressive chemische Reinigungsmittel im Haushalt.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Halten Sie Telefone und andere Geräte nachts vom Bett fern.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Atmung</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Üben Sie ruhiges, tiefes Atmen, besonders nach einem Aufenthalt an belasteten Orten.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Schützen Sie Hals und Atemwege bei kaltem und staubigem Wetter.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Ganzheitlicher Lebensstil für geistige Klarheit und emotionales Gleichgewicht</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Ruhe ist nicht die Abwesenheit von Stürmen, sondern Frieden in ihnen.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Planen Sie kurze Pausen im Tagesablauf ein und achten Sie auf frühe Anzeichen von Anspannung.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Nutzen Sie Atemübungen, Meditation oder Gebet, um den Geist zu beruhigen.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Beziehungen</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Verbringen Sie Zeit mit Menschen, die Sie unterstützen, und sprechen Sie über das, was Sie belastet.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Lernen Sie, Nein zu Anforderungen zu sagen, die Sie erschöpfen.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Freude</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Lassen Sie Raum für Hobbys, Kreativität und Spiel.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Suchen Sie fachliche Hilfe, wenn gedrückte Stimmung oder Ängste anhalten.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Ganzheitlicher Lebensstil für tiefen, erholsamen Schlaf</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Der Tag beginnt am Abend davor.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regelmäßigkeit</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Gehen Sie zu denselben Zeiten ins Bett und stehen Sie zu denselben Zeiten auf, auch am Wochenende.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Streben Sie sieben bis neun Stunden Schlaf an.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Dimmen Sie eine Stunde vor dem Schlafen das Licht und legen Sie Bildschirme weg.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Meiden Sie Kaffee am Nachmittag und schwere Mahlzeiten am späten Abend.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Schlafzimmer</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Halten Sie das Schlafzimmer dunkel, ruhig und kühl.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Nutzen Sie das Bett nur zum Schlafen und Ausruhen.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Ganzheitlicher Lebensstil für ausgeglichene Hormone und innere Rhythmen</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Gleichgewicht ist der Rhythmus, in dem sich der Körper erneuert.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Halten Sie regelmäßige Zeiten für Schlaf, Mahlzeiten und Aktivität ein.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Tanken Sie morgens Tageslicht, um die innere Uhr zu stellen.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Essen Sie genug gesunde Fette, Eiweiß und Gemüse; schränken Sie Zucker und Alkohol ein.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Halten Sie ein stabiles Körpergewicht.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Pflege</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Bewegen Sie sich regelmäßig und bauen Sie chronischen Stress ab.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Lassen Sie das Urogenitalsystem regelmäßig untersuchen.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Lebensbereich</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideal</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mitte</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Keine Verbindung nötig?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline arbeiten</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mein Konto löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Bitte geben Sie Ihren Benutzernamen und Ihr Passwort ein.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiger Login oder ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Sie verwenden eine alte Version der %1-Software. Bitte aktualisieren Sie %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Der Server konnte Sie nicht anmelden (Fehler %1). Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Die Datenquelle kann nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Der Server hat eine Antwort gesendet, die nicht gelesen werden konnte. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Der Schlüsselbund des Systems hat nicht geantwortet: Nur Ihr Login wird gespeichert, das Passwort muss beim nächsten Start eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Manuelle Skalierung</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Gerät abstimmen</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Gesamtmessung</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmessung</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline-Messungen hochladen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Aufgezeichnete Videos</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Debug-Informationen anzeigen …</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Debug-Informationen speichern …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-Dateien (*.lvd);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Bitte beenden Sie die Messung.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Schließen während des Hochladens nicht möglich.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Debug-Informationen speichern</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Debug-Informationen werden gespeichert</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bitte haben Sie etwas Geduld. Dies kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Eine neue Version von %1 ist verfügbar (&lt;b&gt;%2&lt;/b&gt;). Möchten Sie sie jetzt herunterladen und installieren?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Messung</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Setzen Sie Markierungen an den Anfang und das Ende der Einflussbereiche und der Hintergrundbereiche. Die Berechnung ermittelt den statistischen Unterschied zwischen diesen Bereichen. Mit der rechten Maustaste fügen Sie eine Markierung hinzu.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Markierungen bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte geben Sie eine Markierung ein</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Abweichung S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>t-Test nach Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>U-Test nach Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Aktivitätsniveau der Umgebung</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. Einh.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Art der Umgebung</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Einfluss auf den Menschen</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Aktivitätsniveau der Umgebung, rel. Einh.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktiv / geopathogener Stress</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Keine Nutzung</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Bremst drastisch, entzieht Energie</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Geringe Aktivität</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Verlangsamt den Stoffwechsel, beruhigt</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normale Aktivität</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Schlaf, Regeneration der Energie, Freizeit</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Erhält die normale Funktionsfähigkeit</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hohe Aktivität</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Arbeit, Sport</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivierung des Stoffwechsels</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Überaktivierung, schnelle Erschöpfung</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotische Schwankungen des Stressniveaus</translation>
    </message>
    <message>
        <source>&gt; 100</source>
        <translation>&gt; 100</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. E.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Flächenabweichung</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Mittlere Fläche</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Das Niveau der Selbstverwirklichung des Menschen.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Ein selbstsicherer Mensch muss weder sich selbst noch anderen seinen Wert beweisen. Er kennt seinen Wert und handelt gelassen.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Der Mensch muss sich in der Gesellschaft und in seinem näheren Umfeld verwirklichen oder zeigen; Anerkennung ist jetzt wichtig.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Der Mensch ist sehr unsicher und sorgt sich darum, wie andere ihn wahrnehmen.&lt;br&gt;Jedes Urteil von außen wird stark empfunden.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Der Mensch ist bedrückt oder so müde, dass es ihm gleichgültig ist, wer oder was andere über ihn denken.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Der Mensch muss sich im sozialen Bereich als Fachperson oder Führungskraft zeigen.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Oder das Bedürfnis, sich selbst etwas zu beweisen: Ein persönliches Ziel oder ein eigener Anspruch treibt den Menschen an.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilität der sozialen Selbstwahrnehmung, Wohlbefinden im sozialen Umfeld.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Der Mensch ist entspannt. Das soziale Umfeld fühlt sich angenehm und sicher an.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Der Mensch hat mehrere verschiedene, gleich wichtige Aufgaben und wechselt zwischen ihnen, was etwas Wohlbefinden kostet.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Der Mensch steht unter Stress im Zusammenhang mit:&lt;br&gt;- dem sozialen Umfeld;&lt;br&gt;- den Beziehungen zu nahestehenden Menschen;&lt;br&gt;- dem Fehlen eines eigenen Ortes.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Der Mensch ist müde, womöglich psychoemotional erschöpft, und hat weder Kraft noch Lust, sich um sein Umfeld zu kümmern.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>das Bedürfnis nach einer aktiven, freundlichen äußeren Atmosphäre, nach Gesellschaft und gemeinsamen Unternehmungen.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>das Bedürfnis, für sich und seine Lieben Geborgenheit zu schaffen, oder das Bedürfnis, mit sich allein zu sein, oder das Bedürfnis nach Körperkontakt mit nahestehenden Menschen (Umarmungen usw.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Situationskontrolle.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Der Mensch ist im Frieden mit sich und der Welt. Die Lage ist unter Kontrolle.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Entweder gibt es zu viele Veränderungen auf einmal im Leben des Menschen, oder er versucht, mehr zu kontrollieren, als möglich ist.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Der Mensch befindet sich in einem Zustand der Panik:&lt;br&gt;Die Ereignisse scheinen sich jeder Kontrolle zu entziehen.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Der Mensch ist müde, womöglich psychoemotional erschöpft. Situationskontrolle ist nicht möglich.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Das Bedürfnis nach Führung und Kontrolle in der Gesellschaft: bei der Arbeit oder in einer Gruppe.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Das Bedürfnis nach Führung und Kontrolle in der Familie und in persönlichen Angelegenheiten.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionale Labilität.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Der Mensch ist mit dem emotionalen Kontakt zufrieden und fühlt sich unterstützt.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Entweder hat der Mensch einen beweglichen Charakter, oder die Gefühle wechseln aufgrund jüngster Ereignisse schnell.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Der Mensch steht unter starkem Stress, in Panik und in einem instabilen psychoemotionalen Zustand; Gefühle lassen sich schwer halten.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Der Mensch ist müde, vielleicht niedergeschlagen, und deshalb nicht in der Lage, Gefühle zu zeigen, und sucht weder Unterstützung noch Aufmerksamkeit bei anderen.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Entweder ist das Tätigkeitsfeld des Menschen mit Fürsorge, Liebe und Einfühlung verbunden, oder er schenkt vielen Menschen viel Gefühl.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Es gibt bestimmte nahestehende Menschen, denen gegenüber der Mensch alle Gefühle empfindet und von denen er im Gegenzug warme Gefühle erwartet.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikationsbereitschaft.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Der Mensch ist in einem harmonischen, guten Zustand. Er ist offen für Kommunikation.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Entweder erlebt der Mensch einen Konflikt zwischen dem Bedürfnis zu kommunizieren und der fehlenden Bereitschaft dazu.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Entweder erlebt der Mensch einen starken Konflikt zwischen dem Bedürfnis zu kommunizieren und dem Wunsch, sich zurückzuziehen, oder es erscheint ihm unmöglich, sich auszusprechen.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Der Mensch ist sehr müde, womöglich psychoemotional erschöpft, und nicht bereit für Kommunikation.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Das Bedürfnis, mit der Gesellschaft zu kommunizieren: gehört zu werden und sich öffentlich zu äußern.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Entweder das Bedürfnis, nur mit nahestehenden Menschen zu kommunizieren, oder das Bedürfnis, einem von ihnen etwas Wichtiges zu sagen.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Gleichgewicht von Bewusstem und Unbewusstem.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Der Mensch ist in einem Zustand der Harmonie, ruhig und vertraut seiner Intuition.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Entweder ist der Mensch ängstlich, weil er eine Gefahr spürt, oder eine wichtige Entscheidung steht bevor.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Der Mensch neigt womöglich zu Panikattacken.&lt;br&gt;Unbestimmte Ängste kosten ihn viel Kraft.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Entweder empfindet der Mensch eine irrationale Angst vor etwas Bestimmtem, oder er ist zu müde, um auf seine innere Stimme zu hören.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>Konzentration auf die Notwendigkeit, Entwicklungen vorherzusehen oder unter Unsicherheit Entscheidungen in Bezug auf Gesellschaft oder berufliche Aufgaben zu treffen.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>Ausrichtung auf die Notwendigkeit, Entwicklungen vorherzusehen oder unter Unsicherheit Entscheidungen in Bezug auf persönliche Ziele zu treffen.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Das Niveau der geistigen Konzentration.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Der Mensch hat eine bestimmte Aufgabe oder Tätigkeit, die geistige Konzentration erfordert, und kann diese halten.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Entweder ist der Mensch von Natur aus sehr beweglich, oder die Aufmerksamkeit ist auf mehrere Aufgaben verteilt.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Der Mensch ist unkonzentriert und zerstreut; die Gedanken springen von einem zum anderen.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Der Mensch ist sehr müde und nicht zu geistiger Tätigkeit fähig.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Das Bedürfnis nach geistiger Konzentration auf eine Aufgabe zu beruflichen oder gesellschaftlich wichtigen Zwecken.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Das Bedürfnis nach geistiger Konzentration auf eine Aufgabe zu persönlichen Zwecken, oder die Aufgabe begeistert den Menschen.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Das Niveau der Psychodynamik</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Die Psychodynamik ist stabil – ein starkes Nervensystem. Der Mensch hält seinen Zustand unter wechselnden Bedingungen.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Die Psychodynamik ist instabil. Hohe Labilität. Schwaches Nervensystem. Der Zustand ändert sich von einer Messung zur nächsten stark.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Die Psychodynamik ist beweglich. Der Mensch passt sich schnell an, aber sein Zustand hängt von den Umständen ab.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische Merkmale</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Der Mensch ist in einem ausgeglichenen Zustand. Er verwirklicht sich leicht in jeder vertrauten Aufgabe. Er ist sowohl zu aktiver Tätigkeit als auch zu Tätigkeiten fähig, die Konzentration erfordern.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominanz der Erregungsprozesse</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Der Mensch ist in einem Zustand der Hyperaktivität und starker emotionaler Erregung. Es fällt ihm schwer, innezuhalten und sich auszuruhen.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Der Mensch ist leicht in Gang zu bringen – er kann leicht mit etwas beginnen, findet es aber womöglich schwer, Begonnenes zu Ende zu führen.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominanz der Hemmungsprozesse</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Der Mensch ist in einem stark gehemmten Zustand. Es kostet ihn viel Mühe, mit einer Tätigkeit zu beginnen.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Der Mensch neigt zu sitzender Tätigkeit, die erhöhte Konzentration und Ausdauer erfordert.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Ihr %1-Gerät wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Bitte schließen Sie das Gerät jetzt an Ihren Computer an.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibrierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Bitte prüfen Sie die Position des Metallzylinders und beide Kontaktenden des Kalibrierkabels und versuchen Sie es erneut. Wenn diese Meldung wieder erscheint, wenden Sie sich bitte an Ihren Händler.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Ihre Ergebnisse werden vorbereitet</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bitte haben Sie etwas Geduld. Dies kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Finger werden neu berechnet</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Messung abgeschlossen. Bitte klicken Sie auf &lt;b&gt;Auswerten&lt;/b&gt;, um sie zu übermitteln.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Bitte warten Sie %1 Sekunden …</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fehler bei der Datenberechnung. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Ordner mit den Fingerbildern auswählen</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie den Finger &lt;b&gt;%1&lt;/b&gt; auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Messen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Bitte nehmen Sie den Metallzylindereinsatz heraus, lüften Sie den Bereich um die Glaselektrode und setzen Sie den Metallzylindereinsatz wieder ein.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunde</numerusform>
            <numerusform>Der nächste Zyklus beginnt in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibrierung abgeschlossen.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Das Gerät wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Lüfter (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibrierdaten fehlen oder sind veraltet. Bitte führen Sie eine Kalibrierung durch.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Markierung hinzufügen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bitte warten. Auswertung im Hintergrund.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Gesamtmessung</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Legen Sie Ihren &lt;b&gt;rechten Daumen (1R)&lt;/b&gt; auf die Elektrode.&lt;br /&gt;&lt;br /&gt;Drücken Sie danach die Schaltfläche &lt;b&gt;MESSEN&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisch reinigen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Reinigen</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipse nach oben</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmessung</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie Ihren &lt;b&gt;rechten Daumen&lt;/b&gt; auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Messen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Einfingermessung</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Bitte wählen Sie den zu messenden Finger aus</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie Ihren Finger auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Messen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Messreihe</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Setzen Sie den Metallzylinder in das Linsenfenster des Geräts ein und klicken Sie auf &lt;b&gt;Starten&lt;/b&gt;. Reinigen Sie vor der Kalibrierung die Glasflächen mit einem trockenen Tuch.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Berechnung und Darstellung sind im Offlinemodus nicht verfügbar. Führen Sie die Varnik-Messung offline durch und melden Sie sich in der %1-Software an, um die Ergebnisse anzuzeigen.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Messung beenden?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Bitte geben Sie eine Markierung ein</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Legen Sie den Gegenstand auf die Gerätelinse und drücken Sie die Leertaste oder klicken Sie auf &lt;b&gt;Messen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Aktuellen Finger ändern und neu berechnen?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Fingerbild entfernen?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Um das Programm ohne Kamera auszuprobieren, wählen Sie in der Geräteauswahl (Strg+D) den Gerätetyp „Emulator“.</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Gerät auswählen…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Messung abbrechen? Alles bisher Aufgenommene geht verloren.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Die Analyse braucht mindestens %n Bild: bisher %1 aufgenommen.</numerusform>
            <numerusform>Die Analyse braucht mindestens %n Bilder: bisher %1 aufgenommen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Gesamtmessung</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmessung</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Einfingermessung</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlinemodus</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Namen der Person oder der Umgebung eingeben:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Geben Sie Namen, Geburtsdatum und Geschlecht eines bestehenden Benutzers genau so ein, wie sie in Ihrem Konto stehen. Werden in die Felder von „Offline arbeiten“ Angaben zu einem neuen Benutzer eingegeben, wird bei der nächsten Anmeldung automatisch ein neues Profil angelegt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Text eingeben …</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Messart wählen:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Alte Daten importieren</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Zusätzliche Angaben</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Bitte geben Sie ein vollständiges Geburtsdatum ein</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Die Messung wurde gespeichert. Um die Ergebnisse zu sehen, melden Sie sich in der Software an und klicken Sie auf &lt;b&gt;Hochladen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Bitte beenden Sie die Messung.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle Bilder speichern</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(Statistik)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Ordner zum Speichern der Bilder auswählen</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Herz-Kreislauf-System</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Dickdarm – absteigend</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Dickdarm – Sigma</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Mastdarm</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blinddarm</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Dickdarm – aufsteigend</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Dickdarm – quer</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Zwölffingerdarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krummdarm</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Leerdarm</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bauchspeicheldrüse</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schilddrüse</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nebennieren</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wirbelsäule – Halsbereich</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wirbelsäule – Brustbereich</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wirbelsäule – Lendenbereich</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Kreuzbein</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Steißbein, kleines Becken</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ohren, Nase, Kieferhöhle</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Rachen, Kehlkopf, Luftröhre</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Wurmfortsatz</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hirnzone (Gefäße)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Atmungssystem</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Herzkranzgefäße</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Brustbereich</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epiphyse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervensystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Rechtes Auge</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkes Auge</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Kiefer, Zähne</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hirnzone (Rinde)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bauchbereich</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Augen</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitalsystem (links)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalsystem (rechts)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linke Niere</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechte Niere</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Atmungssystem (links)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Atmungssystem (rechts)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Brustbereich (links)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Brustbereich (rechts)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrines System</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Bewegungsapparat</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Verdauungssystem</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin des Herzens</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin der Lunge</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin der Leber</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin der Milz</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin der Nieren</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin des Herzbeutels</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang des Dünndarms</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang des Dickdarms</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang der Gallenblase</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang des Magens</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang des Dreifachen Erwärmers</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang der Blase</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>C5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>C6</translation>
    </message>
    <message>
        <source>C7</source>
        <translation>C7</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>T5</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>T6</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>T7</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>T8</source>
        <translation>T8</translation>
    </message>
    <message>
        <source>T9</source>
        <translation>T9</translation>
    </message>
    <message>
        <source>T10</source>
        <translation>T10</translation>
    </message>
    <message>
        <source>T11</source>
        <translation>T11</translation>
    </message>
    <message>
        <source>T12</source>
        <translation>T12</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>L4</source>
        <translation>L4</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Steißbein</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Erster Schneidezahn (rechts oben, mittlerer)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Zweiter Schneidezahn (rechts oben, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Eckzahn (rechts oben)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Erster Prämolar (rechts oben, 1. Backenzahn)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Zweiter Prämolar (rechts oben, 2. Backenzahn)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Erster Molar (rechts oben)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Zweiter Molar (rechts oben)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Dritter Molar (Weisheitszahn)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Erster Schneidezahn (links oben, mittlerer)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Erster Schneidezahn (links oben, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Eckzahn</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Erster Prämolar (links oben, 1. Backenzahn)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Zweiter Prämolar (links oben, 2. Backenzahn)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Erster Molar (links oben)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Zweiter Molar (links oben)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Schneidezahn (links unten, mittlerer)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Schneidezahn (links unten, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Eckzahn (links unten)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Erster Prämolar (links unten)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Zweiter Prämolar (links unten)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Erster Molar (links unten)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Zweiter Molar (links unten)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Schneidezahn (rechts unten, mittlerer)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Zweiter Schneidezahn (rechts unten, seitlicher)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Eckzahn (rechts unten)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Erster Prämolar (rechts unten)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Zweiter Prämolar (rechts unten)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Erster Molar (rechts unten)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Zweiter Molar (rechts unten)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Brustdrüsen, Atmungssystem</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin des Herzens</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Phase: Feuer&lt;br /&gt;Steuerung:&lt;br /&gt;- Blutkreislauf&lt;br /&gt;- Herzrhythmus&lt;br /&gt;- Bewusstsein und Schlaf&lt;br /&gt;Höchste Aktivität: 11–13 Uhr&lt;br /&gt;Niedrigste Aktivität: 23–1 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Herzmeridian regiert das Blut und die Gefäße und ist der Sitz des Geistes. Ein Ungleichgewicht zeigt sich als Herzklopfen, Engegefühl in der Brust, schlechter Schlaf, Unruhe und Erregbarkeit oder als Traurigkeit und Mangel an Freude. Im Gleichgewicht schenkt er Wärme, klares Denken und ruhige Freude im Kontakt mit anderen Menschen.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin der Lunge</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Phase: Metall&lt;br /&gt;Steuerung:&lt;br /&gt;- Atmung&lt;br /&gt;- Haut und Körperbehaarung&lt;br /&gt;- Abwehr äußerer Einflüsse&lt;br /&gt;Höchste Aktivität: 3–5 Uhr&lt;br /&gt;Niedrigste Aktivität: 15–17 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Lungenmeridian regiert den Atem und die aus der Luft aufgenommene Energie und verteilt schützende Energie über die Haut. Ein Ungleichgewicht zeigt sich als Husten, Atemnot, häufige Erkältungen, trockene Haut, Trauer und Rückzug. Im Gleichgewicht schenkt er tiefe Atmung, gute Abwehrkräfte und die Fähigkeit loszulassen.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin der Leber</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Phase: Holz&lt;br /&gt;Steuerung:&lt;br /&gt;- Speicherung des Blutes&lt;br /&gt;- freier Fluss der Energie&lt;br /&gt;- Sehnen und Augen&lt;br /&gt;Höchste Aktivität: 1–3 Uhr&lt;br /&gt;Niedrigste Aktivität: 13–15 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Lebermeridian hält die Energie des ganzen Körpers im Fluss und speichert das Blut in Ruhe. Ein Ungleichgewicht zeigt sich als Reizbarkeit und Wut, Kopfschmerzen, Muskelverspannungen, müde Augen und unregelmäßige Verdauung. Im Gleichgewicht schenkt er Beweglichkeit, Pläne, die umgesetzt werden, und eine ausgeglichene Stimmung.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin der Milz</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Phase: Erde&lt;br /&gt;Steuerung:&lt;br /&gt;- Verdauung und Aufnahme&lt;br /&gt;- Muskeln und Gliedmaßen&lt;br /&gt;- Halten des Blutes in den Gefäßen&lt;br /&gt;Höchste Aktivität: 9–11 Uhr&lt;br /&gt;Niedrigste Aktivität: 21–23 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Milzmeridian verwandelt Nahrung in Energie und Blut und verteilt sie im Körper. Ein Ungleichgewicht zeigt sich als Blähungen, Müdigkeit nach dem Essen, schwere Glieder, blaue Flecken und kreisende Sorgengedanken. Im Gleichgewicht schenkt er guten Appetit, feste Muskeln und einen klaren, konzentrierten Geist.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin der Nieren</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Phase: Wasser&lt;br /&gt;Steuerung:&lt;br /&gt;- Wasserhaushalt&lt;br /&gt;- Knochen, Zähne und Gehör&lt;br /&gt;- Wachstum und Fortpflanzung&lt;br /&gt;Höchste Aktivität: 17–19 Uhr&lt;br /&gt;Niedrigste Aktivität: 5–7 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Nierenmeridian bewahrt die angeborene Energiereserve, aus der alle anderen Organe schöpfen. Ein Ungleichgewicht zeigt sich als Schwäche im unteren Rücken und in den Knien, kalte Füße, Ohrgeräusche, häufiges Wasserlassen und Angst. Im Gleichgewicht schenkt er Ausdauer, Willenskraft und eine Stärke, die bis ins Alter reicht.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin des Herzbeutels</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Phase: Feuer&lt;br /&gt;Steuerung:&lt;br /&gt;- Schutz des Herzens&lt;br /&gt;- Kreislauf&lt;br /&gt;- emotionale Beziehungen&lt;br /&gt;Höchste Aktivität: 19–21 Uhr&lt;br /&gt;Niedrigste Aktivität: 7–9 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Herzbeutelmeridian schützt das Herz vor äußeren und inneren Erschütterungen und regelt die Nähe zu anderen Menschen. Ein Ungleichgewicht zeigt sich als Beklemmung in der Brust, Herzklopfen unter Stress, verletzte Gefühle und Schwierigkeiten, sich zu öffnen. Im Gleichgewicht schenkt er warme, vertrauensvolle Beziehungen und emotionalen Schutz.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang des Dünndarms</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Phase: Feuer&lt;br /&gt;Steuerung:&lt;br /&gt;- Trennung des Reinen vom Unreinen&lt;br /&gt;- Aufnahme der Nahrung&lt;br /&gt;- Klarheit des Urteils&lt;br /&gt;Höchste Aktivität: 13–15 Uhr&lt;br /&gt;Niedrigste Aktivität: 1–3 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Dünndarmmeridian sortiert, was der Körper aufnimmt, Nahrung ebenso wie Eindrücke. Ein Ungleichgewicht zeigt sich als Bauchschmerzen, schlechte Aufnahme, Schmerzen in Schulter und Nacken und Schwierigkeiten, Wichtiges zu erkennen. Im Gleichgewicht schenkt er ein gesundes Urteilsvermögen und eine gute Verdauung.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang des Dickdarms</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Phase: Metall&lt;br /&gt;Steuerung:&lt;br /&gt;- Ausscheidung&lt;br /&gt;- Wasseraufnahme im Dickdarm&lt;br /&gt;- Loslassen&lt;br /&gt;Höchste Aktivität: 5–7 Uhr&lt;br /&gt;Niedrigste Aktivität: 17–19 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Dickdarmmeridian entfernt, was der Körper nicht mehr braucht. Ein Ungleichgewicht zeigt sich als Verstopfung oder Durchfall, Hautprobleme, Zahnschmerzen, verstopfte Nase und Festhalten an der Vergangenheit. Im Gleichgewicht schenkt er Leichtigkeit und Bereitschaft für Neues.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang der Gallenblase</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Phase: Holz&lt;br /&gt;Steuerung:&lt;br /&gt;- Gallensekretion&lt;br /&gt;- Entscheidungen&lt;br /&gt;- die Seiten des Körpers&lt;br /&gt;Höchste Aktivität: 23–1 Uhr&lt;br /&gt;Niedrigste Aktivität: 11–13 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Gallenblasenmeridian unterstützt die Leber und gibt den Mut zu entscheiden. Ein Ungleichgewicht zeigt sich als bitterer Geschmack, schlechte Fettverdauung, Migräne an den Schläfen, Schmerzen an den Körperseiten und Unentschlossenheit. Im Gleichgewicht schenkt er Mut und schnelle, gute Entscheidungen.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang des Magens</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Phase: Erde&lt;br /&gt;Steuerung:&lt;br /&gt;- Aufnehmen und Aufbereiten der Nahrung&lt;br /&gt;- Appetit&lt;br /&gt;- Weiterleiten der Nahrung nach unten&lt;br /&gt;Höchste Aktivität: 7–9 Uhr&lt;br /&gt;Niedrigste Aktivität: 19–21 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Magenmeridian nimmt die Nahrung auf und bereitet sie für die Milz vor. Ein Ungleichgewicht zeigt sich als Sodbrennen, Übelkeit, Aufstoßen, zu viel oder zu wenig Appetit und Schmerzen an der Vorderseite der Beine. Im Gleichgewicht schenkt er gesunden Appetit und das Gefühl, gut genährt zu sein.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang des Dreifachen Erwärmers</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Phase: Feuer&lt;br /&gt;Steuerung:&lt;br /&gt;- Körpertemperatur&lt;br /&gt;- Wasserwege&lt;br /&gt;- Abstimmung der drei Körperhöhlen&lt;br /&gt;Höchste Aktivität: 21–23 Uhr&lt;br /&gt;Niedrigste Aktivität: 9–11 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Meridian des Dreifachen Erwärmers verbindet Brustraum, Ober- und Unterbauch und hält ihre Wärme und Flüssigkeiten im Gleichgewicht. Ein Ungleichgewicht zeigt sich als Kälte- oder Hitzegefühl in Teilen des Körpers, Schwellungen, Neigung zu Erkältungen und schwache Anpassung an Veränderungen. Im Gleichgewicht schenkt er eine gleichmäßige Körpertemperatur und gute Anpassungsfähigkeit.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang der Blase</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Phase: Wasser&lt;br /&gt;Steuerung:&lt;br /&gt;- Speicherung und Abgabe des Harns&lt;br /&gt;- Rücken und Wirbelsäule&lt;br /&gt;- Nervensystem&lt;br /&gt;Höchste Aktivität: 15–17 Uhr&lt;br /&gt;Niedrigste Aktivität: 3–5 Uhr&lt;br /&gt;&lt;!-- sep --&gt;Der Blasenmeridian verläuft am ganzen Rücken entlang und berührt die Punkte aller Organe. Ein Ungleichgewicht zeigt sich als Rückenschmerzen, Nackensteifigkeit, häufiges oder schmerzhaftes Wasserlassen, Anspannung und Ängstlichkeit. Im Gleichgewicht schenkt er einen entspannten Rücken, ruhige Nerven und Widerstandskraft.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Seitenzahlen anzeigen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikale Position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontale Position</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 Zoll)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiescan-Analyse</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(Parameter)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(Energiescan-Analyse)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(Finger)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Bitte wählen Sie mindestens eine Option aus</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe und Systeme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Finger und Sektoren</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Das Bild kann nicht in Graustufen umgewandelt werden.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Es gibt kein Bild zum Lesen.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Das Bild kann nicht gelesen werden: Format oder Größe wurden nicht erkannt.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Das Bild gibt eine Größe von %1 × %2 Pixeln an; Bilder größer als %3 × %3 werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Das Bild mit %1 × %2 Pixeln wird nicht gelesen: Zusammen mit den zuvor gelesenen Bildern würde es mehr als die %3 MiB belegen, die die Bilder einer Datei dekodiert belegen dürfen.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Das Bild kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Die Bilddatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Es gibt kein Bild zum Schreiben.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Das Bild wird nicht gelesen: Seine Daten passen nicht zur Größe von %1 × %2 Pixeln, die sein Kopf angibt.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-Maßstab vergrößern</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-Maßstab verkleinern</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Zum Ende</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Liste leer</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Allgemein&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dateiname&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Erstellt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geändert&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Benutzerangaben&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geschlecht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geburtsdatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notiz hinzufügen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>Nicht genügend freier Speicherplatz</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 benötigt zusätzlichen freien Speicherplatz. Bitte schaffen Sie mehr Platz, indem Sie alte oder unnötige Dateien löschen.

Freier Speicherplatz %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>„%1“ konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Liste leer</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen …</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Weitere …</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Verbindung zum Host wird hergestellt</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Fernverbindung hergestellt</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Fernverbindung geschlossen</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bytes lesen … %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bytes schreiben … %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Bildverarbeitungsparameter werden gesetzt …</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Diese Messung wurde beim Webdienst nicht gefunden.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Diese Messung wurde noch nicht berechnet.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Der Webdienst konnte diese Messung nicht berechnen.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Der Webdienst konnte diese Messung nicht berechnen: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Diese Messung wurde noch nicht berechnet, oder der Webdienst ist ausgelastet. Bitte versuchen Sie es in Kürze erneut.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Der Webdienst hat das Herunterladen abgelehnt. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Der Webdienst konnte diese Messung nicht übermitteln (Fehler %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Der Webdienst hat nicht rechtzeitig geantwortet. Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Der Webdienst war nicht erreichbar. Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_de.html</translation>
    </message>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_de.html</translation>
    </message>
    <message>
        <source>qv_energy_full.html</source>
        <translation>qv_energy_full_de.html</translation>
    </message>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>nutri_report.html</source>
        <translation>nutri_report.html</translation>
    </message>
    <message>
        <source>qv_compare.html</source>
        <translation>qv_compare.html</translation>
    </message>
    <message>
        <source>qv_report.html</source>
        <translation>qv_report.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Resize image</source>
        <translation>Bildgröße ändern</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Die Messung kann nicht auf dem Server angelegt werden. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiger Login oder ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Der Server hat das Anlegen der Messung abgelehnt (Fehler %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server.
Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Der Server hat das Fingerbild nicht angenommen (Fehler %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Alle 2 Sekunden</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Alle 3 Sekunden</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Alle 4 Sekunden</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Alle 5 Sekunden</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Alle 10 Sekunden</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Alle 20 Sekunden</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Alle 30 Sekunden</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Alle 60 Sekunden</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Das Fingerbild konnte nicht auf dem Datenträger gespeichert werden: %1
Es bleibt im Arbeitsspeicher und wird mit dem nächsten Bild gespeichert. Bitte geben Sie Speicherplatz frei.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Die Messung endete vor Ablauf ihrer Vorbereitungszeit von %n Sekunde: Es wurde nichts aufgezeichnet und daher nichts gespeichert.</numerusform>
            <numerusform>Die Messung endete vor Ablauf ihrer Vorbereitungszeit von %n Sekunden: Es wurde nichts aufgezeichnet und daher nichts gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>sie konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>sie wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>sie endete mit dem Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Aus der Liste wählen:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Ausgewähltes Gerät:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Bitte wählen Sie ein geeignetes Gerät aus</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ordnernamen eingeben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Bitte wählen Sie einen gültigen Ordner aus</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Große Symbole in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakren</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervenzentren</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Farbige Ansicht</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Einfache Ansicht</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagrammparameter</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Skalenteilung</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punkte anzeigen</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Hauptregisterkarten</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Vergleichsregisterkarten</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Farbe der Markierungen</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Farbe der Auswahl</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Bild teilen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Bitte geben Sie die E-Mail-Adresse des Empfängers ein.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ungültige E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Fehler beim Teilen.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Nachricht gesendet.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Schriftart auswählen</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Kleiner Editor</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Chakra-Musik</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>: %1%</source>
        <translation>: %1 %</translation>
    </message>
</context>
<context>
    <name>SphereDialogForm</name>
    <message>
        <source>Lifestyle</source>
        <translation>Lebensstil</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unten</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Markierungen bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Auswahl in neuer Datei speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Die ausgewählten Werte können die Messung, aus der sie stammen, nicht ersetzen. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Auswahl ausschneiden?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Die Datei wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Geistiger Zyklus</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatisch skalieren</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorhythmen</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Gerät abstimmen</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Das Aktualisierungsprogramm %1 konnte nicht gestartet werden: %2. Lumivex läuft weiter.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nicht hochgeladen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen …</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline-Messungen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fehler beim Laden der Datei %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ungültiger Login oder ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Falsches Passwort, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Die Messdaten waren fehlerhaft und können nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fehler bei der Verbindung zum Server. Bitte prüfen Sie die Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Messung löschen?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Gesamtmessung</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ein Finger</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmessung</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Spannungsmodus</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiescan-Analyse</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wirbel</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Ungültiger Videodateiname, ungültige Bildrate oder Bildgröße</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Die Videodatei %1 konnte nicht eingerichtet werden</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 ist kein lesbares Video</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Gesamtzahl der Dateien 100 / Größe 400 MB / Freier Speicher 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Bitte warten, die Bilder werden exportiert</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Gesamtzahl der Dateien: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Freier Speicher: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Ordner zum Speichern des Videos auswählen</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Diese Videos wurden nicht gespeichert (eine gleichnamige Datei ist möglicherweise bereits vorhanden):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fehler beim Exportieren der Bilder der Datei „%1“</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Datei löschen?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Diese Videos konnten nicht gelöscht werden:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-Dateien (*.lvd);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Die Messung unter einem anderen Namen speichern</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Finger anzeigen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sektoren anzeigen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Konturen anzeigen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsenmaße</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radius des Innenkreises</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Fläche (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (K), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Mittlere Leuchtintensität</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Innenrauschen</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Innenrauschen, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Länge der Innenkontur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radius der Innenkontur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Länge der Außenkontur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radius der Außenkontur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiekoeffizient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoeffizient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparameter</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale Intensität</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale Intensität:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Mittlere Intensität:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Spitzenintensität:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbreite:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammposition</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Pixelanzahl:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Entladungsenergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungsstufe</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorlauf</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalette</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalette</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alle Sektoren</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Fingerbild speichern</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Gesamtbild</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Fläche&lt;/b&gt; – Menge der vom Objekt erzeugten Lichtquanten in Computereinheiten (Pixeln).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Fläche (K)&lt;/b&gt; – Verhältnis der Fläche des LUMIVEX-Gramm-Leuchtens zur Leuchtfläche des Kalibrierzylinders (für einen Sektor oder das Gesamtbild).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normierte Fläche &lt;/b&gt;– das Verhältnis der LUMIVEX-Gramm-Fläche zur Fläche des inneren Ovals.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensität&lt;/b&gt; – mittlere Energie der Lichtemission in Computereinheiten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Innenrauschen&lt;/b&gt; – Lichtmenge innerhalb der Innenkontur des LUMIVEX-Gramms – ein Merkmal der Aktivität des Organismus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – Energie des Lichts in 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (K)&lt;/b&gt; – auf die Winkelgröße der Sektoren korrigierte Energie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EK (Entropiekoeffizient)&lt;/b&gt; – das Verhältnis der Außenkontur des LUMIVEX-Gramms zur Innenkontur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;FK (Formkoeffizient)&lt;/b&gt; – wird nach der Formel FK = aL&lt;sup&gt;2&lt;/sup&gt;/S berechnet, wobei L die Länge der Außenkontur des LUMIVEX-Gramms und S die Fläche des LUMIVEX-Gramms ist.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normen der berechneten Parameter für einen Sektor oder das Gesamtbild.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Suchbegriff eingeben …</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Vorwärts suchen</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Die Protokolldatei %1 konnte nicht geleert werden.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Die Fenster des Programms (das Modul %1 neben dem Programm) konnten nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX-Tabellen</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Lüfter an</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Lüfter-Zeitlimit</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Schwarzwert [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Verstärkung [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Entladungsenergie [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequenz, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Leistungsstufe [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungsstufe</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorlauf</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Lüfter an</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Lüfter-Zeitlimit</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Linker Beschnitt</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Bitte geben Sie das vollständige Geburtsdatum (Tag, Monat und Jahr) ein oder lassen Sie es leer</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Das Geburtsdatum darf nicht in der Zukunft liegen</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Der Name darf höchstens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Die Notiz darf höchstens %1 Zeichen lang sein</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Markierung löschen?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Markierung bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Bitte prüfen Sie, ob die Finger %1 und %2 mit gleicher Kraft und in richtiger Position aufgelegt sind – die Bildgrößen weichen zu stark voneinander ab.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Bitte prüfen Sie Druck und Position der Finger auf der Elektrode (%1). Die eingeschriebene Ellipse des Daumens sollte nicht kleiner sein als die der anderen Finger.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Bitte prüfen Sie Druck und Position der Zeige-, Mittel- und Ringfinger auf der Elektrode (%1). Die eingeschriebenen Ellipsen sollten annähernd gleich groß sein.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Bitte prüfen Sie Druck und Position der Finger auf der Elektrode (%1). Die eingeschriebene Ellipse des kleinen Fingers sollte nicht größer sein als die der anderen Finger.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>links und rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Bitte prüfen Sie die senkrechte Position der blauen Linie bei folgenden Fingern: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Ein Teil des Fingerleuchtens ist abgeschnitten! Bitte schieben Sie folgende Finger näher zur Bildmitte: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Bitte prüfen Sie, ob beide Finger richtig aufgelegt sind – die Bildgrößen weichen zu stark voneinander ab.</translation>
    </message>
</context>
</TS>
