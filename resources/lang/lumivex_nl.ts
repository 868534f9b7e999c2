<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> uur</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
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
        <translation>Vormfactor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Vormfactor R</translation>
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
        <source>Left energy domination</source>
        <translation>Energiedominantie links</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Energiedominantie rechts</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Veerkracht</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympathisch/parasympathisch</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Aantal organen in onbalans links</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Aantal organen in onbalans rechts</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Overmatig</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Verlaagd</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Foutopsporingsinformatie tonen</translation>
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
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Details van de energieweergave</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Beweeg de muisaanwijzer over elke afbeelding van de energieweergave om een orgaan of systeem te kiezen.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, kleurenafbeelding</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, zwart-witafbeelding</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Linkeraanzicht</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vooraanzicht</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Rechteraanzicht</translation>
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
        <translation>Voor</translation>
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
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Gebalanceerde weergave bekijken</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Voor – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Na – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Beweeg de muisaanwijzer over een chakra om de beschrijving te zien</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energieveld opslaan</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energieveld)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakra&apos;s)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Velden vergelijken</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Alle systemen</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fysieke cyclus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionele cyclus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellectuele cyclus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmen</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Weergeven van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Scripteditor</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Typ om een parameter te zoeken…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Alles uitvoeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Vingerafbeeldingen exporteren</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Het document is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Script openen</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Script opslaan</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Het script is gestopt: het liep langer dan %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Niet-afgevangen uitzondering op regel %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultaten voor %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Kies een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>De afbeeldingen konden niet worden geschreven:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n alinea van de uitvoer weggelaten]</numerusform>
            <numerusform>[%n alinea&apos;s van de uitvoer weggelaten]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>De scriptengine kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Niet-afgevangen uitzondering: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Het script is gestopt.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Het script is beëindigd: het had meer nodig dan de %1 MiB geheugen die de scriptengine mag gebruiken (instelling “calcscript/memoryLimit”).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>De scriptengine is mislukt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n afbeeldingsvenster niet geopend: één uitvoering opent er hoogstens %1.</numerusform>
            <numerusform>%n afbeeldingsvensters niet geopend: één uitvoering opent er hoogstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>De scriptengine is samen met het script beëindigd: wat eerdere uitvoeringen hadden bewaard, is verloren.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>De kalibratie is mislukt. Controleer de aansluiting van de kalibratiekabel en probeer het opnieuw. Neem contact op met uw lokale vertegenwoordiger als het probleem aanhoudt.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Kan het apparaat niet kalibreren.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fout bij het berekenen van de gegevens. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Verkeerde positie van de titaniumcilinder.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Genormaliseerd oppervlak</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Binnenruis, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Positie van het histogram</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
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
        <translation>Straal van het analysegebied</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Opname-instellingen</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Positie van de ellips</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sectoren tonen</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Positie van de ellips herstellen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Afbeelding opnemen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video opnemen</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Geen kaart komt overeen met “%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Geen kaart heeft de gekozen labels.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kaartenlijst</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filteren op label</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Meting plakken</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Gebruiker &lt;b&gt;%1&lt;/b&gt; verwijderen?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusies</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Nummer van de chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Naam van de chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Naam van het centrum</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projectie op het fysieke niveau</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Beheerst gevoel</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologische aspecten</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fysieke aspecten</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Functionele uitingen</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effect van het werken met de chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternatieve kleur</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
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
        <translation>Centrum van het zenuwstelsel 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Einde van de wervelkolom tussen anus en geslachtsdelen, bekkenbodemgebied</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>levenskracht, kracht, uithoudingsvermogen</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Aarde</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energie van de aarde</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>reukzin</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>overlevingsinstinct, gevoel van veiligheid, geaardheid, geduld, vertrouwen in het leven</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>wervelkolom, botten, benen en voeten, dikke darm, endeldarm, nieren</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>voorziet het lichaam van levensenergie, ondersteunt het uithoudingsvermogen, de immuniteit, de sterkte van de botten en de afvoer van afvalstoffen</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>versterkt het gevoel van stabiliteit en veiligheid, vergroot het fysieke uithoudingsvermogen en helpt kalm te blijven onder druk</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>bijnieren, nieren, endeldarm, dikke darm, wervelkolom, onderste ledematen en het hele skelet</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>angst, onzekerheid, gebrek aan energie, gevoel ontworteld te zijn</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>hebzucht, koppigheid, gehechtheid aan materiële zaken</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centrum van het zenuwstelsel 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm onder de navel, ter hoogte van het schaambeen</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>aantrekkingskracht, materiële creativiteit</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energie van het leven</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>smaak</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emoties, sensualiteit, creativiteit, levensvreugde, vermogen om verandering en genot te aanvaarden</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>voortplantingsorganen, blaas, nieren, lymfe</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>regelt de lichaamsvochten, de voortplanting en de seksuele energie</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>opent de toegang tot emoties en creatieve impulsen, vergroot de aantrekkingskracht en helpt zonder schuldgevoel van het leven te genieten</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>voortplantingsstelsel, urineblaas, nieren, lymfestelsel, evenwicht van de lichaamsvochten</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>emotionele kilte, schuldgevoel, verlies van verlangen</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>emotionele afhankelijkheid, onrust, overmaat aan genot</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centrum van het zenuwstelsel 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm boven de navel, zonnevlecht</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>wil, volharding, kracht, vastberadenheid</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moraal</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>zicht</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>wilskracht, zelfwaardering, persoonlijke kracht, ambitie, zelfdiscipline, verantwoordelijkheid</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>maag, lever, galblaas, alvleesklier, milt, dunne darm</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>regelt de spijsvertering en de stofwisseling, verdeelt de energie door het lichaam en houdt de lichaamstemperatuur stabiel</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>ontwikkelt zelfvertrouwen en vastberadenheid, maakt het makkelijker om doelen te stellen en te bereiken, om nee te zeggen wanneer dat nodig is en om te handelen in plaats van af te wachten; het ondersteunt ook de spijsvertering, een stabiel gewicht en de innerlijke kracht waarmee iemand onder druk van anderen zijn eigen koers kan houden</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>maag, lever, galblaas, alvleesklier, milt, dunne darm, het hele spijsverteringskanaal</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>laag zelfbeeld, besluiteloosheid, afhankelijkheid van de mening van anderen</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>behoefte aan controle, woede, perfectionisme, overwerk</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centrum van het zenuwstelsel 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>midden van de borstkas</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>liefde, vriendelijkheid, mededogen, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Lucht</translation>
    </message>
    <message>
        <source>love</source>
        <translation>liefde</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tastorganen</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>liefde, mededogen, vergeving, aanvaarding van zichzelf en anderen, emotioneel evenwicht</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>hart, longen, thymus, bloedsomloop, borst, armen en handen, bovenrug, schouders</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>stuurt het hart en de bloedsomloop, de ademhaling en de afweer aan, en verbindt de lagere en hogere chakra&apos;s zodat ze in evenwicht samenwerken</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>opent het hart voor anderen, helpt oude kwetsuren te vergeven en zichzelf te aanvaarden zoals men is; relaties worden warmer en oprechter, eenzaamheid en jaloezie verliezen hun macht, en de persoon voelt zich deel van de wereld om zich heen; op lichamelijk niveau verlicht het de ademhaling, kalmeert het het hartritme en ondersteunt het het immuunsysteem en de bloedsomloop</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>eenzaamheid, angst om gekwetst te worden, onvermogen om liefde te ontvangen</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>jaloezie, bezitterige liefde, zelfopoffering voor anderen</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centrum van het zenuwstelsel 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azuurblauw</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>basis van de hals, thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativiteit, harmonie, kalmte, zelfverwerkelijking</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Ether</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creativiteit</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>gehoor</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>zelfexpressie, communicatie, waarachtigheid, creatieve spraak, vermogen om te luisteren</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>keel, schildklier, stembanden, nek, mond, oren</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>regelt spraak en gehoor, de schildklier en het tempo van de stofwisseling, de bovenste luchtwegen en het vermogen om gedachten en gevoelens te uiten</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>bevrijdt de stem, helpt om rustig de eigen waarheid te spreken en door anderen gehoord en begrepen te worden</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>schildklier en bijschildklieren, keel, strottenhoofd, nek, oren, bovenste luchtwegen</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>verlegenheid, moeite met spreken, angst voor oordeel</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>praatzucht, arrogantie, niet naar anderen luisteren</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centrum van het zenuwstelsel 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>het midden van de hersenen, epifyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>wijsheid, wil</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>verstand, intuïtie</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuïtie</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuïtie, verbeelding, inzicht, helder denken, geheugen, concentratie en wijsheid</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>hersenen, ogen, hypofyse en pijnappelklier, zenuwstelsel</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>regelt het denken, het geheugen en de concentratie, het zien en de hormonale regulatie via de hypofyse; het laat iemand verbanden tussen gebeurtenissen zien, hun verloop voorzien en tijdig beslissingen nemen</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>scherpt aandacht en geheugen, ontwikkelt intuïtie en verbeelding en helpt een situatie als geheel te zien; gedachten worden helderder, de slaap dieper, en beslissingen worden met minder twijfel genomen</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>hersenen, ogen, neus, hypofyse en pijnappelklier, het hormoonstelsel en de centrale regeling van slapen en waken</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>verwarring, slecht geheugen, gebrek aan verbeelding</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>leven in fantasieën, hoofdpijn, piekeren</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centrum van het zenuwstelsel 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>kruin, hoogste punt van het hoofd</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmische waarneming, bovenbewustzijn, eenheid</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>wil, bewustzijn, creativiteit</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>collectieve geest</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>spiritualiteit, gevoel van eenheid, hoger bewustzijn, innerlijke vrede, zin van het leven</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>hersenschors, centraal zenuwstelsel, pijnappelklier, huid</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>verbindt de persoon met het geheel, geeft een gevoel van zin en doel, regelt de ritmes van het lichaam via de pijnappelklier en coördineert het werk van alle andere centra en van het zenuwstelsel</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>brengt innerlijke vrede en het gevoel deel te zijn van iets groters; de persoon vindt zin in wat hij doet, zorgen verliezen hun greep, en de energie van alle andere chakra&apos;s wordt verzameld en gericht op groei en schepping</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>hersenschors, centraal en perifeer zenuwstelsel, pijnappelklier, huid, de dagelijkse ritmes van slaap en activiteit en de coördinatie van het lichaam als geheel</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apathie, zingevingsverlies, isolement</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>onthechting van het dagelijks leven, spirituele hoogmoed</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centra van het autonome zenuwstelsel</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Aangestuurde organen en systemen:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psychologische aspecten:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>De psychosomatische benadering</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>De Lumivex-software toont de energie van het lichaam in de vorm van zeven centra langs de wervelkolom: de chakra&apos;s van de ayurvedische geneeskunde. De chakrasectoren verschillen van de vingersectoren die voor de organen en systemen worden gebruikt: elke chakra bundelt de sectoren van meerdere vingers die de ayurvedische traditie eraan toekent.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>De grootte van een centrum toont de energie van zijn sectoren. De balans van een centrum is het verschil tussen de linker- en de rechterhand: een centrum dat naar één kant verschoven is, krijgt meer energie van die hand.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>De corridors rond de as tonen hoe ver een centrum van de norm afwijkt: binnen de grijze of groene corridor is de afwijking normaal, in de gele corridor gemiddeld en in de rode corridor hoog.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Een afwijking naar de linkerkant van de afbeelding wijst op introversie, een naar binnen keren van de energie van het centrum; een afwijking naar de rechterkant wijst op extraversie, een uiting ervan naar buiten. Beide uitersten worden hieronder voor elke chakra beschreven.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Extreme introversie:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extreme extraversie:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Fout: de toonhoogteverschuiving kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Fout: de invoerstroom kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Het invoerbestand gebruikt een niet-ondersteunde codering.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Fout: het geluidsfragment duurt langer dan vier minuten.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Fout: het bestand ‘%1’ bevat geen geluid.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Fout: de uitvoerstroom van het bestand is niet toegankelijk.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Fout: het bestand ‘%1’ kan niet worden geopend om te schrijven.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Fout: het bestand ‘%1’ kan niet worden geopend om te lezen.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Fout bij het schrijven naar een WAV-bestand.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Alleen WAV-bestanden met samples van 8 of 16 bits worden ondersteund. Een WAV-bestand met samples van %1 bits kan niet worden geopend. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Het invoerbestand is beschadigd of geen WAV-bestand</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Fout: WavInFile::read(char*, int) werkt alleen met samples van 8 bits.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Fout: WavOutFile::write(const char*, int) neemt alleen samples van 8 bits aan.</translation>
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
        <translation>Uitlijning</translation>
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
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Gemiddelde energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informatie over het zenuwcentrum</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informatie over de chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Gericht op anderen</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Sociaal leven</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Gericht op zichzelf</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Innerlijke emoties</translation>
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
        <translation>Dynamiek van de chakra&apos;s</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Chakra-asymmetrie %1</translation>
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
        <translation>Voor</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Door drie opeenvolgende metingen te vergelijken, krijgt u aanvullende informatie met een analyse van de psycho-emotionele toestand.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Uit de vergelijking verwijderen?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammen</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolk</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische kenmerken</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlakdiagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Curven</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamiek</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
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
        <translation>Midden</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie links</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie voor</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie rechts</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Uitlijning van de chakra&apos;s</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Uitlijning van de zenuwcentra</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Vergelijking %1 – grafieken</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Vergelijking %1 – diagrammen</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Vergelijking %1 – wolk</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Vergelijking %1 – statistiek</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Vergelijking %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energieveld vergelijken</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagram vergelijken</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Balans %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Velden vergelijken</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Parameters vergelijken</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Laden… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>vinger</translation>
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
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als pdf</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Het bestand kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Het bestand bevat geen meting.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Het bestand bevat geen gegevens over de meting.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n afbeelding van het bestand kon niet worden gelezen:</numerusform>
            <numerusform>%n afbeeldingen van het bestand konden niet worden gelezen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>en nog %n.</numerusform>
            <numerusform>en nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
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
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgaan</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Het bestand is %1 bytes groot; bestanden groter dan %2 bytes worden niet geopend (data/maxFileSize).</translation>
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
        <translation>JJJJ</translation>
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
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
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
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolijn</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Kwaliteitscontrole</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Ongefilterde afbeelding</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Midden van de afbeelding tonen</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Midden van de afbeelding (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Genormaliseerd oppervlak</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie van de bovenste sector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie van de onderste sector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie van de linkersector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie van de rechtersector, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Verschil boven/onder, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Verschil links/rechts, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Positie van het histogram</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Gefilterd spectrum tonen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Binnenste ellips</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Laadcontrole</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Verbinden… Even geduld.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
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
        <translation>Ruisfilter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Meten</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Afbeelding opnemen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Parameters lezen</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Meetreeks</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Aantal afbeeldingen</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Haal het metalen cilinderinzetstuk eruit, ventileer de ruimte rond de glazen elektrode en plaats het metalen cilinderinzetstuk terug.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>De volgende cyclus begint over %n seconde</numerusform>
            <numerusform>De volgende cyclus begint over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Verkeerde binnenstraal: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Verkeerde energiebalans tussen het bovenste en onderste deel van de afbeelding %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Verkeerde energiebalans tussen het linker- en rechterdeel van de afbeelding %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nieuwe waarde ingesteld: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parameters bestaan niet</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Kwaliteitscontrole geslaagd.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Stop de kwaliteitscontrole.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Apparaatinformatie laden…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Fout bij het laden van de gegevens</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum van ingebruikname</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum van de laatste opname</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum van de laatste kalibratie</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Totaal aantal metingen</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Totaal aantal opnamen</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Er bestaat al een voorinstelling met deze naam.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Voorinstelling verwijderen?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Rechteroog</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechteroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kaak, tanden rechterkant</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schildklier, keel, strottenhoofd, luchtpijp</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kaak, tanden linkerkant</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkeroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkeroog</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hersenzone (schors)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wervelkolom – halsgebied</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wervelkolom – borstgebied</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wervelkolom – lendengebied</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Heiligbeen, prostaat</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Stuitbeen, kleine bekken, prostaat</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Stuitbeen, kleine bekken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindedarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Opstijgende dikke darm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Dwarse dikke darm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Borstgebied, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Galblaas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechternier</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hersenzone (vaten)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schildklier</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Alvleesklier</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Bijnier</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitaal stelsel</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milt</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Twaalfvingerige darm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kronkeldarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Borstklieren, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kransvaten</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Afdalende dikke darm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoïd</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Endeldarm, prostaat</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Endeldarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linkernier</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Buikgebied</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linkerdeel van het hart</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Nuchtere darm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechterdeel van het hart</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Labels tonen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel tonen</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Verbonden met de elementen</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Regelt</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Verbonden met de volgende organen</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Kenmerken van onbalans kunnen zijn</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Voor evenwicht raadt ayurveda aan</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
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
        <translation>lucht en ether (ruimte)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>beweging, waaronder ademhaling, bloedsomloop en zenuwimpulsen</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>dikke darm, hersenen, dijen, botten, nier, urineblaas, alvleesklier</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>angst, droge huid, verstopping, onrustige slaap</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>warme, vochtige en aardende voeding, een regelmatig dagritme, oliemassage en voldoende rust</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>vuur en water</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>spijsvertering, stofwisseling en energieproductie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>dunne darm, lever, milt, galblaas, nier, hart, alvleesklier</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>prikkelbaarheid, ontsteking, brandend maagzuur, oververhitting</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>verkoelende voeding zoals zoet fruit en bladgroenten, matigheid in het werk, tijd in de natuur en rustige beweging</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>aarde en water</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structuur en smering in het lichaam</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>maag, longen, hartzakje, drievoudige verwarmer, urineblaas, alvleesklier</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>lusteloosheid, gewichtstoename, congestie, gehechtheid, trage spijsvertering</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>lichte, warme en gekruide voeding, regelmatige stevige beweging, afwisseling en vroeg opstaan</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ayurveda onderscheidt drie fundamentele energieën, de dosha&apos;s, die de fysiologische en psychologische functies van het lichaam regelen: Vata, Pitta en Kapha. Ieder mens heeft er een unieke combinatie van, vastgelegd bij de geboorte, die ayurveda de constitutie of Prakriti noemt. Zij bepaalt de lichaamsbouw, de stofwisseling en het temperament. Levensstijl, voeding, seizoen, leeftijd en stress brengen de dosha&apos;s uit dit natuurlijke evenwicht, en ayurveda ziet zulke onbalansen als de oorzaak van de meeste gezondheidsproblemen. De waarden hieronder tonen hoe ver elke dosha van zijn evenwichtstoestand afwijkt.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energieafwijking</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informatie over de dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Het gedownloade bestand kon niet op deze computer worden opgeslagen.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Het downloaden van deze meting is afgebroken. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Document bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Uitvullen</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Er is geen map om het document in te schrijven.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Vingerafbeelding bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellips bewerken</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellips herstellen</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offlinemeting bewerken</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgaan</translation>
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
        <translation>energie</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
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
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Aanbevelingen</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energieniveau: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organen</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianen</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Conclusies en aanbevelingen over de levensstijl&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Opgesteld door het wellnessteam van Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>De volgende gebieden van uw leven moeten worden bijgestuurd:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Uw levensstijl is ideaal! Hoe hebt u dat gedaan?!? Deel uw geheimen met anderen.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Uw levensstijl is bijna ideaal. We zijn echt onder de indruk!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Uw levensstijl is normaal, maar er is ruimte voor verbetering. U kunt het nog beter doen.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Uw levensstijl is gemiddeld, maar u kunt het beter doen!</translation>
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
        <translation>Weinig energie wordt vaak veroorzaakt door leefstijlfactoren zoals korte of onderbroken slaap, onregelmatige maaltijden, te weinig beweging en aanhoudende belasting. Kleine, consequente veranderingen brengen haar meestal terug.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Geef voorrang aan goede slaap: zeven tot negen uur op vaste tijden.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Blijf gehydrateerd door de hele dag voldoende water te drinken.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Eet evenwichtig, met de nadruk op onbewerkte voeding, groenten, fruit en eiwitten.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Beweeg regelmatig, al is het maar een korte dagelijkse wandeling.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Beheers stress met ontspanningstechnieken zoals langzaam ademen of meditatie.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Gebruik het Tunari-apparaat elke avond voordat u gaat slapen.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Vermijd zware maaltijden en toegevoegde suikers die energiedips veroorzaken.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Drink 1–2 liter water per dag.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Onderbreek lange periodes van zitten met beweging of rekoefeningen.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Weinig energie en veel stress versterken elkaar vaak: belasting verstoort slaap en herstel, en vermoeidheid maakt elke eis zwaarder.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>De meest geschikte aanpak is eerst het herstel te verbeteren en de belasting stap voor stap te verlagen:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Maak van slaap het eerste hersteldoel</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Sta altijd op hetzelfde tijdstip op, ook in het weekend.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Zorg voor een stille, donkere, koele slaapkamer en houd schermen erbuiten.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Vermijd late zware maaltijden, alcohol en cafeïne vlak voor het slapengaan.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Laat bij luid snurken, ademstilstanden of niet-verkwikkende slaap een arts ernaar kijken.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Kies voor rustige, gedoseerde activiteit</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Begin met haalbare beweging zoals tien minuten wandelen en voeg elke week een beetje toe.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Vermijd het &amp;laquo;alles of niets&amp;raquo;-patroon: te veel doen op goede dagen en daarna instorten.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Regelmatige activiteit kan slaap, stemming, concentratie en stressbestendigheid ondersteunen.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabiliseer voeding en vochtinname</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Eet regelmatig maaltijden met eiwitten, groenten of fruit en volkorenproducten.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Gebruik niet steeds cafeïne of suikerrijke voeding om door vermoeidheid heen te komen.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Drink verspreid over de dag voldoende.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Verlaag de stressbelasting, niet alleen de stressreactie</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Bepaal de twee of drie grootste stressfactoren en kies voor elk ervan één praktische stap.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Gebruik dagelijks korte ontspanningsoefeningen zoals langzaam ademen of een rustige wandeling.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Praat met een professional als angst, neerslachtigheid, prikkelbaarheid of slechte concentratie weken aanhouden.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Begin uw dagelijkse activiteiten op te schrijven</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Noteer slaaptijden en -kwaliteit, maaltijden, activiteit, stressfactoren en energieniveau om patronen te zien.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Raadpleeg een professional</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Zoek dringend hulp</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Zoek dringend medische hulp bij vermoeidheid met pijn op de borst, kortademigheid, flauwvallen, plotselinge zwakte of gedachten aan zelfbeschadiging.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Een praktisch eerste doel is niet meteen maximale energie te bereiken, maar de dagen stabieler en voorspelbaarder te maken.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>U bevindt zich in de optimale zone. Ga zo door.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Verhoogde stress moet als een betekenisvol gezondheidssignaal worden gezien: hij is nog niet schadelijk, maar zegt dat de belasting groter is dan het herstel.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Directe maatregelen</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Adem 3 tot 5 minuten langzaam: vier seconden in en zes seconden uit.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Neem elk uur een korte pauze zonder scherm.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Ga eenmaal per dag bij daglicht naar buiten voor een wandeling.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Beperk cafeïne na de middag.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Houd uw telefoon &apos;s nachts niet bij het bed.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Dagelijkse basis</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Goede slaap is het belangrijkste: houd vaste bed- en opstatijden aan.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Eet regelmatig en sla het ontbijt niet over.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Beweeg op de meeste dagen minstens twintig minuten.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Plan elke dag een korte tijd die alleen voor uzelf is.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Houd contact met minstens één persoon die u steunt.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psychologische strategieën</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Houd 1 tot 2 weken een kort stressdagboek bij: wat er gebeurde, hoe u zich voelde, wat hielp.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Scheid wat u kunt veranderen van wat u niet kunt veranderen, en pak het eerste aan.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Stel realistische dagelijkse prioriteiten en zeg nee tegen taken die kunnen wachten.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Als werk sterk bijdraagt, bespreek dan de werkdruk en de verwachtingen met de betrokkenen.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Geef de komende twee weken voorrang aan regelmaat boven intensiteit:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Vaste slaap- en opstatijden.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Op de meeste dagen twintig minuten rustige tot matige beweging.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Twee keer per dag vijf minuten langzaam ademen of aarden.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Dagelijks of meerdere keren per week één betekenisvol sociaal contact.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Eén duidelijk omschreven, haalbare actie voor de belangrijkste stressfactor.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Aan het eind van elke week een korte terugblik op wat hielp en wat niet.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Veel stress is niet simpelweg een kwestie van druk zijn: het houdt het lichaam in alarmtoestand, verstoort slaap en spijsvertering en put na verloop van tijd de reserves uit.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Directe prioriteiten</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Adem meerdere keren per dag 2 tot 3 minuten langzaam.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Beperk de taken van de komende dagen tot wat echt nodig is.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Bescherm uw slaapuren boven alles.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Vertel iemand die u vertrouwt hoe het met u gaat.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Gebruik alcohol, nicotine of kalmeringsmiddelen niet als belangrijkste manier om ermee om te gaan.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dagelijkse aanbevelingen</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Houd een vast slaap-waakritme aan.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Eet regelmatige, eenvoudige maaltijden.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Wandel of beweeg elke dag rustig, bij voorkeur buiten.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Beperk &apos;s avonds nieuws, sociale media en schermen.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Plan korte pauzes tussen veeleisende taken.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Houd cafeïne laag en vermijd het na de middag.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Noteer stressprikkels, slaap, cafeïne, klachten en herstel in een korte dagelijkse notitie.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Dringende waarschuwingssignalen</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Zoek dringend medische hulp bij pijn op de borst, hartkloppingen met duizeligheid, kortademigheid, paniek die niet zakt of gedachten om uzelf iets aan te doen.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktische conclusie</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Een redelijk startplan is:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Slaap- en eettijden stabiliseren.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Dagelijks lichte beweging en korte ademoefeningen toevoegen.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Cafeïne en onnodige prikkels verminderen.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>De belangrijkste stressfactoren herkennen en aanpassen.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Professioneel laten beoordelen als de klachten aanhouden, ernstig zijn of verergeren.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Het doel is niet alle stress weg te nemen, maar het vermogen te herstellen om tussen stressvolle periodes te herstellen.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans sympathisch/parasympathisch</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabiel autonoom zenuwstelsel (AZS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Een verstoring of instabiliteit van het AZS hangt vaak samen met langdurige stress, slechte slaap of uitputting.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Het kan leiden tot klachten zoals orthostatische hypotensie, hartkloppingen, zweten, spijsverteringsklachten en vermoeidheid.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Vaak is er een onbalans tussen het sympathische en het parasympathische systeem die snel van de ene naar de andere kant omslaat.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Aanbevelingen bij een instabiel AZS</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Raadpleeg professionals.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Een dominantie van het sympathische zenuwstelsel (SZS) betekent dat het lichaam langer dan nodig in een toestand van activatie en paraatheid blijft.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Sympathische dominantie veroorzaakt klachten zoals een verhoogde hartslag, gespannen spieren en onrust.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Zij houdt de stresshormonen hoog en vertraagt de spijsvertering.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Zij maakt het moeilijker om te ontspannen en na het werk uit te schakelen.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Sympathische dominantie heeft een negatief effect op de slaapkwaliteit en het herstel.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Beheers stress met mindfulness, ademhalingsoefeningen of meditatie.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Plan gedurende de dag regelmatige pauzes.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Beperk cafeïne en andere stimulerende middelen.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Breng tijd door in de natuur.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Houd de avonden rustig en vrij van veeleisende taken.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Maak in uw week ruimte voor hobby&apos;s en plezierige activiteiten.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Leefstijlveranderingen voor een meer parasympathische nachtelijke tonus</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Houd een vast slaapschema aan en een rustige avondroutine die het lichaam laat weten dat de dag voorbij is.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Ademhalings- en ontspanningstechnieken</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Oefen meerdere keren per dag een paar minuten middenrifademhaling (diepe buikademhaling).</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Gebruik mindfulnessmeditatie of begeleide ontspanningsoefeningen voor het slapengaan.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Gebruik het &lt;b&gt;Tunari&lt;/b&gt;-apparaat elke avond in bed voor het slapen.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Overweeg aardingsoefeningen zoals op blote voeten over gras lopen.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Gebruik rustgevende geuren zoals lavendel of kamille (aromatherapie) om te ontspannen.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Lichaamsbeweging</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Kies voor rustige oefeningen zoals yoga, tai chi of meditatie in plaats van intensieve trainingen &apos;s avonds.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Wandel elke avond na het eten minstens 20 minuten.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Een dominantie van het parasympathische zenuwstelsel (PZS) betekent dat het lichaam vooral in een toestand van rust, vertering en herstel is.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Parasympathische dominantie bevordert het lichamelijk en geestelijk welzijn, maar als zij sterk is, kan zij gepaard gaan met weinig drive, traagheid en een lage bloeddruk.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Parasympathische dominantie in evenwicht brengen met passende sympathische reacties, zoals regelmatige actieve beweging en duidelijke dagdoelen, houdt u zowel kalm als alert.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Uw autonome balans is optimaal. Ga zo door.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Veerkracht</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>U bevindt zich in een goede balans (homeostase) met uw omgeving. Uw lichamelijke problemen worden gecompenseerd door de kracht van uw lichaam en geest. Ga zo door.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>U bevindt zich in een lage balans (homeostase) met uw omgeving. Uw lichamelijke problemen worden nauwelijks gecompenseerd door de kracht van uw lichaam en geest. Verminder uw belasting, herstel uw slaap en raadpleeg een professional.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>U bevindt zich in een verlaagde balans (homeostase) met uw omgeving. Uw lichamelijke problemen worden niet volledig gecompenseerd door de kracht van uw lichaam en geest. Controleer uw stress- en energieniveau.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>De reserve van uw mitochondriën is optimaal. U kunt alle kracht van uw lichaam en geest gebruiken. Ga zo door.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>De reserve van uw mitochondriën is gemiddeld. Probeer veel stress en zware lichamelijke belasting te vermijden. Let op uw slaap en voeding.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>De reserve van uw mitochondriën is laag. Om negatieve gevolgen te voorkomen, moet u de oorzaak vinden. Verlaag uw belasting, bescherm uw slaap en raadpleeg een professional.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>De reserve van uw mitochondriën is verlaagd. Probeer veel stress en zware lichamelijke belasting te vermijden. Let op uw slaap en voeding. Controleer uw stress- en energieniveau.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Beweeg de muisaanwijzer erover voor een beschrijving</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Muziek opslaan</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muziek)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-bestanden (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Muziek maken op basis van de uitlijning van dit centrum</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Muziek maken op basis van de uitlijning van deze chakra</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klik op een vinger om een venster te openen met de indeling van de sectoren van die vinger.&lt;/p&gt;&lt;br&gt;&lt;p&gt;De paletknop linksboven in dat venster toont de ruwe afbeelding in grijstinten: die heeft 256 helderheidsniveaus, tegenover 10 niveaus in de kleurenmodus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dit tabblad is bedoeld voor een visuele beoordeling van de gloed, om afwijkende emissies te vinden.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Het licht rond het lichaamsmodel is een projectie van de vingersectoren, geen aura. De kleuren zijn kunstmatig: de echte gloed is in grijstinten en is te zien op het tabblad Vingers.&lt;/p&gt;&lt;br&gt;&lt;p&gt;De afbeeldingen dienen voor een structurele analyse aan de hand van de handleiding met afbeeldingstypen, die u kunt krijgen bij uw lokale Lumivex-distributeur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Dit tabblad behandelt de 12 meridianen van de traditionele Chinese geneeskunde (TCG). Slechts 6 ervan hebben punten op de handen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Het sectordiagram volgt Su-Jok; het tabblad verbindt dus de Su-Jok-sectoren met de TCG-meridianen. Een meridiaan met maar één sector op de handen heeft geen balans.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Er worden twee waarden getoond:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;de energie van de meridiaan: de gemiddelde energie van zijn sectoren;&lt;/li&gt;&lt;li&gt;zijn balans: het verschil tussen zijn linker- en rechtersectoren, in procent.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Het enneagram deelt de persoonlijkheid in negen typen in drie centra in:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;harttypen 2, 3 en 4;&lt;/li&gt;&lt;li&gt;hoofdtypen 5, 6 en 7;&lt;/li&gt;&lt;li&gt;lichaamstypen 8, 9 en 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;De analyse richt zich op de zeven typen 1 tot en met 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De tand-orgaankaart (meridianen) verbindt elke tand met organen en met het zenuwstelsel.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Zulke kaarten zijn geen diagnostisch hulpmiddel, maar kunnen de energietoestand van de tanden en van het hele lichaam weerspiegelen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wervels, ruggenmergzenuwsegmenten en acupunctuurpunten zijn met elkaar verbonden, zodat elke wervel met organen samenhangt.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dit tabblad verbindt de energieën van de organen met de wervels. De energienormen zijn dezelfde als op alle andere tabbladen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;De waarde van elk orgaan komt uit het gloedoppervlak: de verhouding tussen de kalibratiecilinder en de gloed van de vinger.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Een onbalans tussen links en rechts kan op vier manieren worden gelezen: beide kanten laag, beide hoog, de ene laag en de andere hoog, of de ene kant normaal en de andere niet.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Het integrale oppervlak (de parameter HS) is het gemiddelde van het diagram. De zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;zeer laag [-2,0 &amp;gt; -3,0]: uitputting, chronische toestanden;&lt;/li&gt;&lt;li&gt;laag [-0,6 &amp;gt; -2,0]: vermoeidheid, verminderde reserves;&lt;/li&gt;&lt;li&gt;normaal [-0,6 &amp;gt; 1,0]: een evenwichtige toestand;&lt;/li&gt;&lt;li&gt;hoog [1,0 &amp;lt; 2,0]: activatie, spanning;&lt;/li&gt;&lt;li&gt;zeer hoog [2,0 &amp;lt; 3,0]: overprikkeling, acute toestanden.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elke waarde is de energie van het orgaan (oppervlak &amp;times; intensiteit &amp;times; correctiecoëfficiënt), dezelfde waarden als op de tabbladen Balans en Orgaanenergie.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Een onbalans tussen links en rechts wordt gelezen zoals op het oppervlakdiagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;De knop die het oppervlakdiagram toont, legt beide curven over elkaar, zodat de grootste en kleinste verschillen ertussen te vinden zijn.&lt;/p&gt;&lt;br&gt;&lt;p&gt;De energiereserve in procent is experimenteel en heeft geen normen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De organen en systemen met sectoren op beide handen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Gedimde kolommen verschillen minder dan 20% tussen de handen (normaal); gemarkeerde kolommen meer dan 20%. Een onbalans boven 40% geldt al bij één meting als significant.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Beoordeel over meerdere metingen. Tip: concentreer u op hoogstens de 3 organen met de grootste onbalans.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De volledige lijst van organen en systemen met hun energie en balans.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Het linkervierkant toont de energie, het rechter de balans; de waarden staan tussen haakjes na de naam, in dezelfde volgorde.&lt;/p&gt;&lt;br&gt;&lt;p&gt;De meeste spijsverteringsorganen hebben alleen sectoren op één hand en hebben dus geen balans.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Stressindex&lt;/b&gt;: kalm [0,0 &amp;gt; 2,0]; optimaal [2,0 &amp;gt; 3,0]; verhoogd [3,0 &amp;gt; 4,0]; hoog [4,0 &amp;gt; 6,0]; zeer hoog [6,0 &amp;gt; 8,0]; overmatig [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energie&lt;/b&gt;: laag [0 - 20]; verlaagd [20 - 40]; optimaal [40 - 60]; verhoogd [60 - 80]; hoog [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathische / parasympathische balans&lt;/b&gt;, in eenheden van 10&lt;sup&gt;-2&lt;/sup&gt; joule: optimaal [0 - 1,5]; gemiddeld [1,5 - 2,3]; hoog [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Veerkracht&lt;/b&gt;: optimaal [&amp;gt; 50%]; laag [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energiereserve&lt;/b&gt;: laag [&amp;lt; 20%]; verlaagd [20 - 40%]; gemiddeld [41 - 60%]; normaal [61 - 80%]; hoog [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De drie cycli (fysiek, emotioneel en intellectueel) beginnen op de geboortedatum; zonder geboortedatum op de kaart wordt het tabblad niet getoond.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Elke cyclus heeft zijn eigen lengte. Dagen waarop alle drie op hun laagste punt staan, vragen om extra zorg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Zes levensgebieden beïnvloeden de energietoestand het sterkst: voeding, het slaappatroon, hormonale (seksuele) activiteit, de omgeving, lichamelijke activiteit en psychologie (de bewustzijnstoestand).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Elk gebied is verbonden met organen, systemen en integrale parameters. Klik op een gebied om de beschrijving te lezen; de tabel hieronder geeft de normen.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Voor persoonlijke muziek hebt u Tunari nodig (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Hoe te interpreteren?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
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
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Downloaden mislukt: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(producten)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiereserve</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organen</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energieveld)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(oppervlakdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energiediagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(balans %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmen)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(orgaanenergie)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energieveld opslaan</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Kies een map om de afbeeldingen op te slaan</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(orgaanbalans)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Afbeeldingen van deze meting staan al in de map %1. Vervangen?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Deze afbeeldingen konden niet naar %1 worden geschreven:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusies)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Laag&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Verlaagd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimaal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Verhoogd&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Hoog&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Orgaanenergie</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmen</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Chakramuziek</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Gebalanceerde weergave bekijken</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Yin-yangbalans</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiaan</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlakdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimaal oppervlakdiagram bekijken</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimaal energiediagram bekijken</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Oppervlakdiagram tonen</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiemeting</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Aanbevelingen</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Voedingsproducten</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Hervormer</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Presteerder</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Onderzoeker</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Levensgenieter</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Vredestichter</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loyalist</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Uitdager</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Type 1 – De Hervormer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principieel, doelgericht en beheerst streeft de Hervormer ernaar de dingen goed te doen en de wereld om zich heen te verbeteren. Hoge normen en een sterk plichtsbesef geven dit type integriteit en helderheid, maar kunnen omslaan in kritiek op zichzelf en anderen wanneer het leven niet aan het ideaal beantwoordt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Type 2 – De Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, gul en behaagziek voelt de Helper zich het meest levend wanneer anderen hem nodig hebben. Empathie en zorgzaamheid maken dit type tot een natuurlijke steun voor familie en vrienden, terwijl de eigen behoeften gemakkelijk vergeten of alleen indirect geuit worden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Type 3 – De Presteerder&lt;/b&gt;&lt;br&gt;&lt;br&gt;Flexibel, gedreven en imagobewust stelt de Presteerder doelen en bereikt ze. Energie, efficiëntie en het vermogen anderen te inspireren zijn zijn sterke punten; het risico is dat succes en erkenning boven de echte gevoelens erachter komen te staan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Type 4 – De Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressief, gevoelig en naar binnen gekeerd zoekt de Individualist naar identiteit en betekenis. Gevoelsdiepte en creativiteit maken dit type origineel en authentiek, maar het kan blijven hangen in wat ontbreekt en zich anders voelen dan alle anderen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Type 5 – De Onderzoeker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Opmerkzaam, vernieuwend en op zichzelf wil de Onderzoeker begrijpen hoe dingen werken. Kennis en zelfstandig denken zijn zijn bronnen; onder druk trekt hij zich terug in zijn hoofd en houdt hij zijn energie en gevoelens voor zich.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Type 6 – De Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Verantwoordelijk, toegewijd en op veiligheid gericht is de Loyalist een betrouwbare vriend en teamgenoot. Hij voorziet problemen en bereidt zich erop voor, maar twijfel en angst kunnen hem ertoe brengen leiding bij anderen te zoeken in plaats van op zijn eigen oordeel te vertrouwen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Type 7 – De Levensgenieter&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaan, veelzijdig en optimistisch houdt de Levensgenieter van nieuwe ervaringen en mogelijkheden. Levenslust en snel denken maken dit type inspirerend, maar het kan pijn en verveling ontlopen door voortdurend bezig en verstrooid te zijn.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Type 8 – De Uitdager&lt;/b&gt;&lt;br&gt;&lt;br&gt;Zelfverzekerd, besluitvaardig en beschermend neemt de Uitdager de leiding en komt hij op voor de zwakken. Kracht en directheid zijn zijn gaven; de schaduwkant is een behoefte aan controle en moeite om kwetsbaarheid te tonen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Type 9 – De Vredestichter&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ontvankelijk, geruststellend en gemakkelijk zoekt de Vredestichter innerlijke en uiterlijke harmonie. Hij ziet elk standpunt en brengt mensen samen, maar kan conflicten zo sterk vermijden dat zijn eigen wensen en prioriteiten naar de achtergrond verdwijnen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>In onbalans wordt de Hervormer star en wrokkig. Perfectionisme wordt voortdurende zelfkritiek en ergernis over de fouten van anderen; spanning hoopt zich op in het lichaam, rust voelt onverdiend en kleine details bederven de dag. Het helpt te aanvaarden dat goed vaak goed genoeg is en plezier en rust toe te laten zonder ze eerst te verdienen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>In onbalans geeft de Helper meer dan hij heeft. Zorg wordt een manier om geliefd te zijn, en onopgemerkte inspanningen leiden tot teleurstelling, uitputting en stille verwijten. Het eigen lichaam en de eigen behoeften worden verwaarloosd tot vermoeidheid of ziekte een pauze afdwingt. Het helpt direct te vragen wat nodig is en te geven zonder iets terug te verwachten.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>In onbalans leeft de Presteerder voor resultaten. Werk en het beeld van succes verdringen rust, relaties en gevoelens; stress gaat schuil achter efficiëntie tot het lichaam protesteert met vermoeidheid of slaapproblemen. Het helpt te vertragen, zijn boven doen te stellen en mensen de persoon achter de prestaties te laten zien.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>In onbalans trekt de Individualist zich terug in stemmingen. Melancholie, afgunst en het gevoel onbegrepen te zijn slorpen energie op, en dagelijkse routines voelen zinloos. Het helpt gevoelens te verankeren in regelmatige activiteit, op te merken wat er al is en creativiteit met anderen te delen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>In onbalans isoleert de Onderzoeker zich. Hij spaart energie door contact te vermijden, leeft in gedachten in plaats van in het lichaam en verwaarloost slaap, voeding en beweging. Het helpt stap voor stap contact te maken met de wereld, kennis en gevoelens te delen en te zorgen voor de eenvoudige behoeften van het lichaam.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>In onbalans wordt de Loyalist beheerst door zorgen. Achterdocht en angst voor wat er mis kan gaan houden het zenuwstelsel alert, en beslissingen worden uitgesteld. Het helpt vertrouwen op te bouwen in het eigen oordeel, het lichaam te kalmeren met ademhaling en beweging en angsten met feiten tegemoet te treden.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>In onbalans rent de Levensgenieter van de ene prikkel naar de andere. Rusteloosheid en overdaad versnipperen zijn energie, en onafgemaakte plannen stapelen zich op. Het helpt bij één ding tegelijk te blijven, onaangename gevoelens onder ogen te zien in plaats van ze te ontvluchten en vreugde te vinden in eenvoudige momenten.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>In onbalans vecht de Uitdager om controle. Woede, ongeduld en de weigering zwakte te tonen belasten relaties en het hart. Het helpt anderen te laten bijdragen, tederheid toe te laten en kracht te gebruiken om te beschermen in plaats van te overheersen.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>In onbalans slaapt de Vredestichter voor zichzelf in. Traagheid en het vermijden van conflicten laten doelen onbereikt en gevoelens onuitgesproken; de energie zakt en de dagen gaan voorbij in routine. Het helpt duidelijke prioriteiten te stellen, te zeggen wat men wil en de dag met beweging te beginnen.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>In balans is de Hervormer wijs, onderscheidend en verdraagzaam. Zijn rechtvaardigheidsgevoel dient anderen op een zachte manier, en hij combineert hoge normen met sereniteit en humor.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>In balans is de Helper zorgzaam en onbaatzuchtig en respecteert hij zijn eigen grenzen. Liefde stroomt vrij, zonder behoefte aan dankbaarheid, en omvat ook zorg voor zichzelf.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>In balans is de Presteerder authentiek en inspirerend. Hij streeft doelen na die er echt toe doen en laat zijn succes anderen dienen, met tijd over voor rust en nabijheid.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>In balans is de Individualist creatief en emotioneel eerlijk. Hij zet zijn gevoelsdiepte om in schoonheid en betekenis en voelt zich thuis in de gewone wereld.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>In balans is de Onderzoeker een heldere en ruimdenkende visionair. Hij deelt zijn inzicht royaal en blijft verbonden met mensen en met zijn eigen lichaam.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>In balans is de Loyalist moedig en betrouwbaar. Hij vertrouwt zichzelf en anderen, handelt ondanks twijfel en brengt stabiliteit en samenwerking in elke groep.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>In balans is de Levensgenieter blij en dankbaar. Zijn vele interesses komen samen in gerichte, bevredigende prestaties, en hij geniet ten volle van elke ervaring.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>In balans is de Uitdager grootmoedig en heldhaftig. Hij gebruikt zijn kracht om anderen te beschermen en sterker te maken en toont warmte even open als vastberadenheid.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>In balans is de Vredestichter aanwezig, zelfbewust en dynamisch. Hij brengt vrede zonder zichzelf op te geven en handelt met rustige energie naar zijn eigen prioriteiten.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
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
        <translation>Afwijking</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Laatste metingen</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Verzenden…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Naar gebruiker verzenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filteren op datum</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filteren op type</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Knippen om in een andere kaart te plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Meting plakken</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Typ om tekst in te voeren…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Meting verwijderen?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Voer de LOGIN in van de %1-gebruiker naar wie de meting moet worden verzonden.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Fout bij het verzenden van de meting.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Ongeldige login.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Meting is al verzonden.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>De meting is verzonden.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Scriptconsole…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Een script uitvoeren op de geselecteerde metingen</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Fout bij het laden van het meetbestand.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiemetingen</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Van gebruiker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Gemaakt (duur)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Ontvangen metingen</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Volledige meting</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmeting</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Eénvingermeting</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Voor-na</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditatiemeting</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de verbinding met internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Ongeldige retourwaarde.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportopties</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selecteer ten minste één parameter en één sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Afbeeldingen laden…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Afbeeldingsgrootte wijzigen…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Afbeelding naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kies een afbeelding</translation>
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
        <translation>de feed is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>geen volledig antwoord binnen %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alles gelezen</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Video opnemen</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Rechteroog</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Rechteroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Kaak, tanden rechterkant</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Schildklier, keel, strottenhoofd, luchtpijp</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Kaak, tanden linkerkant</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Linkeroor, neus, kaakholte</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkeroog</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hersenzone (schors)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wervelkolom – halsgebied</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wervelkolom – borstgebied</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wervelkolom – lendengebied</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Heiligbeen, prostaat</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Stuitbeen, kleine bekken, prostaat</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Stuitbeen, kleine bekken</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindedarm</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Opstijgende dikke darm</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Dwarse dikke darm</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Borstgebied, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Galblaas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechternier</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hersenzone (vaten)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schildklier</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Alvleesklier</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Bijnier</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitaal stelsel</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milt</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Twaalfvingerige darm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kronkeldarm</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Borstklieren, ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kransvaten</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Afdalende dikke darm</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoïd</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Endeldarm, prostaat</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Endeldarm</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linkernier</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Buikgebied</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Linkerdeel van het hart</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Nuchtere darm</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Rechterdeel van het hart</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>De afbeeldingsmap %1 kan niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Vingerafbeelding verwijderen</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>VC</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Vinger %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlak (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Binnenoppervlak</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Binnenruis (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Genorm. oppervlak</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Oppervlak van de buitencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Ruisniveau</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Beginhoek</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Eindhoek</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlak (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Binnenoppervlak</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Binnenruis (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Genorm. oppervlak</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>VC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Oppervlak van de buitencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Beginindex van de contour</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Eindindex van de contour</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Rechterduim</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Rechterwijsvinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Rechtermiddelvinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Rechterringvinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Rechterpink</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Linkerduim</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Linkerwijsvinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Linkermiddelvinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Linkerringvinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Linkerpink</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Rechterduim</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Rechterwijsvinger</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Rechtermiddelvinger</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Rechterringvinger</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Rechterpink</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Linkerduim</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Linkerwijsvinger</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Linkermiddelvinger</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Linkerringvinger</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Linkerpink</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Over Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energieveld</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Oppervlakdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiediagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiebalans</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmen</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Yin-yangmeridianen</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Functionele toestand van organen en systemen</translation>
    </message>
    <message>
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Rapportopties</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Er kon geen webbrowser worden gestart. Open dit adres in een webbrowser:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Aantal pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Hoek (graden)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Binnencontour</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Buitencontour</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Gloedbreedte</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Ongeldige retourwaarde</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de verbinding met internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>De gegevens zijn te diep genest om te worden opgeslagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>“%1” kan niet als tagnaam worden geschreven.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elementen zijn meer dan %1 niveaus diep genest.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Het bestand is onvolledig: het houdt op bij regel %1, vóór het einde. Alleen de inhoud tot daar is gelezen.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Een gegevensbestand bevat één buitenste tag.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Het bestand wordt niet gelezen: regel %1 is langer dan %2 MiB, langer dan welke waarde van een gegevensbestand ook.</translation>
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
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Geen label</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Leeg label</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Labels bewerken…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Labels toevoegen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Labels [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Label verwijderen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Labelinterval</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuten</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3-chakramuziek</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 heeft de bibliotheek %2 nodig, die niet kon worden geladen: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 heeft de functie %2 van %3 nodig, die daar ontbreekt</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>geen bibliotheek opgegeven</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Lichamelijke activiteit</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Dagritme</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonale activiteit</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Lichamelijke activiteit weerspiegelt hoe goed het lichaam in beweging en op spanning wordt gehouden. Ze kijkt naar de lendenwervelkolom, het heiligbeen, het stuitbeen en het bekkengebied en de hypothalamus, die als eerste reageren op te weinig of te veel beweging.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Voeding laat zien hoe het spijsverteringskanaal omgaat met wat en hoe u eet. Ze kijkt naar de dikke darm, de dunne darm, de appendix en het buikgebied, de balans tussen hun linker- en rechterkant, en naar alvleesklier, lever, galblaas en nieren.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Omgeving beschrijft hoe sterk uw omgeving het lichaam belast: lucht, lawaai, elektromagnetische en chemische belasting. Ze kijkt naar keel, strottenhoofd en luchtpijp en naar de ruis van de gloed binnen de middel- en ringvinger.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Psychologie weerspiegelt emotioneel evenwicht en stressbestendigheid. Ze combineert de uitlijning van de chakra&apos;s, de balans tussen de linker- en rechterkant van het lichaam, de stressindex en de toestand van de bijnieren.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Het dagritme laat zien hoe goed rust en activiteit elkaar afwisselen en hoe herstellend de slaap is. Het kijkt naar de kransvaten, de epifyse, de hersenschors, de ogen en het hart- en vaatstelsel.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Hormonale activiteit weerspiegelt het evenwicht van de interne ritmes van het lichaam en van het urogenitaal stelsel. Ze kijkt naar de urogenitale zone en, bij mannen, naar de prostaat.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Holistische levensstijl voor meer lichamelijke vitaliteit en beweging</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Beweging is de taal waarmee het lichaam jong blijft.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Dagelijkse beweging</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Wandel minstens 30 minuten per dag, bij voorkeur buiten en in een stevig tempo.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Onderbreek lang zitten elk uur met een paar minuten rekken en strekken.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Neem de trap en maak korte wandelingen waar de dag dat toelaat.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Kracht en lenigheid</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Train de spieren van rug, buik en bekken twee tot drie keer per week.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Voeg rustige rekoefeningen, yoga of pilates toe om de wervelkolom soepel te houden.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Neem rustdagen na intensieve training en let op tekenen van overbelasting.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Warme baden, massage en voldoende slaap helpen de spieren herstellen.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Holistische levensstijl om het spijsverteringsvuur en de harmonie in voeding aan te wakkeren</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>We zijn niet alleen wat we eten, maar wat we verteren.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritme van de maaltijden</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Eet op vaste tijden en laat drie tot vier uur tussen de maaltijden.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Maak van de lunch de hoofdmaaltijd en houd het avondeten licht en vroeg.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Keuze van voeding</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Kies verse, seizoensgebonden en weinig bewerkte voeding met veel groenten en vezels.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Beperk suiker, gefrituurd eten, alcohol en sterk geraffineerde producten.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Drink verspreid over de dag voldoende water, bij voorkeur warm.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Bewust eten</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Eet rustig, kauw goed en vermijd schermen aan tafel.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Stop voordat u zich helemaal vol voelt.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Holistische levensstijl voor harmonie met uw leefomgeving</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Een gezond huis is het eerste medicijn.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Lucht en licht</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Lucht de kamers meerdere keren per dag en houd de luchtvochtigheid gematigd.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Breng elke dag tijd door bij daglicht en in de natuur.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Minder belasting</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Verminder lawaai, rook en agressieve chemische schoonmaakmiddelen in huis.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Houd telefoons en andere apparaten &apos;s nachts uit de buurt van het bed.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Ademhaling</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Oefen rustige, diepe ademhaling, vooral na verblijf op vervuilde plaatsen.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Bescherm keel en luchtwegen bij koud en stoffig weer.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Holistische levensstijl voor mentale helderheid en emotioneel evenwicht</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Kalmte is niet de afwezigheid van stormen, maar vrede te midden ervan.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Plan korte pauzes in de dag en let op de eerste tekenen van spanning.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Gebruik ademhalingsoefeningen, meditatie of gebed om de geest tot rust te brengen.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relaties</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Breng tijd door met mensen die u steunen en praat over wat u dwarszit.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Leer nee te zeggen tegen eisen die u uitputten.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Vreugde</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Houd ruimte voor hobby&apos;s, creativiteit en spel.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Zoek hulp bij een specialist als neerslachtigheid of angst aanhouden.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Holistische levensstijl voor diepe, herstellende slaap</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>De dag begint de avond ervoor.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regelmaat</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Ga op dezelfde tijden naar bed en sta op dezelfde tijden op, ook in het weekend.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Streef naar zeven tot negen uur slaap.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Dim de lichten en leg schermen een uur voor het slapen weg.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Vermijd koffie in de middag en zware maaltijden laat op de avond.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Slaapkamer</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Houd de slaapkamer donker, stil en koel.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Gebruik het bed alleen om te slapen en te rusten.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Holistische levensstijl voor evenwichtige hormonen en innerlijke ritmes</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Evenwicht is het ritme waarin het lichaam zich vernieuwt.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritme</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Houd vaste tijden aan voor slaap, maaltijden en activiteit.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Zoek &apos;s ochtends daglicht op om de interne klok gelijk te zetten.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Eet voldoende gezonde vetten, eiwitten en groenten; beperk suiker en alcohol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Houd een stabiel lichaamsgewicht.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Zorg</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Beweeg regelmatig en verminder chronische stress.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Laat het urogenitaal stelsel regelmatig controleren.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Levensgebied</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideaal</translation>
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
        <translation>Midden</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Onthoud mij</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Geen verbinding nodig?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline werken</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nog geen account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Mijn account verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Voer uw gebruikersnaam en wachtwoord in.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige login of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>U gebruikt een oude versie van de %1-software. Werk %1 bij.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>De server kon u niet aanmelden (fout %1). Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Kan de gegevensbron niet initialiseren.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de verbinding met internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>De server stuurde een antwoord dat niet kon worden gelezen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>De sleutelbos van het systeem antwoordde niet: alleen uw login wordt onthouden, het wachtwoord moet bij de volgende start opnieuw worden ingevoerd.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y-as</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Handmatige schaal</translation>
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
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Apparaat afstemmen</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige meting</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmeting</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offlinemetingen uploaden</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Opgenomen video&apos;s</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Foutopsporingsinformatie bekijken…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mijn account</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Foutopsporingsinformatie opslaan…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Bestand openen…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-bestanden (*.lvd);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Het bestand %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stop de meting.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Kan niet sluiten tijdens het uploaden.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Foutopsporingsinformatie opslaan</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-bestanden (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Foutopsporingsinformatie wordt opgeslagen</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Even geduld. Dit kan enkele ogenblikken duren.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar (&lt;b&gt;%2&lt;/b&gt;). Wilt u deze nu downloaden en installeren?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Meting</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Plaats labels aan het begin en het einde van de invloedsgebieden en de achtergrondgebieden. Bij de berekening wordt dan het statistische verschil tussen deze gebieden beoordeeld. Gebruik de rechtermuisknop om een label toe te voegen.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Aantal punten</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Afwijking S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>t-toets van Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>U-toets van Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Activiteitsniveau van de omgeving</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. eenh.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Type omgeving</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Invloed op de mens</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Activiteitsniveau van de omgeving, rel. eenh.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactief / geopathische stress</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Geen gebruik</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Remt sterk af, zuigt energie weg</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Lage activiteit</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditatie</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Vertraagt de stofwisseling, kalmeert</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normale activiteit</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Slaap, herstel van energie, vrije tijd</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Houdt de normale functionele activiteit in stand</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Hoge activiteit</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Werk, sportactiviteiten</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activering van de stofwisseling</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperactief</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Overactivering, snelle uitputting</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormaal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotische schommelingen van het stressniveau</translation>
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
        <translation>Wolk</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video afspelen</translation>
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
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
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
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r.e.</translation>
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
        <translation>Oppervlakafwijking</translation>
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
        <translation>Gemiddeld oppervlak</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Het niveau van zelfverwerkelijking van de persoon.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Een zelfverzekerd persoon hoeft zijn of haar waarde aan niemand te bewijzen, ook niet aan zichzelf. Hij of zij kent zijn of haar waarde en handelt rustig.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>De persoon heeft de behoefte zich te verwezenlijken of te laten zien in de samenleving en in de directe omgeving; erkenning is nu belangrijk.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>De persoon is erg onzeker en maakt zich zorgen over hoe anderen hem of haar zien.&lt;br&gt;Elk oordeel van buitenaf komt hard aan.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>De persoon is neerslachtig of zo moe dat het hem of haar niet kan schelen wie of wat iemand van hem of haar denkt.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>De persoon heeft de behoefte zich als specialist of leider in de sociale sfeer te laten zien.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Of de behoefte zichzelf iets te bewijzen: een persoonlijk doel of een eigen norm drijft de persoon.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabiliteit van de sociale zelfwaarneming, het comfort van de sociale omgeving.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>De persoon is ontspannen. De sociale omgeving voelt comfortabel en veilig.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>De persoon heeft meerdere verschillende, even belangrijke taken en schakelt daartussen, wat wat comfort kost.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>De persoon ervaart stress die verband houdt met:&lt;br&gt;- de sociale omgeving;&lt;br&gt;- relaties met naasten;&lt;br&gt;- het ontbreken van een eigen plek.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>De persoon is moe, mogelijk psycho-emotioneel uitgeput, en heeft geen kracht of zin om voor zijn of haar omgeving te zorgen.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>de behoefte aan een actieve, vriendelijke sfeer, aan gezelschap en gezamenlijke activiteiten.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>de behoefte om comfort te scheppen voor zichzelf en dierbaren, of de behoefte om alleen met zichzelf te zijn, of de behoefte aan lichamelijk contact met dierbaren (knuffels enz.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Beheersing van de situatie.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>De persoon is in vrede met zichzelf en de wereld. De situatie is onder controle.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Ofwel gebeuren er te veel veranderingen tegelijk in het leven van de persoon, ofwel probeert hij of zij meer te beheersen dan mogelijk is.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>De persoon verkeert in paniek:&lt;br&gt;gebeurtenissen lijken aan elke controle te ontsnappen.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>De persoon is moe, mogelijk psycho-emotioneel uitgeput. Beheersing van de situatie is onmogelijk.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>De behoefte aan leiding en controle in de samenleving: op het werk of in een groep.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>De behoefte aan leiding en controle in het gezin en in persoonlijke zaken.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emotionele labiliteit.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>De persoon is tevreden met het emotionele contact en voelt zich gesteund.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Ofwel heeft de persoon een beweeglijk karakter, ofwel veranderen de emoties snel door recente gebeurtenissen.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>De persoon verkeert in zware stress, paniek en een instabiele psycho-emotionele toestand; emoties zijn moeilijk in bedwang te houden.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>De persoon is moe, misschien neerslachtig, en daardoor niet in staat emoties te tonen; hij of zij zoekt geen steun of aandacht bij anderen.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Ofwel heeft het werkterrein van de persoon te maken met zorg, liefde en empathie, ofwel geeft hij of zij veel gevoel aan veel mensen.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Er zijn bepaalde naasten voor wie de persoon alle gevoelens koestert en van wie hij of zij warme gevoelens terug verwacht.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Bereidheid tot communicatie.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>De persoon is in een harmonieuze, goede toestand. Hij of zij staat open voor communicatie.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Ofwel ervaart de persoon een conflict tussen de behoefte om te communiceren en er niet klaar voor zijn.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Ofwel ervaart de persoon een sterk conflict tussen de behoefte om te communiceren en de wens zich terug te trekken, ofwel voelt zich uitspreken onmogelijk.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>De persoon is erg moe, mogelijk psycho-emotioneel uitgeput, en niet klaar voor communicatie.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>De behoefte om met de samenleving te communiceren: gehoord worden en zich publiekelijk uiten.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Ofwel de behoefte om alleen met naasten te communiceren, ofwel de behoefte om een van hen iets belangrijks te zeggen.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans tussen bewust en onbewust.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>De persoon is in harmonie, in een rustige toestand, en vertrouwt op zijn of haar intuïtie.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Ofwel is de persoon angstig omdat hij of zij gevaar voelt, ofwel staat er een belangrijke beslissing op stapel.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>De persoon kan vatbaar zijn voor paniekaanvallen.&lt;br&gt;Vage angsten kosten hem of haar veel kracht.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Ofwel ervaart de persoon een irrationele angst voor een bepaald object, ofwel is hij of zij te moe om naar de innerlijke stem te luisteren.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>concentratie op de behoefte om ontwikkelingen te voorzien of beslissingen te nemen in onzekere omstandigheden die met de samenleving of het werk samenhangen.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>focus op de behoefte om ontwikkelingen te voorzien of beslissingen te nemen in onzekerheid die met persoonlijke doelen samenhangt.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Het niveau van intellectuele concentratie.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>De persoon heeft een bepaalde taak of activiteit die intellectuele concentratie vraagt en kan die volhouden.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Ofwel is de persoon van nature zeer beweeglijk, ofwel is de aandacht verdeeld over meerdere taken.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>De persoon verkeert in een toestand van concentratieverlies en verstrooidheid; gedachten springen van het een naar het ander.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>De persoon is erg moe en niet in staat tot intellectuele activiteiten.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>De behoefte aan intellectuele concentratie op een taak voor zakelijke of maatschappelijk belangrijke doelen.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>De behoefte aan intellectuele concentratie op een taak voor persoonlijke doelen, of de opdracht boeit de persoon.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Het niveau van de psychodynamiek</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>De psychodynamiek is stabiel: een sterk zenuwstelsel. De persoon behoudt zijn of haar toestand onder wisselende omstandigheden.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>De psychodynamiek is instabiel. Hoge labiliteit. Zwak zenuwstelsel. De toestand verandert sterk van de ene meting naar de volgende.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>De psychodynamiek is beweeglijk. De persoon past zich snel aan, maar zijn of haar toestand hangt af van de omstandigheden.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamische kenmerken</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>De persoon is in een evenwichtige toestand. Hij of zij kan zich gemakkelijk waarmaken in elke bekende taak en is zowel tot actieve bezigheden als tot werk dat concentratie vraagt in staat.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Overheersing van prikkelingsprocessen</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>De persoon verkeert in een toestand van hyperactiviteit en sterke emotionele opwinding. Het is moeilijk voor hem of haar om te stoppen en te rusten.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>De persoon komt gemakkelijk in actie, maar kan moeite hebben om af te maken waaraan hij of zij begonnen is.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Overheersing van remmingsprocessen</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>De persoon verkeert in een sterk geremde toestand. Het kost hem of haar veel moeite om aan welke activiteit ook te beginnen.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>De persoon neigt naar zittende bezigheden die verhoogde concentratie en ijver vragen.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Uw %1-apparaat is niet gevonden!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Sluit het apparaat nu aan op uw computer.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibratie mislukt!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Controleer de positie van de metalen cilinder en beide contactuiteinden van de kalibratiekabel en probeer het opnieuw. Neem contact op met uw dealer als deze melding opnieuw verschijnt.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Uw resultaten worden voorbereid</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Even geduld. Dit kan enkele ogenblikken duren.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Vingers worden opnieuw berekend</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibreren</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Meting voltooid. Klik op &lt;b&gt;Analyseren&lt;/b&gt; om haar te verzenden.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Wacht %1 seconden…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Fout bij het berekenen van de gegevens. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Kies de map met de vingerafbeeldingen</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats uw &lt;b&gt;%1&lt;/b&gt; op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Meten&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Haal het metalen cilinderinzetstuk eruit, ventileer de ruimte rond de glazen elektrode en plaats het metalen cilinderinzetstuk terug.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>De volgende cyclus begint over %n seconde</numerusform>
            <numerusform>De volgende cyclus begint over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Geen afbeelding</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibratie voltooid.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Het apparaat is gereset.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibratiegegevens bestaan niet of zijn verouderd. Voer eerst een kalibratie uit.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Apparaat kiezen</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Label toevoegen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Even geduld. Evaluatie op de achtergrond.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige meting</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Plaats uw &lt;b&gt;rechterduim (1R)&lt;/b&gt; op de elektrode.&lt;br /&gt;&lt;br /&gt;Druk daarna op de knop &lt;b&gt;METEN&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Meten</translation>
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
        <translation>Ellips omhoog</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmeting</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats uw &lt;b&gt;rechterduim&lt;/b&gt; op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Meten&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Eénvingermeting</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Kies de vinger die u wilt meten</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats uw vinger op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Meten&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Meetreeks</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Plaats de metalen cilinder in het lensvenster van het apparaat en klik op &lt;b&gt;Starten&lt;/b&gt;. Reinig vóór de kalibratie de glazen oppervlakken met een droge doek.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Berekening en visualisatie zijn niet beschikbaar in de offlinemodus. Voer de Varnik-meting offline uit en meld u aan bij de %1-software om de resultaten te bekijken.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Meting stoppen?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Voer een label in</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Plaats het voorwerp op de lens van het apparaat en druk op de spatiebalk of klik op &lt;b&gt;Meten&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Huidige vinger wijzigen en opnieuw berekenen?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Vingerafbeelding verwijderen?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Om het programma zonder camera te proberen, kiest u het apparaattype “Emulator” in de apparaatkeuze (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Apparaat kiezen…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Meting annuleren? Alles wat tot nu toe is opgenomen, gaat verloren.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>De analyse heeft minstens %n afbeelding nodig: tot nu toe %1 gemaakt.</numerusform>
            <numerusform>De analyse heeft minstens %n afbeeldingen nodig: tot nu toe %1 gemaakt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Volledige meting</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmeting</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Eénvingermeting</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nieuwe meting</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offlinemodus</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Voer de naam van de persoon of de omgeving in:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Voer de naam, geboortedatum en het geslacht van een bestaande gebruiker precies zo in als ze in uw account staan. Als de velden van “Offline werken” voor een nieuwe gebruiker worden ingevuld, wordt bij de volgende aanmelding automatisch een nieuw profiel aangemaakt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Begin tekst te typen…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Kies het meettype:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Oude gegevens importeren</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Voer een volledige geboortedatum in</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>De meting is opgeslagen. Meld u aan bij de software en klik op &lt;b&gt;Uploaden&lt;/b&gt; om de resultaten te zien.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Stop de meting.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>vinger</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiek)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Kies een map om de afbeeldingen op te slaan</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Hart- en vaatstelsel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Dikke darm – afdalend</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Dikke darm – sigmoïd</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Endeldarm</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Blindedarm</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Dikke darm – opstijgend</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Dikke darm – dwars</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Twaalfvingerige darm</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kronkeldarm</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Nuchtere darm</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Alvleesklier</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Galblaas</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Schildklier</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Bijnieren</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Wervelkolom – halsgebied</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Wervelkolom – borstgebied</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Wervelkolom – lendengebied</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Heiligbeen</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Stuitbeen, kleine bekken</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitaal stelsel</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oren, neus, kaakholte</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Keel, strottenhoofd, luchtpijp</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendix</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Hersenzone (vaten)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Ademhalingsstelsel</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Kransvaten</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Borstgebied</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifyse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Zenuwstelsel</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immuunsysteem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milt</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Rechteroog</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Linkeroog</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Kaak, tanden</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Hersenzone (schors)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Buikgebied</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ogen</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostaat</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Urogenitaal stelsel (links)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitaal stelsel (rechts)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Linkernier</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rechternier</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Ademhalingsstelsel (links)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Ademhalingsstelsel (rechts)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Borstgebied (links)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Borstgebied (rechts)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endocrien stelsel</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Bewegingsapparaat</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Spijsverteringsstelsel</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin van het hart</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin van de longen</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin van de lever</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin van de milt</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin van de nieren</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin van het hartzakje</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang van de dunne darm</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang van de dikke darm</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang van de galblaas</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang van de maag</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang van de drievoudige verwarmer</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang van de blaas</translation>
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
        <translation>Stuitbeen</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Centrale snijtand rechtsboven</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Laterale snijtand rechtsboven</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Hoektand rechtsboven</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Eerste premolaar rechtsboven</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Tweede premolaar rechtsboven</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Eerste molaar rechtsboven</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Tweede molaar rechtsboven</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Derde molaar (verstandskies)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Centrale snijtand linksboven</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Laterale snijtand linksboven</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Hoektand</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Eerste premolaar linksboven</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Tweede premolaar linksboven</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Eerste molaar linksboven</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Tweede molaar linksboven</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Centrale snijtand linksonder</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Laterale snijtand linksonder</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Hoektand linksonder</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Eerste premolaar linksonder</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Tweede premolaar linksonder</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Eerste molaar linksonder</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Tweede molaar linksonder</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Centrale snijtand rechtsonder</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Laterale snijtand rechtsonder</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Hoektand rechtsonder</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Eerste premolaar rechtsonder</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Tweede premolaar rechtsonder</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Eerste molaar rechtsonder</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Tweede molaar rechtsonder</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Borstklieren, ademhalingsstelsel</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin van het hart</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fase: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- bloedsomloop&lt;br /&gt;- hartritme&lt;br /&gt;- bewustzijn en slaap&lt;br /&gt;Hoogste activiteit: 11-13 uur&lt;br /&gt;Laagste activiteit: 23-1 uur&lt;br /&gt;&lt;!-- sep --&gt;De hartmeridiaan beheerst het bloed en de vaten en is de zetel van de geest. Onbalans uit zich in hartkloppingen, een beklemd gevoel op de borst, slecht slapen, onrust en prikkelbaarheid, of in verdriet en gebrek aan vreugde. In balans geeft hij warmte, helder denken en rustige vreugde in het contact met anderen.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin van de longen</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fase: Metaal&lt;br /&gt;Regelt:&lt;br /&gt;- ademhaling&lt;br /&gt;- huid en lichaamshaar&lt;br /&gt;- afweer tegen invloeden van buitenaf&lt;br /&gt;Hoogste activiteit: 3-5 uur&lt;br /&gt;Laagste activiteit: 15-17 uur&lt;br /&gt;&lt;!-- sep --&gt;De longmeridiaan beheerst de adem en de energie die uit de lucht wordt opgenomen, en verspreidt beschermende energie over de huid. Onbalans uit zich in hoest, kortademigheid, vaak verkouden zijn, een droge huid, verdriet en terugtrekking. In balans geeft hij een diepe ademhaling, goede weerstand en het vermogen om los te laten.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin van de lever</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fase: Hout&lt;br /&gt;Regelt:&lt;br /&gt;- opslag van bloed&lt;br /&gt;- vrije stroom van energie&lt;br /&gt;- pezen en ogen&lt;br /&gt;Hoogste activiteit: 1-3 uur&lt;br /&gt;Laagste activiteit: 13-15 uur&lt;br /&gt;&lt;!-- sep --&gt;De levermeridiaan houdt de energie van het hele lichaam in beweging en slaat het bloed op in rust. Onbalans uit zich in prikkelbaarheid en woede, hoofdpijn, spierspanning, vermoeide ogen en een onregelmatige spijsvertering. In balans geeft hij flexibiliteit, plannen die worden uitgevoerd en een evenwichtige stemming.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin van de milt</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fase: Aarde&lt;br /&gt;Regelt:&lt;br /&gt;- spijsvertering en opname&lt;br /&gt;- spieren en ledematen&lt;br /&gt;- het bloed in de vaten houden&lt;br /&gt;Hoogste activiteit: 9-11 uur&lt;br /&gt;Laagste activiteit: 21-23 uur&lt;br /&gt;&lt;!-- sep --&gt;De miltmeridiaan zet voedsel om in energie en bloed en voert ze door het lichaam. Onbalans uit zich in een opgeblazen gevoel, vermoeidheid na de maaltijd, zware ledematen, blauwe plekken en piekergedachten die rondjes draaien. In balans geeft hij een goede eetlust, stevige spieren en een heldere, gerichte geest.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin van de nieren</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fase: Water&lt;br /&gt;Regelt:&lt;br /&gt;- waterhuishouding&lt;br /&gt;- botten, tanden en gehoor&lt;br /&gt;- groei en voortplanting&lt;br /&gt;Hoogste activiteit: 17-19 uur&lt;br /&gt;Laagste activiteit: 5-7 uur&lt;br /&gt;&lt;!-- sep --&gt;De niermeridiaan bewaart de aangeboren energiereserve waaruit alle andere organen putten. Onbalans uit zich in zwakte van onderrug en knieën, koude voeten, oorsuizen, vaak plassen en angst. In balans geeft hij uithoudingsvermogen, wilskracht en kracht die tot op hoge leeftijd blijft.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin van het hartzakje</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fase: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- bescherming van het hart&lt;br /&gt;- bloedsomloop&lt;br /&gt;- emotionele relaties&lt;br /&gt;Hoogste activiteit: 19-21 uur&lt;br /&gt;Laagste activiteit: 7-9 uur&lt;br /&gt;&lt;!-- sep --&gt;De hartzakjemeridiaan beschermt het hart tegen schokken van buiten en van binnen en beheerst de nabijheid tot andere mensen. Onbalans uit zich in een drukkend gevoel op de borst, hartkloppingen bij stress, gekwetste gevoelens en moeite om zich open te stellen. In balans geeft hij warme, vertrouwensvolle relaties en emotionele bescherming.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang van de dunne darm</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fase: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- scheiding van zuiver en onzuiver&lt;br /&gt;- opname van voedsel&lt;br /&gt;- helderheid van oordeel&lt;br /&gt;Hoogste activiteit: 13-15 uur&lt;br /&gt;Laagste activiteit: 1-3 uur&lt;br /&gt;&lt;!-- sep --&gt;De dunnedarmmeridiaan sorteert wat het lichaam opneemt, zowel voedsel als indrukken. Onbalans uit zich in buikpijn, slechte opname, pijn in schouder en nek en moeite om te zien wat belangrijk is. In balans geeft hij een gezond oordeel en een goede spijsvertering.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang van de dikke darm</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fase: Metaal&lt;br /&gt;Regelt:&lt;br /&gt;- uitscheiding&lt;br /&gt;- wateropname in de dikke darm&lt;br /&gt;- loslaten&lt;br /&gt;Hoogste activiteit: 5-7 uur&lt;br /&gt;Laagste activiteit: 17-19 uur&lt;br /&gt;&lt;!-- sep --&gt;De dikkedarmmeridiaan verwijdert wat het lichaam niet meer nodig heeft. Onbalans uit zich in verstopping of diarree, huidproblemen, kiespijn, een verstopte neus en vasthouden aan het verleden. In balans geeft hij lichtheid en openheid voor iets nieuws.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang van de galblaas</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fase: Hout&lt;br /&gt;Regelt:&lt;br /&gt;- afscheiding van gal&lt;br /&gt;- beslissingen&lt;br /&gt;- de zijkanten van het lichaam&lt;br /&gt;Hoogste activiteit: 23-1 uur&lt;br /&gt;Laagste activiteit: 11-13 uur&lt;br /&gt;&lt;!-- sep --&gt;De galblaasmeridiaan ondersteunt de lever en geeft de moed om te beslissen. Onbalans uit zich in een bittere smaak, slechte vetvertering, migraine bij de slapen, pijn langs de zijkanten van het lichaam en besluiteloosheid. In balans geeft hij moed en snelle, gezonde beslissingen.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang van de maag</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fase: Aarde&lt;br /&gt;Regelt:&lt;br /&gt;- ontvangen en laten rijpen van voedsel&lt;br /&gt;- eetlust&lt;br /&gt;- voedsel naar beneden voeren&lt;br /&gt;Hoogste activiteit: 7-9 uur&lt;br /&gt;Laagste activiteit: 19-21 uur&lt;br /&gt;&lt;!-- sep --&gt;De maagmeridiaan ontvangt het voedsel en bereidt het voor op de milt. Onbalans uit zich in brandend maagzuur, misselijkheid, boeren, te veel of te weinig eetlust en pijn aan de voorkant van de benen. In balans geeft hij een gezonde eetlust en het gevoel goed gevoed te zijn.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang van de drievoudige verwarmer</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fase: Vuur&lt;br /&gt;Regelt:&lt;br /&gt;- lichaamstemperatuur&lt;br /&gt;- waterwegen&lt;br /&gt;- coördinatie van de drie lichaamsholten&lt;br /&gt;Hoogste activiteit: 21-23 uur&lt;br /&gt;Laagste activiteit: 9-11 uur&lt;br /&gt;&lt;!-- sep --&gt;De meridiaan van de drievoudige verwarmer verbindt de borst, de boven- en de onderbuik en houdt hun warmte en vochten in evenwicht. Onbalans uit zich in kou of hitte in delen van het lichaam, zwellingen, snel verkouden worden en slechte aanpassing aan verandering. In balans geeft hij een gelijkmatige lichaamstemperatuur en een goed aanpassingsvermogen.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang van de blaas</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fase: Water&lt;br /&gt;Regelt:&lt;br /&gt;- opslag en lozing van urine&lt;br /&gt;- de rug en de wervelkolom&lt;br /&gt;- het zenuwstelsel&lt;br /&gt;Hoogste activiteit: 15-17 uur&lt;br /&gt;Laagste activiteit: 3-5 uur&lt;br /&gt;&lt;!-- sep --&gt;De blaasmeridiaan loopt over de hele rug en raakt de punten van elk orgaan. Onbalans uit zich in rugpijn, een stijve nek, vaak of pijnlijk plassen, spanning en angstigheid. In balans geeft hij een ontspannen rug, stabiele zenuwen en veerkracht.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Pagina-instelling</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Paginaformaat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Paginanummers</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Paginanummers tonen</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Verticale positie</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontale positie</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Kop- en voettekst</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 inch)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inch</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kies een afbeelding</translation>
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
        <translation>Vingers</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiemeting</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parameters)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analyse van de energiemeting)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(vingers)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tanden</translation>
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
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Vink ten minste één optie aan</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha&apos;s</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organen en systemen</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Vingers en sectoren</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>De afbeelding kan niet naar grijstinten worden omgezet.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Er is geen afbeelding om te lezen.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>De afbeelding kan niet worden gelezen: het formaat of de grootte wordt niet herkend.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>De afbeelding vermeldt een grootte van %1 × %2 pixels; afbeeldingen groter dan %3 × %3 worden niet gelezen.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>De afbeelding van %1 × %2 pixels wordt niet gelezen: samen met de eerder gelezen afbeeldingen zou ze meer innemen dan de %3 MiB die de afbeeldingen van één bestand gedecodeerd mogen innemen.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>De afbeelding kan niet worden gedecodeerd: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Het afbeeldingsbestand kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Er is geen afbeelding om te schrijven.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>De afbeelding wordt niet gelezen: de gegevens komen niet overeen met de grootte van %1 × %2 pixels die de kop vermeldt.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X-schaal vergroten</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X-schaal verkleinen</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y-schaal vergroten</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y-schaal verkleinen</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Naar einde</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lijst leeg</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Algemeen&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bestandsnaam&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gemaakt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gewijzigd&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Gebruikersgegevens&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naam&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geslacht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geboortedatum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notitie toevoegen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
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
        <translation>Onvoldoende vrije schijfruimte</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 heeft extra vrije ruimte nodig. Maak schijfruimte vrij door oude of overbodige bestanden te verwijderen.

Vrije ruimte %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als pdf</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Kan “%1” niet openen</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Lijst leeg</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Kiezen…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Apparaat losgekoppeld</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Verbinden met host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Externe verbinding tot stand gebracht</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Externe verbinding gesloten</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindingsfout: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bytes lezen… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bytes schrijven… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Beeldverwerkingsparameters instellen…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Deze meting is niet gevonden op de webservice.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Deze meting is nog niet berekend.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>De webservice kon deze meting niet berekenen.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>De webservice kon deze meting niet berekenen: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Deze meting is nog niet berekend of de webservice is bezet. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>De webservice heeft de download geweigerd. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>De webservice kon deze meting niet verzenden (fout %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>De webservice antwoordde niet op tijd. Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>De webservice is niet bereikbaar. Controleer de internetverbinding.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_nl.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_nl.html</translation>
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
        <translation>Afbeeldingsgrootte wijzigen</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Afbeeldingsbreedte</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Afbeeldingshoogte</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Verhouding behouden</translation>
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
        <translation>Kan de meting niet op de server aanmaken, neem contact op met de beheerder.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige login of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>De server weigerde de meting aan te maken (fout %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server.
Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>De server heeft de vingerafbeelding niet geaccepteerd (fout %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Elke seconde</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Elke 2 seconden</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Elke 3 seconden</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Elke 4 seconden</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Elke 5 seconden</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Elke 10 seconden</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Elke 20 seconden</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Elke 30 seconden</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Elke 60 seconden</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>De vingerafbeelding kon niet op de schijf worden opgeslagen: %1
Ze blijft in het geheugen en wordt samen met de volgende afbeelding opgeslagen. Maak schijfruimte vrij.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>De meting eindigde voordat haar voorbereidingstijd van %n seconde voorbij was: er is niets opgenomen en dus niets opgeslagen.</numerusform>
            <numerusform>De meting eindigde voordat haar voorbereidingstijd van %n seconden voorbij was: er is niets opgenomen en dus niets opgeslagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>het kon niet worden gestart</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>het eindigde met signaal %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>het eindigde met afsluitcode %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Apparaat kiezen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Kies uit de lijst:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Gekozen apparaat:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Kies een geschikt apparaat</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Voer de mapnaam in</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Kies een geldige map</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Grote werkbalkpictogrammen</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra&apos;s</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Zenuwcentra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Gekleurde weergave</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Eenvoudige weergave</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Grafiekparameters</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Schaalverdeling</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Nauwkeurigheid</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Seconden tonen</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punten tonen</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Hoofdtabbladen</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Vergelijkingstabbladen</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Kleur van labels</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Selectiekleur</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Donker</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Afbeelding delen</translation>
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
        <translation>Voer een e-mailadres in</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Voer het e-mailadres van de ontvanger in.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ongeldig e-mailadres.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Fout bij het delen.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Bericht verzonden.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Kleine editor</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Chakramuziek</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>: %1%</source>
        <translation>: %1%</translation>
    </message>
</context>
<context>
    <name>SphereDialogForm</name>
    <message>
        <source>Lifestyle</source>
        <translation>Levensstijl</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Onder</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Labels bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles afdrukken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Selectie opslaan</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Selectie in nieuw bestand opslaan</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Selectie afdrukken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>De geselecteerde samples kunnen de meting waaruit ze komen niet vervangen. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Selectie knippen?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Het bestand is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fysieke cyclus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emotionele cyclus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellectuele cyclus</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatisch schalen</translation>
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
        <translation>Bioritmen</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Apparaat afstemmen</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Het updateprogramma %1 kon niet worden gestart: %2. Lumivex blijft actief.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Niet geüpload</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offlinemetingen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Fout bij het laden van bestand %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Ongeldige login of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>De meetgegevens waren onjuist en kunnen niet worden berekend.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controleer de internetverbinding.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Fout bij het verbinden met de server. Controleer de verbinding met internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Meting verwijderen?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Volledige meting</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Eén vinger</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stressmeting</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Spanningsmodus</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiek</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse van de energiemeting</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Wervels</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Ongeldige naam van het videobestand, framesnelheid of framegrootte</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Het videobestand %1 kon niet worden ingericht</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 is geen leesbare video</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Totaal aantal bestanden 100 / Grootte 400 MB / Vrije ruimte 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Frames exporteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Even geduld, de frames worden geëxporteerd</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Totaal aantal bestanden: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vrije ruimte: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Kies een map om de video op te slaan</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Deze video&apos;s zijn niet opgeslagen (er staat misschien al een bestand met dezelfde naam):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Fout bij het exporteren van de frames van bestand “%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Bestand verwijderen?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Deze video&apos;s konden niet worden verwijderd:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-bestanden (*.lvd);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>De meting onder een andere naam opslaan</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vinger bekijken</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Sectoren tonen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Contouren tonen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Afmetingen van de ellips</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Straal van de binnencirkel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Oppervlak (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Gemiddelde gloedintensiteit</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Binnenruis</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Binnenruis, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lengte van de binnencontour</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Straal van de binnencontour</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lengte van de buitencontour</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Straal van de buitencontour</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entropiecoëfficiënt</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Vormcoëfficiënt</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spectrumparameters</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimale intensiteit:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Gemiddelde intensiteit:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Piekintensiteit:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spectrumbreedte:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Positie van het histogram</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensiteit:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Aantal pixels:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chip-ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Zwartniveau</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Versterking</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Ontladingsenergie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Vermogensniveau</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Voorloop</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolijn</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Originele afbeelding tonen</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiepalet</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Contrastpalet</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Alle sectoren</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>vinger</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Vingerafbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Oppervlak&lt;/b&gt; – hoeveelheid lichtquanta die het subject voortbrengt, in computereenheden (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Oppervlak (C)&lt;/b&gt; – verhouding tussen het gloedoppervlak van het LUMIVEX-gram en het gloedoppervlak van de kalibratiecilinder (voor een sector of de hele afbeelding).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Genormaliseerd oppervlak &lt;/b&gt;– de verhouding tussen het oppervlak van het LUMIVEX-gram en het oppervlak van het binnenste ovaal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensiteit&lt;/b&gt; – gemiddelde energie van de lichtemissie in computereenheden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Binnenruis&lt;/b&gt; – hoeveelheid licht binnen de binnencontour van het LUMIVEX-gram, kenmerkend voor de activiteit van het organisme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – energie van het licht in 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; – energie gecorrigeerd voor de hoekgrootte van de sectoren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (entropiecoëfficiënt)&lt;/b&gt; – de verhouding tussen de buitencontour en de binnencontour van het LUMIVEX-gram.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;VC (vormcoëfficiënt)&lt;/b&gt; – wordt berekend met de formule VC = aL&lt;sup&gt;2&lt;/sup&gt;/S, waarbij L de lengte van de buitencontour van het LUMIVEX-gram is en S het oppervlak van het LUMIVEX-gram.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normen van de berekende parameters voor een sector of de hele afbeelding.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Logboeken bekijken</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Typ om te zoeken…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Vooruit zoeken</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Achteruit zoeken</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hele woorden</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Het logbestand %1 kon niet worden geleegd.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>De vensters van het programma (de module %1 naast het programma) konden niet worden geladen: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX-tabellen</translation>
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
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator aan</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Time-out ventilator</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Zwartniveau [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Versterking [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Ontladingsenergie [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequentie, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Vermogensniveau [0..100]</translation>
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
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Vermogensniveau</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Voorloop</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Zwartniveau</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator aan</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Time-out ventilator</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Linkerafsnijding</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Persoon toevoegen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Persoon bewerken</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Voer de volledige geboortedatum in (dag, maand en jaar) of laat het veld leeg</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>De geboortedatum kan niet in de toekomst liggen</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>De naam mag hoogstens %1 tekens lang zijn</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>De notitie mag hoogstens %1 tekens lang zijn</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Label verwijderen?</translation>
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
        <translation>Label bewerken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Voer een naam in</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Controleer of de vingers %1 en %2 met gelijke kracht en in de juiste positie zijn aangedrukt: de afbeeldingen verschillen te veel in grootte.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Controleer de druk en de juiste positie van de vingers op de elektrode (%1). De ingeschreven ellips van de duim mag niet kleiner zijn dan die van de andere vingers.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Controleer de druk en de juiste positie van wijs-, middel- en ringvinger op de elektrode (%1). De ingeschreven ellipsen moeten bijna even groot zijn.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Controleer de druk en de juiste positie van de vingers op de elektrode (%1). De ingeschreven ellips van de pink mag niet groter zijn dan die van de andere vingers.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>links en rechts</translation>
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
        <translation>Controleer de verticale positie van de blauwe lijn bij de volgende vingers: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Een deel van de vingergloed is afgesneden! Schuif de volgende vingers dichter naar het midden van het beeld: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Controleer of beide vingers juist zijn geplaatst: de afbeeldingen verschillen te veel in grootte.</translation>
    </message>
</context>
</TS>
