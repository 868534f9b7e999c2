<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ura</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuta</translation>
    </message>
    <message>
        <source> second</source>
        <translation> sekunda</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energija L</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energija D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Faktor oblike L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Faktor oblike D</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Prevlada leve energije</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Prevlada desne energije</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odpornost</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ravnovesje simpatikus/parasimpatikus</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Število organov v neravnovesju na levi</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Število organov v neravnovesju na desni</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Znižano</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nizek</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalen</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povečan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zelo visok</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomeren</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Srednje</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Zelo nizka</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Povprečna</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Znižano</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Visoko</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Prikaži podatke za odpravljanje napak</translation>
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
        <translation>LLLL</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Podrobnosti energijskega pogleda</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna jakost sija</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Premaknite kazalec nad posamezno sliko energijskega pogleda, da izberete organ ali sistem.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, barvna slika</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, črno-bela slika</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Pogled z leve</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pogled od spredaj</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pogled z desne</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Uravnotežen pogled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Pred – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Po – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Premaknite kazalec nad posamezno čakro, da vidite opis</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Primerjaj polji</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Vsi sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Telesni cikel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Prikaži od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dan</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Vstavi</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Urejevalnik skriptov</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvorna koda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Vnesite parameter za iskanje …</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Zaženi</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Zaženi vse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Izvozi slike prstov</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je bil spremenjen.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Odpri skript</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripti (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Shrani skript</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Skript je bil ustavljen: deloval je dlje kot %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neobravnavana izjema v vrstici %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultati za %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Slik ni bilo mogoče zapisati:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[izpuščen je %n odstavek izhoda]</numerusform>
            <numerusform>[izpuščena sta %n odstavka izhoda]</numerusform>
            <numerusform>[izpuščeni so %n odstavki izhoda]</numerusform>
            <numerusform>[izpuščenih je %n odstavkov izhoda]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Skriptnega pogona ni bilo mogoče zagnati: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Neobravnavana izjema: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Skript je bil ustavljen.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Skript je bil končan: potreboval je več kot %1 MiB pomnilnika, kolikor ga sme porabiti skriptni pogon (nastavitev »calcscript/memoryLimit«).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Skriptni pogon je odpovedal: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n okno s sliko ni bilo odprto: en zagon odpre največ %1.</numerusform>
            <numerusform>%n okni s slikami nista bili odprti: en zagon odpre največ %1.</numerusform>
            <numerusform>%n okna s slikami niso bila odprta: en zagon odpre največ %1.</numerusform>
            <numerusform>%n oken s slikami ni bilo odprtih: en zagon odpre največ %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Skriptni pogon se je končal skupaj s skriptom: kar so ohranili prejšnji zagoni, je izgubljeno.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Umerjanje ni uspelo. Preverite priključitev kabla za umerjanje in poskusite znova. Če se težava ponavlja, se obrnite na lokalnega zastopnika.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Naprave ni mogoče umeriti.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Napačen položaj titanovega valja.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Naprava ni priključena</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ni</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna jakost sija</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja jakost</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša jakost:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Povprečna jakost:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna jakost:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Jakost:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Polmer območja analize</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Nastavitve zajema</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Položaj elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ponastavi položaj elipse</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Pridobi sliko</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Snemanje videa</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Nobena kartica se ne ujema z »%1«.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Nobena kartica nima izbranih oznak.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Seznam kartic</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Dodaj kartico</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtriraj po oznaki</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Prilepi meritev</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Vnesite besedilo za iskanje …</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Želite izbrisati uporabnika &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Zaključki</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ž</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Številka čakre</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Ime čakre</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Ime središča</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekcija na telesno raven</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ključne besede</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Nadzorovano čustvo</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psihološki vidiki</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Telesni vidiki</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionalni pojavi</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Učinek dela s čakro</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Nadomestna barva</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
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
        <translation>Središče živčnega sistema 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rdeča</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Konec hrbtenice med zadnjikom in spolovili, območje presredka</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>življenjska sila, moč, vzdržljivost</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Zemlja</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energija Zemlje</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>voh</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>nagon za preživetje, občutek varnosti, prizemljenost, potrpežljivost, zaupanje v življenje</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>hrbtenica, kosti, noge in stopala, debelo črevo, danka, ledvici</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>oskrbuje telo z življenjsko energijo, podpira vzdržljivost, imunost, moč kosti in izločanje odpadnih snovi</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>krepi občutek stabilnosti in varnosti, povečuje telesno vzdržljivost in pomaga ohraniti mirnost pod pritiskom</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>nadledvični žlezi, ledvici, danka, debelo črevo, hrbtenica, spodnji udi in celotno okostje</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>strah, negotovost, pomanjkanje energije, občutek izkoreninjenosti</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>pohlep, trma, navezanost na materialne stvari</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadištana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Središče živčnega sistema 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžna</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod popkom, v višini sramnice</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materialna ustvarjalnost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energija življenja</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>okus</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>čustva, čutnost, ustvarjalnost, veselje do življenja, sposobnost sprejemanja sprememb in užitka</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>reproduktivni organi, sečni mehur, ledvici, limfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>uravnava telesne tekočine, razmnoževanje in spolno energijo</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>odpira dostop do čustev in ustvarjalnih vzgibov, povečuje privlačnost in pomaga uživati življenje brez občutka krivde</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>reproduktivni sistem, sečni mehur, ledvici, limfni sistem, ravnovesje telesnih tekočin</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>čustvena hladnost, krivda, izguba želje</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>čustvena odvisnost, nemir, pretiravanje z užitki</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Središče živčnega sistema 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>rumena</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad popkom, sončni pletež</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volja, vztrajnost, moč, odločnost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogenj</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>morala</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vid</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>moč volje, samospoštovanje, osebna moč, ambicioznost, samodisciplina, odgovornost</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>želodec, jetra, žolčnik, trebušna slinavka, vranica, tanko črevo</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>uravnava prebavo in presnovo, razporeja energijo po telesu in vzdržuje stalno telesno temperaturo</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>razvija samozavest in odločnost, olajša postavljanje in doseganje ciljev, reči ne, kadar je treba, in ukrepati namesto čakati; podpira tudi prebavo, stabilno telesno težo in notranjo moč, ki človeku omogoča, da pod pritiskom drugih ohrani svojo smer</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>želodec, jetra, žolčnik, trebušna slinavka, vranica, tanko črevo, celotna prebavna cev</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>nizko samospoštovanje, neodločnost, odvisnost od mnenja drugih</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>potreba po nadzoru, jeza, perfekcionizem, preobremenjenost</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Središče živčnega sistema 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>središče prsnega koša</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubezen, prijaznost, sočutje, harmonija</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Zrak</translation>
    </message>
    <message>
        <source>love</source>
        <translation>ljubezen</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>čutila za otip</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>ljubezen, sočutje, odpuščanje, sprejemanje sebe in drugih, čustveno ravnovesje</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>srce, pljuča, priželjc, obtočila, prsi, roke in dlani, zgornji del hrbta, rame</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>nadzoruje srce in krvni obtok, dihanje in imunsko obrambo ter povezuje spodnje in zgornje čakre, da delujejo v ravnovesju</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>odpira srce drugim ljudem, pomaga odpustiti stare rane in sprejeti sebe takšnega, kot je; odnosi postanejo toplejši in iskrenejši, osamljenost in ljubosumje izgubita moč, človek pa se počuti del sveta okoli sebe; na telesni ravni olajša dihanje, umiri srčni ritem ter podpira imunski sistem in krvni obtok</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>osamljenost, strah pred prizadetostjo, nezmožnost sprejeti ljubezen</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>ljubosumje, posesivna ljubezen, žrtvovanje sebe za druge</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višuda</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Središče živčnega sistema 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>sinja</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>dno vratu, priželjc</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>ustvarjalnost, harmonija, umirjenost, samouresničitev</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>ustvarjalnost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>samoizražanje, komunikacija, resnicoljubnost, ustvarjalni govor, sposobnost poslušanja</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>grlo, ščitnica, glasilke, vrat, usta, ušesa</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>uravnava govor in sluh, ščitnico in hitrost presnove, zgornja dihala ter sposobnost izražanja misli in čustev</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>osvobaja glas, pomaga mirno izreči svojo resnico ter biti slišan in razumljen</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>ščitnica in obščitnice, žrelo, grlo, vrat, ušesa, zgornja dihala</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>sramežljivost, težave z govorjenjem, strah pred obsojanjem</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>gostobesednost, arogantnost, neposlušanje drugih</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Adžna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Središče živčnega sistema 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>središče možganov, češerika</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>modrost, volja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetloba</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>um, intuicija</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuicija</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuicija, domišljija, uvid, jasnost misli, spomin, zbranost in modrost</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>možgani, oči, hipofiza in češerika, živčni sistem</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>uravnava mišljenje, spomin in zbranost, vid in hormonsko uravnavanje prek hipofize; človeku omogoča, da vidi povezave med dogodki, predvidi njihov potek in se pravočasno odloči</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>izostri pozornost in spomin, razvija intuicijo in domišljijo ter pomaga videti položaj kot celoto; misli postanejo jasnejše, spanec globlji, odločitve pa se sprejemajo z manj dvomi</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>možgani, oči, nos, hipofiza in češerika, hormonski sistem ter osrednje uravnavanje spanja in budnosti</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>zmedenost, slab spomin, pomanjkanje domišljije</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>življenje v fantazijah, glavoboli, pretirano razmišljanje</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Središče živčnega sistema 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>vijolična</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>vrh glave, teme</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmično zaznavanje, nadzavest, enotnost</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volja, zavest, ustvarjalnost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>duhovnost, občutek enotnosti, višja zavest, notranji mir, smisel življenja</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>možganska skorja, osrednji živčni sistem, češerika, koža</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>povezuje človeka s celoto, daje občutek smisla in namena, prek češerike uravnava ritme telesa ter usklajuje delovanje vseh drugih središč in živčnega sistema</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>prinaša notranji mir in občutek, da smo del nečesa večjega; človek najde smisel v tem, kar počne, skrbi izgubijo oprijem, energija vseh drugih čaker pa se zbere in usmeri v rast in ustvarjanje</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>možganska skorja, osrednji in periferni živčni sistem, češerika, koža, dnevni ritmi spanja in dejavnosti ter usklajevanje telesa kot celote</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatija, izguba smisla, osamitev</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>odmaknjenost od vsakdanjega življenja, duhovni napuh</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Središča avtonomnega živčnega sistema</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Nadzorovani organi in sistemi:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psihološki vidiki:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Psihosomatski pristop</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Programska oprema Lumivex prikazuje energijo telesa v obliki sedmih središč vzdolž hrbtenice, čaker ajurvedske medicine. Sektorji čaker se razlikujejo od sektorjev prstov, ki se uporabljajo za organe in sisteme: vsaka čakra združuje sektorje več prstov, ki ji jih pripisuje ajurvedsko izročilo.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Velikost središča kaže energijo njegovih sektorjev. Ravnovesje središča je razlika med levo in desno roko: središče, premaknjeno na eno stran, prejema več energije iz te roke.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Pasovi okoli osi kažejo, koliko središče odstopa od norme: znotraj sivega ali zelenega pasu je odstopanje normalno, v rumenem pasu srednje, v rdečem pasu pa visoko.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Odstopanje proti levi strani slike kaže na introvertiranost, obrat energije središča navznoter; odstopanje proti desni strani kaže na ekstravertiranost, njen izraz navzven. Obe skrajnosti sta spodaj opisani za vsako čakro.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Čakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Skrajna introvertiranost:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Skrajna ekstravertiranost:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Uporaba</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Napaka: spreminjanja višine tona ni mogoče zagnati.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Napaka: do vhodnega toka ni mogoče dostopati za branje</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Vhodna datoteka uporablja nepodprto kodiranje.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Napaka: zvočni vzorec je daljši od štirih minut.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Napaka: datoteka »%1« ne vsebuje zvoka.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Napaka: do toka izhodne datoteke ni mogoče dostopati.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Napaka: datoteke »%1« ni mogoče odpreti za pisanje.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Napaka: datoteke »%1« ni mogoče odpreti za branje.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Napaka pri pisanju datoteke WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Podprte so samo datoteke WAV z 8- ali 16-bitnimi vzorci. Datoteke WAV s %1-bitnimi vzorci ni mogoče odpreti. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Vhodna datoteka je poškodovana ali ni datoteka WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Napaka: WavInFile::read(char*, int) deluje samo z 8-bitnimi vzorci.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Napaka: WavOutFile::write(const char*, int) sprejema samo 8-bitne vzorce.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetrija</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Povprečna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Podatki o živčnem središču</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Podatki o čakri</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Delo</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Do drugih</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Družabno življenje</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Ekstravertiran</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Do sebe</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Notranja čustva</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertiran</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamika čaker</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimetrija čakre %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>S primerjavo treh zaporednih meritev dobite dodatne informacije z analizo psihočustvenega stanja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Želite odstraniti iz primerjave?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Zelo visoko</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrami</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Krivulje</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Nevrodinamika</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni pogled</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Leva energija</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Sprednja energija</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Desna energija</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Poravnanost čaker</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Poravnanost živčnih središč</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Primerjava %1 – grafi</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Primerjava %1 – diagrami</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Primerjava %1 – oblak</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Primerjava %1 – statistika</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Primerjava %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Primerjaj energijsko polje</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Primerjaj diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ravnovesje %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Primerjaj polji</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Primerjaj parametre</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Nalaganje … (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Tega sporočila ne prikaži več</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Predogled tiskanja</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Datoteke ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Datoteka ne vsebuje meritve.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Datoteka ne vsebuje podatkov o meritvi.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n slike iz datoteke ni bilo mogoče prebrati:</numerusform>
            <numerusform>%n slik iz datoteke ni bilo mogoče prebrati:</numerusform>
            <numerusform>%n slik iz datoteke ni bilo mogoče prebrati:</numerusform>
            <numerusform>%n slik iz datoteke ni bilo mogoče prebrati:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>in še %n.</numerusform>
            <numerusform>in še %n.</numerusform>
            <numerusform>in še %n.</numerusform>
            <numerusform>in še %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ž</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energijsko odstopanje</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Št. %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Jin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Datoteka je velika %1 bajtov; datoteke, večje od %2 bajtov, se ne odpirajo (data/maxFileSize).</translation>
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
        <translation>LLLL</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Datumski filter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Nastavitev naprave</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Preverjanje kakovosti</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrirana slika</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Prikaži središče slike</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Središče slike (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna jakost sija</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija zgornjega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija spodnjega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija levega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija desnega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Razlika zgoraj/spodaj, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Razlika levo/desno, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja jakost</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša jakost:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Povprečna jakost:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna jakost:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Jakost:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ni</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spekter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Notranja elipsa</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Nadzor polnjenja</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Povezovanje … Počakajte.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Raven</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Meritev</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Pridobi sliko</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Preberi parametre</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serija meritev</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Število slik</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Naprava ni priključena</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>V teku …</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski vložek valja, prezračite prostor okoli steklene elektrode in kovinski vložek valja vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se bo začel čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Napačen notranji polmer: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Napačno energijsko ravnovesje med zgornjim in spodnjim delom slike %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Napačno energijsko ravnovesje med levim in desnim delom slike %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nastavljena nova vrednost: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametri ne obstajajo</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Preverjanje kakovosti je uspelo.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Ustavite preverjanje kakovosti.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Nalaganje podatkov o napravi …</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Napaka pri nalaganju podatkov</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum začetka uporabe</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum zadnjega zajema</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum zadnjega umerjanja</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Skupno število meritev</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Skupno število zajemov</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Uveljavi spremembe</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Prednastavitve</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ponastavi na privzeto</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Uporabniško določeno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Prednastavitev s tem imenom že obstaja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Želite izbrisati prednastavitev?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Desno uho, nos, čeljustna votlina</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čeljust, zobje desne strani</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Ščitnica, žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čeljust, zobje leve strani</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levo uho, nos, čeljustna votlina</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Možgansko območje (skorja)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, območje male medenice, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, območje male medenice</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Vzpenjajoče debelo črevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Prečno debelo črevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Prsno območje, dihala</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možgansko območje (žile)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvična žleza</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečno-spolni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Češerika</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Padajoče debelo črevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Esasto črevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Danka, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trebušno območje</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levi del srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni del srca</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Prikaži oznake</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Prikaži naslov</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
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
        <translation>Ime</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana z elementoma</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Uravnava</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana z naslednjimi organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaki neravnovesja so lahko</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za uravnoteženje ajurveda priporoča</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energijsko odstopanje</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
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
        <translation>zrak in eter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>gibanje, vključno z dihanjem, krvnim obtokom in živčnimi impulzi</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo črevo, možgani, stegna, kosti, ledvica, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>tesnoba, suha koža, zaprtje, nemiren spanec</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>topla, vlažna in prizemljujoča hrana, reden dnevni ritem, masaža z oljem in dovolj počitka</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pita</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>ogenj in voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>prebava, presnova in tvorjenje energije</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko črevo, jetra, vranica, žolčnik, ledvica, srce, trebušna slinavka</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>razdražljivost, vnetje, zgaga, pregrevanje</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>hladilna hrana, kot so sladko sadje in listnata zelenjava, zmernost pri delu, čas v naravi in umirjena vadba</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>zemlja in voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>zgradba in mazanje v telesu</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želodec, pljuča, osrčnik, trojni grelec, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargija, pridobivanje telesne teže, zastajanje, navezanost, počasna prebava</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>lahka, topla in začinjena hrana, redna intenzivna vadba, raznolikost in zgodnje vstajanje</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ajurveda pozna tri temeljne energije, doše, ki uravnavajo fiziološke in psihološke funkcije telesa: vato, pito in kapho. Vsak človek ima njihovo edinstveno kombinacijo, določeno ob rojstvu, ki jo ajurveda imenuje konstitucija ali prakriti. Ta oblikuje telesno zgradbo, presnovo in temperament. Življenjski slog, prehrana, letni čas, starost in stres odmikajo doše od tega naravnega ravnovesja, ajurveda pa taka neravnovesja šteje za korenino večine zdravstvenih težav. Spodnje vrednosti kažejo, koliko posamezna doša odstopa od uravnoteženega stanja.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energijsko odstopanje</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Podatki o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Prenesene datoteke ni bilo mogoče shraniti v ta računalnik.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Prenos te meritve je bil prekinjen. Preverite internetno povezavo in poskusite znova.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Uredi dokument</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podčrtano</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Obojestranska poravnava</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Vstavi sliko</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Natisni dokument</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deli</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Ni mape, v katero bi lahko zapisali dokument.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Barva polnila</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Uredi sliko prsta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost čopiča</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Uredi elipso</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ponastavi elipso</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Uredi meritev brez povezave</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zelo visoko</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energija</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desno</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS levo</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS desno</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Priporočila</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Raven energije: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zob</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiani</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Zaključki in priporočila za življenjski slog&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Pripravila ekipa za dobro počutje Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Naslednja področja vašega življenja potrebujejo popravke:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Vaš življenjski slog je idealen! Kako vam je to uspelo?! Delite svoje skrivnosti z drugimi.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Vaš življenjski slog je skoraj idealen. Res smo navdušeni!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Vaš življenjski slog je normalen, vendar je še prostor za izboljšave. Lahko ste še boljši.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Vaš življenjski slog je povprečen, vendar ste lahko boljši!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Nizko energijo pogosto povzročajo dejavniki življenjskega sloga, kot so kratek ali prekinjen spanec, neredni obroki, premalo gibanja in dolgotrajna obremenitev. Majhne, vztrajne spremembe jo običajno povrnejo.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Dajte prednost kakovostnemu spancu: sedem do devet ur ob rednih urah.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Skrbite za hidracijo in čez dan pijte dovolj vode.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Jejte uravnoteženo, s poudarkom na nepredelani hrani, zelenjavi, sadju in beljakovinah.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Redno se gibajte, pa čeprav le s kratkim dnevnim sprehodom.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Obvladujte stres s tehnikami sproščanja, kot sta počasno dihanje ali meditacija.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Napravo Tunari uporabljajte vsak večer pred spanjem.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Izogibajte se težkim obrokom in dodanemu sladkorju, ki povzročata padce energije.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Pijte 1–2 litra vode na dan.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Dolgotrajno sedenje prekinjajte z gibanjem ali raztezanjem.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Nizka energija in visok stres se pogosto medsebojno krepita: obremenitev moti spanec in okrevanje, utrujenost pa vsako zahtevo naredi težjo.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Najprimernejši pristop je najprej obnoviti okrevanje in postopoma zmanjševati obremenitev:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Spanec naj bo prvi cilj okrevanja</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Vstajajte ob isti uri, tudi ob koncih tedna.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Uredite tiho, temno in hladno spalnico brez zaslonov.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Pozno zvečer se izogibajte težkim obrokom, alkoholu in kofeinu pred spanjem.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Če se pojavljajo glasno smrčanje, premori pri dihanju ali neosvežujoč spanec, naj to preveri zdravnik.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Uporabljajte blago, odmerjeno dejavnost</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Začnite z obvladljivim gibanjem, na primer z desetminutno hojo, in vsak teden malo dodajte.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Izogibajte se vzorcu &amp;laquo;razcveta in zloma&amp;raquo;, ko na dobre dni naredite preveč in se nato sesujete.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Redna dejavnost lahko podpre spanec, razpoloženje, zbranost in odpornost na stres.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Ustalite prehrano in hidracijo</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Jejte redne obroke z beljakovinami, zelenjavo ali sadjem in polnozrnatimi žiti.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Utrujenosti ne premagujte s ponavljajočim se kofeinom ali zelo sladko hrano.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Čez dan poskrbite za zadosten vnos tekočine.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Zmanjšajte obremenitev s stresom, ne le odziv nanj</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Prepoznajte dva ali tri največje stresorje in za vsakega izberite en praktičen korak.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Uporabljajte kratke vsakodnevne vaje za umiritev, kot sta počasno dihanje ali miren sprehod.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Če tesnoba, slaba volja, razdražljivost ali slaba zbranost trajajo več tednov, se pogovorite s strokovnjakom.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Začnite zapisovati svoje vsakodnevne dejavnosti</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Zapisujte čas in kakovost spanja, obroke, dejavnost, stresorje in raven energije, da boste videli vzorce.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Posvetujte se s strokovnjakom</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Poiščite nujno pomoč</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Takoj poiščite zdravniško pomoč, če utrujenost spremljajo bolečina v prsih, težko dihanje, omedlevica, nenadna šibkost ali misli na samopoškodovanje.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Praktičen začetni cilj ni takoj doseči vrhunske energije, temveč narediti dneve stabilnejše in bolj predvidljive.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Ste v optimalnem območju. Nadaljujte tako.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Povišan stres je treba jemati kot pomemben zdravstveni znak: še ni škodljiv, vendar vam pove, da je obremenitev večja od okrevanja.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Takojšnji ukrepi</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Počasi dihajte 3 do 5 minut: vdihujte štiri sekunde in izdihujte šest.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Vsako uro si vzemite kratek odmor stran od zaslonov.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Enkrat na dan pojdite na sprehod na dnevno svetlobo.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Po poldnevu omejite kofein.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ponoči telefona ne imejte blizu postelje.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Vsakodnevne osnove</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Dober spanec je glavno: ohranjajte redne ure odhoda v posteljo in vstajanja.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Jejte redne obroke in ne izpuščajte zajtrka.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Večino dni se gibajte vsaj dvajset minut.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Vsak dan si načrtujte kratek čas samo zase.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Ohranjajte stik z vsaj eno osebo, ki vas podpira.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psihološke strategije</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>1 do 2 tedna vodite kratek dnevnik stresa: kaj se je zgodilo, kako ste se počutili, kaj je pomagalo.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Ločite, kar lahko spremenite, od tistega, česar ne morete, in ukrepajte pri prvem.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Določite realne dnevne prioritete in recite ne nalogam, ki lahko počakajo.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Če k temu pomembno prispeva delo, se o obremenitvi in pričakovanjih pogovorite z vpletenimi.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>V naslednjih dveh tednih dajte prednost rednosti pred intenzivnostjo:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Stalne ure spanja in vstajanja.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Večino dni dvajset minut blagega do zmernega gibanja.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Dvakrat na dan pet minut počasnega dihanja ali prizemljevanja.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>En pomemben družabni stik vsak dan ali večkrat na teden.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>En jasno opredeljen, obvladljiv korak pri glavnem stresorju.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Kratek pregled ob koncu vsakega tedna, kaj je pomagalo in kaj ne.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Visok stres ni le občutek zaposlenosti: telo drži v stanju pripravljenosti, moti spanec in prebavo ter sčasoma izčrpa rezerve.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Takojšnje prioritete</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Večkrat na dan počasi dihajte 2 do 3 minute.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Naloge prihodnjih dni omejite na to, kar je res nujno.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Pred vsem drugim zaščitite ure spanja.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Povejte nekomu, ki mu zaupate, kako se počutite.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Alkohol, nikotin ali pomirjevala naj ne bodo glavni način spoprijemanja.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Vsakodnevna priporočila</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Ohranjajte stalen urnik spanja in vstajanja.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Jejte redne, preproste obroke.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Vsak dan hodite ali se blago gibajte, po možnosti na prostem.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Zvečer omejite novice, družbena omrežja in zaslone.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Med zahtevnimi nalogami načrtujte kratke premore.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Kofeina uživajte malo in se mu po poldnevu izogibajte.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>V kratkem dnevnem zapisu spremljajte sprožilce stresa, spanec, kofein, simptome in okrevanje.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Nujni opozorilni znaki</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Poiščite nujno zdravniško pomoč ob bolečini v prsih, razbijanju srca z vrtoglavico, težkem dihanju, paniki, ki ne pojenja, ali mislih na samopoškodovanje.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktični zaključek</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Razumen začetni načrt je:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Ustalite čas spanja in obrokov.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Dodajte vsakodnevno lahko gibanje in kratko dihalno vajo.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Zmanjšajte kofein in nepotrebne dražljaje.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Prepoznajte in spremenite glavne stresorje.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Poskrbite za strokovno oceno, če so simptomi trajni, hudi ali se slabšajo.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Cilj ni odpraviti ves stres, temveč obnoviti sposobnost okrevanja med obdobji stresa.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ravnovesje simpatikus/parasimpatikus</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Nestabilen avtonomni živčni sistem (AŽS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Motnje ali nestabilnost AŽS so pogosto povezane z dolgotrajnim stresom, slabim spanjem ali izčrpanostjo.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Vodijo lahko do simptomov, kot so ortostatska hipotenzija, razbijanje srca, potenje, prebavne motnje in utrujenost.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Pogosto obstaja neravnovesje med simpatičnim in parasimpatičnim sistemom, ki se hitro preveša z ene strani na drugo.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Priporočila za obvladovanje nestabilnega AŽS</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Posvetujte se s strokovnjaki.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Prevlada simpatičnega živčnega sistema (SŽS) pomeni, da telo ostaja v stanju aktivacije in pripravljenosti dlje, kot je potrebno.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Simpatična prevlada povzroča simptome, kot so pospešen utrip, napete mišice in nemir.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Ohranja visoke ravni stresnih hormonov in upočasnjuje prebavo.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Otežuje sprostitev in izklop po delu.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Simpatična prevlada slabo vpliva na kakovost spanja in okrevanje.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Stres obvladujte s čuječnostjo, dihalnimi vajami ali meditacijo.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Čez dan načrtujte redne odmore.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Omejite kofein in druge poživila.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Preživljajte čas v naravi.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Večeri naj bodo mirni in brez zahtevnih nalog.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>V svoj teden vključite hobije in prijetne dejavnosti.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Spremembe življenjskega sloga za premik k nočnemu parasimpatičnemu tonusu</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Ohranjajte stalen urnik spanja in mirno večerno rutino, ki telesu sporoči, da je dneva konec.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Dihalne in sprostitvene tehnike</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Večkrat na dan nekaj minut vadite diafragmalno (globoko trebušno) dihanje.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Pred spanjem uporabljajte meditacijo čuječnosti ali vodene sprostitvene vaje.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Napravo &lt;b&gt;Tunari&lt;/b&gt; uporabljajte vsak večer v postelji pred spanjem.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Razmislite o prizemljitvenih vajah, kot je hoja bosi po travi.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Za lažjo sprostitev uporabljajte pomirjujoče vonjave, kot sta sivka ali kamilica (aromaterapija).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Telesna dejavnost</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Namesto intenzivnih večernih treningov izberite blage vaje, kot so joga, tai či ali meditacija.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Vsak večer po večerji hodite vsaj 20 minut.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Prevlada parasimpatičnega živčnega sistema (PŽS) pomeni, da je telo večinoma v stanju počitka, prebave in okrevanja.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Parasimpatična prevlada spodbuja telesno in duševno dobro počutje, a ko je močna, jo lahko spremljajo nizka zagnanost, počasnost in nizek krvni tlak.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Uravnoteženje parasimpatične prevlade z ustreznimi simpatičnimi odzivi, kot sta redna aktivna vadba in jasni dnevni cilji, vas ohranja hkrati mirne in budne.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vaše avtonomno ravnovesje je v optimalnem stanju. Nadaljujte tako.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odpornost</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Z okoljem ste v stanju dobrega ravnovesja (homeostaze). Vaše telesne težave izravnava moč vašega telesa in uma. Nadaljujte tako.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Z okoljem ste v stanju nizkega ravnovesja (homeostaze). Vaše telesne težave moč vašega telesa in uma komaj izravnava. Zmanjšajte obremenitev, obnovite spanec in se posvetujte s strokovnjakom.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Z okoljem ste v stanju znižanega ravnovesja (homeostaze). Vaše telesne težave moč vašega telesa in uma ne izravnava v celoti. Preverite svojo raven stresa in energije.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva vaših mitohondrijev je optimalna. Uporabljate lahko vso moč svojega telesa in uma. Nadaljujte tako.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva vaših mitohondrijev je povprečna. Poskušajte se izogibati visokemu stresu in prevelikim telesnim obremenitvam. Bodite pozorni na spanec in prehrano.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Rezerva vaših mitohondrijev je nizka. Da bi se izognili negativnim posledicam, morate najti vzrok. Zmanjšajte obremenitve, zaščitite spanec in se posvetujte s strokovnjakom.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva vaših mitohondrijev je znižana. Poskušajte se izogibati visokemu stresu in prevelikim telesnim obremenitvam. Bodite pozorni na spanec in prehrano. Preverite svojo raven stresa in energije.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Premaknite kazalec nad element, da vidite opis</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Shrani glasbo</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(glasba)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Datoteke MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Ustvarjanje glasbe na podlagi poravnanosti tega središča</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Ustvarjanje glasbe na podlagi poravnanosti te čakre</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kliknite prst, da se odpre pojavno okno z razporedom sektorjev tega prsta.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Gumb palete v zgornjem levem kotu pojavnega okna prikaže surovo sliko v sivinah: ta ima 256 stopenj svetlosti v primerjavi z 10 stopnjami barvnega načina.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ta zavihek je namenjen vizualni oceni sija, da se najdejo nenormalna sevanja.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Svetloba okoli modela telesa je projekcija sektorjev prstov, ne avra. Njene barve so umetne: pravi sij je sivinski in ga vidite na zavihku Prsti.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Slike služijo strukturni analizi po priročniku vrst slik, ki ga dobite pri lokalnem distributerju Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Ta zavihek zajema 12 meridianov tradicionalne kitajske medicine (TKM). Le 6 od njih ima točke na rokah.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Diagram sektorjev sledi su džoku, zato zavihek povezuje sektorje su džoka in meridiane TKM. Meridian z le enim sektorjem na rokah nima ravnovesja.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Prikazani sta dve vrednosti:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;energija meridiana: povprečna energija njegovih sektorjev;&lt;/li&gt;&lt;li&gt;njegovo ravnovesje: razlika med njegovimi levimi in desnimi sektorji v odstotkih.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enneagram razvršča osebnost v devet tipov v treh središčih:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;srčni tipi 2, 3 in 4;&lt;/li&gt;&lt;li&gt;glavni tipi 5, 6 in 7;&lt;/li&gt;&lt;li&gt;telesni tipi 8, 9 in 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Analiza se osredotoča na sedem tipov od 1 do 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tabela zob in organov (meridianov) povezuje vsak zob z organi in živčnim sistemom.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Take tabele niso diagnostično orodje, lahko pa odražajo energijsko stanje zob in celega telesa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vretenca, segmenti hrbtenjačnih živcev in akupunkturne točke so povezani, zato je vsako vretence povezano z organi.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ta zavihek povezuje energije organov z vretenci. Energijske norme so enake kot na vseh drugih zavihkih.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Vrednost posameznega organa izhaja iz površine sija: razmerja med valjem za umerjanje in sijem prsta.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Neravnovesje med levo in desno stranjo se bere na štiri načine: obe strani nizki, obe visoki, ena nizka in ena visoka ali ena stran normalna, druga pa ne.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Integralna površina (parameter HS) je povprečje diagrama. Njena območja:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;zelo nizko [-2,0 &amp;gt; -3,0]: izčrpanost, kronična stanja;&lt;/li&gt;&lt;li&gt;nizko [-0,6 &amp;gt; -2,0]: utrujenost, zmanjšani viri;&lt;/li&gt;&lt;li&gt;normalno [-0,6 &amp;gt; 1,0]: uravnoteženo stanje;&lt;/li&gt;&lt;li&gt;visoko [1,0 &amp;lt; 2,0]: aktivacija, napetost;&lt;/li&gt;&lt;li&gt;zelo visoko [2,0 &amp;lt; 3,0]: prekomerna vzburjenost, akutna stanja.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vsaka vrednost je energija organa (površina &amp;times; jakost &amp;times; korekcijski koeficient), enake vrednosti kot na zavihkih Ravnovesje in Energija organov.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Neravnovesje med levo in desno stranjo se bere kot na diagramu površine.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Gumb, ki prikaže diagram površine, položi obe krivulji eno čez drugo, tako da je mogoče najti največje in najmanjše razlike med njima.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Energijska rezerva v odstotkih je poskusna in nima norm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Organi in sistemi s sektorji na obeh rokah.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Zatemnjeni stolpci se med rokama razlikujejo za manj kot 20 % (normalno); poudarjeni stolpci za več kot 20 %. Neravnovesje nad 40 % velja za pomembno že pri eni sami meritvi.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Presojajte na podlagi več meritev. Namig: osredotočite se na največ 3 najbolj neuravnotežene organe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Celoten seznam organov in sistemov z njihovo energijo in ravnovesjem.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Levi kvadrat kaže energijo, desni ravnovesje; vrednosti sledijo imenu v oklepaju v enakem vrstnem redu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Večina prebavnih organov ima sektorje le na eni roki, zato nima ravnovesja.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Indeks stresa&lt;/b&gt;: miren [0,0 &amp;gt; 2,0]; optimalen [2,0 &amp;gt; 3,0]; povečan [3,0 &amp;gt; 4,0]; visok [4,0 &amp;gt; 6,0]; zelo visok [6,0 &amp;gt; 8,0]; prekomeren [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energija&lt;/b&gt;: nizka [0 - 20]; znižana [20 - 40]; optimalna [40 - 60]; povišana [60 - 80]; visoka [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Ravnovesje simpatikus / parasimpatikus&lt;/b&gt;, v enotah 10&lt;sup&gt;-2&lt;/sup&gt; joula: optimalno [0 - 1,5]; srednje [1,5 - 2,3]; visoko [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Odpornost&lt;/b&gt;: optimalna [&amp;gt; 50%]; nizka [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energijska rezerva&lt;/b&gt;: nizka [&amp;lt; 20%]; znižana [20 - 40%]; povprečna [41 - 60%]; normalna [61 - 80%]; visoka [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Trije cikli (telesni, čustveni in intelektualni) se začnejo na datum rojstva; brez datuma rojstva na kartici se zavihek ne prikaže.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Vsak cikel ima svojo dolžino. Dnevi, ko so vsi trije na dnu, zahtevajo previdnost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Na energijsko stanje najbolj vpliva šest področij življenja: prehrana, režim spanja, hormonska (spolna) dejavnost, okolje, telesna dejavnost in psihologija (stanje zavesti).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Vsako je povezano z organi, sistemi in integralnimi parametri. Kliknite področje, da preberete njegov opis; spodnja tabela podaja norme.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za uporabo individualne glasbe potrebujete Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Kako razlagati?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje …</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(izdelki)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zob</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagram površine)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energijski diagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ravnovesje %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energija organov)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ravnovesje organov)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Slike te meritve so že v mapi %1. Jih želite zamenjati?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Teh slik ni bilo mogoče zapisati v %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Zaključki)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nizko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Znižano&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimalno&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Povečano&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Visoko&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrami</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energija organov</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Izdelki</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Glasba čaker</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Uravnotežen pogled</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni pogled</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Ravnovesje jin – jang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimalni diagram površine</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimalni energijski diagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Prikaži diagram površine</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijske meritve</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Priporočila</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Prehranski izdelki</translation>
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
        <translation>Pomočnik</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Uspešnež</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Raziskovalec</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Navdušenec</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mirotvorec</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Zvestež</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Izzivalec</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Tip 1 – Reformator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Načelen, odločen in samoobvladan: Reformator si prizadeva delati prav in izboljšati svet okoli sebe. Visoka merila in močan čut za dolžnost dajejo temu tipu neoporečnost in jasnost, lahko pa se sprevržejo v kritičnost do sebe in drugih, kadar življenje ne ustreza idealu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Tip 2 – Pomočnik&lt;/b&gt;&lt;br&gt;&lt;br&gt;Topel, radodaren in ustrežljiv: Pomočnik se počuti najbolj živega, kadar ga drugi potrebujejo. Empatija in skrb ga delata za naravno oporo družini in prijateljem, lastne potrebe pa zlahka pozabi ali jih izrazi le posredno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Tip 3 – Uspešnež&lt;/b&gt;&lt;br&gt;&lt;br&gt;Prilagodljiv, zagnan in pozoren na svojo podobo: Uspešnež si postavlja cilje in jih dosega. Njegove prednosti so energija, učinkovitost in sposobnost navdihovanja drugih; tveganje je, da uspeh in priznanje ceni bolj kot resnična čustva za njima.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Tip 4 – Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Izrazen, občutljiv in introspektiven: Individualist išče identiteto in smisel. Globina čustev in ustvarjalnost ga delata izvirnega in pristnega, vendar se lahko zadržuje pri tem, kar manjka, in se počuti drugačnega od vseh drugih.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Tip 5 – Raziskovalec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pronicljiv, inovativen in zadržan: Raziskovalec želi razumeti, kako stvari delujejo. Znanje in samostojno mišljenje sta njegova vira; pod pritiskom se umakne v svoj um ter energijo in čustva obdrži zase.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Tip 6 – Zvestež&lt;/b&gt;&lt;br&gt;&lt;br&gt;Odgovoren, predan in usmerjen v varnost: Zvestež je zanesljiv prijatelj in član ekipe. Predvideva težave in se nanje pripravi, vendar ga dvom in tesnoba lahko pripeljeta do tega, da išče vodstvo pri drugih, namesto da bi zaupal lastni presoji.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Tip 7 – Navdušenec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontan, vsestranski in optimističen: Navdušenec ima rad nove izkušnje in možnosti. Veselje do življenja in hitro mišljenje ga delata navdihujočega, vendar se lahko izogiba bolečini in dolgčasu tako, da je nenehno zaposlen in razpršen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Tip 8 – Izzivalec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Samozavesten, odločen in zaščitniški: Izzivalec prevzame vodenje in se postavi za šibke. Moč in neposrednost sta njegova darova; njegova senčna stran je potreba po nadzoru in težava pri kazanju ranljivosti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Tip 9 – Mirotvorec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sprejemljiv, pomirjujoč in sproščen: Mirotvorec išče notranjo in zunanjo harmonijo. Vidi vsako stališče in povezuje ljudi, vendar se lahko konfliktom izogiba tako zelo, da njegove lastne želje in prioritete zbledijo v ozadje.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>V neravnovesju postane Reformator tog in zamerljiv. Perfekcionizem se sprevrže v nenehno samokritiko in razdraženost ob napakah drugih; napetost se nabira v telesu, počitek se zdi nezaslužen, majhne podrobnosti pa dnevu vzamejo veselje. Pomaga sprejeti, da je dobro pogosto dovolj dobro, in si dovoliti užitek in počitek, ne da bi si ju moral najprej zaslužiti.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>V neravnovesju Pomočnik daje več, kot ima. Skrb postane način, kako si pridobiti ljubezen, neopaženi napori pa vodijo v razočaranje, izčrpanost in tiho očitanje. Lastno telo in potrebe zanemarja, dokler ga utrujenost ali bolezen ne prisilita k premoru. Pomaga neposredno prositi za to, kar potrebuje, in dajati, ne da bi pričakoval povračilo.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>V neravnovesju Uspešnež živi za rezultate. Delo in podoba uspeha izpodrineta počitek, odnose in čustva; stres se skriva za učinkovitostjo, dokler telo ne protestira z utrujenostjo ali težavami s spanjem. Pomaga upočasniti, bolj ceniti biti kot delati in dovoliti ljudem, da vidijo človeka za dosežki.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>V neravnovesju se Individualist umakne v svoja razpoloženja. Melanholija, zavist in občutek nerazumljenosti črpajo energijo, vsakdanja opravila pa se zdijo nesmiselna. Pomaga prizemljiti čustva v redni dejavnosti, opaziti, kar že je, in deliti svojo ustvarjalnost z drugimi.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>V neravnovesju se Raziskovalec osami. Energijo varčuje z izogibanjem stikom, živi v mislih namesto v telesu ter zanemarja spanec, hrano in gibanje. Pomaga se korak za korakom vključevati v svet, deliti znanje in čustva ter skrbeti za preproste potrebe telesa.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>V neravnovesju Zvesteža obvladuje skrb. Sumničavost in strah pred tem, kaj gre lahko narobe, držita živčni sistem v pripravljenosti, odločitve pa se odlagajo. Pomaga graditi zaupanje v lastno presojo, pomiriti telo z dihanjem in gibanjem ter se strahovom postaviti po robu z dejstvi.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>V neravnovesju Navdušenec beži od enega dražljaja k drugemu. Nemir in nezmernost razpršita njegovo energijo, nedokončani načrti pa se kopičijo. Pomaga ostati pri eni stvari naenkrat, soočiti se z neprijetnimi čustvi, namesto da bi bežal pred njimi, in najti veselje v preprostih trenutkih.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>V neravnovesju se Izzivalec bori za nadzor. Jeza, nestrpnost in zavračanje kazanja šibkosti obremenjujejo odnose in srce. Pomaga pustiti drugim, da prispevajo, priznati nežnost in moč uporabljati za zaščito namesto za prevlado.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>V neravnovesju Mirotvorec zaspi sam zase. Vztrajnost v mirovanju in izogibanje konfliktom puščata cilje neizpolnjene in čustva neizrečena; energija upada, dnevi pa minevajo v rutini. Pomaga postaviti jasne prioritete, povedati, kaj želi, in dan začeti z gibanjem.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>V ravnovesju je Reformator moder, preudaren in strpen. Njegov občutek za pravo nežno služi drugim, visoka merila pa združuje z vedrino in humorjem.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>V ravnovesju je Pomočnik skrben in nesebičen, hkrati pa spoštuje lastne meje. Ljubezen teče svobodno, brez potrebe po hvaležnosti, in vključuje tudi skrb zase.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>V ravnovesju je Uspešnež pristen in navdihujoč. Sledi ciljem, ki so res pomembni, s svojim uspehom služi drugim in ima čas za počitek in bližino.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>V ravnovesju je Individualist ustvarjalen in čustveno iskren. Globino svojih čustev preoblikuje v lepoto in smisel ter se počuti doma v vsakdanjem svetu.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>V ravnovesju je Raziskovalec jasen in odprt vizionar. Svoje uvide velikodušno deli in ostaja povezan z ljudmi in lastnim telesom.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>V ravnovesju je Zvestež pogumen in vreden zaupanja. Zaupa sebi in drugim, ravna kljub dvomom ter vsaki skupini prinaša stabilnost in sodelovanje.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>V ravnovesju je Navdušenec radosten in hvaležen. Njegovi številni interesi se združijo v osredotočene, izpolnjujoče dosežke, vsako izkušnjo pa v celoti uživa.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>V ravnovesju je Izzivalec velikodušen in junaški. Svojo moč uporablja za zaščito in krepitev drugih ter toplino kaže enako odkrito kot odločnost.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>V ravnovesju je Mirotvorec prisoten, samozavedajoč se in dinamičen. Prinaša mir, ne da bi se odpovedal sebi, in z mirno energijo ravna po lastnih prioritetah.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>px</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Zadnje meritve</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Meritve</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Pošlji …</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Pošlji uporabniku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtriraj po datumu</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtriraj po vrsti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Izreži za lepljenje v drugo kartico</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Prilepi meritev</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Vnesite besedilo za iskanje …</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Vnesite besedilo …</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Želite izbrisati meritev?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Vnesite UPORABNIŠKO IME uporabnika %1, ki mu želite poslati meritev.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Napaka pri pošiljanju meritve.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Neveljavno uporabniško ime.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Meritev je že poslana.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Meritev je poslana.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Skriptna konzola …</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Zaženi skript na izbranih meritvah</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Nalaganje …</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Napaka pri nalaganju datoteke meritve.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energijske meritve</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od uporabnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Prejete meritve</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Celotna meritev</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Meritev stresa</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Meritev enega prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Pred-po</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meritev meditacije</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Neveljavna vrnjena vrednost.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Možnosti izvoza</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektorji</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Počisti izbor</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Izberite vsaj en parameter in sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Nalaganje slik …</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Spremeni velikost slike …</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliko v odložišče</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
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
        <translation>vir novic je večji od %1 bajtov</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>v %1 ms ni prišel popoln odgovor</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Preberi vse</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Zajem videa</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Desno uho, nos, čeljustna votlina</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čeljust, zobje desne strani</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Ščitnica, žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čeljust, zobje leve strani</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levo uho, nos, čeljustna votlina</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Možgansko območje (skorja)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, območje male medenice, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, območje male medenice</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Vzpenjajoče debelo črevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Prečno debelo črevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Prsno območje, dihala</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možgansko območje (žile)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvična žleza</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečno-spolni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Češerika</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Padajoče debelo črevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Esasto črevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Danka, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trebušno območje</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levi del srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni del srca</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Mape za slike %1 ni mogoče ustvariti.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Odstrani sliko prsta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Prst %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Notranja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Raven šuma</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Začetni kot</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Končni kot</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Notranja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Začetni indeks obrisa</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Končni indeks obrisa</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Desni palec</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Desni kazalec</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Desni sredinec</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Desni prstanec</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Desni mezinec</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Levi palec</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Levi kazalec</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Levi sredinec</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Levi prstanec</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Levi mezinec</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palec desne roke</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Kazalec desne roke</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Sredinec desne roke</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Prstanec desne roke</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mezinec desne roke</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palec leve roke</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Kazalec leve roke</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Sredinec leve roke</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Prstanec leve roke</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mezinec leve roke</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>O Lumivexu</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energijski diagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organov in sistemov</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Možnosti poročila</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Spletnega brskalnika ni bilo mogoče zagnati. Odprite ta naslov v spletnem brskalniku:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Število slikovnih pik</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Kot (stopinje)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Razdalja</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Notranji obris</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Zunanji obris</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Širina sija</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Neveljavna vrnjena vrednost</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Počakajte …</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Prejšnja</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednja</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osveži</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Podatki so pregloboko ugnezdeni, da bi jih bilo mogoče shraniti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>»%1« ni mogoče zapisati kot ime oznake.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elementi so ugnezdeni globlje kot %1 ravni.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Datoteka je nepopolna: konča se v vrstici %1 pred svojim koncem. Prebrano je bilo le to, kar vsebuje do tam.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Podatkovna datoteka vsebuje eno zunanjo oznako.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Datoteka se ne prebere: njena vrstica %1 je daljša od %2 MiB, daljša od katere koli vrednosti podatkovne datoteke.</translation>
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
        <translation>Vrednost</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Brez oznake</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Uredi oznake …</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Dodaj oznake</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Pojdi na</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Oznake [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Želite izbrisati oznako?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval oznak</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minut</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Pripona</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Glasba čaker MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Slovenščina</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 potrebuje knjižnico %2, ki je ni bilo mogoče naložiti: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 potrebuje funkcijo %2 iz %3, ki je ta nima</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>knjižnica, ki ni podana</translation>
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
        <translation>Telesna dejavnost</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Prehrana</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psihologija</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Dnevni režim</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonska dejavnost</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Telesna dejavnost kaže, kako dobro je telo v gibanju in tonusu. Upošteva ledveni del hrbtenice, križnico, trtico in medenično območje ter hipotalamus, ki se prvi odzovejo na premalo ali preveč gibanja.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Prehrana kaže, kako se prebavila spopadajo s tem, kaj in kako jeste. Upošteva debelo črevo, tanko črevo, slepič in trebušno območje, ravnovesje njihove leve in desne strani ter trebušno slinavko, jetra, žolčnik in ledvici.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Okolje opisuje, kako močno vaša okolica obremenjuje telo: zrak, hrup, elektromagnetna in kemična obremenitev. Upošteva žrelo, grlo in sapnik ter šum sija v notranjosti sredinca in prstanca.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Psihologija odraža čustveno ravnovesje in odpornost na stres. Združuje poravnanost čaker, ravnovesje leve in desne strani telesa, indeks stresa in stanje nadledvičnih žlez.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Dnevni režim kaže, kako dobro se izmenjujeta počitek in dejavnost ter kako okrepčilen je spanec. Upošteva koronarne žile, češeriko, možgansko skorjo, oči in srčno-žilni sistem.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Hormonska dejavnost odraža ravnovesje notranjih ritmov telesa in sečno-spolnega sistema. Upošteva sečno-spolno območje, pri moških pa prostato.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Celostni življenjski slog za večjo telesno vitalnost in gibanje</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Gibanje je jezik, s katerim telo ostaja mlado.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Vsakodnevno gibanje</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Hodite vsaj 30 minut na dan, po možnosti na prostem in v hitrem tempu.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Dolgotrajno sedenje vsako uro prekinite z nekaj minutami raztezanja.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Kjer dan to dopušča, uporabljajte stopnice in se odpravite na kratke sprehode.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Moč in gibljivost</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Dva- do trikrat na teden krepite mišice hrbta, trebuha in medenice.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Dodajte blago raztezanje, jogo ali pilates, da ostane hrbtenica gibka.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Okrevanje</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Po intenzivnem treningu si privoščite dneve počitka in prisluhnite znakom preobremenitve.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Tople kopeli, masaža in dovolj spanja pomagajo mišicam pri okrevanju.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Celostni življenjski slog za prebuditev prebavnega ognja in prehransko harmonijo</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Nismo le to, kar jemo, temveč to, kar prebavimo.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritem obrokov</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Jejte ob rednih urah in med obroki pustite tri do štiri ure.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Kosilo naj bo glavni obrok, večerja pa lahka in zgodnja.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Izbira hrane</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Dajte prednost sveži, sezonski in malo predelani hrani z veliko zelenjave in vlaknin.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Omejite sladkor, ocvrto hrano, alkohol in močno rafinirane izdelke.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Čez dan pijte dovolj vode, po možnosti tople.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Čuječe prehranjevanje</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Jejte mirno, temeljito žvečite in se pri mizi izogibajte zaslonom.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Nehajte jesti, preden se počutite popolnoma siti.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Celostni življenjski slog za harmonijo z bivalnim okoljem</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Zdrav dom je prvo zdravilo.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Zrak in svetloba</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Prostore večkrat na dan prezračite in ohranjajte zmerno vlažnost.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Vsak dan preživite nekaj časa na dnevni svetlobi in v naravi.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Manj obremenitev</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Doma zmanjšajte hrup, dim in močna kemična čistila.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Ponoči imejte telefone in druge naprave stran od postelje.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Dihanje</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Vadite mirno, globoko dihanje, zlasti po bivanju v onesnaženih krajih.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>V mrzlem in prašnem vremenu zaščitite grlo in dihala.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Celostni življenjski slog za krepitev duševne jasnosti in čustvenega ravnovesja</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Mir ni odsotnost neviht, temveč mir sredi njih.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Čez dan načrtujte kratke premore in bodite pozorni na zgodnje znake napetosti.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Za umiritev uma uporabljajte dihalne vaje, meditacijo ali molitev.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Odnosi</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Preživljajte čas z ljudmi, ki vas podpirajo, in govorite o tem, kar vas teži.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Naučite se reči ne zahtevam, ki vas izčrpavajo.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Veselje</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Pustite prostor za hobije, ustvarjalnost in igro.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Poiščite pomoč strokovnjaka, kadar slaba volja ali tesnoba vztrajata.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Celostni življenjski slog za obnovo globokega, okrepčilnega spanca</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Dan se začne prejšnji večer.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Rednost</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Hodite spat in vstajajte ob istih urah, tudi ob koncih tedna.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Prizadevajte si za sedem do devet ur spanja.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Večer</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Uro pred spanjem zatemnite luči in odložite zaslone.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Popoldne se izogibajte kavi, pozno zvečer pa težkim obrokom.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Spalnica</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Spalnica naj bo temna, tiha in hladna.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Posteljo uporabljajte samo za spanje in počitek.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Celostni življenjski slog za ravnovesje hormonov in notranjih ritmov</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Ravnovesje je ritem, v katerem se telo obnavlja.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritem</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Ohranjajte redne ure za spanje, obroke in dejavnost.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Zjutraj se izpostavite dnevni svetlobi, da nastavite notranjo uro.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Jejte dovolj zdravih maščob, beljakovin in zelenjave; omejite sladkor in alkohol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Ohranjajte stabilno telesno težo.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Skrb</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Redno se gibajte in zmanjšajte kronični stres.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Redno hodite na preglede sečno-spolnega sistema.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Področje življenjskega sloga</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Nižje</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Idealno</translation>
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
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapomni si me</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Ste pozabili geslo?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne potrebujete povezave?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Delo brez povezave</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nimate računa?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registracija</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Izbriši moj račun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Pozabljeno geslo?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Vnesite uporabniško ime in geslo.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Uporabljate staro različico programske opreme %1. Posodobite %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Strežnik vas ni mogel prijaviti (napaka %1). Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Vira podatkov ni mogoče inicializirati.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Strežnik je poslal odgovor, ki ga ni bilo mogoče prebrati. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Sistemska zbirka ključev se ni odzvala: zapomnjeno je le vaše uporabniško ime, geslo boste morali ob naslednjem zagonu vnesti znova.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Os Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ročno merilo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Najmanj</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Največ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotna meritev</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Meritev stresa</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Zbirka podatkov</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Prejeto</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Naloži meritve brez povezave</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Posneti videi</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Sledilnik</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Prikaži podatke za odpravljanje napak …</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Moj račun</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Shrani podatke za odpravljanje napak …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Odpri datoteko …</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Datoteke %1 (*.lvd);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Datoteke %1 ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Ustavite meritev.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Med nalaganjem ni mogoče zapreti.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Shrani podatke za odpravljanje napak</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Datoteke ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Shranjevanje podatkov za odpravljanje napak</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bodite potrpežljivi. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Posodobitev programske opreme</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Na voljo je nova različica %1 (&lt;b&gt;%2&lt;/b&gt;). Jo želite zdaj prenesti in namestiti?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Meritev</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Račun</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoč</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Postavite oznake na začetek in konec območij vpliva in območij ozadja. Kot rezultat izračuna bo ovrednotena statistična razlika med navedenimi območji. Oznako dodate z desnim gumbom miške.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Št.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Število točk</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dolžina</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odklon S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentov t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitneyjev U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Raven aktivnosti okolja</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. enote</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Vrsta okolja</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uporaba</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Vpliv na človeka</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Raven aktivnosti okolja, rel. enote</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktivno / geopatogeni stres</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Ni za uporabo</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drastično upočasni, izsesava energijo</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Nizka aktivnost</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Upočasnitev presnove, pomiritev</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normalna aktivnost</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Spanje, obnavljanje energije, prosti čas</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Ohranjanje normalne funkcionalne aktivnosti</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Visoka aktivnost</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Delo, športne dejavnosti</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivacija presnove</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktivno</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperaktivacija, hitra izčrpanost</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Nenormalno</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Kaotične spremembe ravni stresa</translation>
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
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Predvajaj video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>avg.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>px</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Jakost</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Odstopanje površine</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropija</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Srednja površina</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Raven samouresničitve posameznika.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Samozavestni osebi ni treba dokazovati svoje vrednosti ne sebi ne komurkoli drugemu. Pozna svojo vrednost in ravna mirno.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Oseba se mora uresničiti ali pokazati v družbi in v ožjem okolju; zdaj ji je pomembno priznanje.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Oseba je zelo negotova in jo skrbi, kako jo dojemajo drugi.&lt;br&gt;Vsako zunanjo sodbo močno občuti.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Oseba je potrta ali tako utrujena, da ji je vseeno, kdo ali kaj si kdo misli o njej.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Oseba se mora pokazati kot strokovnjak ali vodja v družbenem okolju.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Ali pa mora nekaj dokazati sama sebi: žene jo osebni cilj ali merilo.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost družbenega samodojemanja, udobje družbenega okolja.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Oseba je sproščena. Družbeno okolje se ji zdi udobno in varno.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Oseba ima več različnih, enako pomembnih nalog in preklaplja med njimi, kar jo stane nekaj udobja.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Oseba doživlja stres, povezan z:&lt;br&gt;- družbenim okoljem;&lt;br&gt;- odnosi z bližnjimi;&lt;br&gt;- pomanjkanjem lastnega prostora.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Oseba je utrujena, morda psihočustveno izčrpana, in nima moči ne želje, da bi skrbela za svojo okolico.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>potreba po dejavnem, prijaznem zunanjem vzdušju, po družbi in skupnih dejavnostih.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>potreba, da ustvari udobje zase in za bližnje, ali potreba, da je sama s sabo, ali potreba po telesnem stiku z bližnjimi (objemi ipd.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Nadzor nad položajem.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Oseba je v miru s seboj in svetom. Položaj je pod nadzorom.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Bodisi se v življenju osebe naenkrat dogaja preveč sprememb bodisi poskuša nadzorovati več, kot je mogoče.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Oseba je v stanju panike:&lt;br&gt;zdi se, da dogodki uhajajo izpod vsakega nadzora.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Oseba je utrujena, morda psihočustveno izčrpana. Nadzor nad položajem ni mogoč.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Potreba po vodenju in nadzoru v družbi: na delu ali v skupini.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Potreba po vodenju in nadzoru v družini in v osebnih zadevah.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Čustvena labilnost.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Oseba je zadovoljna s čustvenim stikom in se počuti podprto.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Bodisi ima oseba gibljiv značaj bodisi se čustva hitro spreminjajo zaradi nedavnih dogodkov.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Oseba je v hudem stresu, paniki in nestabilnem psihočustvenem stanju; čustva težko obvladuje.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Oseba je utrujena, morda potrta, in zato ni zmožna izražati čustev ter ne išče podpore ali pozornosti drugih.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Bodisi je področje dejavnosti osebe povezano s skrbjo, ljubeznijo in empatijo bodisi daje veliko čustev mnogim ljudem.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Obstajajo določeni bližnji ljudje, do katerih oseba čuti vsa čustva in od katerih v zameno pričakuje topla čustva.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Pripravljenost na komunikacijo.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Oseba je v harmoničnem, dobrem stanju. Odprta je za komunikacijo.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Oseba doživlja konflikt med potrebo po komunikaciji in tem, da zanjo ni pripravljena.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Bodisi oseba doživlja močan konflikt med potrebo po komunikaciji in željo po umiku bodisi se ji zdi nemogoče spregovoriti.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Oseba je zelo utrujena, morda psihočustveno izčrpana, in ni pripravljena na komunikacijo.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Potreba po komunikaciji z družbo: biti slišan in se javno izraziti.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Bodisi potreba po komunikaciji le z bližnjimi bodisi potreba, da enemu od njih pove nekaj pomembnega.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ravnovesje zavestnega in podzavestnega.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Oseba je v stanju harmonije, mirna, in zaupa svoji intuiciji.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Bodisi je oseba zaskrbljena, ker sluti nevarnost, bodisi jo čaka pomembna odločitev.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Oseba je lahko nagnjena k napadom panike.&lt;br&gt;Nejasni strahovi ji vzamejo veliko moči.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Bodisi oseba doživlja iracionalen strah pred določenim predmetom bodisi je preutrujena, da bi prisluhnila svojemu notranjemu glasu.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>osredotočenost na potrebo po predvidevanju razvoja dogodkov ali odločanju v negotovih razmerah, povezanih z družbo ali delovnimi nalogami.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>osredotočenost na potrebo po predvidevanju razvoja dogodkov ali odločanju v negotovosti, povezani z osebnimi cilji.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Raven intelektualne zbranosti.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Oseba ima določeno nalogo ali dejavnost, ki zahteva intelektualno zbranost, in jo zmore ohranjati.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Bodisi je oseba po naravi zelo gibljiva bodisi je njena pozornost razdeljena med več nalog.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Oseba je v stanju raztresenosti, nezbranosti; misli skačejo z ene stvari na drugo.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Oseba je zelo utrujena in ni zmožna intelektualnih dejavnosti.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potreba po intelektualni zbranosti pri nalogi za poslovne ali družbeno pomembne namene.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potreba po intelektualni zbranosti pri nalogi za osebne namene ali pa osebo navdušuje poslanstvo.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Raven psihodinamike</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Psihodinamika je stabilna – močan živčni sistem. Oseba ohranja svoje stanje v spreminjajočih se razmerah.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Psihodinamika je nestabilna. Visoka labilnost. Šibek živčni sistem. Stanje se od meritve do meritve močno spreminja.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Psihodinamika je gibljiva. Oseba se hitro prilagaja, vendar je njeno stanje odvisno od okoliščin.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Oseba je v uravnoteženem stanju. Zlahka se uresniči v vsaki nalogi, ki jo pozna. Zmožna je tako aktivne dejavnosti kot dejavnosti, ki zahteva zbranost.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prevlada procesov vzburjenja</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Oseba je v stanju hiperaktivnosti in močne čustvene vzburjenosti. Težko se ustavi in spočije.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Osebo je lahko spodbuditi – zlahka začne ukrepati, vendar težko dokonča, kar je začela.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prevlada procesov zaviranja</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Oseba je v močno zavrtem stanju. Veliko truda jo stane, da začne katerokoli dejavnost.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Oseba se nagiba k sedeči dejavnosti, povezani s povečano zbranostjo in marljivostjo.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Naprave %1 ni mogoče najti!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Zdaj priključite napravo na računalnik.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Umerjanje ni uspelo!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Preverite položaj kovinskega valja in obeh kontaktnih koncev kabla za umerjanje ter poskusite znova. Če se to sporočilo znova prikaže, se obrnite na prodajalca.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Priprava rezultatov</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Bodite potrpežljivi. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ponovni izračun prstov</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Umeri</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Meritev je končana. Za oddajo kliknite &lt;b&gt;Analiziraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Počakajte …</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Počakajte %1 s …</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Izberite mapo s slikami prstov</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite &lt;b&gt;%1&lt;/b&gt; na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Meri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski vložek valja, prezračite prostor okoli steklene elektrode in kovinski vložek valja vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se bo začel čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Umerjanje je končano.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Naprava je bila ponastavljena.</translation>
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
        <translation>Meritev</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Podatki o umerjanju ne obstajajo ali so zastareli. Izvedite umerjanje.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Izberi napravo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Počakajte. Vrednotenje v ozadju.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotna meritev</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;Desni palec (1D)&lt;/b&gt; položite na elektrodo.&lt;br /&gt;&lt;br /&gt;Nato pritisnite gumb &lt;b&gt;MERI&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Meri</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Samodejno čiščenje</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa navzgor</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analiziraj</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Meritev stresa</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Desni palec&lt;/b&gt; položite na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Meri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Meritev enega prsta</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Izberite prst za meritev</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Prst položite na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Meri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serija meritev</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Kovinski valj vstavite v okence leče naprave in kliknite &lt;b&gt;Začni&lt;/b&gt;. Pred umerjanjem steklene površine očistite s suho krpo.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Izračun in prikaz v načinu brez povezave nista na voljo. Izvedite meritev Varnik brez povezave in se prijavite v programsko opremo %1, da si ogledate rezultate.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Želite ustaviti meritev?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Predmet položite na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Meri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Želite zamenjati trenutni prst in znova izračunati?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Želite odstraniti sliko prsta?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Če želite program preizkusiti brez kamere, v izbiri naprave (Ctrl+D) izberite vrsto naprave »Emulator«.</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Izberi napravo …</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Želite preklicati meritev? Vse doslej zajeto bo izgubljeno.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Analiza potrebuje vsaj %n sliko: doslej posnetih %1.</numerusform>
            <numerusform>Analiza potrebuje vsaj %n sliki: doslej posnetih %1.</numerusform>
            <numerusform>Analiza potrebuje vsaj %n slike: doslej posnetih %1.</numerusform>
            <numerusform>Analiza potrebuje vsaj %n slik: doslej posnetih %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Celotna meritev</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Meritev stresa</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Meritev enega prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nova meritev</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Način brez povezave</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Vnesite ime osebe ali okolja:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Ime, datum rojstva in spol obstoječega uporabnika vnesite natanko tako, kot so navedeni v vašem računu. Če v polja »Delo brez povezave« vnesete podatke novega uporabnika, bo ob naslednji prijavi samodejno ustvarjen nov profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Začnite tipkati …</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženska</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Izberite vrsto meritve:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Uvozi staro</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Dodatne informacije</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Vnesite celoten datum rojstva</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Meritev je shranjena. Če si želite ogledati rezultate, se prijavite v programsko opremo in kliknite &lt;b&gt;Naloži&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Ustavite meritev.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Slika %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zelo visoko</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Debelo črevo – padajoči del</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Debelo črevo – esasto črevo</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Debelo črevo – vzpenjajoči del</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Debelo črevo – prečni del</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nadledvični žlezi</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, območje male medenice</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečno-spolni sistem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Ledvici</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ušesa, nos, čeljustna votlina</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možgansko območje (žile)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Prsno območje</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Češerika</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Čeljust, zobje</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Možgansko območje (skorja)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trebušno območje</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Oči</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Sečno-spolni sistem (levo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Sečno-spolni sistem (desno)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Dihala (levo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Dihala (desno)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Prsno območje (levo)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Prsno območje (desno)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Glava</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrini sistem</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Mišično-skeletni sistem</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Prebavila</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mehurja</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pita</translation>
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
        <translation>Trtica</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Prvi sekalec (desni zgornji osrednji)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Drugi sekalec (desni zgornji stranski)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Podočnik (desni zgornji)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Prvi ličnik (desni zgornji 1. ličnik)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Drugi ličnik (desni zgornji 2. ličnik)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Prvi kočnik (desni zgornji)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Drugi kočnik (desni zgornji)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tretji kočnik (modrostni zob)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Prvi sekalec (levi zgornji osrednji)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Prvi sekalec (levi zgornji stranski)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Podočnik</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Prvi ličnik (levi zgornji 1. ličnik)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Drugi ličnik (levi zgornji 2. ličnik)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Prvi kočnik (levi zgornji)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Drugi kočnik (levi zgornji)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Sekalec (levi spodnji osrednji)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sekalec (levi spodnji stranski)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Podočnik (levi spodnji)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Prvi ličnik (levi spodnji)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Drugi ličnik (levi spodnji)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Prvi kočnik (levi spodnji)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Drugi kočnik (levi spodnji)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Sekalec (desni spodnji osrednji)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Drugi sekalec (desni spodnji stranski)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Podočnik (desni spodnji)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Prvi ličnik (desni spodnji)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Drugi ličnik (desni spodnji)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Prvi kočnik (desni spodnji)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Drugi kočnik (desni spodnji)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Faza: ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- krvni obtok&lt;br /&gt;- srčni ritem&lt;br /&gt;- zavest in spanec&lt;br /&gt;Največja aktivnost: 11–13 h&lt;br /&gt;Najmanjša aktivnost: 23–1 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian srca vlada krvi in žilam ter je sedež uma. Neravnovesje se kaže kot razbijanje srca, tiščanje v prsih, slab spanec, nemir in razdražljivost ali kot žalost in pomanjkanje veselja. V ravnovesju daje toplino, jasno mišljenje in mirno veselje v stiku z drugimi ljudmi.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Faza: kovina&lt;br /&gt;Nadzor:&lt;br /&gt;- dihanje&lt;br /&gt;- koža in dlake&lt;br /&gt;- obramba pred zunanjimi vplivi&lt;br /&gt;Največja aktivnost: 3–5 h&lt;br /&gt;Najmanjša aktivnost: 15–17 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian pljuč vlada dihu in energiji, prejeti iz zraka, ter razširja zaščitno energijo po koži. Neravnovesje se kaže kot kašelj, težko dihanje, pogosti prehladi, suha koža, žalovanje in umik. V ravnovesju daje globoko dihanje, dobro odpornost in sposobnost spuščanja.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Faza: les&lt;br /&gt;Nadzor:&lt;br /&gt;- shranjevanje krvi&lt;br /&gt;- prost pretok energije&lt;br /&gt;- kite in oči&lt;br /&gt;Največja aktivnost: 1–3 h&lt;br /&gt;Najmanjša aktivnost: 13–15 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian jeter ohranja pretok energije celega telesa in v mirovanju shranjuje kri. Neravnovesje se kaže kot razdražljivost in jeza, glavoboli, napetost v mišicah, utrujene oči in neredna prebava. V ravnovesju daje prožnost, načrte, ki se uresničijo, in uravnoteženo razpoloženje.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Faza: zemlja&lt;br /&gt;Nadzor:&lt;br /&gt;- prebava in asimilacija&lt;br /&gt;- mišice in udi&lt;br /&gt;- zadrževanje krvi v žilah&lt;br /&gt;Največja aktivnost: 9–11 h&lt;br /&gt;Najmanjša aktivnost: 21–23 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian vranice pretvarja hrano v energijo in kri ter ju razvaža po telesu. Neravnovesje se kaže kot napihnjenost, utrujenost po obrokih, težki udi, modrice in zaskrbljene misli, ki se vrtijo v krogu. V ravnovesju daje dober tek, čvrste mišice in jasen, zbran um.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Faza: voda&lt;br /&gt;Nadzor:&lt;br /&gt;- vodno ravnovesje&lt;br /&gt;- kosti, zobje in sluh&lt;br /&gt;- rast in razmnoževanje&lt;br /&gt;Največja aktivnost: 17–19 h&lt;br /&gt;Najmanjša aktivnost: 5–7 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian ledvic hrani prirojeno rezervo energije, iz katere črpajo vsi drugi organi. Neravnovesje se kaže kot šibkost križa in kolen, hladna stopala, zvonjenje v ušesih, pogosto uriniranje in strah. V ravnovesju daje vzdržljivost, moč volje in moč, ki traja do starosti.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Faza: ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- zaščita srca&lt;br /&gt;- krvni obtok&lt;br /&gt;- čustveni odnosi&lt;br /&gt;Največja aktivnost: 19–21 h&lt;br /&gt;Najmanjša aktivnost: 7–9 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian osrčnika varuje srce pred zunanjimi in notranjimi pretresi ter uravnava bližino z drugimi ljudmi. Neravnovesje se kaže kot tiščanje v prsih, razbijanje srca ob stresu, prizadetost in težave z odpiranjem. V ravnovesju daje tople, zaupljive odnose in čustveno zaščito.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Faza: ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- ločevanje čistega od nečistega&lt;br /&gt;- vsrkavanje hrane&lt;br /&gt;- jasnost presoje&lt;br /&gt;Največja aktivnost: 13–15 h&lt;br /&gt;Najmanjša aktivnost: 1–3 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian tankega črevesa razvršča, kar telo sprejme, tako hrano kot vtise. Neravnovesje se kaže kot bolečine v trebuhu, slabo vsrkavanje, bolečine v rami in vratu ter težave pri razločevanju, kaj je pomembno. V ravnovesju daje zdravo presojo in dobro prebavo.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Faza: kovina&lt;br /&gt;Nadzor:&lt;br /&gt;- izločanje&lt;br /&gt;- vsrkavanje vode v debelem črevesu&lt;br /&gt;- spuščanje&lt;br /&gt;Največja aktivnost: 5–7 h&lt;br /&gt;Najmanjša aktivnost: 17–19 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian debelega črevesa odstranjuje, česar telo ne potrebuje več. Neravnovesje se kaže kot zaprtje ali driska, kožne težave, zobobol, zamašen nos in oklepanje preteklosti. V ravnovesju daje lahkotnost in pripravljenost na novo.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Faza: les&lt;br /&gt;Nadzor:&lt;br /&gt;- izločanje žolča&lt;br /&gt;- odločitve&lt;br /&gt;- boki telesa&lt;br /&gt;Največja aktivnost: 23–1 h&lt;br /&gt;Najmanjša aktivnost: 11–13 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian žolčnika podpira jetra in daje pogum za odločanje. Neravnovesje se kaže kot grenak okus, slaba prebava maščob, migrena v sencih, bolečine ob straneh telesa in neodločnost. V ravnovesju daje pogum in hitre, tehtne odločitve.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Faza: zemlja&lt;br /&gt;Nadzor:&lt;br /&gt;- sprejemanje in zorenje hrane&lt;br /&gt;- tek&lt;br /&gt;- pomikanje hrane navzdol&lt;br /&gt;Največja aktivnost: 7–9 h&lt;br /&gt;Najmanjša aktivnost: 19–21 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian želodca sprejema hrano in jo pripravlja za vranico. Neravnovesje se kaže kot zgaga, slabost, spahovanje, prevelik ali premajhen tek in bolečine na sprednji strani nog. V ravnovesju daje zdrav tek in občutek dobre nahranjenosti.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Faza: ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- telesna temperatura&lt;br /&gt;- vodne poti&lt;br /&gt;- usklajevanje treh telesnih votlin&lt;br /&gt;Največja aktivnost: 21–23 h&lt;br /&gt;Najmanjša aktivnost: 9–11 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian trojnega grelca povezuje prsni koš, zgornji in spodnji del trebuha ter ohranja ravnovesje njihove toplote in tekočin. Neravnovesje se kaže kot občutek mraza ali vročine v delih telesa, otekline, nagnjenost k prehladom in slabo prilagajanje spremembam. V ravnovesju daje enakomerno telesno temperaturo in dobro prilagodljivost.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mehurja</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Faza: voda&lt;br /&gt;Nadzor:&lt;br /&gt;- shranjevanje in izločanje urina&lt;br /&gt;- hrbet in hrbtenica&lt;br /&gt;- živčni sistem&lt;br /&gt;Največja aktivnost: 15–17 h&lt;br /&gt;Najmanjša aktivnost: 3–5 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian mehurja poteka po celem hrbtu in se dotika točk vseh organov. Neravnovesje se kaže kot bolečine v hrbtu, trd vrat, pogosto ali boleče uriniranje, napetost in plašnost. V ravnovesju daje sproščen hrbet, trdne živce in odpornost.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Velikost strani</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Robovi</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zgoraj</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Spodaj</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Številke strani</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Prikaži številke strani</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Navpični položaj</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vodoravni položaj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Glava in noga</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Glava</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Višina</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Noga</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 palcev)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 palcev</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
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
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijske meritve</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza energijske meritve)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Označite vsaj eno možnost</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Slike ni mogoče pretvoriti v sivine.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Ni slike za branje.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Slike ni mogoče prebrati: njena oblika ali velikost ni prepoznana.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Slika navaja velikost %1 x %2 slikovnih pik; slike, večje od %3 x %3, se ne berejo.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Slika velikosti %1 x %2 slikovnih pik se ne prebere: skupaj s prej prebranimi slikami bi po dekodiranju zasedla več kot %3 MiB, kolikor smejo zasesti slike ene datoteke.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Slike ni mogoče dekodirati: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Datoteke slike ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Ni slike za zapis.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Slika se ne prebere: njeni podatki se ne ujemajo z velikostjo %1 x %2 slikovnih pik, ki jo navaja njena glava.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prejšnja</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednja</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prazen</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Splošno&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime datoteke&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ustvarjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spremenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podatki o uporabniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spol&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženska</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum rojstva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj opombo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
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
        <translation>Premalo prostega prostora na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 potrebuje dodaten prosti prostor. Sprostite prostor na disku z brisanjem starih ali nepotrebnih datotek.

Prosti prostor %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Datoteke CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Datoteke Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bajti</translation>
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
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>»%1« ni bilo mogoče odpreti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prazen</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Izberi …</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Več …</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Naprava je priključena</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Naprava je odklopljena</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Povezovanje z gostiteljem</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Oddaljena povezava je vzpostavljena</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Oddaljena povezava je zaprta</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Napaka povezave: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Branje bajtov … %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Pisanje bajtov … %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Nastavljanje parametrov obdelave slike …</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Te meritve v spletni storitvi ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Ta meritev še ni izračunana.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Spletna storitev te meritve ni mogla izračunati.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Spletna storitev te meritve ni mogla izračunati: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Ta meritev še ni izračunana ali pa je spletna storitev zasedena. Poskusite znova čez nekaj trenutkov.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Spletna storitev je zavrnila prenos. Znova se prijavite.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Spletna storitev te meritve ni mogla poslati (napaka %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Spletna storitev se ni odzvala pravočasno. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Spletne storitve ni bilo mogoče doseči. Preverite internetno povezavo.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_sl.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_sl.html</translation>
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
        <translation>Spremeni velikost slike</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Širina slike</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Višina slike</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Ohrani razmerje</translation>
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
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Meritve ni mogoče ustvariti na strežniku, obrnite se na skrbnika.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Strežnik je zavrnil ustvarjanje meritve (napaka %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom.
Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Strežnik ni sprejel slike prsta (napaka %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Vsako 1 sekundo</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Vsaki 2 sekundi</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Vsake 3 sekunde</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Vsake 4 sekunde</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Vsakih 5 sekund</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Vsakih 10 sekund</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Vsakih 20 sekund</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Vsakih 30 sekund</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Vsakih 60 sekund</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Slike prsta ni bilo mogoče shraniti na disk: %1
Ostane v pomnilniku in bo shranjena z naslednjo sliko. Sprostite nekaj prostora na disku.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Zagon se je končal, preden se je iztekel njegov pripravljalni čas %n sekunde: nič ni bilo posneto, zato nič ni bilo shranjeno.</numerusform>
            <numerusform>Zagon se je končal, preden se je iztekel njegov pripravljalni čas %n sekund: nič ni bilo posneto, zato nič ni bilo shranjeno.</numerusform>
            <numerusform>Zagon se je končal, preden se je iztekel njegov pripravljalni čas %n sekund: nič ni bilo posneto, zato nič ni bilo shranjeno.</numerusform>
            <numerusform>Zagon se je končal, preden se je iztekel njegov pripravljalni čas %n sekund: nič ni bilo posneto, zato nič ni bilo shranjeno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manjka</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>ni ga bilo mogoče zagnati</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>končal se je s signalom %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>končal se je z izhodno kodo %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Izberi napravo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Izberite s seznama:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Ime naprave</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Izbrana naprava:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Izberite ustrezno napravo</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Vnesite ime mape</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Izberite veljavno mapo</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velike ikone orodne vrstice</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barvni pogled</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Preprost pogled</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barve</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri grafov</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Razdelba</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Natančnost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Prikaži točke</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Glavni zavihki</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Zavihki primerjave</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Barva oznak</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Barva izbire</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Temna</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Deli sliko</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Povezava</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Vnesite e-poštni naslov</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Vnesite e-poštni naslov prejemnika.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Neveljaven e-poštni naslov.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Napaka pri deljenju.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Sporočilo je poslano.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Izberi pisavo</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Obrazec malega urejevalnika</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Glasba čaker</translation>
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
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Zgornji</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Spodnji</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Natisni vse</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Izbrani vzorci ne morejo nadomestiti meritve, iz katere izvirajo. Izberite drugo datoteko.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Želite izrezati izbrano?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Telesni cikel</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Časovno obdobje:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Samodejno merilo</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Programa za posodobitev %1 ni bilo mogoče zagnati: %2. Lumivex deluje naprej.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Ni naloženo</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Naloženo</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nalaganje …</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Meritve brez povezave</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Napaka pri nalaganju datoteke %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podatki meritve so bili napačni in jih ni mogoče izračunati.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Želite izbrisati meritev?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Celotna meritev</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Meritev stresa</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Način napetosti</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijske meritve</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Skupno</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Neveljavno ime video datoteke, hitrost sličic ali velikost sličice</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Video datoteke %1 ni bilo mogoče pripraviti</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 ni berljiv video</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videi</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Skupno število datotek 100 / Velikost 400 MB / Prosti prostor 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Izvozi sličice</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Počakajte, da se sličice izvozijo</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Skupno število datotek: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Prosti prostor: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Izberite mapo za shranjevanje videa</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Ti videi niso bili shranjeni (datoteka z enakim imenom morda že obstaja):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Napaka pri izvozu sličic za datoteko »%1«</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Želite izbrisati datoteko?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Teh videov ni bilo mogoče izbrisati:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Datoteke %1 (*.lvd);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Shrani meritev pod drugim imenom</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ogled prsta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija (K), ×10&lt;sup&gt;-2&lt;/sup&gt; joula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Povprečna jakost sija</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Največja jakost</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanjša jakost:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Povprečna jakost:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršna jakost:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Jakost:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Število slikovnih pik:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Naprava</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Raven črne</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energija razelektritve</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zakasnitev</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Prehitevanje</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Glavno</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Vsi sektorji</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ni</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Shrani sliko prsta</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; – količina svetlobnih kvantov, ki jih ustvari preiskovanec, v računalniških enotah – slikovnih pikah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (K)&lt;/b&gt; – razmerje med površino sija LUMIVEX-grama in površino sija valja za umerjanje (za sektor ali celotno sliko).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizirana površina &lt;/b&gt;– razmerje med površino LUMIVEX-grama in površino notranjega ovala.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Jakost&lt;/b&gt; – povprečna energija svetlobnega sevanja v računalniških enotah.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Notranji šum&lt;/b&gt; – količina svetlobe v notranjem obrisu LUMIVEX-grama – značilnost aktivnosti organizma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; – energija svetlobe v 10&lt;sup&gt;-2&lt;/sup&gt; joula.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (K)&lt;/b&gt; – energija, popravljena glede na kotno velikost sektorjev.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropije)&lt;/b&gt; – razmerje med zunanjim in notranjim obrisom LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;KO (koeficient oblike)&lt;/b&gt; – izračuna se po formuli: KO = aL&lt;sup&gt;2&lt;/sup&gt;/S, kjer je L dolžina zunanjega obrisa LUMIVEX-grama, S pa površina LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunanih parametrov za sektor ali celotno sliko.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zelo nizko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nizko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Povišano</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Ogled dnevnikov</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Vnesite besedilo za iskanje …</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Išči naprej</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Išči nazaj</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cele besede</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Dnevniške datoteke %1 ni bilo mogoče izprazniti.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Oken programa (modula %1 ob programu) ni bilo mogoče naložiti: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Tabele XLSX</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>Jang</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Jin</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moč</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Raven črne [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ojačanje [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energija razelektritve [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvenca, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Raven moči [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Višina</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Prehitevanje</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Raven črne</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Levi obrez</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Dodaj osebo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženska</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Uredi osebo</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Vnesite celoten datum rojstva (dan, mesec in leto) ali ga pustite praznega</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Datum rojstva ne sme biti v prihodnosti</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Ime ima lahko največ %1 znakov</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Opomba ima lahko največ %1 znakov</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Želite izbrisati oznako?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>joulov</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Preverite, ali sta prsta %1 in %2 pritisnjena z enako silo in v pravilnem položaju – velikosti slik se preveč razlikujeta.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Preverite pritisk in pravilen položaj prstov na elektrodi (%1). Velikost včrtane elipse palca ne sme biti manjša od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Preverite pritisk in pravilen položaj kazalca, sredinca in prstanca na elektrodi (%1). Velikosti včrtanih elips morajo biti skoraj enake.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Preverite pritisk in pravilen položaj prstov na elektrodi (%1). Velikost včrtane elipse mezinca ne sme biti večja od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>leva in desna roka</translation>
    </message>
    <message>
        <source>left</source>
        <translation>leva roka</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desna roka</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Preverite navpični položaj modre črte pri teh prstih: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Del sija prsta je odrezan! Te prste premaknite bližje sredini okvira slike: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Preverite, ali sta oba prsta pravilno položena – velikosti slik se preveč razlikujeta.</translation>
    </message>
</context>
</TS>
