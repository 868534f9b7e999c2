<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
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
        <translation> sat</translation>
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
        <translation>Uredi oznaku</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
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
        <translation>Faktor oblika L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Faktor oblika D</translation>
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
        <translation>Dominacija lijeve energije</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominacija desne energije</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Otpornost</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ravnoteža simpatikus/parasimpatikus</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Broj organa u neravnoteži lijevo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Broj organa u neravnoteži desno</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Sniženo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Povišeno</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nizak</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalan</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povećan</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Veoma visok</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomjeran</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Srednja</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Veoma niska</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Snižena</translation>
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
        <translation>Niska</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Snižena</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Prosječna</translation>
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
        <translation>Nisko</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Sniženo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Povišeno</translation>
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
        <translation>Prikaži podatke za otklanjanje grešaka</translation>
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
        <translation>GGGG</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Početak</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detalji energetskog prikaza</translation>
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
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Pređite pokazivačem preko svake slike energetskog prikaza da biste odabrali organ ili sistem.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, slika u boji</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, crno-bijela slika</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Pogled slijeva</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pogled sprijeda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pogled zdesna</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Sprijeda</translation>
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
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Poređenje</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Uravnoteženi prikaz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Prije – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Poslije – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Pređite pokazivačem preko svake čakre da biste vidjeli opis</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Sačuvaj energetsko polje</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetsko polje)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Uporedi polja</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Svi sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fizički ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emocionalni ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni ciklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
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
        <translation>Zatvori</translation>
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
        <translation>Umetni</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Uređivač skripti</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvorni kod</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Unesite parametar za pretragu…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Alatna traka</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Sačuvaj kao</translation>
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
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Pokreni sve</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Izvezi slike prstiju</translation>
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
        <translation>Dokument je izmijenjen.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Otvori skriptu</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripte (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Sačuvaj skriptu</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Skripta je zaustavljena: radila je duže od %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neobrađeni izuzetak u redu %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultati za %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite folder za spremanje slika</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Slike nije moguće upisati:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[izostavljen je %n pasus izlaza]</numerusform>
            <numerusform>[izostavljena su %n pasusa izlaza]</numerusform>
            <numerusform>[izostavljeno je %n pasusa izlaza]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Mehanizam za skripte nije moguće pokrenuti: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Neobrađeni izuzetak: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Skripta je zaustavljena.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Skripta je prekinuta: trebalo joj je više od %1 MiB memorije, koliko mehanizam za skripte smije zauzeti (postavka „calcscript/memoryLimit”).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Mehanizam za skripte nije uspio: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n prozor sa slikom nije otvoren: jedno pokretanje otvara najviše %1.</numerusform>
            <numerusform>%n prozora sa slikama nisu otvorena: jedno pokretanje otvara najviše %1.</numerusform>
            <numerusform>%n prozora sa slikama nije otvoreno: jedno pokretanje otvara najviše %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Mehanizam za skripte se ugasio zajedno sa skriptom: ono što su sačuvala prethodna pokretanja je izgubljeno.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibracija nije uspjela. Provjerite priključak kabla za kalibraciju i pokušajte ponovo. Ako se problem nastavi, obratite se lokalnom predstavniku.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Uređaj nije moguće kalibrirati.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Greška pri izračunavanju podataka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Pogrešan položaj titanijskog cilindra.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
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
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Unutrašnji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Najveći intenzitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanji intenzitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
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
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Poluprečnik područja analize</translation>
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
        <translation>Postavke snimanja</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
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
        <translation>Spektar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektore</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Vrati položaj elipse</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Opće</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Preuzmi sliku</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri uređaja</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Snimaj video</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Nijedan karton ne odgovara izrazu „%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Nijedan karton nema odabrane oznake.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista kartona</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Dodaj karton</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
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
        <translation>Filtriraj po oznaci</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Zalijepi mjerenje</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Kucajte za pretragu…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Izbrisati korisnika &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Zaključci</translation>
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
        <translation>Datum rođenja</translation>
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
        <translation>Broj čakre</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Naziv čakre</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Naziv centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekcija na fizički nivo</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ključne riječi</translation>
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
        <translation>Kontrolisano osjećanje</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psihološki aspekti</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fizički aspekti</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionalne manifestacije</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Učinak rada s čakrom</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativna boja</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnatost</translation>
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
        <translation>Centar nervnog sistema 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Kraj kičme između anusa i genitalija, područje međice</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>životna snaga, moć, izdržljivost</translation>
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
        <translation>čulo mirisa</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>nagon za opstanak, osjećaj sigurnosti, utemeljenost, strpljenje, povjerenje u život</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>kičma, kosti, noge i stopala, debelo crijevo, rektum, bubrezi</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>snabdijeva tijelo životnom energijom, podržava izdržljivost, imunitet, snagu kostiju i izlučivanje otpadnih tvari</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>jača osjećaj stabilnosti i sigurnosti, povećava fizičku izdržljivost i pomaže da se ostane smiren pod pritiskom</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>nadbubrežne žlijezde, bubrezi, rektum, debelo crijevo, kičma, donji udovi i cijeli skelet</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>strah, nesigurnost, nedostatak energije, osjećaj iskorijenjenosti</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>pohlepa, tvrdoglavost, vezanost za materijalne stvari</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadištana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centar nervnog sistema 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narandžasta</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm ispod pupka, u visini stidne kosti</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materijalna kreativnost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energija života</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>čulo okusa</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emocije, čulnost, kreativnost, radost življenja, sposobnost prihvatanja promjena i zadovoljstva</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>reproduktivni organi, mokraćni mjehur, bubrezi, limfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>reguliše tjelesne tekućine, razmnožavanje i seksualnu energiju</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>otvara pristup emocijama i stvaralačkim poticajima, povećava privlačnost i pomaže da se život uživa bez osjećaja krivice</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>reproduktivni sistem, mokraćni mjehur, bubrezi, limfni sistem, ravnoteža tjelesnih tekućina</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>emocionalna hladnoća, krivica, gubitak želje</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>emocionalna zavisnost, nemir, pretjerivanje u zadovoljstvima</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centar nervnog sistema 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žuta</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm iznad pupka, solarni pleksus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volja, istrajnost, moć, odlučnost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vatra</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moral</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vid</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>snaga volje, samopoštovanje, lična moć, ambicija, samodisciplina, odgovornost</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>želudac, jetra, žučna kesa, gušterača, slezena, tanko crijevo</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>upravlja probavom i metabolizmom, raspoređuje energiju kroz tijelo i održava stalnu tjelesnu temperaturu</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>razvija samopouzdanje i odlučnost, olakšava postavljanje i postizanje ciljeva, da se kaže ne kada je potrebno i da se djeluje umjesto čekanja; podržava i probavu, stabilnu tjelesnu težinu i unutrašnju snagu koja čovjeku omogućava da pod pritiskom drugih zadrži vlastiti smjer</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>želudac, jetra, žučna kesa, gušterača, slezena, tanko crijevo, cijeli probavni trakt</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>nisko samopoštovanje, neodlučnost, zavisnost od tuđeg mišljenja</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>potreba za kontrolom, bijes, perfekcionizam, preopterećenost</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centar nervnog sistema 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>središte grudnog koša</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubav, dobrota, saosjećanje, harmonija</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Zrak</translation>
    </message>
    <message>
        <source>love</source>
        <translation>ljubav</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organi dodira</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>ljubav, saosjećanje, praštanje, prihvatanje sebe i drugih, emocionalna ravnoteža</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>srce, pluća, timus, krvotok, grudi, ruke i šake, gornji dio leđa, ramena</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>upravlja srcem i krvotokom, disanjem i imunološkom odbranom te povezuje donje i gornje čakre kako bi radile u ravnoteži</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>otvara srce prema drugim ljudima, pomaže da se oproste stare povrede i da čovjek prihvati sebe onakvim kakav jeste; odnosi postaju topliji i iskreniji, usamljenost i ljubomora gube moć, a čovjek se osjeća dijelom svijeta oko sebe; na fizičkom nivou olakšava disanje, smiruje srčani ritam i podržava imuni sistem i krvotok</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>usamljenost, strah od povrede, nesposobnost da se prihvati ljubav</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>ljubomora, posesivna ljubav, žrtvovanje sebe za druge</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višudha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centar nervnog sistema 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>plavetna</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>korijen vrata, timus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativnost, harmonija, pribranost, samoostvarenje</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativnost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>samoizražavanje, komunikacija, iskrenost, stvaralački govor, sposobnost slušanja</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>grlo, štitna žlijezda, glasnice, vrat, usta, uši</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>upravlja govorom i sluhom, štitnom žlijezdom i brzinom metabolizma, gornjim disajnim putevima i sposobnošću izražavanja misli i osjećanja</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>oslobađa glas, pomaže da se mirno izgovori vlastita istina i da vas drugi čuju i razumiju</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>štitna i paratiroidne žlijezde, ždrijelo, grkljan, vrat, uši, gornji disajni putevi</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>stidljivost, teškoće u govoru, strah od osude</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>brbljivost, arogancija, neslušanje drugih</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Adžna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centar nervnog sistema 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>središte mozga, epifiza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>mudrost, volja</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svjetlost</translation>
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
        <translation>intuicija, mašta, uvid, jasnoća misli, pamćenje, koncentracija i mudrost</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>mozak, oči, hipofiza i epifiza, nervni sistem</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>upravlja mišljenjem, pamćenjem i koncentracijom, vidom i hormonskom regulacijom preko hipofize; omogućava čovjeku da vidi veze između događaja, predvidi njihov tok i blagovremeno donese odluke</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>izoštrava pažnju i pamćenje, razvija intuiciju i maštu i pomaže da se situacija sagleda u cjelini; misli postaju jasnije, san dublji, a odluke se donose s manje sumnje</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>mozak, oči, nos, hipofiza i epifiza, hormonski sistem i centralna regulacija sna i budnosti</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>zbunjenost, slabo pamćenje, nedostatak mašte</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>život u maštarijama, glavobolje, pretjerano razmišljanje</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centar nervnog sistema 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>tjeme glave</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmička percepcija, nadsvijest, jedinstvo</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volja, svijest, kreativnost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>duhovnost, osjećaj jedinstva, viša svijest, unutrašnji mir, smisao života</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>moždana kora, centralni nervni sistem, epifiza, koža</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>povezuje čovjeka s cjelinom, daje osjećaj smisla i svrhe, preko epifize reguliše ritmove tijela i usklađuje rad svih drugih centara i nervnog sistema</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>donosi unutrašnji mir i osjećaj da smo dio nečeg većeg; čovjek nalazi smisao u onome što radi, brige gube stisak, a energija svih drugih čakri se sabire i usmjerava ka rastu i stvaranju</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>moždana kora, centralni i periferni nervni sistem, epifiza, koža, dnevni ritmovi sna i aktivnosti i usklađivanje tijela kao cjeline</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatija, gubitak smisla, izolacija</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>odvojenost od svakodnevnog života, duhovna oholost</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centri autonomnog nervnog sistema</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organi i sistemi pod kontrolom:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psihološki aspekti:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Psihosomatski pristup</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Softver Lumivex prikazuje energiju tijela u obliku sedam centara duž kičme, čakri ajurvedske medicine. Sektori čakri razlikuju se od sektora prstiju koji se koriste za organe i sisteme: svaka čakra objedinjuje sektore više prstiju koje joj ajurvedska tradicija pripisuje.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Veličina centra pokazuje energiju njegovih sektora. Ravnoteža centra je razlika između lijeve i desne ruke: centar pomjeren na jednu stranu dobija više energije od te ruke.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Pojasevi oko ose pokazuju koliko centar odstupa od norme: unutar sivog ili zelenog pojasa odstupanje je normalno, u žutom pojasu srednje, a u crvenom pojasu visoko.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Odstupanje prema lijevoj strani slike ukazuje na introvertnost, okretanje energije centra prema unutra; odstupanje prema desnoj strani ukazuje na ekstravertnost, njeno izražavanje prema vani. Obje krajnosti su opisane u nastavku za svaku čakru.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Čakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Krajnja introvertnost:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Krajnja ekstravertnost:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Primjena</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Greška: nije moguće pokrenuti promjenu visine tona.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Greška: nije moguće pristupiti ulaznom toku radi čitanja</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Ulazna datoteka koristi nepodržano kodiranje.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Greška: zvučni uzorak traje duže od četiri minute.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Greška: datoteka „%1“ ne sadrži zvuk.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Greška: nije moguće pristupiti toku izlazne datoteke.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Greška: datoteku „%1“ nije moguće otvoriti radi pisanja.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Greška: datoteku „%1“ nije moguće otvoriti radi čitanja.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Greška pri pisanju WAV datoteke.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Podržane su samo WAV datoteke s uzorcima od 8 ili 16 bita. WAV datoteku s uzorcima od %1 bita nije moguće otvoriti. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Ulazna datoteka je oštećena ili nije WAV datoteka</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Greška: WavInFile::read(char*, int) radi samo s uzorcima od 8 bita.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Greška: WavOutFile::write(const char*, int) prihvata samo uzorke od 8 bita.</translation>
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
        <translation>Poravnatost</translation>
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
        <translation>Poravnatost</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Prosječna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Podaci o nervnom centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Podaci o čakri</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Poravnatost</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Posao</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Prema drugima</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Društveni život</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Ekstravert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Prema sebi</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Unutrašnje emocije</translation>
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
        <translation>Dinamika čakri</translation>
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
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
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
        <translation>Poređenje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Izbriši sve</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Poređenjem tri uzastopna mjerenja dobijate dodatne informacije uz analizu psihoemocionalnog stanja.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Ukloniti iz poređenja?</translation>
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
        <translation>Napravljeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Veoma nisko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nisko</translation>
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
        <translation>Veoma visoko</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Poređenje</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Izvještaj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafikoni</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Dijagrami</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamičke karakteristike</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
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
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnoteža</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Krive</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamika</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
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
        <translation>Prikaz u bojama</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Lijeva energija</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Prednja energija</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Desna energija</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Poravnatost čakri</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Poravnatost nervnih centara</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Poređenje %1 – grafikoni</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Poređenje %1 – dijagrami</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Poređenje %1 – oblak</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Poređenje %1 – statistika</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Poređenje %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Uporedi energetsko polje</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Uporedi dijagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ravnoteža %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Uporedi polja</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Uporedi parametre</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Učitavanje… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne prikazuj više ovu poruku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Pregled prije štampe</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Datoteku nije moguće otvoriti: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Datoteka ne sadrži mjerenje.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Datoteka ne sadrži podatke o mjerenju.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n sliku iz datoteke nije moguće pročitati:</numerusform>
            <numerusform>%n slike iz datoteke nije moguće pročitati:</numerusform>
            <numerusform>%n slika iz datoteke nije moguće pročitati:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>i još %n.</numerusform>
            <numerusform>i još %n.</numerusform>
            <numerusform>i još %n.</numerusform>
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
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Sprijeda</translation>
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
        <translation>Način života</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energetsko odstupanje</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnoteža</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Br. %1 %2</translation>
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
        <translation>Organi i sistemi</translation>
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
        <translation>Prsti i sektori</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Datoteka ima %1 bajtova; datoteke veće od %2 bajtova se ne otvaraju (data/maxFileSize).</translation>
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
        <translation>GGGG</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filter datuma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Konfiguracija uređaja</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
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
        <translation>Provjera kvaliteta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrirana slika</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Prikaži centar slike</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centar slike (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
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
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija gornjeg sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija donjeg sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija lijevog sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija desnog sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Razlika gore/dolje, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Razlika lijevo/desno, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Najveći intenzitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanji intenzitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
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
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spektar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Unutrašnja elipsa</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetska ravnoteža</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Kontrola punjenja</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Povezivanje… Sačekajte.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mjerenje</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Preuzmi sliku</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Učitaj parametre</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serija mjerenja</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Broj slika</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekundi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri uređaja</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>U toku…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Izvadite metalni umetak cilindra, provjetrite prostor oko staklene elektrode i vratite metalni umetak cilindra.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Sljedeći ciklus počinje za %n sekundu</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekunde</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Pogrešan unutrašnji poluprečnik: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Pogrešna energetska ravnoteža između gornjeg i donjeg dijela slike %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Pogrešna energetska ravnoteža između lijevog i desnog dijela slike %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Postavljena nova vrijednost: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametri ne postoje</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Provjera kvaliteta je uspješna.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Zaustavite provjeru kvaliteta.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Učitavanje podataka o uređaju…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Greška pri učitavanju podataka</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum početka rada</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum posljednjeg snimanja</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum posljednje kalibracije</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Ukupan broj mjerenja</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Ukupan broj snimanja</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Primijeni izmjene</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Unaprijed zadane postavke</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Vrati zadane vrijednosti</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Korisnički definisano</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Postavka s tim imenom već postoji.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Izbrisati postavku?</translation>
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
        <translation>Desno uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Vilica, zubi desne strane</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štitna žlijezda, ždrijelo, grkljan, dušnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Vilica, zubi lijeve strane</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Lijevo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Moždana zona (kora)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma – vratni dio</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma – grudni dio</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma – slabinski dio</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Krsna kost, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krsna kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtična kost, zona male karlice, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtična kost, zona male karlice</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uzlazno debelo crijevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Poprečno debelo crijevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Grudna zona, respiratorni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imuni sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Moždana zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadbubrežna žlijezda</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni sudovi</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Silazno debelo crijevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno crijevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rektum, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Lijevi dio srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Prazno crijevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni dio srca</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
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
        <translation>Lijevo</translation>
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
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Povezana s elementima</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Upravlja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Povezana sa sljedećim organima</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Obilježja neravnoteže mogu biti</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za uravnoteženje ajurveda preporučuje</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energetsko odstupanje</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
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
        <translation>zrak i eter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>kretanje, uključujući disanje, krvotok i nervne impulse</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo crijevo, mozak, butine, kosti, bubreg, mokraćni mjehur, gušterača</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>anksioznost, suha koža, zatvor, nemiran san</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>topla, vlažna i prizemljujuća hrana, redovan dnevni ritam, masaža uljem i dovoljno odmora</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pita</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>vatra i voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>probava, metabolizam i stvaranje energije</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko crijevo, jetra, slezena, žučna kesa, bubreg, srce, gušterača</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>razdražljivost, upala, žgaravica, pregrijavanje</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>rashlađujuća hrana kao što su slatko voće i lisnato povrće, umjerenost u radu, vrijeme u prirodi i mirno vježbanje</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>zemlja i voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>struktura i podmazivanje u tijelu</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želudac, pluća, perikard, trostruki grijač, mokraćni mjehur, gušterača</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargija, debljanje, zagušenje, vezanost, spora probava</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>lagana, topla i začinjena hrana, redovno intenzivno vježbanje, raznovrsnost i rano ustajanje</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ajurveda poznaje tri osnovne energije, doše, koje upravljaju fiziološkim i psihološkim funkcijama tijela: vatu, pitu i kaphu. Svaka osoba ima njihovu jedinstvenu kombinaciju, određenu pri rođenju, koju ajurveda naziva konstitucijom ili prakriti. Ona oblikuje građu tijela, metabolizam i temperament. Način života, ishrana, godišnje doba, starost i stres pomjeraju doše iz ove prirodne ravnoteže, a ajurveda takve neravnoteže smatra korijenom većine zdravstvenih problema. Vrijednosti u nastavku pokazuju koliko svaka doša odstupa od svog uravnoteženog stanja.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energetsko odstupanje</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Podaci o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Preuzetu datoteku nije moguće sačuvati na ovom računaru.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Preuzimanje ovog mjerenja je prekinuto. Provjerite internet vezu i pokušajte ponovo.</translation>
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
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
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
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podvučeno</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj lijevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj po sredini</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Obostrano poravnanje</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Boja fonta</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Umetni sliku</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Štampaj dokument</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Nema foldera u koji bi se dokument upisao.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliku</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Boja ispune</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Uredi sliku prsta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Veličina četkice</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Uredi elipsu</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Vrati elipsu</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Uredi mjerenje van mreže</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Sačuvaj izmjene</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Veoma nisko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nisko</translation>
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
        <translation>Veoma visoko</translation>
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
        <translation>lijevo</translation>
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
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnatost</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS lijevo</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS desno</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Preporuke</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nisko</translation>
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
        <translation>Ravnoteža</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nivo energije: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridijani</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Zaključci i preporuke o načinu života&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Pripremio Lumivex tim za dobrobit&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Sljedeće oblasti vašeg života treba korigovati:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Vaš način života je idealan! Kako ste to postigli?! Podijelite svoje tajne s drugima.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Vaš način života je skoro idealan. Zaista smo impresionirani!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Imate normalan način života, ali ima prostora za poboljšanje. Možete još bolje.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Imate uobičajen način života, ali možete bolje!</translation>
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
        <translation>Nisku energiju često uzrokuju činioci načina života kao što su kratak ili isprekidan san, neredovni obroci, premalo kretanja i dugotrajno opterećenje. Male, dosljedne promjene je obično vraćaju.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Dajte prednost kvalitetnom snu: sedam do devet sati u redovno vrijeme.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Održavajte hidrataciju pijući dovoljno vode tokom dana.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Hranite se uravnoteženo, s naglaskom na neprerađenoj hrani, povrću, voću i proteinima.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Redovno se bavite fizičkom aktivnošću, makar i kratkom dnevnom šetnjom.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Upravljajte stresom tehnikama opuštanja kao što su sporo disanje ili meditacija.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Koristite uređaj Tunari svake večeri prije spavanja.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Izbjegavajte teške obroke i dodani šećer koji izazivaju nagle padove energije.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Pijte 1–2 litra vode dnevno.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Prekidajte dugo sjedenje kretanjem ili istezanjem.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Niska energija i visok stres često se međusobno pojačavaju: opterećenje remeti san i oporavak, a umor čini da svaki zahtjev djeluje teže.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Najprikladniji pristup je da prvo obnovite oporavak i postepeno smanjujete opterećenje:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Neka san bude prvi cilj oporavka</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Ustajte u isto vrijeme, i vikendom.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Uredite tihu, mračnu i hladnu spavaću sobu i držite ekrane izvan nje.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Izbjegavajte kasne teške obroke, alkohol i kofein pred spavanje.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Ako postoji glasno hrkanje, pauze u disanju ili san koji ne osvježava, neka to provjeri ljekar.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Upražnjavajte blagu, odmjerenu aktivnost</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Počnite s kretanjem koje možete savladati, na primjer deset minuta hoda, i svake sedmice dodajte malo.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Izbjegavajte obrazac &amp;laquo;uspona i sloma&amp;raquo;, kada u dobrim danima uradite previše, a zatim se slomite.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Redovna aktivnost može podržati san, raspoloženje, koncentraciju i otpornost na stres.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizirajte ishranu i hidrataciju</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Jedite redovne obroke s proteinima, povrćem ili voćem i integralnim žitaricama.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Izbjegavajte da umor savladavate ponovljenim kofeinom ili veoma slatkom hranom.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Osigurajte dovoljan unos tekućine tokom dana.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Smanjite opterećenje stresom, a ne samo reakciju na njega</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Prepoznajte dva ili tri najveća izvora stresa i za svaki odaberite jedan praktičan korak.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Koristite kratke dnevne vježbe smirivanja kao što su sporo disanje ili mirna šetnja.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Ako anksioznost, loše raspoloženje, razdražljivost ili slaba koncentracija traju sedmicama, razgovarajte sa stručnjakom.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Počnite zapisivati svoje dnevne aktivnosti</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Bilježite vrijeme i kvalitet sna, obroke, aktivnost, izvore stresa i nivo energije da biste uočili obrasce.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Posavjetujte se sa stručnjakom</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Potražite hitnu pomoć</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Hitno potražite medicinsku pomoć ako umor prate bol u grudima, kratak dah, nesvjestica, iznenadna slabost ili misli o samopovređivanju.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Praktičan početni cilj nije da se odmah postigne vrhunska energija, već da dani postanu stabilniji i predvidljiviji.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Nalazite se u optimalnoj zoni. Nastavite tako.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Povišen stres treba shvatiti kao značajan zdravstveni signal: još nije štetan, ali vam govori da je opterećenje veće od oporavka.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Hitne mjere</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Dišite sporo 3 do 5 minuta: udah četiri sekunde, izdah šest.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Svakog sata napravite kratku pauzu dalje od ekrana.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Jednom dnevno izađite u šetnju na dnevnoj svjetlosti.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Ograničite kofein poslije podneva.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ne držite telefon noću blizu kreveta.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Dnevne osnove</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Dobar san je najvažniji: držite se redovnog vremena odlaska na spavanje i buđenja.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Jedite redovne obroke i ne preskačite doručak.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Većinu dana se krećite barem dvadeset minuta.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Svakog dana isplanirajte malo vremena samo za sebe.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Održavajte kontakt s barem jednom osobom koja vas podržava.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psihološke strategije</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Vodite kratak dnevnik stresa 1 do 2 sedmice: šta se dogodilo, kako ste se osjećali, šta je pomoglo.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Odvojite ono što možete promijeniti od onoga što ne možete i djelujte na prvo.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Postavite realne dnevne prioritete i recite ne zadacima koji mogu sačekati.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Ako posao znatno doprinosi, razgovarajte o obimu posla i očekivanjima s uključenim osobama.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Naredne dvije sedmice dajte prednost dosljednosti u odnosu na intenzitet:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Stalno vrijeme odlaska na spavanje i buđenja.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Većinu dana dvadeset minuta blagog do umjerenog kretanja.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Dva puta dnevno pet minuta sporog disanja ili prizemljenja.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Jedan smislen društveni kontakt dnevno ili nekoliko puta sedmično.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Jedan jasno određen, izvodljiv korak u vezi s glavnim izvorom stresa.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Kratak pregled na kraju svake sedmice: šta je pomoglo, a šta nije.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Visok stres nije samo osjećaj zauzetosti: drži tijelo u stanju uzbune, remeti san i probavu i vremenom iscrpljuje rezerve.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Hitni prioriteti</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Nekoliko puta dnevno dišite sporo 2 do 3 minute.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Svedite zadatke narednih dana na ono što je zaista neophodno.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Prije svega zaštitite sate sna.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Recite nekome kome vjerujete kako ste.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Nemojte koristiti alkohol, nikotin ili sedative kao glavni način suočavanja.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Dnevne preporuke</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Održavajte stalan raspored spavanja i buđenja.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Jedite redovne, jednostavne obroke.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Svakog dana šetajte ili se blago krećite, po mogućnosti napolju.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Navečer ograničite vijesti, društvene mreže i ekrane.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Planirajte kratke pauze između zahtjevnih zadataka.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Držite kofein na niskom nivou i izbjegavajte ga poslije podneva.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>U kratku dnevnu bilješku upisujte okidače stresa, san, kofein, simptome i oporavak.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Hitni znakovi upozorenja</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Potražite hitnu medicinsku pomoć kod bola u grudima, lupanja srca s vrtoglavicom, kratkog daha, panike koja ne prolazi ili misli o samopovređivanju.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktičan zaključak</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Razuman početni plan je:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilizirajte vrijeme spavanja i obroka.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Dodajte svakodnevno lagano kretanje i kratku vježbu disanja.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Smanjite kofein i nepotrebnu stimulaciju.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Prepoznajte i izmijenite glavne izvore stresa.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Organizujte stručnu procjenu ako su simptomi uporni, teški ili se pogoršavaju.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Cilj nije ukloniti svaki stres, već obnoviti sposobnost oporavka između stresnih perioda.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ravnoteža simpatikus/parasimpatikus</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Nestabilan autonomni nervni sistem (ANS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Poremećaj ili nestabilnost ANS-a često su povezani s dugotrajnim stresom, lošim snom ili iscrpljenošću.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Mogu dovesti do simptoma kao što su ortostatska hipotenzija, lupanje srca, znojenje, tegobe s probavom i umor.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Često postoji neravnoteža između simpatičkog i parasimpatičkog sistema koja se brzo mijenja s jedne strane na drugu.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Preporuke za upravljanje nestabilnim ANS-om</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Posavjetujte se sa stručnjacima.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Dominacija simpatičkog nervnog sistema (SNS) znači da tijelo ostaje u stanju aktivacije i pripravnosti duže nego što je potrebno.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Simpatička dominacija izaziva simptome kao što su ubrzan puls, napeti mišići i nemir.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Održava visoke nivoe hormona stresa i usporava probavu.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Otežava opuštanje i isključivanje poslije posla.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Simpatička dominacija negativno utiče na kvalitet sna i oporavak.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Upravljajte stresom pomoću pune svjesnosti, vježbi disanja ili meditacije.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Planirajte redovne pauze tokom dana.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Ograničite kofein i druge stimulanse.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Provodite vrijeme u prirodi.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Neka večeri budu mirne i bez zahtjevnih zadataka.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Uvedite hobije i prijatne aktivnosti u svoju sedmicu.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Promjene načina života prema noćnom parasimpatičkom tonusu</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Održavajte stalan raspored spavanja i mirnu večernju rutinu koja tijelu govori da je dan završen.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Tehnike disanja i opuštanja</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Nekoliko puta dnevno po nekoliko minuta vježbajte dijafragmalno (duboko trbušno) disanje.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Prije spavanja koristite meditaciju pune svjesnosti ili vođene vježbe opuštanja.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Koristite uređaj &lt;b&gt;Tunari&lt;/b&gt; svake večeri u krevetu prije spavanja.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Razmotrite vježbe prizemljenja, kao što je hodanje bosim nogama po travi.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Koristite umirujuće mirise poput lavande ili kamilice (aromaterapija) kao pomoć pri opuštanju.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Fizička aktivnost</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Umjesto intenzivnih večernjih treninga odaberite blage vježbe kao što su joga, tai či ili meditacija.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Svake večeri poslije večere šetajte barem 20 minuta.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Dominacija parasimpatičkog nervnog sistema (PNS) znači da je tijelo uglavnom u stanju odmora, probave i oporavka.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Parasimpatička dominacija potiče fizičko i mentalno blagostanje, ali kada je izražena, može biti praćena slabim nagonom, tromošću i niskim krvnim pritiskom.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Uravnotežavanje parasimpatičke dominacije odgovarajućim simpatičkim odgovorima, kao što su redovno aktivno vježbanje i jasni dnevni ciljevi, održava vas istovremeno mirnim i budnim.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vaša autonomna ravnoteža je u optimalnom stanju. Nastavite tako.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Otpornost</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Nalazite se u stanju dobre ravnoteže (homeostaze) s okolinom. Vaše fizičke probleme kompenzuje snaga vašeg tijela i uma. Nastavite tako.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Nalazite se u stanju niske ravnoteže (homeostaze) s okolinom. Vaše fizičke probleme snaga vašeg tijela i uma jedva kompenzuje. Smanjite opterećenje, obnovite san i posavjetujte se sa stručnjakom.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Nalazite se u stanju snižene ravnoteže (homeostaze) s okolinom. Vaše fizičke probleme snaga vašeg tijela i uma ne kompenzuje u potpunosti. Provjerite nivo stresa i energije.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva vaših mitohondrija je optimalna. Možete koristiti punu snagu svog tijela i uma. Nastavite tako.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva vaših mitohondrija je prosječna. Pokušajte izbjegavati visok stres i prekomjerna fizička opterećenja. Obratite pažnju na san i ishranu.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Rezerva vaših mitohondrija je niska. Da biste izbjegli negativne posljedice, morate pronaći uzrok. Smanjite opterećenja, zaštitite san i posavjetujte se sa stručnjakom.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva vaših mitohondrija je snižena. Pokušajte izbjegavati visok stres i prekomjerna fizička opterećenja. Obratite pažnju na san i ishranu. Provjerite nivo stresa i energije.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Pređite pokazivačem da biste vidjeli opis</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Sačuvaj muziku</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muzika)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 datoteke (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Stvaranje muzike na osnovu poravnatosti ovog centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Stvaranje muzike na osnovu poravnatosti ove čakre</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kliknite na prst da biste otvorili iskačući prozor s rasporedom sektora tog prsta.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dugme palete u gornjem lijevom uglu iskačućeg prozora prikazuje neobrađenu sliku u nijansama sive: ona ima 256 nivoa svjetline, naspram 10 nivoa u režimu u boji.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ova kartica služi za vizuelnu procjenu sjaja, radi pronalaženja abnormalnih emisija.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Svjetlost oko modela tijela je projekcija sektora prstiju, a ne aura. Njene boje su vještačke: pravi sjaj je u nijansama sive i vidi se na kartici „Prsti”.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Slike služe za strukturnu analizu prema priručniku tipova slika, koji možete dobiti od lokalnog distributera Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Ova kartica obuhvata 12 meridijana tradicionalne kineske medicine (TKM). Samo 6 od njih ima tačke na rukama.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dijagram sektora prati su džok, pa kartica povezuje sektore su džoka i meridijane TKM. Meridijan sa samo jednim sektorom na rukama nema ravnotežu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Prikazuju se dvije vrijednosti:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;energija meridijana: prosječna energija njegovih sektora;&lt;/li&gt;&lt;li&gt;njegova ravnoteža: razlika između njegovih lijevih i desnih sektora, u procentima.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eneagram razvrstava ličnost u devet tipova u tri centra:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;tipovi srca 2, 3 i 4;&lt;/li&gt;&lt;li&gt;tipovi glave 5, 6 i 7;&lt;/li&gt;&lt;li&gt;tipovi tijela 8, 9 i 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Analiza se usredsređuje na sedam tipova od 1 do 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tabela zuba i organa (meridijana) povezuje svaki zub s organima i nervnim sistemom.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Takve tabele nisu dijagnostičko sredstvo, ali mogu odražavati energetsko stanje zuba i cijelog tijela.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pršljenovi, segmenti kičmenih nerava i akupunkturne tačke su povezani, pa je svaki pršljen povezan s organima.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ova kartica povezuje energije organa s pršljenovima. Energetske norme su iste kao na svim drugim karticama.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Vrijednost svakog organa potiče od površine sjaja: odnosa kalibracijskog cilindra i sjaja prsta.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Neravnoteža između lijeve i desne strane može se čitati na četiri načina: obje strane niske, obje visoke, jedna niska a druga visoka, ili jedna strana normalna a druga ne.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Integralna površina (parametar HS) je srednja vrijednost dijagrama. Njene zone:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;veoma nisko [-2,0 &amp;gt; -3,0]: iscrpljenost, hronična stanja;&lt;/li&gt;&lt;li&gt;nisko [-0,6 &amp;gt; -2,0]: umor, smanjeni resursi;&lt;/li&gt;&lt;li&gt;normalno [-0,6 &amp;gt; 1,0]: uravnoteženo stanje;&lt;/li&gt;&lt;li&gt;visoko [1,0 &amp;lt; 2,0]: aktivacija, napetost;&lt;/li&gt;&lt;li&gt;veoma visoko [2,0 &amp;lt; 3,0]: prekomjerna uzbuđenost, akutna stanja.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Svaka vrijednost je energija organa (površina &amp;times; intenzitet &amp;times; korekcijski koeficijent), iste vrijednosti kao na karticama „Ravnoteža” i „Energija organa”.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Neravnoteža između lijeve i desne strane čita se kao na dijagramu površine.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dugme koje prikazuje dijagram površine postavlja obje krive jednu preko druge, tako da se mogu pronaći najveća i najmanja rastojanja između njih.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Energetska rezerva u procentima je eksperimentalna i nema norme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Organi i sistemi sa sektorima na obje ruke.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Zatamnjeni stupci razlikuju se između ruku za manje od 20 % (normalno); istaknuti stupci za više od 20 %. Neravnoteža iznad 40 % smatra se značajnom čak i u jednom mjerenju.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Procjenjujte na osnovu više mjerenja. Savjet: usredsredite se na najviše 3 organa s najvećom neravnotežom.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Potpuna lista organa i sistema s njihovom energijom i ravnotežom.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Lijevi kvadrat pokazuje energiju, desni ravnotežu; vrijednosti slijede naziv u zagradi, istim redoslijedom.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Većina probavnih organa ima sektore samo na jednoj ruci, pa nema ravnotežu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Indeks stresa&lt;/b&gt;: miran [0,0 &amp;gt; 2,0]; optimalan [2,0 &amp;gt; 3,0]; povećan [3,0 &amp;gt; 4,0]; visok [4,0 &amp;gt; 6,0]; veoma visok [6,0 &amp;gt; 8,0]; prekomjeran [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energija&lt;/b&gt;: niska [0 - 20]; snižena [20 - 40]; optimalna [40 - 60]; povišena [60 - 80]; visoka [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Ravnoteža simpatikus / parasimpatikus&lt;/b&gt;, u jedinicama od 10&lt;sup&gt;-2&lt;/sup&gt; džula: optimalna [0 - 1,5]; srednja [1,5 - 2,3]; visoka [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Otpornost&lt;/b&gt;: optimalna [&amp;gt; 50%]; niska [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energetska rezerva&lt;/b&gt;: niska [&amp;lt; 20%]; snižena [20 - 40%]; prosječna [41 - 60%]; normalna [61 - 80%]; visoka [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tri ciklusa (fizički, emocionalni i intelektualni) počinju datumom rođenja; bez datuma rođenja u kartonu kartica se ne prikazuje.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Svaki ciklus ima vlastitu dužinu. Dani u kojima su sva tri na dnu zahtijevaju oprez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Šest oblasti života najviše utiče na energetsko stanje: ishrana, režim spavanja, hormonska (seksualna) aktivnost, okolina, fizička aktivnost i psihologija (stanje svijesti).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Svaka je povezana s organima, sistemima i integralnim parametrima. Kliknite na oblast da biste pročitali njen opis; tabela ispod daje norme.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za korištenje individualne muzike potreban vam je Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Kako tumačiti?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Proširi</translation>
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
        <translation>Učitavanje…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Preuzimanje nije uspjelo: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(proizvodi)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Skupi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetsko polje)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(dijagram površine)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energetski dijagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ravnoteža %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmovi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energija organa)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Sačuvaj energetsko polje</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite folder za spremanje slika</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ravnoteža organa)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Sačuvaj sve slike</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Slike ovog mjerenja već postoje u folderu %1. Zamijeniti ih?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Ove slike nije moguće upisati u %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Zaključci)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nisko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Sniženo&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimalno&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Povećano&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Visoko&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnoteža</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Dijagrami</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Izvještaj</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energija organa</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Proizvodi</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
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
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Muzika čakri</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Uravnoteženi prikaz</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Prikaz u bojama</translation>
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
        <translation>Ravnoteža jin – jang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lijeva strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Desna strana</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridijan</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimalni dijagram površine</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimalni energetski dijagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Prikaži dijagram površine</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetska ravnoteža</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog mjerenja</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Preporuke</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Prehrambeni proizvodi</translation>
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
        <translation>Pomagač</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Postizač</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Istraživač</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entuzijasta</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mirotvorac</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojalista</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Izazivač</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Tip 1 – Reformator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principijelan, svrsishodan i samokontrolisan, Reformator teži da stvari radi ispravno i da poboljša svijet oko sebe. Visoki standardi i snažan osjećaj dužnosti daju ovom tipu integritet i jasnoću, ali se mogu pretvoriti u kritičnost prema sebi i drugima kada život ne odgovara idealu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Tip 2 – Pomagač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Topao, velikodušan i spreman da ugodi, Pomagač se osjeća najživlje kada je potreban drugima. Empatija i briga čine ovaj tip prirodnim osloncem porodici i prijateljima, dok se vlastite potrebe lako zaboravljaju ili izražavaju samo posredno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Tip 3 – Postizač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Prilagodljiv, ambiciozan i svjestan svog imidža, Postizač postavlja ciljeve i ostvaruje ih. Energija, efikasnost i sposobnost da inspiriše druge su njegove snage; rizik je da uspjeh i priznanje cijeni više od pravih osjećanja iza njih.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Tip 4 – Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Izražajan, osjetljiv i okrenut sebi, Individualista traga za identitetom i smislom. Dubina osjećanja i kreativnost čine ovaj tip originalnim i autentičnim, ali se može zadržavati na onome što nedostaje i osjećati se drugačijim od svih ostalih.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Tip 5 – Istraživač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pronicljiv, inovativan i povučen, Istraživač želi razumjeti kako stvari funkcionišu. Znanje i samostalno mišljenje su njegovi resursi; pod pritiskom se povlači u svoj um i energiju i osjećanja zadržava za sebe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Tip 6 – Lojalista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Odgovoran, posvećen i okrenut sigurnosti, Lojalista je pouzdan prijatelj i član tima. Predviđa probleme i priprema se za njih, ali sumnja i anksioznost mogu ga navesti da traži vodstvo od drugih umjesto da vjeruje vlastitom sudu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Tip 7 – Entuzijasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontan, svestran i optimističan, Entuzijasta voli nova iskustva i mogućnosti. Radost življenja i brzo razmišljanje čine ovaj tip inspirativnim, ali može izbjegavati bol i dosadu tako što je stalno zauzet i rasijan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Tip 8 – Izazivač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Samouvjeren, odlučan i zaštitnički nastrojen, Izazivač preuzima vodstvo i staje u odbranu slabijih. Snaga i direktnost su njegovi darovi; tamna strana je potreba za kontrolom i teškoća da pokaže ranjivost.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Tip 9 – Mirotvorac&lt;/b&gt;&lt;br&gt;&lt;br&gt;Prijemčiv, umirujući i opušten, Mirotvorac teži unutrašnjoj i vanjskoj harmoniji. Vidi svako gledište i zbližava ljude, ali može toliko izbjegavati sukob da njegove vlastite želje i prioriteti blijede u pozadini.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>U neravnoteži Reformator postaje krut i ogorčen. Perfekcionizam se pretvara u stalnu samokritiku i iritiranost tuđim greškama; napetost se gomila u tijelu, odmor djeluje nezasluženo, a sitni detalji oduzimaju radost dana. Pomaže prihvatiti da je dobro često dovoljno dobro i dozvoliti sebi zadovoljstvo i odmor a da ih prvo ne mora zaslužiti.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>U neravnoteži Pomagač daje više nego što ima. Briga postaje način da bude voljen, a neprimijećeni napori vode u razočarenje, iscrpljenost i tiho prebacivanje. Vlastito tijelo i potrebe zanemaruje dok ga umor ili bolest ne natjeraju na pauzu. Pomaže direktno tražiti ono što mu treba i davati bez očekivanja uzvrata.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>U neravnoteži Postizač živi za rezultate. Posao i slika uspjeha potiskuju odmor, odnose i osjećanja; stres se krije iza efikasnosti dok se tijelo ne pobuni umorom ili problemima sa snom. Pomaže usporiti, cijeniti biti više od činiti i dozvoliti ljudima da vide osobu iza postignuća.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>U neravnoteži Individualista se povlači u svoja raspoloženja. Melanholija, zavist i osjećaj da je neshvaćen iscrpljuju energiju, a svakodnevne rutine djeluju besmisleno. Pomaže utemeljiti osjećanja u redovnoj aktivnosti, primijetiti ono što već postoji i dijeliti kreativnost s drugima.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>U neravnoteži Istraživač se izoluje. Štedi energiju izbjegavanjem kontakata, živi u mislima umjesto u tijelu i zanemaruje san, hranu i kretanje. Pomaže korak po korak se uključivati u svijet, dijeliti znanje i osjećanja i brinuti o jednostavnim potrebama tijela.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>U neravnoteži Lojalistom vlada briga. Sumnjičavost i strah od onoga što može poći naopako drže nervni sistem u pripravnosti, a odluke se odgađaju. Pomaže graditi povjerenje u vlastiti sud, smirivati tijelo disanjem i kretanjem i suočavati se sa strahovima uz činjenice.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>U neravnoteži Entuzijasta juri od jednog poticaja do drugog. Nemir i neumjerenost rasipaju njegovu energiju, a nedovršeni planovi se gomilaju. Pomaže ostati pri jednoj stvari u jednom trenutku, suočiti se s neprijatnim osjećanjima umjesto bježanja od njih i pronalaziti radost u jednostavnim trenucima.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>U neravnoteži Izazivač se bori za kontrolu. Bijes, nestrpljenje i odbijanje da pokaže slabost opterećuju odnose i srce. Pomaže pustiti druge da doprinesu, priznati nježnost i koristiti snagu za zaštitu umjesto za dominaciju.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>U neravnoteži Mirotvorac zaboravlja na sebe. Inertnost i izbjegavanje sukoba ostavljaju ciljeve neostvarenim, a osjećanja neizgovorenim; energija opada, a dani prolaze u rutini. Pomaže postaviti jasne prioritete, reći šta želi i dan početi kretanjem.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>U ravnoteži Reformator je mudar, pronicljiv i tolerantan. Njegov osjećaj za ispravno blago služi drugima, a visoke standarde spaja s vedrinom i humorom.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>U ravnoteži Pomagač je brižan i nesebičan, uz poštovanje vlastitih granica. Ljubav teče slobodno, bez potrebe za zahvalnošću, i obuhvata i brigu o sebi.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>U ravnoteži Postizač je autentičan i inspirativan. Teži ciljevima koji su zaista važni i dopušta da njegov uspjeh služi drugima, uz vrijeme za odmor i bliskost.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>U ravnoteži Individualista je kreativan i emocionalno iskren. Dubinu svojih osjećanja pretvara u ljepotu i smisao i osjeća se kao kod kuće u običnom svijetu.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>U ravnoteži Istraživač je jasan vizionar otvorenog uma. Velikodušno dijeli svoje uvide i ostaje povezan s ljudima i s vlastitim tijelom.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>U ravnoteži Lojalista je hrabar i pouzdan. Vjeruje sebi i drugima, djeluje uprkos sumnji i donosi stabilnost i saradnju u svaku grupu.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>U ravnoteži Entuzijasta je radostan i zahvalan. Njegova brojna interesovanja spajaju se u usredsređena, ispunjavajuća postignuća, i svako iskustvo uživa u potpunosti.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>U ravnoteži Izazivač je velikodušan i herojski. Koristi svoju snagu da štiti i osnažuje druge i pokazuje toplinu jednako otvoreno kao i odlučnost.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>U ravnoteži Mirotvorac je prisutan, svjestan sebe i dinamičan. Donosi mir ne odričući se sebe i djeluje prema vlastitim prioritetima s mirnom energijom.</translation>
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
        <translation>piks.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. j.</translation>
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
        <translation>Odstupanje</translation>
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
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Posljednja mjerenja</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mjerenja</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Poređenje</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Pošalji…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Pošalji korisniku</translation>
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
        <translation>Filtriraj po tipu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Izreži radi lijepljenja u drugi karton</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Zalijepi mjerenje</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Kucajte za pretragu…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Sačuvaj izmjene</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Unesite tekst…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Izbrisati mjerenje?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Unesite KORISNIČKO IME korisnika programa %1 kojem želite poslati mjerenje.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Greška pri slanju mjerenja.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nevažeće korisničko ime.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Mjerenje je već poslano.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Mjerenje je poslano.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Konzola za skripte…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Pokreni skriptu nad odabranim mjerenjima</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Učitavanje…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Greška pri učitavanju datoteke mjerenja.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energetska mjerenja</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od korisnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Primljena mjerenja</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno mjerenje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mjerenje stresa</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Mjerenje jednog prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolina</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Prije-poslije</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Mjerenje meditacije</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Nevažeća povratna vrijednost.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opcije izvoza</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektori</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Poništi odabir</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Odaberite barem jedan parametar i sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Učitavanje slika…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Promijeni veličinu slike…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliku u međuspremnik</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Odaberite sliku</translation>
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
        <translation>izvor vijesti je veći od %1 bajtova</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>potpun odgovor nije stigao u roku od %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Vijesti</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Pročitaj sve</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Snimanje videa</translation>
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
        <translation>Desno uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Vilica, zubi desne strane</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štitna žlijezda, ždrijelo, grkljan, dušnik</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Vilica, zubi lijeve strane</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Lijevo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Moždana zona (kora)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma – vratni dio</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma – grudni dio</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma – slabinski dio</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Krsna kost, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krsna kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtična kost, zona male karlice, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtična kost, zona male karlice</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uzlazno debelo crijevo</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Poprečno debelo crijevo</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Grudna zona, respiratorni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imuni sistem</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Moždana zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadbubrežna žlijezda</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni sudovi</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Silazno debelo crijevo</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno crijevo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rektum, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Lijevi dio srca</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Prazno crijevo</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni dio srca</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Folder za slike %1 nije moguće napraviti.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Uredi sliku</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ukloni sliku prsta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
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
        <translation>Naziv</translation>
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
        <translation>Unutrašnja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Unutrašnji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina vanjske konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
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
        <translation>Nivo šuma</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Početni ugao</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Krajnji ugao</translation>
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
        <translation>Unutrašnja površina</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Unutrašnji šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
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
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Površina vanjske konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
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
        <translation>Početni indeks konture</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Krajnji indeks konture</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Desni palac</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Desni kažiprst</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Desni srednji</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Desni prstenjak</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Desni mali</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Lijevi palac</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Lijevi kažiprst</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Lijevi srednji</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Lijevi prstenjak</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Lijevi mali</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Palac desne ruke</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Kažiprst desne ruke</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Srednji prst desne ruke</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Prstenjak desne ruke</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Mali prst desne ruke</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Palac lijeve ruke</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Kažiprst lijeve ruke</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Srednji prst lijeve ruke</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Prstenjak lijeve ruke</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Mali prst lijeve ruke</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>O programu Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetski dijagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetska ravnoteža</translation>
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
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridijani jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organa i sistema</translation>
    </message>
    <message>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Opcije izvještaja</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Pregled slike</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Nije moguće pokrenuti web preglednik. Otvorite ovu adresu u web pregledniku:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Broj piksela</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Ugao (stepeni)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Rastojanje</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Unutrašnja kontura</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Vanjska kontura</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Širina sjaja</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Nevažeća povratna vrijednost</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Sačekajte…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Prethodna</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeća</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osvježi</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Podaci su previše ugniježđeni da bi se mogli sačuvati.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>„%1” se ne može upisati kao naziv oznake.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elementi su ugniježđeni dublje od %1 nivoa.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Datoteka je nepotpuna: završava se u redu %1 prije svog kraja. Pročitano je samo ono što sadrži do tog mjesta.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Datoteka podataka sadrži jednu vanjsku oznaku.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Datoteka se ne čita: njen red %1 duži je od %2 MiB, duži od bilo koje vrijednosti datoteke podataka.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez oznake</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Uredi oznake…</translation>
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
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Idi na</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Oznake [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Izbrisati oznaku?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval oznaka</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuta</translation>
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
        <translation>Sufiks</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 muzika čakri</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Bosanski</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 zahtijeva biblioteku %2, koju nije moguće učitati: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 zahtijeva funkciju %2 iz %3, koju ona nema</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>biblioteka koja nije navedena</translation>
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
        <translation>Fizička aktivnost</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Ishrana</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolina</translation>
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
        <translation>Hormonska aktivnost</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Fizička aktivnost pokazuje koliko je tijelo u pokretu i tonusu. Posmatra slabinski dio kičme, krsnu kost, trtičnu kost i karličnu zonu i hipotalamus, koji prvi reaguju na premalo ili previše kretanja.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Ishrana pokazuje kako se probavni trakt nosi s onim što i kako jedete. Posmatra debelo crijevo, tanko crijevo, crvuljak i trbušnu zonu, ravnotežu njihove lijeve i desne strane, kao i gušteraču, jetru, žučnu kesu i bubrege.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Okolina opisuje koliko vaše okruženje opterećuje tijelo: zrak, buka, elektromagnetno i hemijsko opterećenje. Posmatra ždrijelo, grkljan i dušnik i šum sjaja unutar srednjeg prsta i prstenjaka.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Psihologija odražava emocionalnu ravnotežu i otpornost na stres. Objedinjuje poravnatost čakri, ravnotežu lijeve i desne strane tijela, indeks stresa i stanje nadbubrežnih žlijezda.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Dnevni režim pokazuje koliko se dobro smjenjuju odmor i aktivnost i koliko je san okrepljujući. Posmatra koronarne sudove, epifizu, moždanu koru, oči i kardiovaskularni sistem.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Hormonska aktivnost odražava ravnotežu unutrašnjih ritmova tijela i urogenitalnog sistema. Posmatra urogenitalnu zonu, a kod muškaraca i prostatu.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Holistički način života za jačanje fizičke vitalnosti i kretanja</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Kretanje je jezik kojim tijelo ostaje mlado.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Svakodnevno kretanje</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Šetajte najmanje 30 minuta dnevno, po mogućnosti napolju i brzim korakom.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Dugo sjedenje prekidajte svakog sata s nekoliko minuta istezanja.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Koristite stepenice i kratke šetnje kad god dan to dozvoljava.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Snaga i gipkost</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Vježbajte mišiće leđa, stomaka i karlice dva ili tri puta sedmično.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Dodajte blago istezanje, jogu ili pilates kako bi kičma ostala gipka.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Oporavak</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Poslije intenzivnog treninga ostavite dane za odmor i pazite na znakove preopterećenja.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Tople kupke, masaža i dovoljno sna pomažu mišićima da se oporave.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Holistički način života za rasplamsavanje probavne vatre i nutritivnu harmoniju</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Nismo samo ono što jedemo, već ono što probavimo.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritam obroka</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Jedite u redovno vrijeme i ostavite tri do četiri sata između obroka.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Neka ručak bude glavni obrok, a večera lagana i rana.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Izbor hrane</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Dajte prednost svježoj, sezonskoj i malo prerađenoj hrani s dosta povrća i vlakana.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Ograničite šećer, prženu hranu, alkohol i veoma rafinirane proizvode.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Pijte dovoljno vode tokom dana, po mogućnosti tople.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Svjesno jedenje</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Jedite mirno, temeljito žvaćite i izbjegavajte ekrane za stolom.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Prestanite prije nego što se osjetite potpuno siti.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Holistički način života za sklad sa životnim okruženjem</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Zdrav dom je prvi lijek.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Zrak i svjetlost</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Provjetravajte prostorije nekoliko puta dnevno i održavajte umjerenu vlažnost.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Svakog dana provodite vrijeme na dnevnoj svjetlosti i u prirodi.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Manje opterećenja</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Smanjite buku, dim i jaka hemijska sredstva za čišćenje u kući.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Noću držite telefone i druge uređaje dalje od kreveta.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Disanje</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Vježbajte mirno, duboko disanje, naročito poslije boravka na zagađenim mjestima.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Štitite grlo i disajne puteve po hladnom i prašnjavom vremenu.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Holistički način života za jačanje mentalne jasnoće i emocionalne ravnoteže</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Mir nije odsustvo oluja, već spokoj usred njih.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Planirajte kratke pauze tokom dana i primjećujte rane znakove napetosti.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Koristite vježbe disanja, meditaciju ili molitvu da smirite um.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Odnosi</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Provodite vrijeme s ljudima koji vas podržavaju i razgovarajte o onome što vas muči.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Naučite reći ne zahtjevima koji vas iscrpljuju.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Radost</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Ostavite prostora za hobije, kreativnost i igru.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Potražite pomoć stručnjaka kada loše raspoloženje ili anksioznost potraju.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Holistički način života za obnovu dubokog, okrepljujućeg sna</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Dan počinje prethodne večeri.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Redovnost</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Liježite i ustajte u isto vrijeme, i vikendom.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Težite snu od sedam do devet sati.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Večer</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Sat prije spavanja prigušite svjetla i sklonite ekrane.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Izbjegavajte kafu poslijepodne i teške obroke kasno navečer.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Spavaća soba</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Neka spavaća soba bude mračna, tiha i hladna.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Krevet koristite samo za spavanje i odmor.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Holistički način života za ravnotežu hormona i unutrašnjih ritmova</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Ravnoteža je ritam u kojem se tijelo obnavlja.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritam</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Držite se redovnog vremena za san, obroke i aktivnost.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Izložite se jutarnjoj dnevnoj svjetlosti kako biste podesili unutrašnji sat.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Jedite dovoljno zdravih masti, proteina i povrća; ograničite šećer i alkohol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Održavajte stabilnu tjelesnu težinu.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Njega</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Krećite se redovno i smanjite hronični stres.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Redovno obavljajte preglede urogenitalnog sistema.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Oblast načina života</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Niže</translation>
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
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamti me</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Zaboravili ste lozinku?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne treba vam veza?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Rad van mreže</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nemate račun?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrujte se</translation>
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
        <translation>Zaboravljena lozinka?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Unesite korisničko ime i lozinku.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nevažeće korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Netačna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Koristite staru verziju softvera %1. Ažurirajte %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Server vas nije mogao prijaviti (greška %1). Pokušajte ponovo kasnije.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Izvor podataka nije moguće inicijalizirati.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Server je poslao odgovor koji nije moguće pročitati. Pokušajte ponovo kasnije.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Sistemski privjesak ključeva nije odgovorio: zapamćeno je samo vaše korisničko ime, lozinku ćete morati unijeti pri sljedećem pokretanju.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y osa</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ručna skala</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Vijesti</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Podesi uređaj</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno mjerenje</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mjerenje stresa</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza podataka</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Poređenje</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primljeno</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Otpremi mjerenja van mreže</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Snimljeni video zapisi</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Praćenje</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Prikaži podatke za otklanjanje grešaka…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Moj račun</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Sačuvaj podatke za otklanjanje grešaka…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Postavke…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Otvori datoteku…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 datoteke (*.lvd);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Datoteku %1 nije moguće otvoriti.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zaustavite mjerenje.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Zatvaranje nije moguće tokom otpremanja.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Sačuvaj podatke za otklanjanje grešaka</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP datoteke (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Spremanje podataka za otklanjanje grešaka</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Budite strpljivi. Ovo može potrajati nekoliko trenutaka.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ažuriranje softvera</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Dostupna je nova verzija programa %1 (&lt;b&gt;%2&lt;/b&gt;). Želite li je sada preuzeti i instalirati?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Prikaz</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Mjerenje</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Račun</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoć</translation>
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
        <translation>Alatna traka</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Postavite oznake na početak i kraj oblasti uticaja i oblasti pozadine. Kao rezultat proračuna bit će procijenjena statistička razlika između navedenih oblasti. Oznaku dodajete desnom tipkom miša.</translation>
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
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Broj tačaka</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odstupanje S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentov t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitneyev U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivo aktivnosti okoline</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. jedinice</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tip okoline</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Namjena</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Uticaj na čovjeka</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivo aktivnosti okoline, rel. jedinice</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktivna / geopatogeni stres</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Ne koristiti</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drastično usporava, isisava energiju</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Niska aktivnost</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Usporavanje metabolizma, smirivanje</translation>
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
        <translation>San, obnavljanje energije, odmor</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Održavanje normalne funkcionalne aktivnosti</translation>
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
        <translation>Rad, sportske aktivnosti</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivacija metabolizma</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktivna</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperaktivacija, brzo iscrpljivanje</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormalna</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Haotične promjene nivoa stresa</translation>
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
        <translation>Pusti video</translation>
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
        <translation>Površina</translation>
    </message>
    <message>
        <source>px</source>
        <translation>piks.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. j.</translation>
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
        <translation>Odstupanje površine</translation>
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
        <translation>Vrijeme</translation>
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
        <translation>Nivo samoostvarenja pojedinca.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Samouvjerena osoba ne mora dokazivati svoju vrijednost ni sebi ni bilo kome. Zna koliko vrijedi i djeluje mirno.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Osoba ima potrebu da se ostvari ili pokaže u društvu i u bližem okruženju; priznanje joj je sada važno.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Osoba je veoma nesigurna i brine kako je drugi doživljavaju.&lt;br&gt;Svaku vanjsku ocjenu snažno doživljava.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Osoba je potištena ili toliko umorna da joj nije važno ko šta misli o njoj.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Osoba ima potrebu da se pokaže kao stručnjak ili vođa u društvenoj sferi.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Ili ima potrebu da nešto dokaže sebi: pokreće je lični cilj ili mjerilo.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost društvene samopercepcije, udobnost društvenog okruženja.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Osoba je opuštena. Društveno okruženje doživljava kao udobno i sigurno.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Osoba ima nekoliko različitih, podjednako važnih zadataka i prelazi s jednog na drugi, što je košta nešto udobnosti.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Osoba doživljava stres povezan s:&lt;br&gt;- društvenim okruženjem;&lt;br&gt;- odnosima s bliskim ljudima;&lt;br&gt;- nedostatkom vlastitog prostora.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Osoba je umorna, možda psihoemocionalno iscrpljena, i nema snage ni želje da brine o svom okruženju.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>potreba za aktivnom, prijateljskom vanjskom atmosferom, za društvom i zajedničkim aktivnostima.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>potreba da stvori udobnost sebi i voljenima, ili potreba da bude nasamo sa sobom, ili potreba za tjelesnim dodirom s voljenima (zagrljaji i sl.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Kontrola situacije.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Osoba je u miru sa sobom i svijetom. Situacija je pod kontrolom.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Ili se u životu osobe odjednom dešava previše promjena, ili pokušava kontrolisati više nego što je moguće.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Osoba je u stanju panike:&lt;br&gt;čini se da događaji izmiču svakoj kontroli.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Osoba je umorna, možda psihoemocionalno iscrpljena. Kontrola situacije nije moguća.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Potreba za upravljanjem i kontrolom u društvu: na poslu ili u grupi.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Potreba za upravljanjem i kontrolom u porodici i u ličnim stvarima.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Emocionalna labilnost.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Osoba je zadovoljna emocionalnim kontaktom i osjeća podršku.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Ili osoba ima pokretljiv karakter, ili se emocije brzo mijenjaju zbog nedavnih događaja.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Osoba je u teškom stresu, panici i nestabilnom psihoemocionalnom stanju; emocije teško obuzdava.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Osoba je umorna, možda potištena, pa zbog toga nije u stanju pokazivati emocije i ne traži podršku ni pažnju od drugih.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Ili je polje djelovanja osobe povezano s brigom, ljubavlju i empatijom, ili daje mnogo osjećanja mnogim ljudima.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Postoje određeni bliski ljudi prema kojima osoba osjeća sva osjećanja i od kojih zauzvrat očekuje topla osjećanja.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Spremnost za komunikaciju.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Osoba je u harmoničnom, dobrom stanju. Otvorena je za komunikaciju.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Osoba doživljava sukob između potrebe za komunikacijom i nespremnosti za nju.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Ili osoba doživljava snažan sukob između potrebe za komunikacijom i želje za povlačenjem, ili joj se čini nemogućim da progovori.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Osoba je veoma umorna, možda psihoemocionalno iscrpljena, i nije spremna za komunikaciju.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Potreba za komunikacijom s društvom: da bude saslušana i da se javno izrazi.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Ili potreba da komunicira samo s bliskim ljudima, ili potreba da nekome od njih kaže nešto važno.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ravnoteža svjesnog i podsvjesnog.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Osoba je u stanju harmonije, mirna je i vjeruje svojoj intuiciji.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Ili je osoba uznemirena jer osjeća opasnost, ili je čeka važna odluka.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Osoba može biti sklona napadima panike.&lt;br&gt;Nejasni strahovi joj oduzimaju mnogo snage.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Ili osoba doživljava iracionalan strah od određenog predmeta, ili je previše umorna da bi oslušnula svoj unutrašnji glas.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>usredsređenost na potrebu da se predvidi razvoj događaja ili donesu odluke u uslovima neizvjesnosti povezane s društvom ili radnim zadacima.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>usredsređenost na potrebu da se predvidi razvoj događaja ili donesu odluke u neizvjesnosti povezanoj s ličnim ciljevima.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivo intelektualne koncentracije.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Osoba ima određeni zadatak ili aktivnost koji zahtijevaju intelektualnu koncentraciju i u stanju je da je održi.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Ili je osoba po prirodi veoma pokretljiva, ili joj je pažnja podijeljena između više zadataka.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Osoba je u stanju rasijanosti, odsutnosti; misli skaču s jedne stvari na drugu.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Osoba je veoma umorna i nije u stanju baviti se intelektualnim aktivnostima.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potreba za intelektualnom koncentracijom na zadatak u poslovne ili društveno važne svrhe.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potreba za intelektualnom koncentracijom na zadatak u lične svrhe, ili osobu oduševljava misija.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Nivo psihodinamike</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Psihodinamika je stabilna – čvrst nervni sistem. Osoba zadržava svoje stanje u promjenjivim uslovima.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Psihodinamika je nestabilna. Visoka labilnost. Slab nervni sistem. Stanje se snažno mijenja od mjerenja do mjerenja.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Psihodinamika je pokretljiva. Osoba se brzo prilagođava, ali njeno stanje zavisi od okolnosti.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamičke karakteristike</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Osoba je u uravnoteženom stanju. Lako se ostvaruje u svakom zadatku koji joj je poznat. Sposobna je i za aktivno djelovanje i za aktivnost koja zahtijeva koncentraciju.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominacija procesa ekscitacije</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Osoba je u stanju hiperaktivnosti i snažne emocionalne uzbuđenosti. Teško joj je zaustaviti se i odmoriti.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Osoba se lako pokreće – lako počinje djelovati, ali joj može biti teško završiti ono što je započela.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominacija procesa inhibicije</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Osoba je u veoma inhibiranom stanju. Mnogo truda joj je potrebno da započne bilo koju aktivnost.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Osoba je sklona sjedilačkoj aktivnosti povezanoj s pojačanom koncentracijom i marljivošću.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Uređaj %1 nije pronađen!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Sada povežite uređaj s računarom.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibracija nije uspjela!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Provjerite položaj metalnog cilindra i oba kontaktna kraja kabla za kalibraciju i pokušajte ponovo. Ako se ova poruka ponovo pojavi, obratite se prodavcu.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Priprema vaših rezultata</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Budite strpljivi. Ovo može potrajati nekoliko trenutaka.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ponovno izračunavanje prstiju</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibriraj</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Mjerenje je završeno. Kliknite na &lt;b&gt;Analiziraj&lt;/b&gt; da biste poslali.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Sačekajte…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Sačekajte %1 s…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Greška pri izračunavanju podataka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Odaberite folder sa slikama prstiju</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite prst &lt;b&gt;%1&lt;/b&gt; na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Mjeri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Izvadite metalni umetak cilindra, provjetrite prostor oko staklene elektrode i vratite metalni umetak cilindra.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Sljedeći ciklus počinje za %n sekundu</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekunde</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibracija je završena.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Uređaj je resetovan.</translation>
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
        <translation>Mjerenje</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Podaci o kalibraciji ne postoje ili su zastarjeli. Izvršite kalibraciju.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Odaberi uređaj</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Postavke…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sačekajte. Procjena u pozadini.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno mjerenje</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Stavite &lt;b&gt;desni palac (1D)&lt;/b&gt; na elektrodu.&lt;br /&gt;&lt;br /&gt;Zatim pritisnite dugme &lt;b&gt;MJERI&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mjeri</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatsko čišćenje</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa nagore</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analiziraj</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mjerenje stresa</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite &lt;b&gt;desni palac&lt;/b&gt; na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Mjeri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Mjerenje jednog prsta</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Odaberite prst za mjerenje</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite prst na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Mjeri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serija mjerenja</translation>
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
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Umetnite metalni cilindar u prozor sočiva uređaja i kliknite na &lt;b&gt;Pokreni&lt;/b&gt;. Prije kalibracije očistite staklene površine suhom krpom.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Pregled slike</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekundi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Izračunavanje i prikaz nisu dostupni u režimu van mreže. Obavite Varnik mjerenje van mreže i prijavite se u softver %1 da biste vidjeli rezultate.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Zaustaviti mjerenje?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Stavite predmet na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Mjeri&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Promijeniti trenutni prst i ponovo izračunati?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Ukloniti sliku prsta?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Da biste isprobali program bez kamere, odaberite tip uređaja „Emulator” u izboru uređaja (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Odaberi uređaj…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Otkazati mjerenje? Sve što je do sada snimljeno bit će izgubljeno.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Analizi treba najmanje %n slika: do sada snimljeno %1.</numerusform>
            <numerusform>Analizi trebaju najmanje %n slike: do sada snimljeno %1.</numerusform>
            <numerusform>Analizi treba najmanje %n slika: do sada snimljeno %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno mjerenje</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mjerenje stresa</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Mjerenje jednog prsta</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Okolina</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Novo mjerenje</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Režim van mreže</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Unesite ime osobe ili okoline:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Unesite ime, datum rođenja i spol postojećeg korisnika tačno onako kako su podaci navedeni u vašem računu. Ako se u polja „Rad van mreže” unesu podaci novog korisnika, pri sljedećoj prijavi automatski će biti napravljen novi profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Počnite kucati…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Odaberite tip mjerenja:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Uvezi staro</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Dodatne informacije</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Unesite potpun datum rođenja</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Mjerenje je sačuvano. Da biste vidjeli rezultate, prijavite se u softver i kliknite na &lt;b&gt;Otpremi&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zaustavite mjerenje.</translation>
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
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Sačuvaj sve slike</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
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
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite folder za spremanje slika</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Veoma nisko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nisko</translation>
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
        <translation>Veoma visoko</translation>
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
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Debelo crijevo – silazni dio</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Debelo crijevo – sigmoidni dio</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Debelo crijevo – uzlazni dio</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Debelo crijevo – poprečni dio</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Prazno crijevo</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nadbubrežne žlijezde</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma – vratni dio</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma – grudni dio</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma – slabinski dio</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krsna kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtična kost, zona male karlice</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Bubrezi</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Uši, nos, maksilarni sinus</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Ždrijelo, grkljan, dušnik</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Moždana zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni sudovi</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Grudna zona</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imuni sistem</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Vilica, zubi</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Moždana zona (kora)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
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
        <translation>Urogenitalni sistem (lijevo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalni sistem (desno)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Respiratorni sistem (lijevo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Respiratorni sistem (desno)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Grudna zona (lijevo)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Grudna zona (desno)</translation>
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
        <translation>Mišićno-koštani sistem</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Probavni sistem</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pluća</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jetre</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin slezene</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin bubrega</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin perikarda</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankog crijeva</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelog crijeva</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žučne kese</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želuca</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trostrukog grijača</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mjehura</translation>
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
        <translation>Trtična kost</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Prvi sjekutić (desni gornji centralni)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Drugi sjekutić (desni gornji bočni)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Očnjak (desni gornji)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Prvi pretkutnjak (desni gornji 1.)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Drugi pretkutnjak (desni gornji 2.)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Prvi kutnjak (desni gornji)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Drugi kutnjak (desni gornji)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Treći kutnjak (umnjak)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Prvi sjekutić (lijevi gornji centralni)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Prvi sjekutić (lijevi gornji bočni)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Očnjak</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Prvi pretkutnjak (lijevi gornji 1.)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Drugi pretkutnjak (lijevi gornji 2.)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Prvi kutnjak (lijevi gornji)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Drugi kutnjak (lijevi gornji)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Sjekutić (lijevi donji centralni)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sjekutić (lijevi donji bočni)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Očnjak (lijevi donji)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Prvi pretkutnjak (lijevi donji)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Drugi pretkutnjak (lijevi donji)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Prvi kutnjak (lijevi donji)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Drugi kutnjak (lijevi donji)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Sjekutić (desni donji centralni)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Drugi sjekutić (desni donji bočni)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Očnjak (desni donji)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Prvi pretkutnjak (desni donji)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Drugi pretkutnjak (desni donji)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Prvi kutnjak (desni donji)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Drugi kutnjak (desni donji)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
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
        <translation>Faza: vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- krvotok&lt;br /&gt;- srčani ritam&lt;br /&gt;- svijest i san&lt;br /&gt;Najveća aktivnost: 11–13 h&lt;br /&gt;Najmanja aktivnost: 23–1 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan srca vlada krvlju i krvnim sudovima i sjedište je uma. Neravnoteža se ispoljava kao lupanje srca, stezanje u grudima, loš san, nemir i razdražljivost, ili kao tuga i nedostatak radosti. U ravnoteži daje toplinu, jasno mišljenje i mirnu radost u kontaktu s drugim ljudima.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin pluća</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Faza: metal&lt;br /&gt;Kontrola:&lt;br /&gt;- disanje&lt;br /&gt;- koža i dlake na tijelu&lt;br /&gt;- odbrana od vanjskih uticaja&lt;br /&gt;Najveća aktivnost: 3–5 h&lt;br /&gt;Najmanja aktivnost: 15–17 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan pluća vlada dahom i energijom primljenom iz zraka i širi zaštitnu energiju po koži. Neravnoteža se ispoljava kao kašalj, kratak dah, česte prehlade, suha koža, tuga i povlačenje. U ravnoteži daje duboko disanje, dobru otpornost i sposobnost da se pusti.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jetre</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Faza: drvo&lt;br /&gt;Kontrola:&lt;br /&gt;- skladištenje krvi&lt;br /&gt;- slobodan tok energije&lt;br /&gt;- tetive i oči&lt;br /&gt;Najveća aktivnost: 1–3 h&lt;br /&gt;Najmanja aktivnost: 13–15 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan jetre održava protok energije cijelog tijela i u mirovanju skladišti krv. Neravnoteža se ispoljava kao razdražljivost i bijes, glavobolje, napetost u mišićima, umorne oči i neuredna probava. U ravnoteži daje gipkost, planove koji se ostvaruju i ujednačeno raspoloženje.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin slezene</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Faza: zemlja&lt;br /&gt;Kontrola:&lt;br /&gt;- probava i asimilacija&lt;br /&gt;- mišići i udovi&lt;br /&gt;- zadržavanje krvi u krvnim sudovima&lt;br /&gt;Najveća aktivnost: 9–11 h&lt;br /&gt;Najmanja aktivnost: 21–23 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan slezene pretvara hranu u energiju i krv i raznosi ih po tijelu. Neravnoteža se ispoljava kao nadutost, umor poslije obroka, teški udovi, modrice i zabrinute misli koje se vrte u krug. U ravnoteži daje dobar apetit, čvrste mišiće i jasan, usredsređen um.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin bubrega</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Faza: voda&lt;br /&gt;Kontrola:&lt;br /&gt;- ravnoteža vode&lt;br /&gt;- kosti, zubi i sluh&lt;br /&gt;- rast i razmnožavanje&lt;br /&gt;Najveća aktivnost: 17–19 h&lt;br /&gt;Najmanja aktivnost: 5–7 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan bubrega čuva urođenu rezervu energije iz koje crpe svi drugi organi. Neravnoteža se ispoljava kao slabost krsta i koljena, hladna stopala, zujanje u ušima, često mokrenje i strah. U ravnoteži daje izdržljivost, snagu volje i snagu koja traje do starosti.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin perikarda</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Faza: vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- zaštita srca&lt;br /&gt;- krvotok&lt;br /&gt;- emocionalni odnosi&lt;br /&gt;Najveća aktivnost: 19–21 h&lt;br /&gt;Najmanja aktivnost: 7–9 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan perikarda štiti srce od vanjskih i unutrašnjih potresa i upravlja bliskošću s drugim ljudima. Neravnoteža se ispoljava kao pritisak u grudima, lupanje srca pod stresom, povrijeđena osjećanja i teškoća da se čovjek otvori. U ravnoteži daje tople odnose pune povjerenja i emocionalnu zaštitu.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tankog crijeva</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Faza: vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- odvajanje čistog od nečistog&lt;br /&gt;- apsorpcija hrane&lt;br /&gt;- jasnoća rasuđivanja&lt;br /&gt;Najveća aktivnost: 13–15 h&lt;br /&gt;Najmanja aktivnost: 1–3 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan tankog crijeva razvrstava ono što tijelo prima, i hranu i utiske. Neravnoteža se ispoljava kao bol u stomaku, slaba apsorpcija, bol u ramenu i vratu i teškoća da se razabere šta je važno. U ravnoteži daje zdravo rasuđivanje i dobru probavu.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang debelog crijeva</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Faza: metal&lt;br /&gt;Kontrola:&lt;br /&gt;- izlučivanje&lt;br /&gt;- apsorpcija vode u debelom crijevu&lt;br /&gt;- otpuštanje&lt;br /&gt;Najveća aktivnost: 5–7 h&lt;br /&gt;Najmanja aktivnost: 17–19 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan debelog crijeva uklanja ono što tijelu više ne treba. Neravnoteža se ispoljava kao zatvor ili proljev, problemi s kožom, zubobolja, začepljen nos i držanje za prošlost. U ravnoteži daje lakoću i spremnost za novo.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žučne kese</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Faza: drvo&lt;br /&gt;Kontrola:&lt;br /&gt;- lučenje žuči&lt;br /&gt;- odluke&lt;br /&gt;- bokovi tijela&lt;br /&gt;Najveća aktivnost: 23–1 h&lt;br /&gt;Najmanja aktivnost: 11–13 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan žučne kese podržava jetru i daje hrabrost za odlučivanje. Neravnoteža se ispoljava kao gorak okus, loša probava masti, migrena u sljepoočnicama, bol duž bokova tijela i neodlučnost. U ravnoteži daje hrabrost i brze, ispravne odluke.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang želuca</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Faza: zemlja&lt;br /&gt;Kontrola:&lt;br /&gt;- prijem i sazrijevanje hrane&lt;br /&gt;- apetit&lt;br /&gt;- pomjeranje hrane nadolje&lt;br /&gt;Najveća aktivnost: 7–9 h&lt;br /&gt;Najmanja aktivnost: 19–21 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan želuca prima hranu i priprema je za slezenu. Neravnoteža se ispoljava kao žgaravica, mučnina, podrigivanje, prevelik ili premali apetit i bol na prednjoj strani nogu. U ravnoteži daje zdrav apetit i osjećaj dobre uhranjenosti.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trostrukog grijača</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Faza: vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- tjelesna temperatura&lt;br /&gt;- vodeni putevi&lt;br /&gt;- usklađivanje tri tjelesne šupljine&lt;br /&gt;Najveća aktivnost: 21–23 h&lt;br /&gt;Najmanja aktivnost: 9–11 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan trostrukog grijača povezuje grudi, gornji i donji dio trbuha i održava ravnotežu njihove toplote i tekućina. Neravnoteža se ispoljava kao osjećaj hladnoće ili toplote u dijelovima tijela, otoci, sklonost prehladama i slabo prilagođavanje promjenama. U ravnoteži daje ujednačenu tjelesnu temperaturu i dobru prilagodljivost.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang mjehura</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Faza: voda&lt;br /&gt;Kontrola:&lt;br /&gt;- skladištenje i ispuštanje mokraće&lt;br /&gt;- leđa i kičma&lt;br /&gt;- nervni sistem&lt;br /&gt;Najveća aktivnost: 15–17 h&lt;br /&gt;Najmanja aktivnost: 3–5 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan mjehura prolazi duž cijelih leđa i dodiruje tačke svih organa. Neravnoteža se ispoljava kao bol u leđima, ukočenost vrata, često ili bolno mokrenje, napetost i plašljivost. U ravnoteži daje opuštena leđa, postojane živce i otpornost.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Opće</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Veličina stranice</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Brojevi stranica</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Prikaži brojeve stranica</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikalni položaj</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Horizontalni položaj</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Zaglavlje i podnožje</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Zaglavlje</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Visina</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Podnožje</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inča)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inča</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Odaberite sliku</translation>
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
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog mjerenja</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza energetskog mjerenja)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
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
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Način života</translation>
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
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Označite barem jednu opciju</translation>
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
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Sliku nije moguće pretvoriti u nijanse sive.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Nema slike za čitanje.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Sliku nije moguće pročitati: njen format ili veličina nisu prepoznati.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Slika navodi veličinu od %1 x %2 piksela; slike veće od %3 x %3 se ne čitaju.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Slika od %1 x %2 piksela se ne čita: zajedno s prethodno pročitanim slikama nakon dekodiranja bi zauzela više od %3 MiB, koliko smiju zauzeti slike jedne datoteke.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Sliku nije moguće dekodirati: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Datoteku slike nije moguće otvoriti: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Nema slike za upisivanje.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Slika se ne čita: njeni podaci ne odgovaraju veličini od %1 x %2 piksela koju navodi njeno zaglavlje.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Povećaj X skalu</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Smanji X skalu</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Povećaj Y skalu</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Smanji Y skalu</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prethodna</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sljedeća</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lista je prazna</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Opće&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naziv datoteke&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Napravljeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Izmijenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podaci o korisniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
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
        <translation>Muški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum rođenja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj bilješku&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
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
        <translation>Nema dovoljno slobodnog prostora na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 zahtijeva dodatni slobodan prostor. Oslobodite prostor na disku brisanjem starih ili nepotrebnih datoteka.

Slobodan prostor %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel datoteke (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Izvezi u CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće upisati.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bajtova</translation>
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
        <translation>Greška</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nije moguće otvoriti „%1”</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Lista je prazna</translation>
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
        <translation>Odaberi…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardne</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Još…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Uređaj je povezan</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Uređaj je isključen</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Povezivanje s hostom</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Udaljena veza je uspostavljena</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Udaljena veza je zatvorena</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Greška veze: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Čitanje bajtova… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Upisivanje bajtova… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Postavljanje parametara obrade slike…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Ovo mjerenje nije pronađeno na web servisu.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Ovo mjerenje još nije izračunato.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Web servis nije mogao izračunati ovo mjerenje.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Web servis nije mogao izračunati ovo mjerenje: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Ovo mjerenje još nije izračunato ili je web servis zauzet. Pokušajte ponovo za nekoliko trenutaka.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Web servis je odbio preuzimanje. Prijavite se ponovo.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Web servis nije mogao poslati ovo mjerenje (greška %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Web servis nije odgovorio na vrijeme. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Web servis nije dostupan. Provjerite internet vezu.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_bs.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_bs.html</translation>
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
        <translation>Promijeni veličinu slike</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Širina slike</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Visina slike</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Zadrži omjer</translation>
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
        <translation>Mjerenje nije moguće napraviti na serveru, obratite se administratoru.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nevažeće korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Netačna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Pristup je odbijen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Server je odbio napraviti mjerenje (greška %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom.
Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Server nije prihvatio sliku prsta (greška %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Svake 1 sekunde</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Svake 2 sekunde</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Svake 3 sekunde</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Svake 4 sekunde</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Svakih 5 sekundi</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Svakih 10 sekundi</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Svakih 20 sekundi</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Svakih 30 sekundi</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Svakih 60 sekundi</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Sliku prsta nije moguće sačuvati na disk: %1
Čuva se u memoriji i bit će sačuvana sa sljedećom slikom. Oslobodite malo prostora na disku.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Pokretanje se završilo prije isteka vremena pripreme od %n sekunde: ništa nije snimljeno, pa ništa nije ni sačuvano.</numerusform>
            <numerusform>Pokretanje se završilo prije isteka vremena pripreme od %n sekunde: ništa nije snimljeno, pa ništa nije ni sačuvano.</numerusform>
            <numerusform>Pokretanje se završilo prije isteka vremena pripreme od %n sekundi: ništa nije snimljeno, pa ništa nije ni sačuvano.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 nedostaje</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>nije ga moguće pokrenuti</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>završeno signalom %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>završeno izlaznim kodom %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Odaberi uređaj</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Odaberite s liste:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tip uređaja</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Naziv uređaja</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Odabrani uređaj:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Odaberite odgovarajući uređaj</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Novi folder</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Unesite naziv foldera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Odaberite važeći folder</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velike ikone na alatnoj traci</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Prikaz u bojama</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Jednostavan prikaz</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafikoni</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Boje</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri grafikona</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Podjela skale</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Preciznost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Prikaži tačke</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Glavne kartice</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Kartice poređenja</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Boja oznaka</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Boja odabira</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Svijetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Tamna</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Podijeli sliku</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Veza</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Unesite adresu e-pošte</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Unesite adresu e-pošte primaoca.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Nevažeća adresa e-pošte.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Greška pri dijeljenju.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Poruka je poslana.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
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
        <translation>Podebljano</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Poravnaj lijevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Poravnaj po sredini</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Boja fonta</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Odaberi font</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Obrazac malog uređivača</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Muzika čakri</translation>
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
        <translation>Način života</translation>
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
        <translation>Izvezi</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Gornji</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Donji</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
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
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Sačuvaj odabrano</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Sačuvaj odabrano u novu datoteku</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Štampaj odabrano</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Odabrani uzorci ne mogu zamijeniti mjerenje iz kojeg potiču. Odaberite drugu datoteku.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Izrezati odabrano?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je izmijenjena.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fizički ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emocionalni ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektualni ciklus</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatska skala</translation>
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
        <translation>Bioritmovi</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Podesi uređaj</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Program za ažuriranje %1 nije moguće pokrenuti: %2. Lumivex nastavlja raditi.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nije otpremljeno</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Otpremljeno</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Otpremanje…</translation>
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
        <translation>Izmijeni</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Mjerenja van mreže</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Greška pri učitavanju datoteke %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nevažeće korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Netačna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podaci mjerenja su bili pogrešni i ne mogu se izračunati.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Pristup je odbijen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Izbrisati mjerenje?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Okolina</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Potpuno mjerenje</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mjerenje stresa</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Režim napetosti</translation>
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
        <translation>Analiza energetskog mjerenja</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Nevažeći naziv video datoteke, brzina ili veličina kadra</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Video datoteku %1 nije moguće pripremiti</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 nije čitljiv video</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video zapisi</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Ukupan broj datoteka 100 / Veličina 400 MB / Slobodan prostor 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Izvezi kadrove</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Sačekajte dok se kadrovi izvoze</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Ukupan broj datoteka: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Slobodan prostor: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Odaberite folder za spremanje video zapisa</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Ovi video zapisi nisu sačuvani (datoteka s istim nazivom možda već postoji):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Greška pri izvozu kadrova za datoteku „%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Izbrisati datoteku?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Ove video zapise nije moguće izbrisati:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 datoteke (*.lvd);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Sačuvaj mjerenje pod drugim nazivom</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Pregled prsta</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Prikaži sektore</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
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
        <translation>Energija (K), ×10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Unutrašnji šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Najveći intenzitet</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Najmanji intenzitet:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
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
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivo crne</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energija pražnjenja</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencija</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivo snage</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Preticanje</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Glavno</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektar</translation>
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
        <translation>Podaci o uređaju</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Svi sektori</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Sačuvaj sliku prsta</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; – količina svjetlosnih kvanata koje stvara subjekt, u računarskim jedinicama – pikselima.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (K)&lt;/b&gt; – odnos površine sjaja LUMIVEX-grama i površine sjaja kalibracijskog cilindra (za sektor ili cijelu sliku).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizirana površina &lt;/b&gt;– odnos površine LUMIVEX-grama i površine unutrašnjeg ovala.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitet&lt;/b&gt; – prosječna energija emisije svjetlosti u računarskim jedinicama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Unutrašnji šum&lt;/b&gt; – količina svjetlosti u unutrašnjoj konturi LUMIVEX-grama – obilježje aktivnosti organizma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; – energija svjetlosti u 10&lt;sup&gt;-2&lt;/sup&gt; džula.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (K)&lt;/b&gt; – energija korigovana prema uglovnoj veličini sektora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficijent entropije)&lt;/b&gt; – odnos vanjske i unutrašnje konture LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;KO (koeficijent oblika)&lt;/b&gt; – izračunava se po formuli: KO = aL&lt;sup&gt;2&lt;/sup&gt;/S, gdje je L dužina vanjske konture LUMIVEX-grama, a S površina LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunatih parametara za sektor ili cijelu sliku.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Veoma nisko</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nisko</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Povišeno</translation>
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
        <translation>Pregled dnevnika</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Kucajte za pretragu…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Traži naprijed</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Traži unazad</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Razlikuj velika i mala slova</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cijele riječi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Izbriši sve</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Datoteku dnevnika %1 nije moguće isprazniti.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Prozore programa (modul %1 pored programa) nije moguće učitati: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX tabele</translation>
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
        <translation>Ventilator uključen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Vremensko ograničenje ventilatora</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Snaga</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivo crne [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Pojačanje [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energija pražnjenja [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencija, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivo snage [0..100]</translation>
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
        <translation>Visina</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tip uređaja</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivo snage</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Preticanje</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivo crne</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencija</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabl</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator uključen</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Vremensko ograničenje ventilatora</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Lijevi isječak</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Dodaj osobu</translation>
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
        <translation>Muški</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Izmijeni osobu</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Unesite cijeli datum rođenja (dan, mjesec i godinu) ili ostavite prazno</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Datum rođenja ne može biti u budućnosti</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Ime može imati najviše %1 znakova</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Bilješka može imati najviše %1 znakova</translation>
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
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Izbrisati oznaku?</translation>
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
        <translation>džula</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ravnoteža</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Izmijeni oznaku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Unesite naziv</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Provjerite jesu li prsti %1 i %2 pritisnuti jednakom snagom i u ispravnom položaju – veličine slika se previše razlikuju.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju na elektrodi (%1). Veličina upisane elipse palca ne bi trebala biti manja od one kod drugih prstiju.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Provjerite pritisak i ispravan položaj kažiprsta, srednjeg prsta i prstenjaka na elektrodi (%1). Veličine upisanih elipsi trebaju biti skoro jednake.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju na elektrodi (%1). Veličina upisane elipse malog prsta ne bi trebala biti veća od one kod drugih prstiju.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>lijeva i desna ruka</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lijeva ruka</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desna ruka</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Provjerite vertikalni položaj plave linije kod ovih prstiju: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Dio sjaja prsta je odsječen! Pomjerite ove prste bliže sredini okvira slike: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Provjerite jesu li oba prsta ispravno postavljena – veličine slika se previše razlikuju.</translation>
    </message>
</context>
</TS>
