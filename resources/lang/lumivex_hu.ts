<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> óra</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> perc</translation>
    </message>
    <message>
        <source> second</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energia B</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia J</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Formatényező B</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Formatényező J</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Bal oldali energiadominancia</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Jobb oldali energiadominancia</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Reziliencia</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Szimpatikus/paraszimpatikus egyensúly</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Egyensúlyhiányos szervek száma bal oldalon</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Egyensúlyhiányos szervek száma jobb oldalon</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Fokozott</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Túlzott</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Átlagos</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normális</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Hibakeresési információk megjelenítése</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vége</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Az energianézet részletei</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényerősség</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Vigye az egeret az egyes energianézet-képek fölé egy szerv vagy rendszer kiválasztásához.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, színes kép</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, fekete-fehér kép</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Bal oldali nézet</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Elölnézet</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Jobb oldali nézet</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Előtte – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Utána – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Vigye az egeret egy csakra fölé a leírás megtekintéséhez</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(csakrák)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Minden rendszer</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuális ciklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születésnap</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Megjelenítés ettől</translation>
    </message>
    <message>
        <source>to</source>
        <translation>eddig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Szkriptszerkesztő</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Írjon be egy paramétert a kereséshez…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Futtatás</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Az összes futtatása</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Ujjképek exportálása</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>A dokumentum módosult.
Menti a változtatásokat?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Szkript megnyitása</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Szkriptek (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Szkript mentése</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>A szkript leállt: %1 másodpercnél tovább futott.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nem kezelt kivétel a(z) %1. sorban: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 eredményei&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>A képek nem írhatók ki:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[a kimenet %n bekezdése kimaradt]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>A szkriptmotor nem indítható el: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Nem kezelt kivétel: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>A szkript leállt.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>A szkript leállt: több memóriára volt szüksége, mint a szkriptmotor számára engedélyezett %1 MiB („calcscript/memoryLimit” beállítás).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>A szkriptmotor hibát jelzett: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n képablak nem nyílt meg: egy futtatás legfeljebb %1 ablakot nyit meg.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>A szkriptmotor a szkripttel együtt leállt: a korábbi futtatások által megőrzött adatok elvesztek.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A kalibrálás sikertelen. Ellenőrizze a kalibrálókábel csatlakozását, és próbálja újra. Ha a probléma továbbra is fennáll, forduljon a helyi képviselethez.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>A készülék nem kalibrálható.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok számítása közben. Próbálja újra.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>A titánhenger helyzete hibás.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Az ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>A belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényerősség</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>A belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>A belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>A külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>A külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópiaegyüttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formaegyüttható</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram pozíciója</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Az elemzési terület sugara</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Rögzítési beállítások</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Az ellipszis pozíciója</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Az ellipszis pozíciójának visszaállítása</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Készülékparaméterek</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Videofelvétel</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Egy kártya sem felel meg a keresésnek: „%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Egy kártya sem rendelkezik a kiválasztott címkékkel.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Kártyalista</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Kártya hozzáadása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Szűrés címke szerint</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Írjon be valamit a kereséshez…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Törli a(z) &lt;b&gt;%1&lt;/b&gt; felhasználót?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Következtetések</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születésnap</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>M</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>A csakra száma</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>A csakra neve</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>A központ neve</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Vetülete a fizikai szintre</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Kulcsszavak</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Irányított érzés</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Pszichológiai vonatkozások</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fizikai vonatkozások</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkcionális megnyilvánulások</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>A csakrával végzett munka hatása</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternatív szín</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Igazítottság</translation>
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
        <translation>1. idegrendszeri központ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vörös</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>A gerinc vége a végbélnyílás és a nemi szervek között, a gát területe</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>életerő, erő, állóképesség</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Föld</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>a Föld energiája</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>szaglás</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>túlélési ösztön, biztonságérzet, földeltség, türelem, bizalom az életben</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>gerinc, csontok, lábak és lábfejek, vastagbél, végbél, vesék</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>életenergiával látja el a testet, támogatja az állóképességet, az immunitást, a csontok erejét és a salakanyagok kiürítését</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>erősíti a stabilitás és a biztonság érzését, növeli a fizikai állóképességet, és segít nyugodtnak maradni nyomás alatt</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>mellékvesék, vesék, végbél, vastagbél, gerinc, alsó végtagok és az egész csontváz</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>félelem, bizonytalanság, energiahiány, a gyökértelenség érzése</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>kapzsiság, makacsság, ragaszkodás az anyagi dolgokhoz</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Szvadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>2. idegrendszeri központ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narancssárga</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm-rel a köldök alatt, a szeméremcsont magasságában</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>vonzerő, anyagi alkotóerő</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Víz</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>az élet energiája</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>ízlelés</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>érzelmek, érzékiség, kreativitás, életöröm, a változás és az élvezet elfogadásának képessége</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>nemi szervek, húgyhólyag, vesék, nyirok</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>szabályozza a testnedveket, a szaporodást és a szexuális energiát</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>hozzáférést nyit az érzelmekhez és az alkotói késztetésekhez, növeli a vonzerőt, és segít bűntudat nélkül élvezni az életet</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>nemi szervek, húgyhólyag, vesék, nyirokrendszer, a testnedvek egyensúlya</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>érzelmi hidegség, bűntudat, a vágy elvesztése</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>érzelmi függőség, nyugtalanság, az élvezetek túlzása</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>3. idegrendszeri központ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm-rel a köldök felett, napfonat</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>akarat, kitartás, erő, elszántság</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tűz</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>erkölcs</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>látás</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>akaraterő, önbecsülés, személyes erő, becsvágy, önfegyelem, felelősség</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>gyomor, máj, epehólyag, hasnyálmirigy, lép, vékonybél</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>irányítja az emésztést és az anyagcserét, elosztja az energiát a testben, és állandó szinten tartja a testhőmérsékletet</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>fejleszti a magabiztosságot és az elszántságot, megkönnyíti a célok kitűzését és elérését, a nemet mondást, amikor szükséges, és a cselekvést a várakozás helyett; támogatja továbbá az emésztést, a stabil testsúlyt és azt a belső erőt, amely lehetővé teszi, hogy az ember mások nyomása alatt is megtartsa a saját irányát</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>gyomor, máj, epehólyag, hasnyálmirigy, lép, vékonybél, az egész emésztőrendszer</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>alacsony önbecsülés, határozatlanság, mások véleményétől való függés</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>kontrollkényszer, düh, maximalizmus, túlhajszoltság</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>4. idegrendszeri központ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>a mellkas közepe</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>szeretet, kedvesség, együttérzés, harmónia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Levegő</translation>
    </message>
    <message>
        <source>love</source>
        <translation>szeretet</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>tapintószervek</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>szeretet, együttérzés, megbocsátás, önmagunk és mások elfogadása, érzelmi egyensúly</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>szív, tüdő, csecsemőmirigy, keringési rendszer, mell, karok és kezek, a hát felső része, vállak</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>irányítja a szívet és a vérkeringést, a légzést és az immunvédekezést, és összeköti az alsó és a felső csakrákat, hogy egyensúlyban működjenek</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>megnyitja a szívet mások felé, segít megbocsátani a régi sérelmeket, és elfogadni önmagunkat olyannak, amilyenek vagyunk; a kapcsolatok melegebbé és őszintébbé válnak, a magány és a féltékenység veszít az erejéből, és az ember a körülötte lévő világ részének érzi magát; fizikai szinten könnyíti a légzést, megnyugtatja a szívritmust, és támogatja az immunrendszert és a vérkeringést</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>magány, a sérüléstől való félelem, képtelenség a szeretet elfogadására</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>féltékenység, birtokló szeretet, önfeláldozás másokért</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Visuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>5. idegrendszeri központ</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azúrkék</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>a nyak töve, csecsemőmirigy</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitás, harmónia, higgadtság, önmegvalósítás</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>kreativitás</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>hallás</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>önkifejezés, kommunikáció, őszinteség, alkotó beszéd, a meghallgatás képessége</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>torok, pajzsmirigy, hangszalagok, nyak, száj, fülek</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>irányítja a beszédet és a hallást, a pajzsmirigyet és az anyagcsere ütemét, a felső légutakat, valamint a gondolatok és érzések kifejezésének képességét</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>felszabadítja a hangot, segít nyugodtan kimondani a saját igazságunkat, és elérni, hogy mások meghallják és megértsék</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>pajzsmirigy és mellékpajzsmirigyek, torok, gége, nyak, fülek, felső légutak</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>félénkség, a megszólalás nehézsége, az ítélkezéstől való félelem</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>bőbeszédűség, arrogancia, mások meg nem hallgatása</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Adzsna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>6. idegrendszeri központ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>az agy közepe, tobozmirigy</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>bölcsesség, akarat</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Fény</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>elme, intuíció</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuíció</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuíció, képzelőerő, belátás, tiszta gondolkodás, emlékezet, összpontosítás és bölcsesség</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>agy, szemek, agyalapi mirigy és tobozmirigy, idegrendszer</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>irányítja a gondolkodást, az emlékezetet és az összpontosítást, a látást és az agyalapi mirigyen keresztüli hormonális szabályozást; lehetővé teszi, hogy az ember meglássa az események közötti összefüggéseket, előre lássa azok alakulását, és időben döntsön</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>élesíti a figyelmet és az emlékezetet, fejleszti az intuíciót és a képzelőerőt, és segít egészében látni egy helyzetet; a gondolatok tisztábbá, az alvás mélyebbé válik, a döntések pedig kevesebb kétellyel születnek</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>agy, szemek, orr, agyalapi mirigy és tobozmirigy, a hormonrendszer, valamint az alvás és az ébrenlét központi szabályozása</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>zavarodottság, gyenge emlékezet, a képzelőerő hiánya</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>fantáziavilágban élés, fejfájás, túlgondolás</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Szahaszrára</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>7. idegrendszeri központ</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ibolyaszín</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>a fejtető, a koponyatető</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmikus érzékelés, felsőbb tudat, egység</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>akarat, tudat, kreativitás</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kollektív elme</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>spiritualitás, az egység érzése, magasabb tudat, belső béke, az élet értelme</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>agykéreg, központi idegrendszer, tobozmirigy, bőr</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>összeköti az embert az egésszel, értelmet és célt ad, a tobozmirigyen keresztül szabályozza a test ritmusait, és összehangolja az összes többi központ és az idegrendszer működését</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>belső békét és annak érzését hozza, hogy valami nagyobb része vagyunk; az ember értelmet talál abban, amit tesz, az aggodalmak elvesztik hatalmukat, az összes többi csakra energiája pedig összegyűlik, és a fejlődés és az alkotás felé irányul</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>agykéreg, központi és perifériás idegrendszer, tobozmirigy, bőr, az alvás és az aktivitás napi ritmusa, valamint a test egészének összehangolása</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apátia, az értelem elvesztése, elszigeteltség</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>elszakadás a mindennapi élettől, spirituális gőg</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>A vegetatív idegrendszer központjai</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Irányított szervek és rendszerek:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Pszichológiai vonatkozások:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>A pszichoszomatikus megközelítés</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>A Lumivex szoftver a test energiáját hét, a gerinc mentén elhelyezkedő központ, az ájurvédikus orvoslás csakrái formájában mutatja be. A csakraszektorok eltérnek a szervekhez és rendszerekhez használt ujjszektoroktól: minden csakra több ujj azon szektorait gyűjti össze, amelyeket az ájurvédikus hagyomány hozzá rendel.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Egy központ mérete a szektorainak energiáját mutatja. Egy központ egyensúlya a bal és a jobb kéz közötti különbség: az egyik oldalra eltolódott központ attól a kéztől több energiát kap.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>A tengely körüli sávok azt mutatják, mennyire tér el egy központ a normától: a szürke vagy zöld sávon belül az eltérés normális, a sárga sávban közepes, a piros sávban pedig magas.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>A kép bal oldala felé mutató eltérés introverzióra, a központ energiájának befelé fordulására utal; a jobb oldal felé mutató eltérés extraverzióra, annak kifelé irányuló kifejeződésére. Mindkét szélsőséget alább ismertetjük minden csakránál.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>%1. csakra (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Szélsőséges introverzió:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Szélsőséges extraverzió:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Hiba: a hangmagasság-eltoló nem indítható el.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Hiba: a bemeneti adatfolyam nem olvasható</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>A bemeneti fájl nem támogatott kódolást használ.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Hiba: a hangminta négy percnél hosszabb.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Hiba: a(z) „%1” fájl nem tartalmaz hangot.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Hiba: a kimeneti fájl adatfolyama nem érhető el.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Hiba: a(z) „%1” fájl nem nyitható meg írásra.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Hiba: a(z) „%1” fájl nem nyitható meg olvasásra.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Hiba történt egy WAV-fájl írása közben.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Csak 8 vagy 16 bites mintavételű WAV-fájlok támogatottak. %1 bites mintavételű WAV-fájl nem nyitható meg. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>A bemeneti fájl sérült, vagy nem WAV-fájl</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Hiba: a WavInFile::read(char*, int) csak 8 bites mintákkal működik.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Hiba: a WavOutFile::write(const char*, int) csak 8 bites mintákat fogad el.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Igazítottság</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Aszimmetria</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Igazítottság</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Átlagos energia</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Idegközpont adatai</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Csakra adatai</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Igazítottság</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Munka</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Mások felé</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Társasági élet</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertált</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Otthon</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Önmagunk felé</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Belső érzelmek</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertált</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>A csakrák dinamikája</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Csakraaszimmetria: %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Az összes törlése</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Három egymást követő mérés összehasonlításával további információkat kap a pszichoérzelmi állapot elemzésével.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Eltávolítja az összehasonlításból?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Görbék</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamika</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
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
        <translation>Közép</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Bal oldali energia</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Elülső energia</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Jobb oldali energia</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>A csakrák igazítottsága</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Az idegközpontok igazítottsága</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>%1 összehasonlítása – görbék</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>%1 összehasonlítása – diagramok</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>%1 összehasonlítása – felhő</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>%1 összehasonlítása – statisztika</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>%1 összehasonlítása</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Energiamező összehasonlítása</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Diagram összehasonlítása</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Egyensúly: %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Paraméterek összehasonlítása</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Betöltés… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>ujj</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>A fájl nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>A fájl nem tartalmaz mérést.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>A fájl nem tartalmaz mérési adatokat.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>A fájl %n képe nem olvasható:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>és még %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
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
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Szerv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>A fájl mérete %1 bájt; a(z) %2 bájtnál nagyobb fájlok nem nyílnak meg (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Dátumszűrő</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Készülékbeállítás</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Minőségellenőrzés</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Szűretlen kép</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>A kép középpontjának megjelenítése</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>A kép középpontja (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Az ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>A belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényerősség</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>A belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>A belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>A külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>A külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópiaegyüttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formaegyüttható</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>A felső szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Az alsó szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>A bal szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>A jobb szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Felső/alsó különbség, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Bal/jobb különbség, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram pozíciója</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Szűrt spektrum megjelenítése</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Belső ellipszis</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Töltésvezérlés</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Csatlakozás… Kérjük, várjon.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Zajszűrő</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Paraméterek beolvasása</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Mérési sorozat</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Képek száma</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Készülékparaméterek</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>A készülék nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Folyamatban…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fém hengerbetétet, szellőztesse ki az üvegelektróda környékét, majd tegye vissza a fém hengerbetétet.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Hibás belső sugár: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Hibás energiaegyensúly a kép felső és alsó része között: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Hibás energiaegyensúly a kép bal és jobb része között: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Új érték beállítva: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>A paraméterek nem léteznek</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>A minőségellenőrzés sikeres.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Állítsa le a minőségellenőrzést.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Készülékadatok betöltése…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Hiba az adatok betöltése közben</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Üzembe helyezés dátuma</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Utolsó felvétel dátuma</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Utolsó kalibrálás dátuma</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Mérések teljes száma</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Felvételek teljes száma</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Módosítások alkalmazása</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Előbeállítások</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Felhasználói</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Ilyen nevű előbeállítás már létezik.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Törli az előbeállítást?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Jobb fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Állkapocs, fogak, jobb oldal</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Pajzsmirigy, torok, gége, légcső</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Állkapocs, fogak, bal oldal</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Bal fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc – nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc – háti szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc – ágyéki szakasz</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Farokcsont, kismedencei zóna, prosztata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farokcsont, kismedencei zóna</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Felszálló vastagbél</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Haránt vastagbél</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Mellkasi zóna, légzőrendszer</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Mellékvese</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgy- és ivarszervrendszer</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Leszálló vastagbél</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Szigmabél</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Végbél, prosztata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>A szív bal oldala</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>A szív jobb oldala</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Címkék megjelenítése</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Cím megjelenítése</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Kapcsolódó elemek</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Irányítja</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>A következő szervekkel áll kapcsolatban</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Az egyensúlyhiány jellemzői lehetnek</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Az egyensúly helyreállításához az ájurvéda ajánlja</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Váta</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>levegő és éter (tér)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mozgás, beleértve a légzést, a keringést és az idegimpulzusokat</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>vastagbél, agy, combok, csontok, vese, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>szorongás, száraz bőr, székrekedés, nyugtalan alvás</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>meleg, nedves és földelő ételek, rendszeres napirend, olajmasszázs és elegendő pihenés</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>tűz és víz</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>emésztés, anyagcsere és energiatermelés</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>vékonybél, máj, lép, epehólyag, vese, szív, hasnyálmirigy</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>ingerlékenység, gyulladás, gyomorégés, túlhevülés</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>hűsítő ételek, például édes gyümölcsök és leveles zöldségek, mértékletesség a munkában, a természetben töltött idő és nyugodt testmozgás</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>föld és víz</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>a test szerkezete és síkosítása</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>gyomor, tüdő, szívburok, hármas melegítő, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>levertség, súlygyarapodás, pangás, ragaszkodás, lassú emésztés</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>könnyű, meleg és fűszeres ételek, rendszeres, erőteljes testmozgás, változatosság és korai kelés</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Az ájurvéda három alapvető energiát, dósát ismer, amelyek a test élettani és lelki működését irányítják: a vátát, a pittát és a kaphát. Minden embernek egyedi, születésekor meghatározott kombinációja van ezekből, amelyet az ájurvéda alkatnak vagy prakritinek nevez. Ez alakítja a testfelépítést, az anyagcserét és a vérmérsékletet. Az életmód, a táplálkozás, az évszak, az életkor és a stressz kimozdítja a dósákat ebből a természetes egyensúlyból, és az ájurvéda szerint az ilyen egyensúlyhiányok állnak a legtöbb egészségi probléma hátterében. Az alábbi értékek azt mutatják, mennyire tér el az egyes dósák kiegyensúlyozott állapotától.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Dósa adatai</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>A letöltött fájl nem menthető erre a számítógépre.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>A mérés letöltése megszakadt. Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Dokumentum szerkesztése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Sorkizárt</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Kép beszúrása</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokumentum nyomtatása</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Nincs mappa, amelybe a dokumentum írható.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Kitöltőszín</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Ujjkép szerkesztése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Ecsetméret</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Ellipszis szerkesztése</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ellipszis visszaállítása</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Offline mérés szerkesztése</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Változtatások mentése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Szerv</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energia</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Igazítottság</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS bal</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS jobb</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Ajánlások</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Energiaszint: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Szervek</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiánok</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Életmódbeli következtetések és ajánlások&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Készítette a Lumivex wellnesscsapata&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Életének következő területein van szükség változtatásra:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Az életmódja ideális! Hogyan érte ezt el?! Ossza meg titkait másokkal is.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Az életmódja szinte ideális. Igazán lenyűgöző!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Az életmódja normális, de van még hová fejlődni. Még jobban is csinálhatja.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Az életmódja átlagos, de tehet érte, hogy jobb legyen!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Az alacsony energiaszintet gyakran életmódbeli tényezők okozzák, például a rövid vagy töredezett alvás, a rendszertelen étkezés, a kevés mozgás és a tartós megterhelés. Kis, következetes változtatások általában helyreállítják.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Helyezze előtérbe a jó minőségű alvást: hét–kilenc órát, rendszeres időpontokban.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Gondoskodjon a megfelelő folyadékbevitelről: igyon elegendő vizet a nap folyamán.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Táplálkozzon kiegyensúlyozottan, feldolgozatlan élelmiszerekre, zöldségekre, gyümölcsökre és fehérjére alapozva.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Mozogjon rendszeresen, akár csak egy rövid napi séta erejéig.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Kezelje a stresszt relaxációs technikákkal, például lassú légzéssel vagy meditációval.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Használja a Tunari készüléket minden este lefekvés előtt.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Kerülje a nehéz ételeket és a hozzáadott cukrot, amelyek hirtelen energiazuhanást okoznak.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Igyon naponta 1–2 liter vizet.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Szakítsa meg a hosszú ülést mozgással vagy nyújtással.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Az alacsony energiaszint és a magas stressz gyakran erősíti egymást: a megterhelés zavarja az alvást és a regenerálódást, a fáradtság pedig minden feladatot nehezebbnek érzékeltet.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>A legcélszerűbb először a regenerálódást helyreállítani, és lépésről lépésre csökkenteni a terhelést:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Az alvás legyen a regenerálódás első célja</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Keljen fel mindig ugyanakkor, hétvégén is.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Alakítson ki csendes, sötét, hűvös hálószobát, és ne vigyen be képernyőt.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Kerülje a késői nehéz ételeket, az alkoholt és a koffeint lefekvés előtt.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Ha hangos horkolást, légzéskimaradást vagy nem pihentető alvást tapasztal, vizsgáltassa ki orvossal.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Végezzen kíméletes, fokozatos mozgást</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Kezdje könnyen teljesíthető mozgással, például tízperces sétával, és hetente növelje egy kicsit.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Kerülje a &amp;laquo;fellendülés és összeomlás&amp;raquo; mintát, amikor a jó napokon túl sokat vállal, utána pedig összeomlik.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>A rendszeres mozgás támogathatja az alvást, a hangulatot, az összpontosítást és a stressztűrést.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizálja a táplálkozást és a folyadékbevitelt</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Étkezzen rendszeresen, fehérjét, zöldséget vagy gyümölcsöt és teljes kiőrlésű gabonát fogyasztva.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Ne próbálja a fáradtságot ismételt koffeinnel vagy cukros ételekkel leküzdeni.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Gondoskodjon a megfelelő folyadékbevitelről a nap folyamán.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Csökkentse a stresszterhelést, ne csak a stresszre adott választ</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Azonosítsa a két-három legnagyobb stresszforrást, és válasszon mindegyikhez egy gyakorlati lépést.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Alkalmazzon rövid napi lecsendesítő gyakorlatokat, például lassú légzést vagy csendes sétát.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Ha a szorongás, a rossz hangulat, az ingerlékenység vagy a gyenge összpontosítás hetekig tart, beszéljen szakemberrel.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Kezdje el leírni a napi tevékenységeit</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Jegyezze fel az alvás idejét és minőségét, az étkezéseket, a mozgást, a stresszforrásokat és az energiaszintet, hogy lássa a mintázatokat.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Forduljon szakemberhez</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Kérjen sürgős segítséget</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Forduljon azonnal orvoshoz, ha a fáradtság mellkasi fájdalommal, légszomjjal, ájulással, hirtelen gyengeséggel vagy önsértő gondolatokkal jár együtt.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Gyakorlati kezdő célként nem az azonnali csúcsenergia elérése, hanem a napok stabilabbá és kiszámíthatóbbá tétele ajánlott.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Ön az optimális zónában van. Folytassa így.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>A fokozott stresszt komoly egészségügyi jelzésként kell kezelni: még nem ártalmas, de azt jelzi, hogy a terhelés nagyobb a regenerálódásnál.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Azonnali teendők</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Lélegezzen lassan 3–5 percig: négy másodpercig belégzés, hat másodpercig kilégzés.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Óránként tartson rövid szünetet a képernyőtől távol.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Naponta egyszer sétáljon a szabadban, nappali fényben.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Délután korlátozza a koffeinfogyasztást.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Éjszakára ne tartsa a telefonját az ágy közelében.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Napi alapok</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>A jó alvás a legfontosabb: feküdjön le és keljen fel rendszeres időpontokban.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Étkezzen rendszeresen, és ne hagyja ki a reggelit.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>A legtöbb napon mozogjon legalább húsz percet.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Tervezzen be minden nap egy rövid időt, amely csak Önről szól.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Tartsa a kapcsolatot legalább egy támogató személlyel.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Pszichológiai stratégiák</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Vezessen rövid stressznaplót 1–2 hétig: mi történt, hogyan érezte magát, mi segített.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Válassza szét, amin változtathat, attól, amin nem, és az előbbin dolgozzon.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Tűzzön ki reális napi prioritásokat, és mondjon nemet azokra a feladatokra, amelyek várhatnak.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Ha a munka jelentős tényező, beszéljen a munkaterhelésről és az elvárásokról az érintettekkel.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>A következő két hétben a rendszeresség fontosabb az intenzitásnál:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Állandó lefekvési és ébredési időpontok.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>A legtöbb napon húsz perc kíméletes vagy mérsékelt mozgás.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Naponta kétszer öt perc lassú légzés vagy földelés.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Naponta vagy hetente többször egy tartalmas társas kapcsolat.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Egy világosan meghatározott, megvalósítható lépés a fő stresszforrással kapcsolatban.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Minden hét végén rövid áttekintés arról, mi segített és mi nem.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>A magas stressz nem csupán az elfoglaltság érzése: riadókészültségben tartja a testet, zavarja az alvást és az emésztést, és idővel felemészti a tartalékokat.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Azonnali teendők</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Naponta többször lélegezzen lassan 2–3 percig.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Csökkentse a következő napok feladatait a valóban szükségesekre.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Mindenekelőtt az alvásra szánt órákat védje meg.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Mondja el valakinek, akiben megbízik, hogyan érzi magát.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Ne az alkohol, a nikotin vagy a nyugtatók legyenek a megküzdés fő eszközei.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Napi ajánlások</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Tartson állandó alvási és ébredési rendet.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Étkezzen rendszeresen és egyszerűen.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Sétáljon vagy mozogjon kíméletesen minden nap, lehetőleg a szabadban.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Este korlátozza a híreket, a közösségi médiát és a képernyőket.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Tervezzen rövid szüneteket a megterhelő feladatok közé.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Fogyasszon kevés koffeint, és délután kerülje.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Rövid napi jegyzetben kövesse nyomon a stresszt kiváltó tényezőket, az alvást, a koffeint, a tüneteket és a regenerálódást.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Sürgős figyelmeztető jelek</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Kérjen sürgős orvosi segítséget mellkasi fájdalom, szédüléssel járó szívdobogás, légszomj, nem csillapodó pánik vagy önsértő gondolatok esetén.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Gyakorlati következtetés</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Egy észszerű kezdő terv:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilizálja az alvás és az étkezések időpontját.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Iktasson be napi könnyű mozgást és rövid légzőgyakorlatot.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Csökkentse a koffeint és a szükségtelen ingereket.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Azonosítsa és módosítsa a fő stresszforrásokat.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Kérjen szakmai értékelést, ha a tünetek tartósak, súlyosak vagy rosszabbodnak.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>A cél nem minden stressz megszüntetése, hanem annak a képességnek a helyreállítása, hogy a megterhelő időszakok között regenerálódni tudjon.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Szimpatikus/paraszimpatikus egyensúly</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Instabil vegetatív idegrendszer (VIR)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>A VIR működészavara vagy instabilitása gyakran tartós stresszel, rossz alvással vagy kimerültséggel függ össze.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Olyan tünetekhez vezethet, mint az ortosztatikus hipotónia, a szívdobogás, az izzadás, az emésztési zavarok és a fáradtság.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Gyakran egyensúlyhiány áll fenn a szimpatikus és a paraszimpatikus rendszer között, amely gyorsan egyik oldalról a másikra vált.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Ajánlások az instabil VIR kezelésére</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Forduljon szakemberekhez.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>A szimpatikus idegrendszer (SZIR) dominanciája azt jelenti, hogy a test a szükségesnél tovább marad aktivált, készenléti állapotban.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>A szimpatikus dominancia olyan tüneteket okoz, mint a gyors pulzus, a feszült izmok és a nyugtalanság.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Magas szinten tartja a stresszhormonokat, és lassítja az emésztést.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Megnehezíti az ellazulást és a munka utáni kikapcsolódást.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>A szimpatikus dominancia kedvezőtlenül hat az alvás minőségére és a regenerálódásra.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Kezelje a stresszt tudatos jelenléttel, légzőgyakorlatokkal vagy meditációval.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Tervezzen rendszeres szüneteket a nap folyamán.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Korlátozza a koffeint és más serkentőszereket.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Töltsön időt a természetben.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Legyenek az esték nyugodtak, megterhelő feladatoktól mentesek.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Illesszen be a hetébe hobbikat és örömteli tevékenységeket.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Életmódbeli változtatások az éjszakai paraszimpatikus tónus felé</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Tartson állandó alvási rendet és nyugodt esti rutint, amely jelzi a testnek, hogy a nap véget ért.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Légzési és relaxációs technikák</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Gyakorolja a rekeszizom- (mély hasi) légzést naponta többször néhány percig.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Lefekvés előtt végezzen tudatosjelenlét-meditációt vagy vezetett relaxációs gyakorlatokat.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Használja a &lt;b&gt;Tunari&lt;/b&gt; készüléket minden este az ágyban, alvás előtt.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Fontolja meg a földelő gyakorlatokat, például a mezítlábas sétát a füvön.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Az ellazulás segítésére használjon nyugtató illatokat, például levendulát vagy kamillát (aromaterápia).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Testmozgás</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Az intenzív esti edzések helyett válasszon kíméletes gyakorlatokat, például jógát, tajcsit vagy meditációt.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Vacsora után minden este sétáljon legalább 20 percet.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>A paraszimpatikus idegrendszer (PSZIR) dominanciája azt jelenti, hogy a test többnyire a pihenés, az emésztés és a regenerálódás állapotában van.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>A paraszimpatikus dominancia elősegíti a testi és lelki jóllétet, de ha erős, alacsony késztetéssel, tunyasággal és alacsony vérnyomással járhat.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Ha a paraszimpatikus dominanciát megfelelő szimpatikus válaszokkal, például rendszeres aktív testmozgással és világos napi célokkal egyensúlyozza ki, egyszerre marad nyugodt és éber.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>A vegetatív egyensúlya optimális állapotban van. Folytassa így.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Reziliencia</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Jó egyensúlyi állapotban (homeosztázisban) van a környezetével. Testi problémáit teste és elméje ereje kiegyenlíti. Folytassa így.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Alacsony egyensúlyi állapotban (homeosztázisban) van a környezetével. Testi problémáit teste és elméje ereje alig egyenlíti ki. Csökkentse a terhelést, állítsa helyre az alvását, és forduljon szakemberhez.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Csökkent egyensúlyi állapotban (homeosztázisban) van a környezetével. Testi problémáit teste és elméje ereje nem egyenlíti ki teljesen. Ellenőrizze stressz- és energiaszintjét.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>A mitokondriumai tartaléka optimális. Teste és elméje teljes erejét kihasználhatja. Folytassa így.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>A mitokondriumai tartaléka átlagos. Próbálja elkerülni a nagy stresszt és a túlzott fizikai terhelést. Figyeljen az alvására és a táplálkozására.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>A mitokondriumai tartaléka alacsony. A kedvezőtlen következmények elkerülése érdekében meg kell találnia az okát. Csökkentse a terhelést, védje az alvását, és forduljon szakemberhez.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>A mitokondriumai tartaléka csökkent. Próbálja elkerülni a nagy stresszt és a túlzott fizikai terhelést. Figyeljen az alvására és a táplálkozására. Ellenőrizze stressz- és energiaszintjét.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Vigye fölé az egeret a leírás megtekintéséhez</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Zene mentése</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(zene)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-fájlok (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Zene létrehozása e központ igazítottsága alapján</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Zene létrehozása e csakra igazítottsága alapján</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kattintson egy ujjra: felugró ablakban megjelenik az adott ujj szektorainak elrendezése.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A felugró ablak bal felső sarkában lévő paletta gomb a nyers képet szürkeárnyalatosan mutatja: ez 256 fényerőfokozatot tartalmaz, szemben a színes mód 10 fokozatával.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ez a lap a fénylés vizuális értékelésére szolgál, a rendellenes kisugárzások felderítésére.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A testmodell körüli fény az ujjszektorok vetülete, nem aura. Színei mesterségesek: a valódi fénylés szürkeárnyalatos, és az Ujjak lapon látható.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A képek a képtípusok kézikönyve szerinti szerkezeti elemzést szolgálják; a kézikönyvet a helyi Lumivex-forgalmazótól szerezheti be.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Ez a lap a hagyományos kínai orvoslás (HKO) 12 meridiánját tárgyalja. Közülük csak 6-nak vannak pontjai a kézen.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A szektordiagram a Szu-Dzsok rendszert követi, így a lap a Szu-Dzsok szektorokat és a HKO meridiánjait kapcsolja össze. Annak a meridiánnak, amelynek csak egy szektora van a kézen, nincs egyensúlya.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Két érték látható:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a meridián energiája: szektorainak átlagos energiája;&lt;/li&gt;&lt;li&gt;egyensúlya: a bal és a jobb oldali szektorai közötti különbség százalékban.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Az enneagram a személyiséget kilenc típusba sorolja három központban:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;szívtípusok: 2, 3 és 4;&lt;/li&gt;&lt;li&gt;fejtípusok: 5, 6 és 7;&lt;/li&gt;&lt;li&gt;testtípusok: 8, 9 és 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Az elemzés az 1–7. típusra összpontosít.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A fog–szerv (meridián) táblázat minden fogat szervekhez és az idegrendszerhez kapcsol.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Az ilyen táblázatok nem diagnosztikai eszközök, de tükrözhetik a fogak és az egész test energiaállapotát.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A csigolyák, a gerincvelői idegszakaszok és az akupunktúrás pontok összefüggenek, így minden csigolya szervekhez kapcsolódik.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ez a lap a szervek energiáit a csigolyákhoz rendeli. Az energianormák ugyanazok, mint az összes többi lapon.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Az egyes szervek értéke a fénylés területéből adódik: a kalibrálóhenger és az ujj fénylésének arányából.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A bal és a jobb oldal közötti egyensúlyhiány négyféleképpen olvasható: mindkét oldal alacsony, mindkettő magas, az egyik alacsony és a másik magas, vagy az egyik oldal normális, a másik nem.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Az integrált terület (a HS paraméter) a diagram átlaga. Zónái:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;nagyon alacsony [-2,0 &amp;gt; -3,0]: kimerültség, krónikus állapotok;&lt;/li&gt;&lt;li&gt;alacsony [-0,6 &amp;gt; -2,0]: fáradtság, csökkent erőforrások;&lt;/li&gt;&lt;li&gt;normális [-0,6 &amp;gt; 1,0]: kiegyensúlyozott állapot;&lt;/li&gt;&lt;li&gt;magas [1,0 &amp;lt; 2,0]: aktiváltság, feszültség;&lt;/li&gt;&lt;li&gt;nagyon magas [2,0 &amp;lt; 3,0]: túlizgatottság, akut állapotok.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minden érték a szerv energiája (terület &amp;times; intenzitás &amp;times; korrekciós együttható), ugyanazok az értékek, mint az Egyensúly és a Szervek energiája lapon.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A bal és a jobb oldal közötti egyensúlyhiány ugyanúgy olvasható, mint a területdiagramon.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A területdiagramot megjelenítő gomb a két görbét egymásra helyezi, így megkereshetők a köztük lévő legnagyobb és legkisebb eltérések.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A százalékban kifejezett energiatartalék kísérleti jellegű, és nincsenek normái.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Azok a szervek és rendszerek, amelyeknek mindkét kézen vannak szektoraik.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A halványított oszlopok kevesebb mint 20 %-kal térnek el a két kéz között (normális); a kiemelt oszlopok több mint 20 %-kal. A 40 % feletti egyensúlyhiány már egyetlen mérésnél is jelentősnek számít.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Több mérés alapján ítéljen. Tipp: legfeljebb a 3 leginkább kiegyensúlyozatlan szervre összpontosítson.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A szervek és rendszerek teljes listája energiájukkal és egyensúlyukkal.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A bal oldali négyzet az energiát, a jobb oldali az egyensúlyt mutatja; az értékek a név után zárójelben, ugyanebben a sorrendben szerepelnek.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A legtöbb emésztőszervnek csak az egyik kézen vannak szektorai, ezért nincs egyensúlya.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Stresszindex&lt;/b&gt;: nyugodt [0,0 &amp;gt; 2,0]; optimális [2,0 &amp;gt; 3,0]; fokozott [3,0 &amp;gt; 4,0]; magas [4,0 &amp;gt; 6,0]; nagyon magas [6,0 &amp;gt; 8,0]; túlzott [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energia&lt;/b&gt;: alacsony [0–20]; csökkent [20–40]; optimális [40–60]; emelkedett [60–80]; magas [80–100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Szimpatikus/paraszimpatikus egyensúly&lt;/b&gt;, 10&lt;sup&gt;-2&lt;/sup&gt; joule egységben: optimális [0–1,5]; közepes [1,5–2,3]; magas [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Reziliencia&lt;/b&gt;: optimális [&amp;gt; 50%]; alacsony [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energiatartalék&lt;/b&gt;: alacsony [&amp;lt; 20%]; csökkent [20–40%]; átlagos [41–60%]; normális [61–80%]; magas [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A három ciklus (fizikai, érzelmi és intellektuális) a születés napjával kezdődik; ha a kártyán nincs születési dátum, a lap nem jelenik meg.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Minden ciklusnak saját hossza van. Azok a napok, amelyeken mindhárom a mélyponton van, fokozott figyelmet érdemelnek.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Hat életterület befolyásolja leginkább az energiaállapotot: a táplálkozás, az alvási rend, a hormonális (szexuális) aktivitás, a környezet, a fizikai aktivitás és a pszichológia (a tudatállapot).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Mindegyik szervekhez, rendszerekhez és integrált paraméterekhez kapcsolódik. Kattintson egy területre a leírás elolvasásához; az alábbi táblázat a normákat tartalmazza.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Az egyéni zene használatához Tunari szükséges (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Hogyan értelmezzem?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Kibontás</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A letöltés sikertelen: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(termékek)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Összecsukás</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Szervek</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(területdiagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energiadiagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(egyensúly: %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmusok)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(szervek energiája)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin-jang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(szervek egyensúlya)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Az összes kép mentése</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>A mérés képei már megtalálhatók a(z) %1 mappában. Lecseréli őket?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>A következő képek nem írhatók ide: %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Következtetések)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Csökkent&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Fokozott&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Szervek energiája</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Termékek</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Csakrazene</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Jin–jang egyensúly</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Optimális területdiagram</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Optimális energiadiagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Területdiagram megjelenítése</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Ajánlások</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Táplálkozási termékek</translation>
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
        <translation>Segítő</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Teljesítő</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Kutató</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Lelkes</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Béketeremtő</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Lojális</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Kihívó</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;1. típus – A Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Elvhű, céltudatos és önfegyelmezett: a Reformer arra törekszik, hogy helyesen cselekedjen, és jobbá tegye a körülötte lévő világot. A magas mérce és az erős kötelességtudat feddhetetlenséget és tisztánlátást ad ennek a típusnak, de önmaga és mások bírálatába fordulhat, ha az élet nem felel meg az eszménynek.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;2. típus – A Segítő&lt;/b&gt;&lt;br&gt;&lt;br&gt;Meleg szívű, nagylelkű és a kedvében járó: a Segítő akkor érzi magát igazán elevennek, ha mások szükségét érzik. Empátiája és gondoskodása a család és a barátok természetes támaszává teszi ezt a típust, saját szükségleteiről viszont könnyen megfeledkezik, vagy csak közvetve fejezi ki őket.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;3. típus – A Teljesítő&lt;/b&gt;&lt;br&gt;&lt;br&gt;Alkalmazkodó, törekvő és a megjelenésére ügyelő: a Teljesítő célokat tűz ki és el is éri őket. Erőssége az energia, a hatékonyság és mások lelkesítésének képessége; a kockázat az, hogy a sikert és az elismerést többre értékeli a mögöttük rejlő valódi érzéseknél.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;4. típus – Az Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Kifejező, érzékeny és befelé forduló: az Individualista identitást és értelmet keres. Érzéseinek mélysége és kreativitása eredetivé és hitelessé teszi ezt a típust, de hajlamos azon rágódni, ami hiányzik, és másnak érezni magát mindenki másnál.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;5. típus – A Kutató&lt;/b&gt;&lt;br&gt;&lt;br&gt;Éleslátó, újító és zárkózott: a Kutató meg akarja érteni, hogyan működnek a dolgok. Erőforrásai a tudás és az önálló gondolkodás; nyomás alatt visszahúzódik a gondolataiba, energiáját és érzéseit megtartja magának.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;6. típus – A Lojális&lt;/b&gt;&lt;br&gt;&lt;br&gt;Felelősségteljes, elkötelezett és biztonságra törekvő: a Lojális megbízható barát és csapattag. Előre látja a problémákat, és felkészül rájuk, a kétely és a szorongás azonban arra késztetheti, hogy mások útmutatását keresse ahelyett, hogy saját ítéletében bízna.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;7. típus – A Lelkes&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontán, sokoldalú és optimista: a Lelkes szereti az új élményeket és lehetőségeket. Életöröme és gyors gondolkodása inspirálóvá teszi ezt a típust, de a fájdalmat és az unalmat azzal kerülheti el, hogy állandóan elfoglalt és szétszórt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;8. típus – A Kihívó&lt;/b&gt;&lt;br&gt;&lt;br&gt;Magabiztos, határozott és oltalmazó: a Kihívó átveszi az irányítást, és kiáll a gyengékért. Ereje és egyenessége az adottsága; árnyoldala a kontroll iránti igény és az, hogy nehezen mutatja ki sebezhetőségét.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;9. típus – A Béketeremtő&lt;/b&gt;&lt;br&gt;&lt;br&gt;Befogadó, megnyugtató és könnyed: a Béketeremtő belső és külső harmóniára törekszik. Minden nézőpontot lát, és összehozza az embereket, de annyira kerülheti a konfliktust, hogy saját vágyai és prioritásai háttérbe szorulnak.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>Kiegyensúlyozatlan állapotban a Reformer merevvé és sértődötté válik. A maximalizmus állandó önkritikába és mások hibái miatti ingerültségbe fordul; a feszültség felgyűlik a testben, a pihenés érdemtelennek tűnik, és apró részletek veszik el a nap örömét. Segít, ha elfogadja, hogy a jó gyakran elég jó, és megengedi magának az élvezetet és a pihenést anélkül, hogy előbb ki kellene érdemelnie.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>Kiegyensúlyozatlan állapotban a Segítő többet ad, mint amennyi van neki. A gondoskodás a szeretet elnyerésének eszközévé válik, az észre nem vett erőfeszítések pedig csalódáshoz, kimerültséghez és csendes szemrehányáshoz vezetnek. A saját testét és szükségleteit elhanyagolja, amíg a fáradtság vagy a betegség szünetre nem kényszeríti. Segít, ha közvetlenül kéri, amire szüksége van, és viszonzás elvárása nélkül ad.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>Kiegyensúlyozatlan állapotban a Teljesítő az eredményekért él. A munka és a siker látszata kiszorítja a pihenést, a kapcsolatokat és az érzéseket; a stressz a hatékonyság mögé rejtőzik, amíg a test fáradtsággal vagy alvászavarral nem tiltakozik. Segít, ha lelassít, a létezést többre értékeli a cselekvésnél, és engedi, hogy mások meglássák az eredmények mögött álló embert.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>Kiegyensúlyozatlan állapotban az Individualista a hangulataiba húzódik vissza. A melankólia, az irigység és a meg nem értettség érzése elszívja az energiát, a hétköznapi teendők pedig értelmetlennek tűnnek. Segít, ha érzéseit rendszeres tevékenységgel földeli, észreveszi, ami már megvan, és megosztja kreativitását másokkal.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>Kiegyensúlyozatlan állapotban a Kutató elszigetelődik. A kapcsolatok kerülésével takarékoskodik az energiájával, inkább a gondolataiban él, mint a testében, és elhanyagolja az alvást, az étkezést és a mozgást. Segít, ha lépésről lépésre kapcsolódik a világhoz, megosztja tudását és érzéseit, és gondoskodik teste egyszerű szükségleteiről.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>Kiegyensúlyozatlan állapotban a Lojálist az aggodalom uralja. A gyanakvás és attól való félelem, hogy mi mehet félre, készenlétben tartja az idegrendszert, a döntések pedig halasztódnak. Segít, ha bizalmat épít saját ítélőképességébe, légzéssel és mozgással nyugtatja a testét, és tényekkel néz szembe a félelmeivel.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>Kiegyensúlyozatlan állapotban a Lelkes egyik ingertől a másikig rohan. A nyugtalanság és a mértéktelenség szétszórja az energiáját, a befejezetlen tervek pedig felhalmozódnak. Segít, ha egyszerre egy dologgal foglalkozik, szembenéz a kellemetlen érzésekkel ahelyett, hogy elmenekülne előlük, és örömet talál az egyszerű pillanatokban.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>Kiegyensúlyozatlan állapotban a Kihívó a kontrollért harcol. A düh, a türelmetlenség és a gyengeség kimutatásának elutasítása megterheli a kapcsolatokat és a szívet. Segít, ha hagyja, hogy mások is hozzájáruljanak, megengedi a gyengédséget, és erejét a védelemre használja az uralkodás helyett.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>Kiegyensúlyozatlan állapotban a Béketeremtő megfeledkezik önmagáról. A tehetetlenség és a konfliktusok kerülése miatt céljai megvalósulatlanok, érzései kimondatlanok maradnak; az energia csökken, és a napok rutinban telnek. Segít, ha világos prioritásokat állít fel, kimondja, mit szeretne, és mozgással kezdi a napot.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>Egyensúlyban a Reformer bölcs, megkülönböztetni képes és toleráns. Igazságérzete kíméletesen szolgál másokat, és a magas mércét derűvel és humorral párosítja.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>Egyensúlyban a Segítő gondoskodó és önzetlen, miközben tiszteletben tartja saját határait. Szeretete szabadon áramlik, hála igénye nélkül, és önmagáról való gondoskodást is magában foglal.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>Egyensúlyban a Teljesítő hiteles és inspiráló. Valóban fontos célokat követ, sikerét mások szolgálatába állítja, és marad ideje a pihenésre és a közelségre.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>Egyensúlyban az Individualista kreatív és érzelmileg őszinte. Érzései mélységét szépséggé és értelemmé formálja, és otthon érzi magát a hétköznapi világban.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>Egyensúlyban a Kutató tisztán látó és nyitott gondolkodású látnok. Nagyvonalúan megosztja meglátásait, és kapcsolatban marad az emberekkel és saját testével.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>Egyensúlyban a Lojális bátor és megbízható. Bízik önmagában és másokban, a kételyek ellenére is cselekszik, és stabilitást és együttműködést visz minden csoportba.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>Egyensúlyban a Lelkes derűs és hálás. Sokféle érdeklődése összpontosított, kielégítő eredményekben egyesül, és minden élményt teljes mértékben kiélvez.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>Egyensúlyban a Kihívó nagylelkű és hősies. Erejét mások védelmére és megerősítésére használja, és melegségét ugyanolyan nyíltan mutatja, mint határozottságát.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>Egyensúlyban a Béketeremtő jelen van, ismeri önmagát és dinamikus. Békét teremt anélkül, hogy feladná önmagát, és nyugodt energiával a saját prioritásai szerint cselekszik.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>px</source>
        <translation>képpont</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Legutóbbi mérések</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Küldés…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Küldés felhasználónak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Szűrés dátum szerint</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Szűrés típus szerint</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Kivágás másik kártyába való beillesztéshez</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Írjon be valamit a kereséshez…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Változtatások mentése</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Írja be a szöveget…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Adja meg annak a(z) %1 felhasználónak a BEJELENTKEZÉSI NEVÉT, akinek a mérést el szeretné küldeni.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Hiba a mérés küldése közben.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Érvénytelen bejelentkezési név.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> A mérést már elküldték.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>A mérés elküldve.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Szkriptkonzol…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Szkript futtatása a kijelölt méréseken</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Betöltés…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Hiba a mérésfájl betöltése közben.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energiamérések</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Feladó</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Létrehozva (hossz)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Kapott mérések</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Előtte–utána</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Meditációs mérés</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor. Ellenőrizze a hálózati kapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Érvénytelen visszatérési érték.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Exportálási beállítások</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Szektorok</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Az összes kijelölése</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Válasszon ki legalább egy paramétert és szektort</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Képek betöltése…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Kép átméretezése…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kép másolása a vágólapra</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Válasszon képet</translation>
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
        <translation>a hírcsatorna nagyobb, mint %1 bájt</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>%1 ms-on belül nem érkezett teljes válasz</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Hírek</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Az összes olvasottnak jelölése</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Videofelvétel</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Jobb fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Állkapocs, fogak, jobb oldal</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Pajzsmirigy, torok, gége, légcső</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Állkapocs, fogak, bal oldal</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Bal fül, orr, arcüreg</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc – nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc – háti szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc – ágyéki szakasz</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Farokcsont, kismedencei zóna, prosztata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farokcsont, kismedencei zóna</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Felszálló vastagbél</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Haránt vastagbél</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Mellkasi zóna, légzőrendszer</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Mellékvese</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgy- és ivarszervrendszer</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Leszálló vastagbél</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Szigmabél</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Végbél, prosztata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>A szív bal oldala</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>A szív jobb oldala</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>A(z) %1 képmappa nem hozható létre.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Ujjkép eltávolítása</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>EE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FE</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Ujj: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>A belső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>A külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>A külső kontúr területe</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>A belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>A külső kontúr sugara</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Zajszint</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Kezdőszög</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Végszög</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FE</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>A belső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>A külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>A külső kontúr területe</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>A belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>A külső kontúr sugara</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Kezdő kontúrindex</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Záró kontúrindex</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Jobb hüvelykujj</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Jobb mutatóujj</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Jobb középső</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Jobb gyűrűsujj</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Jobb kisujj</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Bal hüvelykujj</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Bal mutatóujj</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Bal középső</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Bal gyűrűsujj</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Bal kisujj</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Jobb hüvelykujj</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Jobb mutatóujj</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Jobb középső ujj</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Jobb gyűrűsujj</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Jobb kisujj</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Bal hüvelykujj</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Bal mutatóujj</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Bal középső ujj</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Bal gyűrűsujj</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Bal kisujj</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>A Lumivexről</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Jin–jang meridiánok</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>A szervek és rendszerek funkcionális állapota</translation>
    </message>
    <message>
        <source>description</source>
        <translation>leírás</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Jelentés beállításai</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Nem sikerült webböngészőt indítani. Nyissa meg ezt a címet egy webböngészőben:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Képpontok száma</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Szög (fok)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Belső kontúr</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Külső kontúr</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>A fénylés szélessége</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Érvénytelen visszatérési érték</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor. Ellenőrizze a hálózati kapcsolatot.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Kérjük, várjon…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Az adatok túl mélyen egymásba ágyazottak ahhoz, hogy menteni lehessen őket.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>A(z) „%1” nem írható címkenévként.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Az elemek több mint %1 szint mélyen vannak egymásba ágyazva.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>A fájl hiányos: a(z) %1. sorban a vége előtt véget ér. Csak az addig tartalmazott adatok lettek beolvasva.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Egy adatfájl egyetlen legkülső címkét tartalmaz.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>A fájl nem olvasható be: a(z) %1. sora hosszabb %2 MiB-nál, hosszabb bármely adatfájlbeli értéknél.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nincs címke</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Üres címke</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Címkék szerkesztése…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Címkék hozzáadása</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Címkék [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Címkék időköze</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Utótag</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 csakrazene</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>A(z) %1 működéséhez a(z) %2 könyvtár szükséges, amely nem tölthető be: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>A(z) %1 működéséhez a(z) %3 %2 függvénye szükséges, amely hiányzik belőle</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>meg nem adott könyvtár</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Fizikai aktivitás</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Táplálkozás</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Pszichológia</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Napirend</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonális aktivitás</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>A fizikai aktivitás azt tükrözi, mennyire tartja mozgásban és tónusban a testet. Az ágyéki gerincet, a keresztcsontot, a farokcsontot és a medencei zónát, valamint a hipotalamuszt vizsgálja, amelyek elsőként reagálnak a túl kevés vagy túl sok mozgásra.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>A táplálkozás azt mutatja, hogyan birkózik meg az emésztőrendszer azzal, amit és ahogyan eszik. A vastagbelet, a vékonybelet, a féregnyúlványt és a hasi zónát, ezek bal és jobb oldalának egyensúlyát, valamint a hasnyálmirigyet, a májat, az epehólyagot és a veséket vizsgálja.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>A környezet azt írja le, mennyire terheli a testet a környezete: a levegő, a zaj, az elektromágneses és a vegyi terhelés. A torkot, a gégét és a légcsövet, valamint a középső és a gyűrűsujj belsejében mért fénylés zaját vizsgálja.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>A pszichológia az érzelmi egyensúlyt és a stresszel szembeni ellenálló képességet tükrözi. Egyesíti a csakrák igazítottságát, a test bal és jobb oldalának egyensúlyát, a stresszindexet és a mellékvesék állapotát.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>A napirend azt mutatja, mennyire jól váltakozik a pihenés és az aktivitás, és mennyire pihentető az alvás. A koszorúereket, a tobozmirigyet, az agykérget, a szemet és a szív- és érrendszert vizsgálja.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>A hormonális aktivitás a test belső ritmusainak és a húgy- és ivarszervrendszernek az egyensúlyát tükrözi. A húgy- és ivarszervi zónát, férfiaknál pedig a prosztatát vizsgálja.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Holisztikus életmód a testi vitalitás és a mozgás fokozására</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>A mozgás az a nyelv, amellyel a test fiatal marad.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Napi mozgás</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Sétáljon naponta legalább 30 percet, lehetőleg a szabadban és élénk tempóban.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>A hosszú ülést óránként szakítsa meg néhány perc nyújtással.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Ahol a nap engedi, használja a lépcsőt, és tegyen rövid sétákat.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Erő és hajlékonyság</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Hetente két-három alkalommal edzze a hát-, a has- és a medenceizmokat.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>A gerinc rugalmasságának megőrzésére végezzen kíméletes nyújtást, jógát vagy pilatest.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Regenerálódás</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Intenzív edzés után tartson pihenőnapokat, és figyeljen a túlterhelés jeleire.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>A meleg fürdő, a masszázs és az elegendő alvás segíti az izmok regenerálódását.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Holisztikus életmód az emésztés tüzének felélesztésére és a táplálkozás harmóniájára</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Nem csak az vagyunk, amit megeszünk, hanem az is, amit megemésztünk.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Az étkezések ritmusa</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Étkezzen rendszeres időpontokban, és hagyjon három-négy órát az étkezések között.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Az ebéd legyen a fő étkezés, a vacsora pedig könnyű és korai.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Az ételek megválasztása</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Részesítse előnyben a friss, idényjellegű és kevéssé feldolgozott ételeket, sok zöldséggel és rosttal.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Korlátozza a cukrot, a sült ételeket, az alkoholt és az erősen finomított termékeket.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Igyon elegendő vizet a nap folyamán, lehetőleg melegen.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Tudatos étkezés</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Egyen nyugodtan, rágja meg alaposan az ételt, és kerülje a képernyőket az asztalnál.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Hagyja abba az evést, mielőtt teljesen jóllakottnak érezné magát.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Holisztikus életmód a lakókörnyezettel való harmóniáért</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Az egészséges otthon az első orvosság.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Levegő és fény</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Naponta többször szellőztesse ki a helyiségeket, és tartsa mérsékelten a páratartalmat.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Töltsön időt minden nap a nappali fényben és a természetben.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Kevesebb terhelés</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Csökkentse otthon a zajt, a füstöt és az erős vegyi tisztítószereket.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Éjszakára tartsa távol a telefonokat és más készülékeket az ágytól.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Légzés</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Gyakorolja a nyugodt, mély légzést, különösen szennyezett helyeken töltött idő után.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Hideg és poros időben védje a torkát és a légutait.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Holisztikus életmód a szellemi tisztánlátás és az érzelmi egyensúly erősítésére</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>A nyugalom nem a viharok hiánya, hanem a béke közöttük.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Tervezzen rövid szüneteket a napjába, és figyelje a feszültség korai jeleit.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Az elme lecsendesítésére használjon légzőgyakorlatokat, meditációt vagy imát.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Töltsön időt olyan emberekkel, akik támogatják, és beszéljen arról, ami nyomasztja.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Tanuljon meg nemet mondani a kimerítő elvárásokra.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Öröm</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Hagyjon helyet a hobbiknak, a kreativitásnak és a játéknak.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Forduljon szakemberhez, ha a rossz hangulat vagy a szorongás tartósan fennáll.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Holisztikus életmód a mély, pihentető alvás helyreállítására</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>A nap az előző estével kezdődik.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Rendszeresség</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Feküdjön le és keljen fel ugyanabban az időben, hétvégén is.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Törekedjen hét–kilenc óra alvásra.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Alvás előtt egy órával tompítsa a fényeket, és tegye félre a képernyőket.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Délután kerülje a kávét, késő este pedig a nehéz ételeket.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Hálószoba</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Tartsa a hálószobát sötéten, csendesen és hűvösen.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Az ágyat csak alvásra és pihenésre használja.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Holisztikus életmód a hormonok és a belső ritmusok egyensúlyáért</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Az egyensúly az a ritmus, amelyben a test megújul.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmus</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Tartson rendszeres időpontokat az alváshoz, az étkezésekhez és a tevékenységekhez.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>A belső óra beállításához töltsön időt reggel a nappali fényben.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Fogyasszon elegendő egészséges zsírt, fehérjét és zöldséget; korlátozza a cukrot és az alkoholt.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Tartsa stabilan a testsúlyát.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Gondoskodás</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Mozogjon rendszeresen, és csökkentse a krónikus stresszt.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Járjon rendszeresen a húgy- és ivarszervrendszer ellenőrző vizsgálatára.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Életmódbeli terület</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Alacsonyabb</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normális</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideális</translation>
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
        <translation>Közép</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Emlékezzen rám</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Elfelejtette a jelszavát?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nincs szüksége kapcsolatra?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Offline munka</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nincs még fiókja?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Regisztráció</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Fiókom törlése</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Elfelejtett jelszó?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Bejelentkezési név</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Adja meg a felhasználónevét és a jelszavát.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen bejelentkezési név vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Helytelen jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>A(z) %1 szoftver régi verzióját használja. Frissítse a(z) %1 szoftvert.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>A kiszolgáló nem tudta bejelentkeztetni (hiba: %1). Próbálja újra később.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Az adatforrás nem inicializálható.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor. Ellenőrizze a hálózati kapcsolatot.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>A kiszolgáló olvashatatlan választ küldött. Próbálja újra később.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>A rendszer kulcstartója nem válaszolt: csak a bejelentkezési neve lett megjegyezve, a jelszót a következő indításkor újra be kell írnia.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y tengely</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Kézi skála</translation>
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
        <translation>Hírek</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Készülék hangolása</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Legutóbbiak</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Kapott</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Offline mérések feltöltése</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Rögzített videók</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Követő</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Hibakeresési információk megtekintése…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Saját fiók</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Hibakeresési információk mentése…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Fájl megnyitása…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-fájlok (*.lvd);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>A(z) %1 fájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Feltöltés közben nem lehet bezárni.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Hibakeresési információk mentése</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-fájlok (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Hibakeresési információk mentése folyamatban</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kérjük, legyen türelemmel. Ez eltarthat néhány pillanatig.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Elérhető a(z) %1 új verziója (&lt;b&gt;%2&lt;/b&gt;). Szeretné most letölteni és telepíteni?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Mérés</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>F&amp;iók</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Helyezzen el címkéket a hatásterületek és a háttérterületek elején és végén. A számítás eredményeként kiértékelődik az említett területek közötti statisztikai különbség. Címke hozzáadásához használja a jobb egérgombot.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Pontok száma</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>S szórás</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student-féle t-próba</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitney-féle U-próba</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>A környezet aktivitási szintje</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. egység</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>A környezet típusa</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Hatás az emberre</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>A környezet aktivitási szintje, rel. egység</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktív / geopatogén stressz</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Nem használható</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drasztikusan lelassít, elszívja az energiát</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Alacsony aktivitás</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditáció</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Az anyagcsere lassítása, megnyugvás</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normál aktivitás</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Alvás, az energia helyreállítása, szabadidő</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>A normál működési aktivitás fenntartása</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Magas aktivitás</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Munka, sporttevékenység</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Az anyagcsere aktiválása</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperaktív</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperaktiváció, gyors kimerülés</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Rendellenes</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>A stresszszint kaotikus változásai</translation>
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
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videó lejátszása</translation>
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
        <translation>febr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>márc.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jún.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>júl.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>szept.</translation>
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
        <translation>Terület</translation>
    </message>
    <message>
        <source>px</source>
        <translation>képpont</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>r. e.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Területeltérés</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entrópia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Középterület</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Az egyén önmegvalósításának szintje.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>A magabiztos embernek nem kell bizonyítania értékét sem önmaga, sem más előtt. Tudja, mit ér, és nyugodtan cselekszik.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Az embernek meg kell valósítania vagy meg kell mutatnia önmagát a társadalomban és a közvetlen környezetében; most fontos számára az elismerés.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Az ember nagyon bizonytalan, és aggódik amiatt, hogyan látják őt mások.&lt;br&gt;Minden külső ítéletet erősen átél.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Az ember levert vagy annyira fáradt, hogy nem érdekli, ki mit gondol róla.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Az embernek szakemberként vagy vezetőként kell megmutatnia magát a társadalmi szférában.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Vagy valamit önmagának kell bizonyítania: egy személyes cél vagy mérce hajtja.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>A társadalmi önérzékelés stabilitása, a társadalmi környezet komfortja.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Az ember nyugodt. A társadalmi környezet kényelmesnek és biztonságosnak érződik.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Az embernek több, egyformán fontos feladata van, és ezek között vált, ami némi komfortjába kerül.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Az ember stresszt él át a következőkkel kapcsolatban:&lt;br&gt;– a társadalmi környezet;&lt;br&gt;– a közeli emberekkel való kapcsolatok;&lt;br&gt;– a saját hely hiánya.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Az ember fáradt, esetleg pszichoérzelmileg kimerült, és nincs ereje és kedve a környezetével törődni.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>az aktív, barátságos külső légkör, a társaság és a közös tevékenységek iránti igény.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>az igény arra, hogy kényelmet teremtsen önmagának és szeretteinek, vagy hogy egyedül legyen önmagával, vagy a szeretteivel való testi érintkezés (ölelés stb.) iránti igény.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Helyzetkontroll.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Az ember békében van önmagával és a világgal. A helyzet kézben van.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Vagy túl sok változás történik egyszerre az ember életében, vagy többet próbál irányítani, mint amennyi lehetséges.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Az ember pánikállapotban van:&lt;br&gt;úgy tűnik, az események kicsúsznak minden irányítás alól.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Az ember fáradt, esetleg pszichoérzelmileg kimerült. A helyzet irányítása lehetetlen.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Az irányítás és a kontroll iránti igény a társadalomban: a munkahelyen vagy egy csoportban.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Az irányítás és a kontroll iránti igény a családban és a személyes ügyekben.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Érzelmi labilitás.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Az ember elégedett az érzelmi kapcsolataival, és támogatást érez.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Vagy mozgékony jellemű az ember, vagy az érzelmei a közelmúlt eseményei miatt gyorsan változnak.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Az ember súlyos stresszben, pánikban és instabil pszichoérzelmi állapotban van; nehezen tudja kordában tartani az érzelmeit.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Az ember fáradt, talán levert lelkiállapotban van, ezért nem képes kimutatni az érzelmeit, és nem keres támogatást vagy figyelmet másoktól.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Vagy az ember tevékenységi területe a gondoskodáshoz, a szeretethez és az empátiához kapcsolódik, vagy sok embernek ad sok érzelmet.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Vannak konkrét, közeli emberek, akik iránt az ember minden érzést átél, és akiktől viszonzásként meleg érzéseket vár.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Kommunikációs készség.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Az ember harmonikus, jó állapotban van. Nyitott a kommunikációra.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Az ember konfliktust él át a kommunikáció iránti igény és aközött, hogy nem áll készen rá.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Az ember erős konfliktust él át a kommunikáció iránti igény és a visszahúzódás vágya között, vagy lehetetlennek érzi, hogy megszólaljon.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Az ember nagyon fáradt, esetleg pszichoérzelmileg kimerült, és nem áll készen a kommunikációra.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>A társadalommal való kommunikáció iránti igény: hogy meghallgassák, és nyilvánosan kifejezhesse magát.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Vagy csak a közeli emberekkel való kommunikáció iránti igény, vagy az igény, hogy valami fontosat mondjon közülük valakinek.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>A tudatos és a tudattalan egyensúlya.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Az ember harmóniában, nyugodt állapotban van, és bízik a megérzéseiben.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Vagy szorong az ember, mert veszélyt érez, vagy egy fontos döntés vár rá.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Az ember hajlamos lehet pánikrohamokra.&lt;br&gt;A homályos félelmek sok erejét elveszik.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Vagy irracionális félelmet él át az ember egy bizonyos dologgal kapcsolatban, vagy túl fáradt ahhoz, hogy meghallja a belső hangját.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>összpontosítás arra az igényre, hogy előre lássa a fejleményeket, vagy a társadalommal vagy munkafeladatokkal kapcsolatos bizonytalanság közepette döntsön.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>összpontosítás arra az igényre, hogy előre lássa a fejleményeket, vagy a személyes célokkal kapcsolatos bizonytalanság közepette döntsön.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Az intellektuális összpontosítás szintje.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Az embernek van egy konkrét, intellektuális összpontosítást igénylő feladata vagy tevékenysége, és képes fenntartani ezt az összpontosítást.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Vagy természeténél fogva nagyon mozgékony az ember, vagy figyelme több feladat között oszlik meg.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Az ember szétszórt, figyelmetlen állapotban van; gondolatai egyik dologról a másikra ugrálnak.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Az ember nagyon fáradt, és nem képes szellemi tevékenységre.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Az intellektuális összpontosítás igénye egy üzleti vagy társadalmilag fontos célú feladatra.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Az intellektuális összpontosítás igénye egy személyes célú feladatra, vagy a küldetés lelkesíti az embert.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>A pszichodinamika szintje</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>A pszichodinamika stabil – erős idegrendszer. Az ember változó körülmények között is megőrzi állapotát.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>A pszichodinamika instabil. Nagy labilitás. Gyenge idegrendszer. Az állapot mérésről mérésre erősen változik.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>A pszichodinamika mozgékony. Az ember gyorsan alkalmazkodik, de állapota a körülményektől függ.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Az ember kiegyensúlyozott állapotban van. Könnyen kibontakozik bármely, számára ismerős feladatban. Képes mind az aktív, mind az összpontosítást igénylő tevékenységre.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Az izgalmi folyamatok dominanciája</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Az ember hiperaktivitás és erős érzelmi izgatottság állapotában van. Nehezen tud megállni és pihenni.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Az ember könnyen mozgósítható – könnyen cselekvésbe kezd, de nehezére eshet befejezni, amit elkezdett.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>A gátlási folyamatok dominanciája</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Az ember erősen gátolt állapotban van. Sok erőfeszítésébe kerül bármilyen tevékenységbe belekezdeni.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Az ember hajlik a fokozott összpontosítással és kitartással járó, ülő tevékenységre.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Nem található a(z) %1 készülék!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Csatlakoztassa most a készüléket a számítógéphez.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>A kalibrálás sikertelen!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ellenőrizze a fémhenger helyzetét és a kalibrálókábel mindkét érintkezővégét, majd próbálja újra. Ha ez az üzenet ismét megjelenik, forduljon a forgalmazóhoz.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Az eredmények előkészítése</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kérjük, legyen türelemmel. Ez eltarthat néhány pillanatig.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ujjak újraszámítása</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>A mérés befejeződött. A beküldéshez kattintson az &lt;b&gt;Elemzés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Kérjük, várjon…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Kérjük, várjon %1 másodpercet…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok számítása közben. Próbálja újra.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Válassza ki az ujjképeket tartalmazó mappát</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a készülék lencséjére ezt az ujját: &lt;b&gt;%1&lt;/b&gt;, majd nyomja meg a szóközt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fém hengerbetétet, szellőztesse ki az üvegelektróda környékét, majd tegye vissza a fém hengerbetétet.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>A kalibrálás befejeződött.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>A készülék alaphelyzetbe állt.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilátor</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>A kalibrálási adatok hiányoznak vagy elavultak. Végezze el a kalibrálást.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Készülék kiválasztása</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kérjük, várjon. Háttérkiértékelés folyamatban.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Helyezze a &lt;b&gt;jobb hüvelykujját (1J)&lt;/b&gt; az elektródára.&lt;br /&gt;&lt;br /&gt;Ezután nyomja meg a &lt;b&gt;MÉRÉS&lt;/b&gt; gombot.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatikus tisztítás</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Tisztítás</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipszis fel</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a &lt;b&gt;jobb hüvelykujját&lt;/b&gt; a készülék lencséjére, majd nyomja meg a szóközt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Válassza ki a mérendő ujjat</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze az ujját a készülék lencséjére, majd nyomja meg a szóközt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Mérési sorozat</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Helyezze a fémhengert a készülék lencseablakába, és kattintson az &lt;b&gt;Indítás&lt;/b&gt; gombra. Kalibrálás előtt tisztítsa meg az üvegfelületeket száraz ruhával.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Offline módban a számítás és a megjelenítés nem érhető el. Végezze el a Varnik mérést offline, majd az eredmények megtekintéséhez jelentkezzen be a(z) %1 szoftverbe.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Leállítja a mérést?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a tárgyat a készülék lencséjére, majd nyomja meg a szóközt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Lecseréli az aktuális ujjat, és újraszámolja?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Eltávolítja az ujjképet?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Ha kamera nélkül szeretné kipróbálni a programot, válassza az „Emulator” készüléktípust a készülékválasztóban (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Készülék kiválasztása…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Megszakítja a mérést? Minden eddig rögzített adat elvész.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Az elemzéshez legalább %n kép kell: eddig %1 készült.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Új mérés</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offline mód</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Adja meg a személy vagy a környezet nevét:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Egy meglévő felhasználó nevét, születési dátumát és nemét pontosan úgy adja meg, ahogyan az adatok a fiókjában szerepelnek. Ha egy új felhasználó adatait adja meg az „Offline munka” mezőkben, a következő bejelentkezéskor automatikusan új profil jön létre.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Kezdjen el gépelni…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születésnap</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Válassza ki a mérés típusát:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Régi importálása</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>További információk</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Adja meg a teljes születési dátumot</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>A mérés mentve. Az eredmények megtekintéséhez jelentkezzen be a szoftverbe, és kattintson a &lt;b&gt;Feltöltés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Az összes kép mentése</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>ujj</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>%1. kép</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statisztika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Vastagbél – leszálló szakasz</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Vastagbél – szigmabél</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Vastagbél – felszálló szakasz</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Vastagbél – haránt szakasz</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Mellékvesék</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc – nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc – háti szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc – ágyéki szakasz</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farokcsont, kismedencei zóna</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgy- és ivarszervrendszer</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Vesék</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Fülek, orr, arcüreg</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Torok, gége, légcső</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Mellkasi zóna</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Állkapocs, fogak</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Szemek</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prosztata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Húgy- és ivarszervrendszer (bal)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Húgy- és ivarszervrendszer (jobb)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Légzőrendszer (bal)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Légzőrendszer (jobb)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Mellkasi zóna (bal)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Mellkasi zóna (jobb)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Fej</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrin rendszer</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Mozgásszervrendszer</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Emésztőrendszer</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>A szív jinje</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>A tüdő jinje</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>A máj jinje</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>A lép jinje</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>A vesék jinje</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>A szívburok jinje</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>A vékonybél jangja</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>A vastagbél jangja</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Az epehólyag jangja</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>A gyomor jangja</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>A hármas melegítő jangja</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>A húgyhólyag jangja</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Váta</translation>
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
        <translation>Farokcsont</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Első metszőfog (jobb felső, középső)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Második metszőfog (jobb felső, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Szemfog (jobb felső)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Első kisőrlő (jobb felső, 1. kisőrlő)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Második kisőrlő (jobb felső, 2. kisőrlő)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Első nagyőrlő (jobb felső)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Második nagyőrlő (jobb felső)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Harmadik nagyőrlő (bölcsességfog)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Első metszőfog (bal felső, középső)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Első metszőfog (bal felső, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Szemfog</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Első kisőrlő (bal felső, 1. kisőrlő)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Második kisőrlő (bal felső, 2. kisőrlő)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Első nagyőrlő (bal felső)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Második nagyőrlő (bal felső)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Metszőfog (bal alsó, középső)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Metszőfog (bal alsó, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Szemfog (bal alsó)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Első kisőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Második kisőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Első nagyőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Második nagyőrlő (bal alsó)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Metszőfog (jobb alsó, középső)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Második metszőfog (jobb alsó, oldalsó)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Szemfog (jobb alsó)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Első kisőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Második kisőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Első nagyőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Második nagyőrlő (jobb alsó)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>A szív jinje</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fázis: tűz&lt;br /&gt;Irányítja:&lt;br /&gt;– a vérkeringést&lt;br /&gt;– a szívritmust&lt;br /&gt;– a tudatot és az alvást&lt;br /&gt;Legnagyobb aktivitás: 11–13 óra&lt;br /&gt;Legkisebb aktivitás: 23–1 óra&lt;br /&gt;&lt;!-- sep --&gt;A szívmeridián uralja a vért és az ereket, és az elme székhelye. Az egyensúlyhiány szívdobogásként, mellkasi szorításként, rossz alvásként, nyugtalanságként és ingerlékenységként, vagy szomorúságként és örömtelenségként jelentkezik. Egyensúlyban melegséget, tiszta gondolkodást és nyugodt örömet ad a másokkal való kapcsolatban.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>A tüdő jinje</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fázis: fém&lt;br /&gt;Irányítja:&lt;br /&gt;– a légzést&lt;br /&gt;– a bőrt és a testszőrzetet&lt;br /&gt;– a külső hatások elleni védekezést&lt;br /&gt;Legnagyobb aktivitás: 3–5 óra&lt;br /&gt;Legkisebb aktivitás: 15–17 óra&lt;br /&gt;&lt;!-- sep --&gt;A tüdőmeridián uralja a légzést és a levegőből felvett energiát, és védőenergiát terjeszt szét a bőrön. Az egyensúlyhiány köhögésként, légszomjként, gyakori megfázásként, száraz bőrként, gyászként és visszahúzódásként jelentkezik. Egyensúlyban mély légzést, jó ellenálló képességet és az elengedés képességét adja.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>A máj jinje</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fázis: fa&lt;br /&gt;Irányítja:&lt;br /&gt;– a vér tárolását&lt;br /&gt;– az energia szabad áramlását&lt;br /&gt;– az inakat és a szemet&lt;br /&gt;Legnagyobb aktivitás: 1–3 óra&lt;br /&gt;Legkisebb aktivitás: 13–15 óra&lt;br /&gt;&lt;!-- sep --&gt;A májmeridián az egész test energiáját áramlásban tartja, és nyugalomban tárolja a vért. Az egyensúlyhiány ingerlékenységként és haragként, fejfájásként, izomfeszültségként, fáradt szemként és rendszertelen emésztésként jelentkezik. Egyensúlyban rugalmasságot, megvalósuló terveket és kiegyensúlyozott hangulatot ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>A lép jinje</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fázis: föld&lt;br /&gt;Irányítja:&lt;br /&gt;– az emésztést és a tápanyagok felvételét&lt;br /&gt;– az izmokat és a végtagokat&lt;br /&gt;– a vér erekben tartását&lt;br /&gt;Legnagyobb aktivitás: 9–11 óra&lt;br /&gt;Legkisebb aktivitás: 21–23 óra&lt;br /&gt;&lt;!-- sep --&gt;A lépmeridián a táplálékot energiává és vérré alakítja, és eljuttatja őket a testben. Az egyensúlyhiány puffadásként, étkezés utáni fáradtságként, nehéz végtagokként, véraláfutásokként és körben forgó aggodalmas gondolatokként jelentkezik. Egyensúlyban jó étvágyat, feszes izmokat és tiszta, összpontosító elmét ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>A vesék jinje</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fázis: víz&lt;br /&gt;Irányítja:&lt;br /&gt;– a vízháztartást&lt;br /&gt;– a csontokat, a fogakat és a hallást&lt;br /&gt;– a növekedést és a szaporodást&lt;br /&gt;Legnagyobb aktivitás: 17–19 óra&lt;br /&gt;Legkisebb aktivitás: 5–7 óra&lt;br /&gt;&lt;!-- sep --&gt;A vesemeridián őrzi azt a veleszületett energiatartalékot, amelyből az összes többi szerv merít. Az egyensúlyhiány a derék és a térd gyengeségeként, hideg lábként, fülzúgásként, gyakori vizelésként és félelemként jelentkezik. Egyensúlyban kitartást, akaraterőt és időskorig kitartó erőt ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>A szívburok jinje</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fázis: tűz&lt;br /&gt;Irányítja:&lt;br /&gt;– a szív védelmét&lt;br /&gt;– a keringést&lt;br /&gt;– az érzelmi kapcsolatokat&lt;br /&gt;Legnagyobb aktivitás: 19–21 óra&lt;br /&gt;Legkisebb aktivitás: 7–9 óra&lt;br /&gt;&lt;!-- sep --&gt;A szívburokmeridián védi a szívet a külső és belső megrázkódtatásoktól, és irányítja a másokhoz fűződő közelséget. Az egyensúlyhiány mellkasi nyomásként, stressz alatti szívdobogásként, sértett érzésekként és a megnyílás nehézségeként jelentkezik. Egyensúlyban meleg, bizalmon alapuló kapcsolatokat és érzelmi védettséget ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>A vékonybél jangja</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fázis: tűz&lt;br /&gt;Irányítja:&lt;br /&gt;– a tiszta elválasztását a tisztátalantól&lt;br /&gt;– a táplálék felszívódását&lt;br /&gt;– az ítélőképesség tisztaságát&lt;br /&gt;Legnagyobb aktivitás: 13–15 óra&lt;br /&gt;Legkisebb aktivitás: 1–3 óra&lt;br /&gt;&lt;!-- sep --&gt;A vékonybélmeridián szétválogatja, amit a test felvesz: a táplálékot és a benyomásokat egyaránt. Az egyensúlyhiány hasi fájdalomként, rossz felszívódásként, váll- és nyakfájdalomként, valamint annak nehézségeként jelentkezik, hogy eldöntsük, mi fontos. Egyensúlyban józan ítélőképességet és jó emésztést ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>A vastagbél jangja</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fázis: fém&lt;br /&gt;Irányítja:&lt;br /&gt;– a kiválasztást&lt;br /&gt;– a víz visszaszívását a vastagbélben&lt;br /&gt;– az elengedést&lt;br /&gt;Legnagyobb aktivitás: 5–7 óra&lt;br /&gt;Legkisebb aktivitás: 17–19 óra&lt;br /&gt;&lt;!-- sep --&gt;A vastagbélmeridián eltávolítja, amire a testnek már nincs szüksége. Az egyensúlyhiány székrekedésként vagy hasmenésként, bőrproblémákként, fogfájásként, eldugult orrként és a múlthoz való ragaszkodásként jelentkezik. Egyensúlyban könnyedséget és az újra való nyitottságot adja.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Az epehólyag jangja</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fázis: fa&lt;br /&gt;Irányítja:&lt;br /&gt;– az epe kiválasztását&lt;br /&gt;– a döntéseket&lt;br /&gt;– a test oldalait&lt;br /&gt;Legnagyobb aktivitás: 23–1 óra&lt;br /&gt;Legkisebb aktivitás: 11–13 óra&lt;br /&gt;&lt;!-- sep --&gt;Az epehólyag-meridián támogatja a májat, és bátorságot ad a döntéshez. Az egyensúlyhiány keserű szájízként, a zsírok rossz emésztéseként, halántéktáji migrénként, a test oldalai mentén jelentkező fájdalomként és határozatlanságként jelentkezik. Egyensúlyban bátorságot és gyors, megalapozott döntéseket ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>A gyomor jangja</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fázis: föld&lt;br /&gt;Irányítja:&lt;br /&gt;– a táplálék befogadását és megérlelését&lt;br /&gt;– az étvágyat&lt;br /&gt;– a táplálék lefelé továbbítását&lt;br /&gt;Legnagyobb aktivitás: 7–9 óra&lt;br /&gt;Legkisebb aktivitás: 19–21 óra&lt;br /&gt;&lt;!-- sep --&gt;A gyomormeridián befogadja a táplálékot, és előkészíti a lép számára. Az egyensúlyhiány gyomorégésként, hányingerként, böfögésként, túl nagy vagy túl kicsi étvágyként és a lábszár elülső részén jelentkező fájdalomként mutatkozik. Egyensúlyban egészséges étvágyat és a jóllakottság érzését adja.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>A hármas melegítő jangja</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fázis: tűz&lt;br /&gt;Irányítja:&lt;br /&gt;– a testhőmérsékletet&lt;br /&gt;– a vízutakat&lt;br /&gt;– a három testüreg összehangolását&lt;br /&gt;Legnagyobb aktivitás: 21–23 óra&lt;br /&gt;Legkisebb aktivitás: 9–11 óra&lt;br /&gt;&lt;!-- sep --&gt;A hármas melegítő meridián összeköti a mellkast, a felső és az alsó hasat, és egyensúlyban tartja melegüket és folyadékaikat. Az egyensúlyhiány a test egyes részeinek hideg- vagy melegérzeteként, duzzanatként, a megfázásra való hajlamként és a változásokhoz való gyenge alkalmazkodásként jelentkezik. Egyensúlyban kiegyenlített testhőmérsékletet és jó alkalmazkodóképességet ad.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>A húgyhólyag jangja</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fázis: víz&lt;br /&gt;Irányítja:&lt;br /&gt;– a vizelet tárolását és ürítését&lt;br /&gt;– a hátat és a gerincet&lt;br /&gt;– az idegrendszert&lt;br /&gt;Legnagyobb aktivitás: 15–17 óra&lt;br /&gt;Legkisebb aktivitás: 3–5 óra&lt;br /&gt;&lt;!-- sep --&gt;A húgyhólyag-meridián az egész hát mentén fut, és minden szerv pontját érinti. Az egyensúlyhiány hátfájásként, nyakmerevségként, gyakori vagy fájdalmas vizelésként, feszültségként és félénkségként jelentkezik. Egyensúlyban ellazult hátat, kiegyensúlyozott idegeket és rezilienciát ad.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Papírméret</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margók</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alsó</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Oldalszámok</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Oldalszámok megjelenítése</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Függőleges pozíció</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vízszintes pozíció</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Közép</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Fejléc és lábléc</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Fejléc</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Lábléc</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 hüvelyk)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 hüvelyk</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Válasszon képet</translation>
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
        <translation>Ujjak</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(energiamérés elemzése)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Jelöljön be legalább egy lehetőséget</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>A kép nem alakítható szürkeárnyalatossá.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Nincs beolvasható kép.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>A kép nem olvasható: formátuma vagy mérete ismeretlen.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>A kép mérete a fájl szerint %1 x %2 képpont; a(z) %3 x %3 képpontnál nagyobb képek nem olvashatók be.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>A(z) %1 x %2 képpontos kép nem olvasható be: az előtte beolvasott képekkel együtt több memóriát foglalna dekódolva, mint az egy fájl képeire engedélyezett %3 MiB.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>A kép nem dekódolható: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>A képfájl nem nyitható meg: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Nincs kiírható kép.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>A kép nem olvasható be: az adatai nem felelnek meg a fejlécében megadott %1 x %2 képpontos méretnek.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>A lista üres</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Általános&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Létrehozva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Módosítva&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Felhasználói adatok&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Név&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nem&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Születésnap&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Megjegyzés hozzáadása&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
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
        <translation>Nincs elég szabad lemezterület</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>A(z) %1 további szabad helyet igényel. Szabadítson fel lemezterületet a régi vagy szükségtelen fájlok törlésével.

Szabad hely: %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-fájlok (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bájt</translation>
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
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>A(z) „%1” nem nyitható meg</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>A lista üres</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Kiválasztás…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Továbbiak…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Készülék csatlakoztatva</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Készülék leválasztva</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Csatlakozás a gazdagéphez</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Távoli kapcsolat létrejött</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Távoli kapcsolat lezárva</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Kapcsolódási hiba: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Bájtok olvasása… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Bájtok írása… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Képfeldolgozási paraméterek beállítása…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Ez a mérés nem található a webszolgáltatásban.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Ez a mérés még nincs kiszámítva.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>A webszolgáltatás nem tudta kiszámítani ezt a mérést.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>A webszolgáltatás nem tudta kiszámítani ezt a mérést: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Ez a mérés még nincs kiszámítva, vagy a webszolgáltatás túlterhelt. Próbálja újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>A webszolgáltatás elutasította a letöltést. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>A webszolgáltatás nem tudta elküldeni ezt a mérést (hiba: %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>A webszolgáltatás nem válaszolt időben. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>A webszolgáltatás nem érhető el. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_hu.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_hu.html</translation>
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
        <translation>Kép átméretezése</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Képszélesség</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Képmagasság</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Méretarány megtartása</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>J</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>A mérés nem hozható létre a kiszolgálón, forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen bejelentkezési név vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Helytelen jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>A kiszolgáló elutasította a mérés létrehozását (hiba: %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor.
Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>A kiszolgáló nem fogadta el az ujjképet (hiba: %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>1 másodpercenként</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>2 másodpercenként</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>3 másodpercenként</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>4 másodpercenként</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>5 másodpercenként</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>10 másodpercenként</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>20 másodpercenként</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>30 másodpercenként</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>60 másodpercenként</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Az ujjkép nem menthető a lemezre: %1
A memóriában marad, és a következő képpel együtt mentődik. Szabadítson fel lemezterületet.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>A futtatás a(z) %n másodperces előkészítési idő letelte előtt véget ért: semmi sem lett rögzítve, így semmi sem lett mentve.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>A(z) %1 hiányzik</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>nem indítható el</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>%1 jelzéssel fejeződött be</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>%1 kilépési kóddal fejeződött be</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Készülék kiválasztása</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Válasszon a listából:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Készüléktípus</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Készüléknév</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Kiválasztott készülék:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Válasszon megfelelő készüléket</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Adja meg a mappa nevét</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Válasszon érvényes mappát</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Nagy eszköztárikonok</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Egyszerű nézet</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Görbék</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Görbeparaméterek</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Beosztás</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Másodpercek megjelenítése</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Pontok megjelenítése</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Fő lapok</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Összehasonlító lapok</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>A címkék színe</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>A kijelölés színe</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Sötét</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Kép megosztása</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Adja meg az e-mail-címet</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Adja meg a címzett e-mail-címét.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Érvénytelen e-mail-cím.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Hiba a megosztás közben.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Az üzenet elküldve.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Kis szerkesztőűrlap</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Csakrazene</translation>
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
        <translation>Életmód</translation>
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
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Alsó</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Az összes nyomtatása</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>A kijelölés mentése</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>A kijelölés mentése új fájlba</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>A kijelölés nyomtatása</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>A kijelölt minták nem helyettesíthetik azt a mérést, amelyből származnak. Válasszon másik fájlt.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Kivágja a kijelölést?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>A fájl módosult.
Menti a változtatásokat?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intellektuális ciklus</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születésnap</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatikus skálázás</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Készülék hangolása</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>A(z) %1 frissítőprogram nem indítható el: %2. A Lumivex tovább fut.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nincs feltöltve</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Feltöltve</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Feltöltés…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline mérések</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Hiba a(z) %1 fájl betöltése közben</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen bejelentkezési név vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Helytelen jelszó, próbálja újra.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>A mérési adatok hibásak voltak, és nem számíthatók ki.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a kiszolgálóhoz való csatlakozáskor. Ellenőrizze a hálózati kapcsolatot.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Feszültségmód</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Összesen</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Érvénytelen videofájlnév, képkockasebesség vagy képkockaméret</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>A(z) %1 videofájl nem állítható be</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>A(z) %1 nem olvasható videó</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Fájlok száma összesen: 100 / Méret: 400 MB / Szabad hely: 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Képkockák exportálása</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Várjon, amíg a képkockák exportálása befejeződik</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Fájlok száma összesen: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Szabad hely: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Válasszon mappát a videó mentéséhez</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>A következő videók nem lettek mentve (lehet, hogy már létezik azonos nevű fájl):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Hiba a(z) „%1” fájl képkockáinak exportálása közben</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Törli a fájlt?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>A következő videók nem törölhetők:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1-fájlok (*.lvd);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>A mérés mentése más néven</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ujj megtekintése</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Az ellipszis méretei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>A belső kör sugara</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Terület (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (K), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Átlagos fényerősség</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>A belső kontúr hossza</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>A belső kontúr sugara</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>A külső kontúr hossza</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>A külső kontúr sugara</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Entrópiaegyüttható</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Formaegyüttható</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Hisztogram pozíciója</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Készülék</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Kisülési energia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Késleltetés</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Előtolás</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fő</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Készülékadatok</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Minden szektor</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>ujj</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Ujjkép mentése</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Terület&lt;/b&gt; – az alany által keltett fénykvantumok mennyisége számítógépes egységben, képpontban.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Terület (K)&lt;/b&gt; – a LUMIVEX-gram fénylési területének és a kalibrálóhenger fénylési területének aránya (szektorra vagy a teljes képre).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizált terület &lt;/b&gt;– a LUMIVEX-gram területének és a belső ovális területének aránya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitás&lt;/b&gt; – a fénykibocsátás átlagolt energiája számítógépes egységben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Belső zaj&lt;/b&gt; – a LUMIVEX-gram belső kontúrjában lévő fény mennyisége; a szervezet aktivitására jellemző.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; – a fény energiája 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (K)&lt;/b&gt; – a szektorok szögméretére korrigált energia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EE (entrópiaegyüttható)&lt;/b&gt; – a LUMIVEX-gram külső és belső kontúrjának aránya.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;FE (formaegyüttható)&lt;/b&gt; – a következő képlettel számítható: FE = aL&lt;sup&gt;2&lt;/sup&gt;/S, ahol L a LUMIVEX-gram külső kontúrjának hossza, S pedig a LUMIVEX-gram területe.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>A számított paraméterek normái szektorra vagy a teljes képre.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Naplók megtekintése</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Írjon be valamit a kereséshez…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Keresés előre</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Keresés visszafelé</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Kis- és nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Csak teljes szavak</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Az összes törlése</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>A(z) %1 naplófájl nem üríthető ki.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>A program ablakai (a program mellett lévő %1 modul) nem tölthetők be: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX-táblázatok</translation>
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
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor be</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Ventilátor időkorlátja</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teljesítmény</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Feketeszint [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Erősítés [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Kisülési energia [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Teljesítményszint [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Készüléktípus</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Előtolás</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Szinkron</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kábel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor be</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Ventilátor időkorlátja</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Bal oldali vágás</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Személy hozzáadása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Születésnap</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Személy szerkesztése</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Adja meg a teljes születési dátumot (nap, hónap és év), vagy hagyja üresen</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>A születési dátum nem lehet a jövőben</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>A név legfeljebb %1 karakterből állhat</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>A megjegyzés legfeljebb %1 karakterből állhat</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>joule</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy a következő ujjak azonos erővel és helyes helyzetben vannak-e lenyomva: %1 és %2 – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ellenőrizze a %1 kéz ujjainak nyomását és helyes elhelyezését az elektródán. A hüvelykujj beírt ellipszise nem lehet kisebb a többi ujjénál.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ellenőrizze a %1 kéz mutató-, középső és gyűrűsujjának nyomását és helyes elhelyezését az elektródán. A beírt ellipszisek méretének közel azonosnak kell lennie.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ellenőrizze a %1 kéz ujjainak nyomását és helyes elhelyezését az elektródán. A kisujj beírt ellipszise nem lehet nagyobb a többi ujjénál.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>bal és jobb</translation>
    </message>
    <message>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Ellenőrizze a kék vonal függőleges helyzetét a következő ujjaknál: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Az ujj fénylésének egy része levágódott! Helyezze a következő ujjakat közelebb a képkeret közepéhez: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy mindkét ujj helyesen van-e elhelyezve – a képek mérete túlságosan eltér.</translation>
    </message>
</context>
</TS>
