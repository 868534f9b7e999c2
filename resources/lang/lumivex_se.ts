<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> timme</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energi V</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energi H</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formfaktor V</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formfaktor H</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Energidominans vänster</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energidominans höger</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Motståndskraft</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympatikus/parasympatikus</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Antal organ i obalans vänster</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Antal organ i obalans höger</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Överdriven</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Sänkt</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hög</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Visa felsökningsinformation</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÅÅÅÅ</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Början</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detaljer för energivyn</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Håll muspekaren över varje bild i energivyn för att välja ett organ eller system att visa.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, färgbild</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, svartvit bild</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Vy från vänster</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vy framifrån</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vy från höger</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framifrån</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Visa balanserad vy</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Före – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Efter – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Håll muspekaren över ett chakra för att se beskrivningen</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Spara energifält</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energifält)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakran)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Jämför fält</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alla system</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fysisk cykel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionell cykel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuell cykel</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Visa från</translation>
    </message>
    <message>
        <source>to</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Skriptredigerare</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Skriv för att söka parameter…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Kör alla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportera fingerbilder</translation>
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
        <translation>Dokumentet har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Öppna skript</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skript (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Spara skript</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Skriptet stoppades: det körde längre än %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Ohanterat undantag på rad %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultat för %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp där bilderna ska sparas</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Bilderna kunde inte skrivas:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n stycke av utdata utelämnat]</numerusform>
            <numerusform>[%n stycken av utdata utelämnade]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Skriptmotorn kunde inte startas: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Ohanterat undantag: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Skriptet stoppades.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Skriptet avslutades: det behövde mer än de %1 MiB minne som skriptmotorn får använda (inställningen ”calcscript/memoryLimit”).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Skriptmotorn misslyckades: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n bildfönster öppnades inte: en körning öppnar högst %1.</numerusform>
            <numerusform>%n bildfönster öppnades inte: en körning öppnar högst %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Skriptmotorn avslutades tillsammans med skriptet: det som tidigare körningar sparat är borta.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibreringen misslyckades. Kontrollera anslutningen av kalibreringskabeln och försök igen. Kontakta din lokala representant om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Det går inte att kalibrera enheten.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fel vid beräkning av data. Försök igen.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Fel position för titancylindern.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Den inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normaliserad yta</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inre brus, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimal intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammets position</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Analysområdets radie</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Inspelningsinställningar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Ellipsens position</translation>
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
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Visa sektorer</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Återställ ellipsens position</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Hämta bild</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Enhetsparametrar</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Spela in video</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Inga kort matchar ”%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Inga kort har de valda etiketterna.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kortlista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Lägg till kort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrera efter etikett</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Klistra in mätning</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ta bort användaren &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Slutsatser</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Chakrats nummer</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Chakrats namn</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Centrets namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projektion på det fysiska planet</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Nyckelord</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Styrd känsla</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psykologiska aspekter</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fysiska aspekter</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funktionella yttringar</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effekt av arbetet med chakrat</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativ färg</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Muladhara</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Nervsystemets centrum 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Ryggradens slut mellan anus och könsorgan, mellangården</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>livskraft, styrka, uthållighet</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Jord</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>jordens energi</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>luktsinne</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>överlevnadsinstinkt, trygghetskänsla, jordning, tålamod, tillit till livet</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>ryggrad, skelett, ben och fötter, tjocktarm, ändtarm, njurar</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>förser kroppen med livsenergi, stöder uthålligheten, immuniteten, skelettets styrka och utsöndringen av slaggprodukter</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>stärker känslan av stabilitet och trygghet, höjer den fysiska uthålligheten och hjälper till att hålla sig lugn under press</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>binjurar, njurar, ändtarm, tjocktarm, ryggrad, nedre extremiteter och hela skelettet</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>rädsla, osäkerhet, energibrist, känsla av att vara rotlös</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>girighet, envishet, fäste vid materiella ting</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Nervsystemets centrum 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm under naveln, i höjd med blygdbenet</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attraktionskraft, materiell kreativitet</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vatten</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>livets energi</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>smak</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>känslor, sinnlighet, kreativitet, livsglädje, förmåga att ta emot förändring och njutning</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>fortplantningsorgan, urinblåsa, njurar, lymfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>reglerar kroppsvätskorna, fortplantningen och den sexuella energin</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>öppnar vägen till känslor och kreativa impulser, ökar attraktionskraften och hjälper till att njuta av livet utan skuldkänslor</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>fortplantningssystem, urinblåsa, njurar, lymfsystem, kroppsvätskornas balans</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>känslokyla, skuldkänslor, förlorad lust</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>känslomässigt beroende, rastlöshet, överdrivet njutningssökande</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Nervsystemets centrum 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm ovanför naveln, solar plexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vilja, uthållighet, kraft, beslutsamhet</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Eld</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>syn</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>viljestyrka, självkänsla, personlig kraft, ambition, självdisciplin, ansvar</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>magsäck, lever, gallblåsa, bukspottkörtel, mjälte, tunntarm</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>styr matsmältningen och ämnesomsättningen, fördelar energin i kroppen och håller kroppstemperaturen stabil</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>utvecklar självförtroende och beslutsamhet, gör det lättare att sätta upp mål och nå dem, att säga nej när det behövs och att handla i stället för att vänta; det stöder också matsmältningen, en stabil vikt och den inre styrka som låter en människa hålla sin egen kurs under andras tryck</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>magsäck, lever, gallblåsa, bukspottkörtel, mjälte, tunntarm, hela matsmältningskanalen</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>låg självkänsla, obeslutsamhet, beroende av andras åsikter</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>kontrollbehov, ilska, perfektionism, överarbete</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Nervsystemets centrum 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>bröstkorgens mitt</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>kärlek, vänlighet, medkänsla, harmoni</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>love</source>
        <translation>kärlek</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>känselorgan</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>kärlek, medkänsla, förlåtelse, acceptans av sig själv och andra, känslomässig balans</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>hjärta, lungor, tymus, cirkulationssystem, bröst, armar och händer, övre delen av ryggen, axlar</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>styr hjärtat och blodcirkulationen, andningen och immunförsvaret, och förbinder de nedre och övre chakrana så att de arbetar i balans</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>öppnar hjärtat för andra, hjälper till att förlåta gamla sår och att acceptera sig själv som man är; relationerna blir varmare och uppriktigare, ensamhet och svartsjuka förlorar sin makt, och människan känner sig som en del av världen omkring sig; på det fysiska planet underlättar det andningen, lugnar hjärtrytmen och stöder immunsystemet och blodcirkulationen</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>ensamhet, rädsla för att bli sårad, oförmåga att ta emot kärlek</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>svartsjuka, ägande kärlek, självuppoffring för andra</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Nervsystemets centrum 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurblå</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>halsens bas, tymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitet, harmoni, sinnesro, självförverkligande</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativitet</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>hörsel</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>självuttryck, kommunikation, sanningsenlighet, skapande tal, förmåga att lyssna</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>hals, sköldkörtel, stämband, nacke, mun, öron</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>styr tal och hörsel, sköldkörteln och ämnesomsättningens takt, de övre luftvägarna och förmågan att uttrycka tankar och känslor</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>frigör rösten, hjälper till att lugnt säga sin sanning och bli hörd och förstådd av andra</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>sköldkörtel och bisköldkörtlar, hals, struphuvud, nacke, öron, övre luftvägar</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>blyghet, svårt att tala, rädsla för att bli bedömd</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>pratsamhet, arrogans, lyssnar inte på andra</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Nervsystemets centrum 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>hjärnans mitt, epifysen</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>visdom, vilja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljus</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>förnuft, intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuition, fantasi, insikt, klart tänkande, minne, koncentration och visdom</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>hjärna, ögon, hypofys och tallkottkörtel, nervsystem</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>styr tänkandet, minnet och koncentrationen, synen och hormonregleringen via hypofysen; det låter en människa se samband mellan händelser, förutse deras förlopp och fatta beslut i tid</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>skärper uppmärksamhet och minne, utvecklar intuition och fantasi och hjälper till att se en situation som helhet; tankarna blir klarare, sömnen djupare, och besluten fattas med mindre tvivel</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>hjärna, ögon, näsa, hypofys och tallkottkörtel, hormonsystemet och den centrala regleringen av sömn och vakenhet</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>förvirring, dåligt minne, brist på fantasi</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>att leva i fantasier, huvudvärk, överdrivet grubbel</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Nervsystemets centrum 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>hjässan, huvudets högsta punkt</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmisk perception, övermedvetande, enhet</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vilja, medvetande, kreativitet</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektivt sinne</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>andlighet, känsla av enhet, högre medvetande, inre frid, livets mening</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>hjärnbark, centrala nervsystemet, tallkottkörtel, hud</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>förbinder människan med helheten, ger en känsla av mening och syfte, reglerar kroppens rytmer via tallkottkörteln och samordnar arbetet i alla andra centra och i nervsystemet</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>ger inre frid och känslan av att vara en del av något större; människan finner mening i det hon gör, oron förlorar sitt grepp, och energin i alla andra chakran samlas och riktas mot växande och skapande</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>hjärnbark, centrala och perifera nervsystemet, tallkottkörtel, hud, dygnsrytmen för sömn och aktivitet och samordningen av kroppen som helhet</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apati, förlorad mening, isolering</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>distans till vardagen, andligt högmod</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Det autonoma nervsystemets centra</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Styrda organ och system:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psykologiska aspekter:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Det psykosomatiska synsättet</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Programmet Lumivex visar kroppens energi i form av sju centra längs ryggraden, den ayurvediska medicinens chakran. Chakrasektorerna skiljer sig från fingersektorerna som används för organ och system: varje chakra samlar sektorerna från flera fingrar som den ayurvediska traditionen tillskriver det.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Ett centrums storlek visar energin i dess sektorer. Ett centrums balans är skillnaden mellan vänster och höger hand: ett centrum som är förskjutet åt ena sidan får mer energi från den handen.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Korridorerna runt axeln visar hur långt ett centrum avviker från normen: inom den grå eller gröna korridoren är avvikelsen normal, i den gula korridoren medelstor och i den röda korridoren hög.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>En avvikelse åt bildens vänstra sida tyder på introversion, att centrets energi vänds inåt; en avvikelse åt höger sida tyder på extraversion, att den uttrycks utåt. Båda ytterligheterna beskrivs nedan för varje chakra.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Extrem introversion:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extrem extraversion:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Användning</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Fel: tonhöjdsändringen kan inte startas.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Fel: det går inte att läsa från indataströmmen</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Indatafilen använder en kodning som inte stöds.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Fel: ljudprovet är längre än fyra minuter.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Fel: filen ”%1” innehåller inget ljud.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Fel: det går inte att komma åt utdatafilens ström.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Fel: det går inte att öppna filen ”%1” för skrivning.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Fel: det går inte att öppna filen ”%1” för läsning.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Fel när en WAV-fil skrevs.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Endast WAV-filer med 8 eller 16 bitar per sampel stöds. En WAV-fil med %1 bitar per sampel kan inte öppnas. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Indatafilen är skadad eller inte en WAV-fil</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Fel: WavInFile::read(char*, int) fungerar bara med 8-bitarssampel.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Fel: WavOutFile::write(const char*, int) tar bara emot 8-bitarssampel.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetri</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Medelenergi</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Information om nervcentrumet</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Information om chakrat</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbete</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Riktad mot andra</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Socialt liv</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extrovert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Riktad mot sig själv</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Inre känslor</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Chakranas dynamik</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Chakraasymmetri %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framifrån</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Genom att jämföra tre mätningar i följd får du ytterligare information med en analys av det psykoemotionella tillståndet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Ta bort från jämförelsen?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafer</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamiska egenskaper</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Kurvor</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mitt</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energi vänster</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energi framifrån</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energi höger</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Chakranas inriktning</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Nervcentrans inriktning</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Jämförelse %1 – diagram</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Jämförelse %1 – grafer</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Jämförelse %1 – moln</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Jämförelse %1 – statistik</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Jämförelse %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Jämför energifält</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Jämför diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Jämför fält</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Jämför parametrar</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Läser in… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>finger</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Filen kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Filen innehåller ingen mätning.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Filen innehåller ingen information om mätningen.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n bild i filen kunde inte läsas:</numerusform>
            <numerusform>%n bilder i filen kunde inte läsas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>och %n till.</numerusform>
            <numerusform>och %n till.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Framifrån</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Nr %1 %2</translation>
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
        <translation>Organ och system</translation>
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
        <translation>Fingrar och sektorer</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Filen är %1 byte stor; filer större än %2 byte öppnas inte (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÅÅÅÅ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumfilter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Enhetskonfiguration</translation>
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
        <translation>Isolinje</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Kvalitetskontroll</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ofiltrerad bild</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Visa bildens mitt</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Bildens mitt (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Den inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normaliserad yta</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Den övre sektorns energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Den nedre sektorns energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Den vänstra sektorns energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Den högra sektorns energi, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Skillnad upptill/nedtill, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Skillnad vänster/höger, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimal intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammets position</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Visa filtrerat spektrum</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Inre ellips</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Laddningskontroll</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Ansluter… Vänta.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Brusfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mät</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Hämta bild</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Läs parametrar</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Mätserie</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Enhetsparametrar</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Pågår…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Ta ut metallcylinderinsatsen, vädra området runt glaselektroden och sätt tillbaka metallcylinderinsatsen.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Nästa cykel börjar om %n sekund</numerusform>
            <numerusform>Nästa cykel börjar om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Fel inre radie: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Fel energibalans mellan bildens övre och nedre del %1 % (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Fel energibalans mellan bildens vänstra och högra del %1 % (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nytt värde inställt: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametrarna finns inte</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Kvalitetskontrollen godkänd.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Stoppa kvalitetskontrollen.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Läser in enhetsinformation…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fel vid inläsning av data</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum för idrifttagning</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum för senaste inspelning</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum för senaste kalibrering</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Totalt antal mätningar</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Totalt antal inspelningar</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Verkställ ändringar</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Återställ till standardvärden</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Användardefinierad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Det finns redan en förinställning med det här namnet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Ta bort förinställningen?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Höger öga</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Höger öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Käke, tänder höger sida</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Sköldkörtel, hals, struphuvud, luftstrupe</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Käke, tänder vänster sida</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Vänster öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Vänster öga</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hjärnzon (bark)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Ryggrad – halsregion</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Ryggrad – bröstregion</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Ryggrad – ländregion</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Korsben, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Svanskota, lilla bäckenet, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Svanskota, lilla bäckenet</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindtarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uppåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Tvärgående tjocktarm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Bröstregion, andningsorgan</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallblåsa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Höger njure</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hjärnzon (kärl)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofys</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Sköldkörtel</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bukspottkörtel</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Binjure</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Mjälte</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifys</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Tolvfingertarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krumtarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Andningsorgan</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Bröstkörtlar, andningsorgan</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kranskärl</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Nedåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoideum</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ändtarm, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ändtarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Vänster njure</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bukregion</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Hjärtats vänstra del</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tomtarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Hjärtats högra del</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Visa etiketter</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Visa rubrik</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Förknippad med elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Styr</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Förbunden med följande organ</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Tecken på obalans kan vara</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>För balans rekommenderar ayurveda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>luft och eter (rymd)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>rörelse, bland annat andning, cirkulation och nervimpulser</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>tjocktarm, hjärna, lår, skelett, njure, urinblåsa, bukspottkörtel</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>ångest, torr hud, förstoppning, orolig sömn</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>varm, fuktig och jordande mat, regelbundna dagliga rutiner, oljemassage och tillräcklig vila</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>eld och vatten</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>matsmältning, ämnesomsättning och energiproduktion</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tunntarm, lever, mjälte, gallblåsa, njure, hjärta, bukspottkörtel</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>irritabilitet, inflammation, halsbränna, överhettning</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>svalkande mat som söt frukt och bladgrönsaker, måttfullhet i arbetet, tid i naturen och lugn motion</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>jord och vatten</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>struktur och smörjning i kroppen</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>magsäck, lungor, hjärtsäck, trippelvärmaren, urinblåsa, bukspottkörtel</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>slöhet, viktökning, slembildning, fasthållande, långsam matsmältning</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>lätt, varm och kryddig mat, regelbunden kraftig motion, omväxling och att stiga upp tidigt</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ayurveda känner igen tre grundläggande energier, doshorna, som styr kroppens fysiologiska och psykologiska funktioner: Vata, Pitta och Kapha. Varje människa har en unik kombination av dem, fastlagd vid födseln, som ayurveda kallar konstitutionen eller Prakriti. Den formar kroppsbyggnaden, ämnesomsättningen och temperamentet. Livsstil, mat, årstid, ålder och stress förskjuter doshorna från denna naturliga balans, och ayurveda ser sådana obalanser som roten till de flesta hälsoproblem. Värdena nedan visar hur långt varje dosha avviker från sitt balanserade tillstånd.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energiavvikelse</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Information om doshan</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Den nedladdade filen kunde inte sparas på den här datorn.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Nedladdningen av den här mätningen avbröts. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Redigera dokument</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Marginaljustera</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Infoga bild</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Det finns ingen mapp att skriva dokumentet till.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fyllningsfärg</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Redigera fingerbild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penselstorlek</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Redigera ellips</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Återställ ellips</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Redigera offlinemätning</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energi</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Inriktning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS vänster</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS höger</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Rekommendationer</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energinivå: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianer</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Slutsatser och rekommendationer om livsstil&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Utarbetade av Lumivex friskvårdsteam&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Följande områden i ditt liv behöver justeras:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Din livsstil är idealisk! Hur har du lyckats?!? Dela gärna med dig av dina hemligheter.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Din livsstil är nästan idealisk. Vi är mycket imponerade!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Du har en normal livsstil, men det finns utrymme för förbättring. Du kan göra ännu bättre.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Du har en genomsnittlig livsstil, men du kan göra bättre!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Låg energi orsakas ofta av livsstilsfaktorer som kort eller avbruten sömn, oregelbundna måltider, för lite rörelse och långvarig belastning. Små, stadiga förändringar brukar få tillbaka den.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Prioritera sömn av god kvalitet: sju till nio timmar på regelbundna tider.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Håll dig hydrerad genom att dricka tillräckligt med vatten under dagen.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Ät en balanserad kost med fokus på obearbetade livsmedel, grönsaker, frukt och protein.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Var regelbundet fysiskt aktiv, även om det bara är en kort daglig promenad.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Hantera stress med avslappningstekniker som långsam andning eller meditation.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Använd Tunari-enheten varje kväll innan du går och lägger dig.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Undvik tunga måltider och tillsatt socker som ger energidippar.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Drick 1–2 liter vatten per dag.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Bryt långa perioder av stillasittande med rörelse eller stretching.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Låg energi och hög stress förstärker ofta varandra: belastningen stör sömn och återhämtning, och tröttheten får varje krav att kännas tyngre.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Det lämpligaste är att först återställa återhämtningen och sedan sänka belastningen steg för steg:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Gör sömnen till det första målet för återhämtningen</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Vakna vid samma tid varje dag, även på helgerna.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Ordna ett tyst, mörkt och svalt sovrum och håll skärmar utanför det.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Undvik sena tunga måltider, alkohol och koffein nära sänggåendet.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Låt en läkare undersöka kraftig snarkning, andningsuppehåll eller sömn som inte ger vila.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Välj lugn, doserad aktivitet</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Börja med hanterbar rörelse, till exempel tio minuters promenad, och öka lite varje vecka.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Undvik mönstret &amp;laquo;allt eller inget&amp;raquo;: att göra för mycket på bra dagar och sedan krascha.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Regelbunden aktivitet kan stödja sömn, humör, koncentration och stresstålighet.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilisera kost och vätskeintag</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Ät regelbundna måltider med protein, grönsaker eller frukt och fullkorn.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Undvik att gång på gång ta till koffein eller sockerrik mat för att orka igenom tröttheten.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Se till att dricka tillräckligt under dagen.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Minska stressbelastningen, inte bara stressreaktionen</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Identifiera de två eller tre största stressfaktorerna och välj ett praktiskt steg för var och en.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Använd korta dagliga nedvarvningsövningar som långsam andning eller en lugn promenad.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Tala med en yrkesperson om oro, nedstämdhet, irritabilitet eller dålig koncentration varar i flera veckor.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Börja skriva ner din dagliga aktivitet</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Anteckna sömntider och sömnkvalitet, måltider, aktivitet, stressfaktorer och energinivå för att se mönster.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Rådfråga en yrkesperson</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Sök akut hjälp</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Sök akut vård vid trötthet som kommer med bröstsmärta, andnöd, svimning, plötslig svaghet eller tankar på att skada dig själv.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Ett praktiskt första mål är inte att genast nå toppenergi, utan att göra dagarna stabilare och mer förutsägbara.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Du befinner dig i den optimala zonen. Fortsätt så här.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Förhöjd stress bör ses som en viktig hälsosignal: den är ännu inte skadlig, men den säger att belastningen är större än återhämtningen.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Omedelbara åtgärder</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Andas långsamt i 3 till 5 minuter: andas in i fyra sekunder och ut i sex.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Ta korta pauser från skärmar varje timme.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Gå ut på en promenad i dagsljus en gång om dagen.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Begränsa koffein efter lunch.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ha inte telefonen nära sängen på natten.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Dagliga grunder</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>God sömn är det viktigaste: håll regelbundna tider för att lägga dig och stiga upp.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Ät regelbundna måltider och hoppa inte över frukosten.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Rör dig minst tjugo minuter de flesta dagar.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Planera en kort stund varje dag som bara är för dig.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Håll kontakten med minst en person som stöttar dig.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psykologiska strategier</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>För en kort stressdagbok i 1 till 2 veckor: vad som hände, hur du kände dig, vad som hjälpte.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Skilj på det du kan ändra och det du inte kan ändra, och agera på det förra.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Sätt realistiska dagliga prioriteringar och säg nej till uppgifter som kan vänta.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Om arbetet bidrar mycket, prata om arbetsbelastning och förväntningar med de berörda.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Prioritera regelbundenhet framför intensitet de kommande två veckorna:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Fasta tider för sömn och uppvaknande.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Tjugo minuter lugn till måttlig rörelse de flesta dagar.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Fem minuter långsam andning eller jordning två gånger om dagen.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>En meningsfull social kontakt varje dag eller flera gånger i veckan.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>En tydligt avgränsad, hanterbar åtgärd för den största stressfaktorn.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>En kort genomgång i slutet av varje vecka av vad som hjälpte och vad som inte gjorde det.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Hög stress handlar inte bara om att känna sig upptagen: den håller kroppen i larmberedskap, stör sömn och matsmältning och tär på reserverna med tiden.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Omedelbara prioriteringar</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Andas långsamt i 2 till 3 minuter flera gånger om dagen.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Begränsa de kommande dagarnas uppgifter till det som verkligen är nödvändigt.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Skydda sömntimmarna före allt annat.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Berätta för någon du litar på hur du mår.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Undvik att använda alkohol, nikotin eller lugnande medel som huvudsakligt sätt att klara dig.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dagliga rekommendationer</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Håll ett regelbundet schema för sömn och uppvaknande.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Ät regelbundna, enkla måltider.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Promenera eller rör dig lugnt varje dag, helst utomhus.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Begränsa nyheter, sociala medier och skärmar på kvällen.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Planera korta pauser mellan krävande uppgifter.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Håll koffeinintaget lågt och undvik det efter lunch.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Anteckna stressutlösare, sömn, koffein, symtom och återhämtning i en kort daglig anteckning.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Akuta varningstecken</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Sök akut vård vid bröstsmärta, hjärtklappning med yrsel, andnöd, panik som inte lägger sig eller tankar på att skada dig själv.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktisk slutsats</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>En rimlig startplan är att:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilisera tiderna för sömn och måltider.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Lägga till daglig lätt rörelse och korta andningsövningar.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Minska koffein och onödig stimulans.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identifiera och förändra de största stressfaktorerna.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Ordna en professionell bedömning om symtomen består, är svåra eller förvärras.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Målet är inte att ta bort all stress, utan att återfå förmågan att återhämta sig mellan stressiga perioder.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympatikus/parasympatikus</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabilt autonomt nervsystem (ANS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Störningar eller instabilitet i ANS hänger ofta ihop med långvarig stress, dålig sömn eller utmattning.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Det kan ge symtom som ortostatisk hypotoni, hjärtklappning, svettningar, magbesvär och trötthet.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Ofta finns en obalans mellan det sympatiska och det parasympatiska systemet som snabbt slår om från ena sidan till den andra.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Rekommendationer vid instabilt ANS</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Rådfråga yrkespersoner.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Ett dominerande sympatiskt nervsystem (SNS) innebär att kroppen stannar längre än nödvändigt i ett tillstånd av aktivering och beredskap.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Sympatisk dominans ger symtom som förhöjd puls, spända muskler och rastlöshet.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Den håller stresshormonerna höga och gör matsmältningen långsammare.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Den gör det svårare att slappna av och att koppla bort arbetet.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Sympatisk dominans påverkar sömnkvaliteten och återhämtningen negativt.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Hantera stress med mindfulness, andningsövningar eller meditation.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Planera regelbundna pauser under dagen.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Begränsa koffein och andra stimulerande medel.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Tillbringa tid i naturen.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Håll kvällarna lugna och fria från krävande uppgifter.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Ge plats åt hobbyer och trevliga aktiviteter i veckan.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Livsstilsförändringar för en mer parasympatisk nattlig tonus</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Håll ett regelbundet sömnschema och en lugn kvällsrutin som säger kroppen att dagen är slut.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Andnings- och avslappningstekniker</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Öva diafragmaandning (djup bukandning) några minuter flera gånger om dagen.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Använd mindfulnessmeditation eller guidade avslappningsövningar före sänggåendet.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Använd &lt;b&gt;Tunari&lt;/b&gt;-enheten varje kväll i sängen innan du somnar.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Pröva jordningsövningar, till exempel att gå barfota i gräset.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Använd lugnande dofter som lavendel eller kamomill (aromaterapi) för att slappna av.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Fysisk aktivitet</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Välj lugna övningar som yoga, tai chi eller meditation framför intensiva träningspass på kvällen.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Promenera minst 20 minuter varje kväll efter middagen.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Ett dominerande parasympatiskt nervsystem (PNS) innebär att kroppen mest befinner sig i ett tillstånd av vila, matsmältning och återhämtning.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Parasympatisk dominans främjar fysiskt och psykiskt välbefinnande, men när den är stark kan den gå hand i hand med låg drivkraft, tröghet och lågt blodtryck.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Att balansera parasympatisk dominans med lämpliga sympatiska svar, som regelbunden aktiv motion och tydliga dagliga mål, håller dig både lugn och alert.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Din autonoma balans är optimal. Fortsätt så här.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Motståndskraft</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Du befinner dig i god balans (homeostas) med omgivningen. Dina fysiska problem kompenseras av kraften i din kropp och ditt sinne. Fortsätt så här.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Du befinner dig i låg balans (homeostas) med omgivningen. Dina fysiska problem kompenseras knappt av kraften i din kropp och ditt sinne. Minska belastningen, återställ sömnen och rådfråga en yrkesperson.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Du befinner dig i sänkt balans (homeostas) med omgivningen. Dina fysiska problem kompenseras inte helt av kraften i din kropp och ditt sinne. Kontrollera dina stress- och energinivåer.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Dina mitokondriers reserv är optimal. Du kan använda all kraft i din kropp och ditt sinne. Fortsätt så här.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Dina mitokondriers reserv är medelgod. Försök undvika hög stress och omfattande fysisk belastning. Var uppmärksam på sömn och kost.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Dina mitokondriers reserv är låg. För att undvika negativa följder behöver du hitta orsaken. Sänk belastningen, skydda sömnen och rådfråga en yrkesperson.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Dina mitokondriers reserv är sänkt. Försök undvika hög stress och omfattande fysisk belastning. Var uppmärksam på sömn och kost. Kontrollera dina stress- och energinivåer.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Håll muspekaren över för att se beskrivningen</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Spara musik</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musik)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-filer (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Skapar musik utifrån det här centrumets inriktning</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Skapar musik utifrån det här chakrats inriktning</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicka på ett finger för att öppna ett fönster med fingrets sektorindelning.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Palettknappen i fönstrets övre vänstra hörn visar den obehandlade bilden i gråskala: den har 256 ljusstyrkenivåer, mot 10 nivåer i färgläget.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Den här fliken är avsedd för en visuell bedömning av glöden, för att hitta avvikande utstrålning.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ljuset runt kroppsmodellen är en projektion av fingersektorerna, inte en aura. Färgerna är konstgjorda: den verkliga glöden är i gråskala och syns på fliken Fingrar.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Bilderna används för en strukturell analys mot handboken över bildtyper, som du kan få från din lokala Lumivex-återförsäljare.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Den här fliken omfattar de 12 meridianerna i traditionell kinesisk medicin (TKM). Bara 6 av dem har punkter på händerna.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Sektordiagrammet följer Su-Jok, så fliken förbinder Su-Jok-sektorerna med TKM-meridianerna. En meridian med bara en sektor på händerna har ingen balans.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Två värden visas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;meridianens energi: medelenergin i dess sektorer;&lt;/li&gt;&lt;li&gt;dess balans: skillnaden mellan dess vänstra och högra sektorer, i procent.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enneagrammet delar in personligheten i nio typer i tre centra:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;hjärttyperna 2, 3 och 4;&lt;/li&gt;&lt;li&gt;huvudtyperna 5, 6 och 7;&lt;/li&gt;&lt;li&gt;kroppstyperna 8, 9 och 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Analysen koncentrerar sig på de sju typerna 1 till 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tand–organ-diagrammet (meridianer) kopplar varje tand till organ och till nervsystemet.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Sådana diagram är inget diagnostiskt verktyg, men de kan återspegla energitillståndet i tänderna och i hela kroppen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kotor, ryggmärgsnervernas segment och akupunkturpunkter hänger ihop, så varje kota har samband med organ.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Den här fliken kopplar organens energier till kotorna. Energinormerna är desamma som på alla andra flikar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Varje organs värde kommer från glödytan: förhållandet mellan kalibreringscylindern och fingrets glöd.&lt;/p&gt;&lt;br&gt;&lt;p&gt;En obalans mellan vänster och höger sida kan läsas på fyra sätt: båda sidorna låga, båda höga, en låg och en hög, eller en sida normal och den andra inte.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Integralytan (parametern HS) är diagrammets medelvärde. Dess zoner:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;mycket låg [-2,0 &amp;gt; -3,0]: utmattning, kroniska tillstånd;&lt;/li&gt;&lt;li&gt;låg [-0,6 &amp;gt; -2,0]: trötthet, sänkta resurser;&lt;/li&gt;&lt;li&gt;normal [-0,6 &amp;gt; 1,0]: ett balanserat tillstånd;&lt;/li&gt;&lt;li&gt;hög [1,0 &amp;lt; 2,0]: aktivering, spänning;&lt;/li&gt;&lt;li&gt;mycket hög [2,0 &amp;lt; 3,0]: överretning, akuta tillstånd.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Varje värde är organets energi (yta &amp;times; intensitet &amp;times; korrektionskoefficient), samma värden som på flikarna Balans och Organenergi.&lt;/p&gt;&lt;br&gt;&lt;p&gt;En obalans mellan vänster och höger sida läses som på ytdiagrammet.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Knappen som visar ytdiagrammet lägger de två kurvorna över varandra, så att de största och minsta skillnaderna mellan dem går att hitta.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Energireserven i procent är experimentell och har inga normer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De organ och system som har sektorer på båda händerna.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Nedtonade staplar skiljer sig mindre än 20 % mellan händerna (normalt); framhävda staplar mer än 20 %. En obalans över 40 % räknas som betydande redan vid en enda mätning.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Bedöm över flera mätningar. Tips: koncentrera dig på högst de 3 organ som har störst obalans.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Den fullständiga listan över organ och system med deras energi och balans.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Den vänstra rutan visar energin, den högra balansen; värdena står inom parentes efter namnet, i samma ordning.&lt;/p&gt;&lt;br&gt;&lt;p&gt;De flesta matsmältningsorgan har sektorer på bara en hand och har därför ingen balans.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Stressindex&lt;/b&gt;: lugn [0,0 &amp;gt; 2,0]; optimal [2,0 &amp;gt; 3,0]; förhöjd [3,0 &amp;gt; 4,0]; hög [4,0 &amp;gt; 6,0]; mycket hög [6,0 &amp;gt; 8,0]; överdriven [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energi&lt;/b&gt;: låg [0 - 20]; sänkt [20 - 40]; optimal [40 - 60]; förhöjd [60 - 80]; hög [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympatisk / parasympatisk balans&lt;/b&gt;, i enheter om 10&lt;sup&gt;-2&lt;/sup&gt; joule: optimal [0 - 1,5]; medel [1,5 - 2,3]; hög [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Motståndskraft&lt;/b&gt;: optimal [&amp;gt; 50 %]; låg [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energireserv&lt;/b&gt;: låg [&amp;lt; 20 %]; sänkt [20 - 40 %]; medel [41 - 60 %]; normal [61 - 80 %]; hög [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De tre cyklerna (fysisk, emotionell och intellektuell) börjar vid födelsedatumet; utan födelsedatum på kortet visas inte fliken.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Varje cykel har sin egen längd. Dagar då alla tre ligger längst ner kräver försiktighet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Sex livsområden påverkar energitillståndet mest: kost, sömnvanor, hormonell (sexuell) aktivitet, miljö, fysisk aktivitet och psykologi (medvetandetillståndet).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Vart och ett är kopplat till organ, system och integralparametrar. Klicka på ett område för att läsa beskrivningen; tabellen nedan anger normerna.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>För att använda personlig musik behöver du Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Hur ska det tolkas?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandera</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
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
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedladdningen misslyckades: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produkter)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energireserv</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Komprimera</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energifält)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(ytdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energidiagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorytmer)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(organenergi)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Spara energifält</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp där bilderna ska sparas</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(organbalans)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Bilder från den här mätningen finns redan i mappen %1. Vill du ersätta dem?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>De här bilderna kunde inte skrivas till %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Slutsatser)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Låg&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Sänkt&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Förhöjd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Hög&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Organenergi</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Chakramusik</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Visa balanserad vy</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin–yang-balans</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Vänster sida</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Höger sida</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Visa optimalt ytdiagram</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Visa optimalt energidiagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Visa ytdiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energimätningen</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Rekommendationer</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Näringsprodukter</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformator</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Hjälpare</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Presterare</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Utforskare</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entusiast</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Fredsstiftare</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojalist</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Utmanare</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Typ 1 – Reformatorn&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principfast, målmedveten och självbehärskad strävar Reformatorn efter att göra rätt och förbättra världen omkring sig. Höga krav och en stark pliktkänsla ger den här typen integritet och klarhet, men kan slå över i kritik mot sig själv och andra när livet inte motsvarar idealet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Typ 2 – Hjälparen&lt;/b&gt;&lt;br&gt;&lt;br&gt;Varm, generös och mån om att vara till lags känner sig Hjälparen mest levande när andra behöver den. Empati och omsorg gör den här typen till ett naturligt stöd för familj och vänner, medan de egna behoven lätt glöms bort eller bara uttrycks indirekt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Typ 3 – Presteraren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Anpassningsbar, driven och mån om sin image sätter Presteraren upp mål och når dem. Energi, effektivitet och förmågan att inspirera andra är dess styrkor; risken är att värdera framgång och erkännande högre än de verkliga känslorna bakom dem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Typ 4 – Individualisten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Uttrycksfull, känslig och inåtvänd söker Individualisten identitet och mening. Känslodjup och kreativitet gör den här typen originell och äkta, men den kan fastna i det som saknas och känna sig annorlunda än alla andra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Typ 5 – Utforskaren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Skarpsinnig, nyskapande och privat vill Utforskaren förstå hur saker fungerar. Kunskap och självständigt tänkande är dess resurser; under press drar den sig tillbaka in i tankarna och behåller sin energi och sina känslor för sig själv.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Typ 6 – Lojalisten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ansvarsfull, engagerad och trygghetsinriktad är Lojalisten en pålitlig vän och lagmedlem. Den förutser problem och förbereder sig för dem, men tvivel och oro kan få den att söka vägledning hos andra i stället för att lita på sitt eget omdöme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Typ 7 – Entusiasten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontan, mångsidig och optimistisk älskar Entusiasten nya upplevelser och möjligheter. Livsglädje och snabbt tänkande gör den här typen inspirerande, men den kan undvika smärta och tristess genom att ständigt vara upptagen och splittrad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Typ 8 – Utmanaren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Självsäker, beslutsam och beskyddande tar Utmanaren befälet och står upp för de svaga. Styrka och rakhet är dess gåvor; skuggsidan är ett kontrollbehov och svårighet att visa sårbarhet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Typ 9 – Fredsstiftaren&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mottaglig, lugnande och lättsam söker Fredsstiftaren inre och yttre harmoni. Den ser varje synvinkel och för samman människor, men kan undvika konflikter så mycket att de egna önskningarna och prioriteringarna bleknar bort i bakgrunden.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>I obalans blir Reformatorn stel och bitter. Perfektionismen övergår i ständig självkritik och irritation över andras misstag; spänningar samlas i kroppen, vila känns oförtjänt och små detaljer tar glädjen ur dagen. Det hjälper att acceptera att bra ofta är tillräckligt bra och att tillåta sig njutning och vila utan att först förtjäna dem.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>I obalans ger Hjälparen mer än den har. Omsorgen blir ett sätt att bli älskad, och obemärkta ansträngningar leder till besvikelse, utmattning och tysta förebråelser. Den egna kroppen och de egna behoven försummas tills trötthet eller sjukdom tvingar fram en paus. Det hjälper att be direkt om det som behövs och att ge utan att vänta sig något tillbaka.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>I obalans lever Presteraren för resultaten. Arbetet och bilden av framgång tränger undan vila, relationer och känslor; stressen döljs bakom effektivitet tills kroppen protesterar med trötthet eller sömnproblem. Det hjälper att sakta ner, att värdera att vara högre än att göra och att låta andra se människan bakom prestationerna.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>I obalans drar sig Individualisten tillbaka i sina stämningar. Melankoli, avund och känslan av att vara missförstådd dränerar energin, och vardagens rutiner känns meningslösa. Det hjälper att förankra känslorna i regelbunden aktivitet, att lägga märke till det som redan finns och att dela sin kreativitet med andra.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>I obalans isolerar sig Utforskaren. Den sparar energi genom att undvika kontakt, lever i tankarna snarare än i kroppen och försummar sömn, mat och rörelse. Det hjälper att steg för steg engagera sig i världen, att dela kunskap och känslor och att ta hand om kroppens enkla behov.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>I obalans styrs Lojalisten av oro. Misstänksamhet och rädsla för vad som kan gå fel håller nervsystemet i beredskap, och beslut skjuts upp. Det hjälper att bygga upp tilliten till det egna omdömet, att lugna kroppen med andning och rörelse och att möta rädslorna med fakta.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>I obalans springer Entusiasten från den ena stimulansen till den andra. Rastlöshet och överdrifter splittrar energin, och ofullbordade planer hopar sig. Det hjälper att stanna vid en sak i taget, att möta obehagliga känslor i stället för att fly från dem och att finna glädje i enkla stunder.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>I obalans kämpar Utmanaren för kontrollen. Ilska, otålighet och vägran att visa svaghet sliter på relationerna och hjärtat. Det hjälper att låta andra bidra, att tillåta ömhet och att använda styrkan till att skydda snarare än att dominera.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>I obalans somnar Fredsstiftaren bort från sig själv. Tröghet och konfliktundvikande gör att mål inte nås och känslor förblir osagda; energin sjunker och dagarna går i rutin. Det hjälper att sätta tydliga prioriteringar, att säga vad man vill och att börja dagen med rörelse.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>I balans är Reformatorn klok, omdömesgill och tolerant. Dess rättskänsla tjänar andra på ett milt sätt, och den förenar höga krav med sinnesro och humor.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>I balans är Hjälparen omtänksam och osjälvisk och respekterar samtidigt sina egna gränser. Kärleken flödar fritt, utan behov av tacksamhet, och omfattar också omsorg om sig själv.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>I balans är Presteraren äkta och inspirerande. Den strävar mot mål som verkligen betyder något och låter sin framgång tjäna andra, med tid över för vila och närhet.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>I balans är Individualisten kreativ och känslomässigt ärlig. Den omvandlar sitt känslodjup till skönhet och mening och känner sig hemma i den vanliga världen.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>I balans är Utforskaren en klarsynt och öppensinnad visionär. Den delar generöst med sig av sina insikter och behåller kontakten med människor och med sin egen kropp.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>I balans är Lojalisten modig och pålitlig. Den litar på sig själv och andra, handlar trots tvivel och ger stabilitet och samarbete åt varje grupp.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>I balans är Entusiasten glad och tacksam. Dess många intressen förenas i fokuserade, tillfredsställande prestationer, och den njuter fullt ut av varje upplevelse.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>I balans är Utmanaren storsint och heroisk. Den använder sin styrka till att skydda och stärka andra och visar värme lika öppet som beslutsamhet.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>I balans är Fredsstiftaren närvarande, självmedveten och dynamisk. Den skapar fred utan att ge upp sig själv och handlar efter sina egna prioriteringar med lugn energi.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. enh.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Avvikelse</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Senaste mätningar</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Skicka…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Skicka till användare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrera efter datum</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrera efter typ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Klipp ut för att klistra in i ett annat kort</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Klistra in mätning</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Lägg till en anteckning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Skriv för att ange text…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ta bort mätningen?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Ange INLOGGNINGSNAMNET för den %1-användare som mätningen ska skickas till.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fel när mätningen skickades.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ogiltigt inloggningsnamn.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Mätningen har redan skickats.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Mätningen har skickats.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Skriptkonsol…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Kör ett skript på de markerade mätningarna</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fel vid inläsning av mätfilen.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energimätningar</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Från användare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Skapad (längd)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Mottagna mätningar</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig mätning</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmätning</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Enfingermätning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Före–efter</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditationsmätning</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera anslutningen till internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Ogiltigt returvärde.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportalternativ</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Välj minst en parameter och en sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Läser in bilder…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Ändra bildstorlek…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiera bilden till urklipp</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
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
        <translation>flödet är större än %1 byte</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>inget fullständigt svar inom %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Läs alla</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Spela in video</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Höger öga</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Höger öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Käke, tänder höger sida</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Sköldkörtel, hals, struphuvud, luftstrupe</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Käke, tänder vänster sida</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Vänster öra, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Vänster öga</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hjärnzon (bark)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Ryggrad – halsregion</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Ryggrad – bröstregion</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Ryggrad – ländregion</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Korsben, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Svanskota, lilla bäckenet, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Svanskota, lilla bäckenet</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindtarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uppåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Tvärgående tjocktarm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Bröstregion, andningsorgan</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallblåsa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Höger njure</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hjärt-kärlsystem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hjärnzon (kärl)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofys</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Sköldkörtel</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bukspottkörtel</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Binjure</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Mjälte</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifys</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Tolvfingertarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krumtarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Andningsorgan</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Bröstkörtlar, andningsorgan</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kranskärl</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Nedåtgående tjocktarm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoideum</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ändtarm, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ändtarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Vänster njure</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bukregion</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Hjärtats vänstra del</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tomtarm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Hjärtats högra del</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Bildmappen %1 kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ta bort fingerbild</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Inre yta</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inre brus (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. yta</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Den yttre konturens yta</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Brusnivå</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Startvinkel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Slutvinkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Inre yta</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Inre brus (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. yta</translation>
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
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Den yttre konturens yta</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Konturens startindex</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Konturens slutindex</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Höger tumme</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Höger pekfinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Höger långfinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Höger ringfinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Höger lillfinger</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Vänster tumme</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Vänster pekfinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Vänster långfinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Vänster ringfinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Vänster lillfinger</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Höger tumme</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Höger pekfinger</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Höger långfinger</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Höger ringfinger</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Höger lillfinger</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Vänster tumme</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Vänster pekfinger</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Vänster långfinger</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Vänster ringfinger</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Vänster lillfinger</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Om Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energifält</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Ytdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energidiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energibalans</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin–yang-meridianer</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Organens och systemens funktionella tillstånd</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beskrivning</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Rapportalternativ</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Förhandsgranskning av bild</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Det gick inte att starta någon webbläsare. Öppna den här adressen i en webbläsare:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Antal pixlar</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Vinkel (grader)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Inre kontur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Yttre kontur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Glödbredd</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Ogiltigt returvärde</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera anslutningen till internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Vänta…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Data är för djupt kapslade för att kunna sparas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>”%1” kan inte skrivas som taggnamn.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Element är kapslade mer än %1 nivåer djupt.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Filen är ofullständig: den tar slut på rad %1 före sitt slut. Bara innehållet fram till dit lästes.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>En datafil innehåller en enda yttersta tagg.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Filen läses inte: dess rad %1 är längre än %2 MiB, längre än något värde i en datafil.</translation>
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
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Ingen etikett</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Tom etikett</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Redigera etiketter…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Lägg till etiketter</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Lägg till etikett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Etiketter [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ta bort etiketten?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Etikettintervall</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuter</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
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
        <translation>Chakramusik i MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Svenska</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 behöver biblioteket %2, som inte kunde läsas in: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 behöver funktionen %2 i %3, som saknas där</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>inget bibliotek angivet</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Förklaring</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Fysisk aktivitet</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Kost</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psykologi</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Dygnsrytm</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonell aktivitet</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Fysisk aktivitet speglar hur väl kroppen hålls i rörelse och i form. Den tittar på ländryggen, korsbenet, svanskotan och bäckenregionen samt hypotalamus, som först reagerar på för lite eller för mycket rörelse.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Kost visar hur matsmältningskanalen klarar det du äter och sättet du äter på. Den tittar på tjocktarmen, tunntarmen, appendix och bukregionen, balansen mellan deras vänstra och högra sida samt bukspottkörteln, levern, gallblåsan och njurarna.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Miljö beskriver hur mycket din omgivning belastar kroppen: luft, buller, elektromagnetisk och kemisk påfrestning. Den tittar på hals, struphuvud och luftstrupe och på bruset i glöden inuti lång- och ringfingret.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Psykologi speglar känslomässig balans och stresstålighet. Den kombinerar chakranas inriktning, balansen mellan kroppens vänstra och högra sida, stressindex och binjurarnas tillstånd.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Dygnsrytmen visar hur väl vila och aktivitet växlar och hur återhämtande sömnen är. Den tittar på kranskärlen, epifysen, hjärnbarken, ögonen och hjärt-kärlsystemet.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Hormonell aktivitet speglar balansen i kroppens inre rytmer och i urogenitalsystemet. Den tittar på urogenitalzonen och, hos män, på prostatan.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Holistisk livsstil för ökad fysisk vitalitet och rörelse</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Rörelse är det språk kroppen använder för att förbli ung.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Daglig rörelse</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Promenera minst 30 minuter om dagen, helst utomhus och i rask takt.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Bryt långa perioder av stillasittande varje timme med några minuters stretching.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Ta trapporna och korta promenader där dagen tillåter.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Styrka och rörlighet</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Träna rygg-, mag- och bäckenmusklerna två eller tre gånger i veckan.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Lägg till mjuk stretching, yoga eller pilates för att hålla ryggraden smidig.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Återhämtning</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Ta vilodagar efter intensiv träning och lyssna på tecken på överbelastning.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Varma bad, massage och tillräckligt med sömn hjälper musklerna att återhämta sig.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Holistisk livsstil för att tända matsmältningselden och skapa harmoni i kosten</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Vi är inte bara vad vi äter, utan vad vi smälter.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Måltidsrytm</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Ät på regelbundna tider och låt det gå tre till fyra timmar mellan måltiderna.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Gör lunchen till dagens huvudmål och håll middagen lätt och tidig.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Val av mat</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Välj färsk, säsongsbetonad och lite bearbetad mat med mycket grönsaker och fibrer.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Begränsa socker, friterad mat, alkohol och kraftigt raffinerade produkter.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Drick tillräckligt med vatten under dagen, helst varmt.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Medvetet ätande</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Ät i lugn och ro, tugga ordentligt och undvik skärmar vid bordet.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Sluta innan du känner dig helt mätt.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Holistisk livsstil för harmoni med din boendemiljö</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Ett sunt hem är den första medicinen.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Luft och ljus</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Vädra rummen flera gånger om dagen och håll luftfuktigheten måttlig.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Tillbringa tid i dagsljus och i naturen varje dag.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Färre belastningar</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Minska buller, rök och starka kemiska rengöringsmedel i hemmet.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Håll telefoner och andra enheter borta från sängen på natten.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Andning</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Öva lugn, djup andning, särskilt efter vistelse på förorenade platser.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Skydda halsen och luftvägarna i kallt och dammigt väder.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Holistisk livsstil för mental klarhet och känslomässig balans</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Lugn är inte frånvaron av stormar, utan frid mitt i dem.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Planera korta pauser under dagen och lägg märke till de första tecknen på spänning.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Använd andningsövningar, meditation eller bön för att lugna sinnet.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relationer</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Tillbringa tid med människor som stöttar dig och prata om det som bekymrar dig.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Lär dig säga nej till krav som tömmer dig på kraft.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Glädje</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Ge utrymme åt hobbyer, kreativitet och lek.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Sök hjälp hos en specialist om nedstämdhet eller oro består.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Holistisk livsstil för djup, återhämtande sömn</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Dagen börjar kvällen innan.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regelbundenhet</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Gå och lägg dig och stig upp på samma tider, även på helgerna.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Sikta på sju till nio timmars sömn.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Kväll</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Dämpa belysningen och lägg undan skärmarna en timme före sänggåendet.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Undvik kaffe på eftermiddagen och tunga måltider sent på kvällen.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Sovrum</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Håll sovrummet mörkt, tyst och svalt.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Använd sängen bara för sömn och vila.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Holistisk livsstil för balanserade hormoner och inre rytmer</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Balans är den rytm i vilken kroppen förnyar sig.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rytm</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Håll regelbundna tider för sömn, måltider och aktivitet.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Få dagsljus på morgonen för att ställa den inre klockan.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Ät tillräckligt med nyttiga fetter, protein och grönsaker; begränsa socker och alkohol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Håll en stabil kroppsvikt.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Omsorg</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Rör dig regelbundet och minska kronisk stress.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Låt urogenitalsystemet kontrolleras regelbundet.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Livsområde</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Lägre</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Idealisk</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mitt</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Kom ihåg mig</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Behöver du inte ansluta?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Arbeta offline</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Har du inget konto?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Ta bort mitt konto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Inloggningsnamn</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Ange ditt användarnamn och lösenord.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt inloggningsnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Felaktigt lösenord, försök igen.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Du använder en gammal version av programmet %1. Uppdatera %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Servern kunde inte logga in dig (fel %1). Försök igen senare.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Det går inte att initiera datakällan.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera anslutningen till internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Servern skickade ett svar som inte kunde läsas. Försök igen senare.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Systemets nyckelring svarade inte: bara ditt inloggningsnamn sparas, och lösenordet måste skrivas in vid nästa start.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-axel</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Manuell skala</translation>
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
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Justera enheten</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig mätning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmätning</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottagna</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Ladda upp offlinemätningar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Inspelade videor</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Visa felsökningsinformation…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mitt konto</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Spara felsökningsinformation…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Öppna fil…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-filer (*.lvd);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Filen %1 kan inte öppnas.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stoppa mätningen.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Det går inte att stänga under uppladdning.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Spara felsökningsinformation</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-filer (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Sparar felsökningsinformation</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Ha tålamod. Det här kan ta en stund.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>En ny version av %1 finns tillgänglig (&lt;b&gt;%2&lt;/b&gt;). Vill du hämta och installera den nu?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Mätning</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Sätt etiketter i början och slutet av påverkansområdena och bakgrundsområdena. Beräkningen bedömer sedan den statistiska skillnaden mellan dessa områden. Lägg till en etikett med höger musknapp.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Antal punkter</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Avvikelse S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Students t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitneys U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Miljöns aktivitetsnivå</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. enh.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Typ av miljö</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Användning</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Påverkan på människan</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Miljöns aktivitetsnivå, rel. enh.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktiv / geopatogen stress</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Ingen användning</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Bromsar kraftigt, suger ut energin</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Låg aktivitet</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Saktar ner ämnesomsättningen, lugnar</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normal aktivitet</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sömn, återställande av energi, fritid</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Upprätthåller normal funktionell aktivitet</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hög aktivitet</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Arbete, idrott</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivering av ämnesomsättningen</translation>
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
        <translation>Överaktivering, snabb utmattning</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Onormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Kaotiska förändringar av stressnivån</translation>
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
        <translation>Analys</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Spela upp video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. enh.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Ytavvikelse</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Medelyta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Personens nivå av självförverkligande.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>En självsäker människa behöver inte bevisa sitt värde för sig själv eller någon annan. Hon känner sitt värde och handlar lugnt.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Personen behöver förverkliga eller visa sig i samhället och i sin närmaste omgivning; erkännande är viktigt just nu.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Personen är mycket osäker och oroar sig för hur andra uppfattar henne eller honom.&lt;br&gt;Varje bedömning utifrån känns starkt.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Personen är nedstämd eller så trött att det inte spelar någon roll vem som tycker vad om henne eller honom.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Personen behöver visa sig som specialist eller ledare i den sociala sfären.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Eller behöver bevisa något för sig själv: ett personligt mål eller krav driver personen.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitet i den sociala självuppfattningen, trivsel i den sociala miljön.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Personen är avslappnad. Den sociala omgivningen känns bekväm och trygg.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Personen har flera olika, lika viktiga uppgifter och växlar mellan dem, vilket kostar en del bekvämlighet.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Personen upplever stress som hänger ihop med:&lt;br&gt;- den sociala miljön;&lt;br&gt;- relationerna till närstående;&lt;br&gt;- avsaknaden av en egen plats.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Personen är trött, kanske psykoemotionellt utmattad, och har varken kraft eller lust att ta hand om sin omgivning.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>behovet av en aktiv, vänlig yttre atmosfär, av sällskap och gemensamma aktiviteter.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>behovet av att skapa trivsel för sig själv och sina nära, eller behovet av att vara ensam med sig själv, eller behovet av fysisk kontakt med nära och kära (kramar osv.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Kontroll över situationen.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Personen är i fred med sig själv och världen. Situationen är under kontroll.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Antingen sker för många förändringar på en gång i personens liv, eller så försöker hon eller han kontrollera mer än vad som är möjligt.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Personen är i ett paniktillstånd:&lt;br&gt;händelserna tycks undgå all kontroll.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Personen är trött, kanske psykoemotionellt utmattad. Kontroll över situationen är omöjlig.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Behovet av att leda och kontrollera i samhället: på arbetet eller i en grupp.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Behovet av att leda och kontrollera i familjen och i personliga angelägenheter.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Känslomässig labilitet.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Personen är nöjd med den känslomässiga kontakten och känner sig stöttad.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Antingen har personen ett rörligt temperament, eller så växlar känslorna snabbt på grund av nyliga händelser.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Personen befinner sig i svår stress, panik och ett instabilt psykoemotionellt tillstånd; känslorna är svåra att hålla tillbaka.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Personen är trött, kanske nedstämd, och kan därför inte visa känslor; hon eller han söker varken stöd eller uppmärksamhet hos andra.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Antingen har personens verksamhetsområde med omsorg, kärlek och empati att göra, eller så ger hon eller han mycket känslor till många människor.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Det finns bestämda närstående som personen känner alla känslor för och av vilka hon eller han väntar sig varma känslor tillbaka.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Beredskap för kommunikation.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Personen är i ett harmoniskt, gott tillstånd och är öppen för kommunikation.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Antingen upplever personen en konflikt mellan behovet av att kommunicera och att inte vara redo för det.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Antingen upplever personen en stark konflikt mellan behovet av att kommunicera och önskan att dra sig undan, eller så känns det omöjligt att säga något.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Personen är mycket trött, kanske psykoemotionellt utmattad, och inte redo för kommunikation.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Behovet av att kommunicera med samhället: att bli hörd och uttrycka sig offentligt.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Antingen behovet av att bara kommunicera med närstående, eller behovet av att säga något viktigt till någon av dem.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans mellan medvetet och undermedvetet.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Personen är i harmoni, i ett lugnt tillstånd, och litar på sin intuition.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Antingen är personen orolig för att hon eller han anar en fara, eller så väntar ett viktigt beslut.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Personen kan vara benägen för panikattacker.&lt;br&gt;Vaga rädslor tar mycket av hennes eller hans kraft.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Antingen upplever personen en irrationell rädsla för ett visst föremål, eller så är hon eller han för trött för att lyssna på sin inre röst.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>koncentration på behovet av att förutse utvecklingen eller fatta beslut under osäkerhet som rör samhället eller arbetsuppgifter.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>fokus på behovet av att förutse utvecklingen eller fatta beslut under osäkerhet som rör personliga mål.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivån av intellektuell koncentration.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Personen har en bestämd uppgift eller verksamhet som kräver intellektuell koncentration och förmår hålla den.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Antingen är personen mycket rörlig till sin natur, eller så är uppmärksamheten delad mellan flera uppgifter.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Personen är okoncentrerad och tankspridd; tankarna hoppar från det ena till det andra.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Personen är mycket trött och kan inte ägna sig åt intellektuella aktiviteter.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Behovet av intellektuell koncentration på en uppgift för affärsmässiga eller samhälleligt viktiga syften.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Behovet av intellektuell koncentration på en uppgift för personliga syften, eller så engagerar uppdraget personen.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Psykodynamikens nivå</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Psykodynamiken är stabil: ett starkt nervsystem. Personen behåller sitt tillstånd under skiftande förhållanden.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Psykodynamiken är instabil. Hög labilitet. Svagt nervsystem. Tillståndet ändras kraftigt från en mätning till nästa.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Psykodynamiken är rörlig. Personen anpassar sig snabbt, men tillståndet beror på omständigheterna.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamiska egenskaper</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Personen är i ett balanserat tillstånd. Hon eller han förverkligar sig lätt i varje uppgift som är välkänd och klarar både aktiv verksamhet och verksamhet som kräver koncentration.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominans av excitationsprocesser</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Personen är i ett tillstånd av hyperaktivitet och stark känslomässig upphetsning. Det är svårt för henne eller honom att stanna upp och vila.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Personen kommer lätt i gång och börjar lätt agera, men kan ha svårt att avsluta det hon eller han påbörjat.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominans av hämningsprocesser</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Personen är i ett starkt hämmat tillstånd. Det kräver mycket ansträngning att påbörja någon aktivitet alls.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Personen är benägen för stillasittande verksamhet som kräver ökad koncentration och flit.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Det gick inte att hitta din %1-enhet!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Anslut enheten till datorn nu.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibreringen misslyckades!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Kontrollera metallcylinderns position och kalibreringskabelns båda kontaktändar och försök igen. Kontakta din återförsäljare om meddelandet visas igen.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Förbereder dina resultat</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Ha tålamod. Det här kan ta en stund.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Beräknar om fingrar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Mätningen är klar. Klicka på &lt;b&gt;Analysera&lt;/b&gt; för att skicka in den.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Vänta %1 sekunder…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fel vid beräkning av data. Försök igen.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Välj mappen med fingerbilderna</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera din &lt;b&gt;%1&lt;/b&gt; på enhetens lins och tryck antingen på mellanslag eller klicka på &lt;b&gt;Mät&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Ta ut metallcylinderinsatsen, vädra området runt glaselektroden och sätt tillbaka metallcylinderinsatsen.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Nästa cykel börjar om %n sekund</numerusform>
            <numerusform>Nästa cykel börjar om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ingen bild</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibreringen är klar.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Enheten har återställts.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Fläkt (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fläkt</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibreringsdata saknas eller är föråldrade. Gå vidare till kalibreringen.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Lägg till en anteckning</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Lägg till etikett</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vänta. Utvärdering i bakgrunden.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig mätning</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Placera din &lt;b&gt;högra tumme (1R)&lt;/b&gt; på elektroden.&lt;br /&gt;&lt;br /&gt;Tryck sedan på knappen &lt;b&gt;MÄT&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mät</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatisk rengöring</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Rengör</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellips uppåt</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmätning</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera din &lt;b&gt;högra tumme&lt;/b&gt; på enhetens lins och tryck antingen på mellanslag eller klicka på &lt;b&gt;Mät&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Enfingermätning</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Välj finger att mäta</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera fingret på enhetens lins och tryck antingen på mellanslag eller klicka på &lt;b&gt;Mät&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Mätserie</translation>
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
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Sätt metallcylindern i enhetens linsfönster och klicka på &lt;b&gt;Starta&lt;/b&gt;. Rengör glasytorna med en torr trasa före kalibreringen.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Förhandsgranskning av bild</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekunder</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Beräkning och visualisering är inte tillgängliga i offlineläge. Gör Varnik-mätningen offline och logga in i programmet %1 för att se resultaten.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Stoppa mätningen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Ange en etikett</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (K)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placera föremålet på enhetens lins och tryck antingen på mellanslag eller klicka på &lt;b&gt;Mät&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Byta aktuellt finger och beräkna om?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Ta bort fingerbilden?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Om du vill prova programmet utan kamera väljer du enhetstypen ”Emulator” i enhetsvalet (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Välj enhet…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Avbryta mätningen? Allt som har tagits hittills går förlorat.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Analysen behöver minst %n bild: hittills har %1 tagits.</numerusform>
            <numerusform>Analysen behöver minst %n bilder: hittills har %1 tagits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig mätning</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmätning</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Enfingermätning</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Ny mätning</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlineläge</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Ange namnet på personen eller miljön:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Ange namn, födelsedatum och kön för en befintlig användare exakt som uppgifterna står i ditt konto. Om fälten under ”Arbeta offline” fylls i för en ny användare skapas en ny profil automatiskt vid nästa inloggning.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Börja skriva text…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Välj mättyp:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importera gamla</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Ange ett fullständigt födelsedatum</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Mätningen har sparats. Logga in i programmet och klicka på &lt;b&gt;Ladda upp&lt;/b&gt; för att se resultaten.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stoppa mätningen.</translation>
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
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Spara alla bilder</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>finger</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistik)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Välj en mapp där bilderna ska sparas</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Mycket hög</translation>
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
        <translation>Hjärt-kärlsystem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjärta</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Tjocktarm – nedåtgående</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Tjocktarm – sigmoideum</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ändtarm</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindtarm</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Tjocktarm – uppåtgående</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Tjocktarm – tvärgående</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Tolvfingertarm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Krumtarm</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tomtarm</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Bukspottkörtel</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallblåsa</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofys</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Sköldkörtel</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Binjurar</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Ryggrad – halsregion</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Ryggrad – bröstregion</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Ryggrad – ländregion</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Korsben</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Svanskota, lilla bäckenet</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalsystem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Njurar</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Öron, näsa, käkhåla</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Hals, struphuvud, luftstrupe</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hjärnzon (kärl)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Andningsorgan</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kranskärl</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Bröstregion</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifys</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervsystem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunsystem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Mjälte</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Höger öga</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Vänster öga</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Käke, tänder</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hjärnzon (bark)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Bukregion</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ögon</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitalsystem (vänster)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalsystem (höger)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Vänster njure</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Höger njure</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Andningsorgan (vänster)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Andningsorgan (höger)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Bröstregion (vänster)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Bröstregion (höger)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Huvud</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrina systemet</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Rörelseapparaten</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Matsmältningssystemet</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Hjärtats yin</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Lungornas yin</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Leverns yin</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Mjältens yin</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Njurarnas yin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Hjärtsäckens yin</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Tunntarmens yang</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Tjocktarmens yang</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Gallblåsans yang</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Magsäckens yang</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Trippelvärmarens yang</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Urinblåsans yang</translation>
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
        <translation>Svanskota</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Mittre framtand höger överkäke</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Sidoframtand höger överkäke</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Hörntand höger överkäke</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Första premolaren höger överkäke</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Andra premolaren höger överkäke</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Första molaren höger överkäke</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Andra molaren höger överkäke</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tredje molaren (visdomstand)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Mittre framtand vänster överkäke</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Sidoframtand vänster överkäke</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Hörntand</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Första premolaren vänster överkäke</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Andra premolaren vänster överkäke</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Första molaren vänster överkäke</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Andra molaren vänster överkäke</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Mittre framtand vänster underkäke</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sidoframtand vänster underkäke</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Hörntand vänster underkäke</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Första premolaren vänster underkäke</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Andra premolaren vänster underkäke</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Första molaren vänster underkäke</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Andra molaren vänster underkäke</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Mittre framtand höger underkäke</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Sidoframtand höger underkäke</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Hörntand höger underkäke</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Första premolaren höger underkäke</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Andra premolaren höger underkäke</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Första molaren höger underkäke</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Andra molaren höger underkäke</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Bröstkörtlar, andningsorgan</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Hjärtats yin</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fas: Eld&lt;br /&gt;Styr:&lt;br /&gt;- blodcirkulationen&lt;br /&gt;- hjärtrytmen&lt;br /&gt;- medvetande och sömn&lt;br /&gt;Högst aktivitet: kl. 11–13&lt;br /&gt;Lägst aktivitet: kl. 23–1&lt;br /&gt;&lt;!-- sep --&gt;Hjärtmeridianen styr blodet och kärlen och är sinnets säte. Obalans visar sig som hjärtklappning, tryck över bröstet, dålig sömn, rastlöshet och retlighet, eller som sorg och brist på glädje. I balans ger den värme, klart tänkande och stilla glädje i kontakten med andra människor.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Lungornas yin</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fas: Metall&lt;br /&gt;Styr:&lt;br /&gt;- andningen&lt;br /&gt;- hud och kroppsbehåring&lt;br /&gt;- försvar mot yttre påverkan&lt;br /&gt;Högst aktivitet: kl. 3–5&lt;br /&gt;Lägst aktivitet: kl. 15–17&lt;br /&gt;&lt;!-- sep --&gt;Lungmeridianen styr andetaget och den energi som tas upp ur luften, och sprider skyddande energi över huden. Obalans visar sig som hosta, andfåddhet, täta förkylningar, torr hud, sorg och tillbakadragenhet. I balans ger den djup andning, god motståndskraft och förmågan att släppa taget.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Leverns yin</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fas: Trä&lt;br /&gt;Styr:&lt;br /&gt;- lagring av blod&lt;br /&gt;- energins fria flöde&lt;br /&gt;- senor och ögon&lt;br /&gt;Högst aktivitet: kl. 1–3&lt;br /&gt;Lägst aktivitet: kl. 13–15&lt;br /&gt;&lt;!-- sep --&gt;Levermeridianen håller hela kroppens energi i flöde och lagrar blodet i vila. Obalans visar sig som irritabilitet och ilska, huvudvärk, muskelspänningar, trötta ögon och oregelbunden matsmältning. I balans ger den flexibilitet, planer som genomförs och ett jämnt humör.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Mjältens yin</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fas: Jord&lt;br /&gt;Styr:&lt;br /&gt;- matsmältning och upptag&lt;br /&gt;- muskler och lemmar&lt;br /&gt;- att hålla blodet i kärlen&lt;br /&gt;Högst aktivitet: kl. 9–11&lt;br /&gt;Lägst aktivitet: kl. 21–23&lt;br /&gt;&lt;!-- sep --&gt;Mjältmeridianen omvandlar maten till energi och blod och för dem genom kroppen. Obalans visar sig som uppblåsthet, trötthet efter måltider, tunga lemmar, blåmärken och oroliga tankar som går runt i cirklar. I balans ger den god aptit, fasta muskler och ett klart, fokuserat sinne.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Njurarnas yin</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fas: Vatten&lt;br /&gt;Styr:&lt;br /&gt;- vätskebalansen&lt;br /&gt;- skelett, tänder och hörsel&lt;br /&gt;- tillväxt och fortplantning&lt;br /&gt;Högst aktivitet: kl. 17–19&lt;br /&gt;Lägst aktivitet: kl. 5–7&lt;br /&gt;&lt;!-- sep --&gt;Njurmeridianen bevarar den medfödda energireserv som alla andra organ hämtar ur. Obalans visar sig som svaghet i ländrygg och knän, kalla fötter, öronsus, täta urinträngningar och rädsla. I balans ger den uthållighet, viljestyrka och en kraft som håller ända upp i hög ålder.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Hjärtsäckens yin</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fas: Eld&lt;br /&gt;Styr:&lt;br /&gt;- skydd av hjärtat&lt;br /&gt;- cirkulationen&lt;br /&gt;- känslomässiga relationer&lt;br /&gt;Högst aktivitet: kl. 19–21&lt;br /&gt;Lägst aktivitet: kl. 7–9&lt;br /&gt;&lt;!-- sep --&gt;Hjärtsäcksmeridianen skyddar hjärtat mot yttre och inre chocker och styr närheten till andra människor. Obalans visar sig som tryck över bröstet, hjärtklappning vid stress, sårade känslor och svårt att öppna sig. I balans ger den varma, förtroendefulla relationer och känslomässigt skydd.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Tunntarmens yang</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fas: Eld&lt;br /&gt;Styr:&lt;br /&gt;- att skilja det rena från det orena&lt;br /&gt;- upptag av föda&lt;br /&gt;- klart omdöme&lt;br /&gt;Högst aktivitet: kl. 13–15&lt;br /&gt;Lägst aktivitet: kl. 1–3&lt;br /&gt;&lt;!-- sep --&gt;Tunntarmsmeridianen sorterar det kroppen tar in, både föda och intryck. Obalans visar sig som buksmärtor, dåligt upptag, smärta i axel och nacke och svårt att avgöra vad som är viktigt. I balans ger den sunt omdöme och god matsmältning.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Tjocktarmens yang</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fas: Metall&lt;br /&gt;Styr:&lt;br /&gt;- utsöndring&lt;br /&gt;- vattenupptag i tjocktarmen&lt;br /&gt;- att släppa taget&lt;br /&gt;Högst aktivitet: kl. 5–7&lt;br /&gt;Lägst aktivitet: kl. 17–19&lt;br /&gt;&lt;!-- sep --&gt;Tjocktarmsmeridianen avlägsnar det som kroppen inte längre behöver. Obalans visar sig som förstoppning eller diarré, hudproblem, tandvärk, täppt näsa och att man håller fast vid det förflutna. I balans ger den lätthet och beredskap för något nytt.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Gallblåsans yang</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fas: Trä&lt;br /&gt;Styr:&lt;br /&gt;- gallutsöndring&lt;br /&gt;- beslut&lt;br /&gt;- kroppens sidor&lt;br /&gt;Högst aktivitet: kl. 23–1&lt;br /&gt;Lägst aktivitet: kl. 11–13&lt;br /&gt;&lt;!-- sep --&gt;Gallblåsemeridianen stöder levern och ger mod att fatta beslut. Obalans visar sig som bitter smak, dålig fettsmältning, migrän vid tinningarna, smärta längs kroppens sidor och obeslutsamhet. I balans ger den mod och snabba, sunda beslut.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Magsäckens yang</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fas: Jord&lt;br /&gt;Styr:&lt;br /&gt;- mottagande och mognad av föda&lt;br /&gt;- aptit&lt;br /&gt;- att föra maten nedåt&lt;br /&gt;Högst aktivitet: kl. 7–9&lt;br /&gt;Lägst aktivitet: kl. 19–21&lt;br /&gt;&lt;!-- sep --&gt;Magsäcksmeridianen tar emot maten och förbereder den för mjälten. Obalans visar sig som halsbränna, illamående, rapningar, för stor eller för liten aptit och smärta på framsidan av benen. I balans ger den en sund aptit och känslan av att vara väl närd.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Trippelvärmarens yang</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fas: Eld&lt;br /&gt;Styr:&lt;br /&gt;- kroppstemperaturen&lt;br /&gt;- vattenvägarna&lt;br /&gt;- samordning av kroppens tre håligheter&lt;br /&gt;Högst aktivitet: kl. 21–23&lt;br /&gt;Lägst aktivitet: kl. 9–11&lt;br /&gt;&lt;!-- sep --&gt;Trippelvärmarmeridianen förbinder bröstkorgen, övre och nedre buken och håller deras värme och vätskor i balans. Obalans visar sig som frusenhet eller värmekänsla i delar av kroppen, svullnad, benägenhet att bli förkyld och dålig anpassning till förändringar. I balans ger den jämn kroppstemperatur och god anpassningsförmåga.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Urinblåsans yang</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fas: Vatten&lt;br /&gt;Styr:&lt;br /&gt;- lagring och tömning av urin&lt;br /&gt;- ryggen och ryggraden&lt;br /&gt;- nervsystemet&lt;br /&gt;Högst aktivitet: kl. 15–17&lt;br /&gt;Lägst aktivitet: kl. 3–5&lt;br /&gt;&lt;!-- sep --&gt;Urinblåsemeridianen löper längs hela ryggen och berör varje organs punkter. Obalans visar sig som ryggsmärta, stel nacke, täta eller smärtsamma urineringar, spänning och ängslighet. I balans ger den en avslappnad rygg, stadiga nerver och motståndskraft.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Utskriftsformat</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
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
        <translation>Sidstorlek</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Sidnummer</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Visa sidnummer</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikal position</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horisontell position</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Sidhuvud och sidfot</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Sidhuvud</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Sidfot</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 tum)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 tum</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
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
        <translation>Fingrar</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energimätningen</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametrar)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analys av energimätningen)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(fingrar)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tänder</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Fingrar och sektorer</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Markera minst ett alternativ</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshor</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organ och system</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Fingrar och sektorer</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Bilden kan inte konverteras till gråskala.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Det finns ingen bild att läsa.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Bilden kan inte läsas: formatet eller storleken känns inte igen.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Bilden anger en storlek på %1 × %2 pixlar; bilder större än %3 × %3 läses inte.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Bilden på %1 × %2 pixlar läses inte: tillsammans med de bilder som lästs före den skulle den ta mer än de %3 MiB som bilderna i en fil får ta avkodade.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Bilden kan inte avkodas: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Bildfilen kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Det finns ingen bild att skriva.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Bilden läses inte: dess data stämmer inte med storleken %1 × %2 pixlar som dess huvud anger.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Öka X-skalan</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Minska X-skalan</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Öka Y-skalan</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Minska Y-skalan</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Till början</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Till slutet</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Listan är tom</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Allmänt&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Filnamn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Skapad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ändrad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Användarinformation&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Namn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kön&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Födelsedatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lägg till en anteckning&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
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
        <translation>Inte tillräckligt med ledigt diskutrymme</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 behöver mer ledigt utrymme. Frigör diskutrymme genom att ta bort gamla eller onödiga filer.

Ledigt utrymme %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-filer (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportera till CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Filen %1 kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>kB</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Det gick inte att öppna ”%1”</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Listan är tom</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Välj…</translation>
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
        <translation>Fler…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Enheten ansluten</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Enheten frånkopplad</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Ansluter till värden</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Fjärranslutning upprättad</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Fjärranslutningen stängd</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Anslutningsfel: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Läser byte… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Skriver byte… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Ställer in parametrar för bildbehandling…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Den här mätningen hittades inte i webbtjänsten.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Den här mätningen har inte beräknats än.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Webbtjänsten kunde inte beräkna den här mätningen.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Webbtjänsten kunde inte beräkna den här mätningen: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Den här mätningen har inte beräknats än, eller så är webbtjänsten upptagen. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Webbtjänsten nekade nedladdningen. Logga in igen.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Webbtjänsten kunde inte skicka den här mätningen (fel %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Webbtjänsten svarade inte i tid. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Det gick inte att nå webbtjänsten. Kontrollera internetanslutningen.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_se.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_se.html</translation>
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
        <source>qv_energy_full.html</source>
        <translation>qv_energy_full.html</translation>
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
        <translation>Ändra bildstorlek</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Bildbredd</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Bildhöjd</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Behåll proportioner</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Det går inte att skapa mätningen på servern, kontakta administratören.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt inloggningsnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Felaktigt lösenord, försök igen.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Servern vägrade skapa mätningen (fel %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Det gick inte att ansluta till servern.
Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Servern tog inte emot fingerbilden (fel %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Varje sekund</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Varannan sekund</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Var 3:e sekund</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Var 4:e sekund</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Var 5:e sekund</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Var 10:e sekund</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Var 20:e sekund</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Var 30:e sekund</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Var 60:e sekund</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Fingerbilden kunde inte sparas på disken: %1
Den behålls i minnet och sparas med nästa bild. Frigör diskutrymme.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Mätningen avslutades innan förberedelsetiden på %n sekund var över: ingenting spelades in, så ingenting sparades.</numerusform>
            <numerusform>Mätningen avslutades innan förberedelsetiden på %n sekunder var över: ingenting spelades in, så ingenting sparades.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 saknas</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>den kunde inte startas</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>den avslutades med signal %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>den avslutades med slutkod %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Välj i listan:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Vald enhet:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Välj en lämplig enhet</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Ange mappnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Välj en giltig mapp</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Stora ikoner i verktygsfältet</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakran</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervcentra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Färgad vy</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Enkel vy</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Diagramparametrar</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Gradering</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Visa sekunder</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Visa punkter</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Huvudflikar</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Jämförelseflikar</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Etiketternas färg</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Markeringsfärg</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Mörkt</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Dela bild</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Ange en e-postadress</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Ange mottagarens e-postadress.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ogiltig e-postadress.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Fel vid delning.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Meddelandet har skickats.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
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
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Välj teckensnitt</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Liten redigerare</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Chakramusik</translation>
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
        <translation>Livsstil</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Överkäke</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Underkäke</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Redigera etiketter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Skriv ut allt</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Spara markerade</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Spara markerade i ny fil</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Skriv ut markerade</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>De markerade värdena kan inte ersätta den mätning de kommer från. Välj en annan fil.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Klippa ut markerade?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Filen har ändrats.
Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fysisk cykel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionell cykel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuell cykel</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Datumintervall:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskala</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmer</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Justera enheten</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Uppdateringsprogrammet %1 kunde inte startas: %2. Lumivex fortsätter att köras.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Inte uppladdad</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uppladdad</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laddar upp…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offlinemätningar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fel vid inläsning av filen %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ogiltigt inloggningsnamn eller lösenord. Försök igen.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Felaktigt lösenord, försök igen.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Mätdata var felaktiga och kan inte beräknas.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera anslutningen till internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ta bort mätningen?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Miljö</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Fullständig mätning</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ett finger</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmätning</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Spänningsläge</translation>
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
        <translation>Analys</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analys av energimätningen</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Kotor</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Totalt</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Ogiltigt namn på videofilen, bildfrekvens eller bildstorlek</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Videofilen %1 kunde inte förberedas</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 är inte en läsbar video</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Totalt antal filer 100 / Storlek 400 MB / Ledigt utrymme 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportera bildrutor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Vänta medan bildrutorna exporteras</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Totalt antal filer: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ledigt utrymme: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Välj en mapp där videon ska sparas</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>De här videorna sparades inte (det kan redan finnas en fil med samma namn):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fel vid export av bildrutor för filen ”%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Ta bort filen?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>De här videorna kunde inte tas bort:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-filer (*.lvd);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Spara mätningen under ett annat namn</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Visa finger</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Spara som bild</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Visa sektorer</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Visa konturer</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Ellipsens mått</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Den inre cirkelns radie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Yta (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energi (K), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Genomsnittlig glödintensitet</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Inre brus</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Inre brus, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Den inre konturens längd</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Den inre konturens radie</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Den yttre konturens längd</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Den yttre konturens radie</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropikoefficient</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formkoefficient</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparametrar</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximal intensitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimal intensitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Medelintensitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Toppintensitet:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumbredd:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Histogrammets position</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitet:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Antal pixlar:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Svartnivå</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Urladdningsenergi</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Effektnivå</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Förskott</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinje</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Visa originalbild</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energipalett</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastpalett</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alla sektorer</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>finger</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Spara fingerbild</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-filer (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hela bilden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Yta&lt;/b&gt; – mängden ljuskvanta som objektet alstrar, i datorenheter (pixlar).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Yta (K)&lt;/b&gt; – förhållandet mellan LUMIVEX-grammets glödyta och kalibreringscylinderns glödyta (för en sektor eller hela bilden).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normaliserad yta &lt;/b&gt;– förhållandet mellan LUMIVEX-grammets yta och den inre ovalens yta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitet&lt;/b&gt; – ljusemissionens genomsnittliga energi i datorenheter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Inre brus&lt;/b&gt; – mängden ljus inom LUMIVEX-grammets inre kontur, karakteristisk för organismens aktivitet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energi&lt;/b&gt; – ljusets energi i 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energi (K)&lt;/b&gt; – energi korrigerad för sektorernas vinkelstorlek.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EK (entropikoefficient)&lt;/b&gt; – förhållandet mellan LUMIVEX-grammets yttre och inre kontur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;FK (formkoefficient)&lt;/b&gt; – beräknas med formeln FK = aL&lt;sup&gt;2&lt;/sup&gt;/S, där L är längden på LUMIVEX-grammets yttre kontur och S är LUMIVEX-grammets yta.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normer för de beräknade parametrarna för en sektor eller hela bilden.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energi (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Mycket låg</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Förhöjd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Visa loggar</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Skriv för att söka…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Sök framåt</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Sök bakåt</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Skiftlägeskänslig</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hela ord</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Loggfilen %1 kunde inte tömmas.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Programmets fönster (modulen %1 bredvid programmet) kunde inte läsas in: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX-tabeller</translation>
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
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Fläkt på</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Fläktens tidsgräns</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Svartnivå [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Förstärkning [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Urladdningsenergi [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvens, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Effektnivå [0..100]</translation>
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
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Effektnivå</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Förskott</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Svartnivå</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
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
        <translation>Fläkt på</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Fläktens tidsgräns</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Vänster beskärning</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Lägg till person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Lägg till en anteckning</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Redigera person</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Ange hela födelsedatumet (dag, månad och år) eller lämna fältet tomt</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Födelsedatumet kan inte ligga i framtiden</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Namnet får ha högst %1 tecken</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Anteckningen får ha högst %1 tecken</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ta bort etiketten?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energi</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>joule</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Ange ett namn</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Kontrollera att fingrarna %1 och %2 trycks med samma kraft och i rätt position – bildernas storlekar skiljer sig för mycket.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Kontrollera trycket och positionen för fingrarna på elektroden (%1). Tummens inskrivna ellips bör inte vara mindre än de andra fingrarnas.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Kontrollera trycket och positionen för pek-, lång- och ringfingret på elektroden (%1). De inskrivna ellipserna bör vara nästan lika stora.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Kontrollera trycket och positionen för fingrarna på elektroden (%1). Lillfingrets inskrivna ellips bör inte vara större än de andra fingrarnas.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>vänster och höger</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Kontrollera den blå linjens vertikala position för följande fingrar: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>En del av fingrets glöd är avskuren! Flytta följande fingrar närmare bildens mitt: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Kontrollera att båda fingrarna är rätt placerade – bildernas storlekar skiljer sig för mycket.</translation>
    </message>
</context>
</TS>
