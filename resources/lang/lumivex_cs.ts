<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> hodina</translation>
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
        <translation>Upravit štítek</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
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
        <translation>Energie P</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Tvarový faktor L</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Tvarový faktor P</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Převaha energie vlevo</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Převaha energie vpravo</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odolnost</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Rovnováha sympatikus/parasympatikus</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Počet orgánů v nerovnováze vlevo</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Počet orgánů v nerovnováze vpravo</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Snížená</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Velmi vysoká</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Nadměrná</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Snížená</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Snížená</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Průměrná</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Snížená</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Zobrazit ladicí informace</translation>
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
        <translation>RRRR</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Začátek</translation>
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
        <translation>Podrobnosti energetického zobrazení</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Najetím myší na jednotlivé obrázky energetického zobrazení vyberte orgán nebo systém k zobrazení.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, barevný obrázek</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, černobílý obrázek</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Pohled zleva</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohled zepředu</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohled zprava</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Zobrazit vyvážený pohled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Před – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Po – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Najetím myší na čakru zobrazíte její popis</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Uložit energetické pole</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetické pole)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(čakry)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Porovnat pole</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Všechny systémy</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fyzický cyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emoční cyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektuální cyklus</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Zobrazit od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor skriptů</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Zadejte hledaný parametr…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Spustit vše</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportovat obrázky prstů</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument byl změněn.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Otevřít skript</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Skripty (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Uložit skript</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Skript byl zastaven: běžel déle než %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nezachycená výjimka na řádku %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Výsledky pro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Obrázky se nepodařilo zapsat:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[vynechán %n odstavec výstupu]</numerusform>
            <numerusform>[vynechány %n odstavce výstupu]</numerusform>
            <numerusform>[vynecháno %n odstavců výstupu]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Skriptovací jádro se nepodařilo spustit: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Nezachycená výjimka: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Skript byl zastaven.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Skript byl ukončen: potřeboval více než %1 MiB paměti, které smí skriptovací jádro zabrat (nastavení „calcscript/memoryLimit“).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Skriptovací jádro selhalo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>Neotevřeno %n okno s obrázkem: jeden běh otevře nejvýše %1.</numerusform>
            <numerusform>Neotevřena %n okna s obrázky: jeden běh otevře nejvýše %1.</numerusform>
            <numerusform>Neotevřeno %n oken s obrázky: jeden běh otevře nejvýše %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Skriptovací jádro skončilo spolu se skriptem: co si předchozí běhy uchovaly, je ztraceno.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibrace selhala. Zkontrolujte připojení kalibračního kabelu a zkuste to znovu. Pokud problém přetrvává, obraťte se na místního zástupce.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Zařízení nelze kalibrovat.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Chyba při výpočtu dat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Nesprávná poloha titanového válce.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřní kružnice</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovaná plocha</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Vnitřní šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Střední intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Poloměr oblasti analýzy</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Nastavení snímání</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Poloha elipsy</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Zobrazit sektory</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Obnovit polohu elipsy</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Získat obrázek</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametry zařízení</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nahrát video</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Výrazu „%1“ neodpovídá žádná karta.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Žádná karta nemá zvolené štítky.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Seznam karet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Přidat kartu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrovat podle štítku</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Vložit měření</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Zadejte hledaný text…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Smazat uživatele &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Závěry</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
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
        <translation>Číslo čakry</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Název čakry</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Název centra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projekce do fyzické roviny</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Klíčová slova</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Živel</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Ovládaný pocit</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Psychologické aspekty</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Fyzické aspekty</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Funkční projevy</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Účinek práce s čakrou</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Alternativní barva</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Muladhára</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Centrum nervové soustavy 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Konec páteře mezi řitním otvorem a pohlavními orgány, oblast hráze</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>životní síla, moc, vytrvalost</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energie Země</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>čich</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>pud sebezáchovy, pocit bezpečí, ukotvení, trpělivost, důvěra v život</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>páteř, kosti, nohy a chodidla, tlusté střevo, konečník, ledviny</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>zásobuje tělo životní energií, podporuje vytrvalost, imunitu, pevnost kostí a vylučování odpadních látek</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>posiluje pocit stability a bezpečí, zvyšuje fyzickou vytrvalost a pomáhá zůstat klidný pod tlakem</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>nadledviny, ledviny, konečník, tlusté střevo, páteř, dolní končetiny a celá kostra</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>strach, nejistota, nedostatek energie, pocit vykořenění</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>chamtivost, tvrdohlavost, lpění na hmotných věcech</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svádhišthána</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centrum nervové soustavy 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod pupkem, ve výši stydké kosti</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>přitažlivost, hmotná tvořivost</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energie života</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>chuť</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emoce, smyslnost, tvořivost, radost ze života, schopnost přijímat změnu a potěšení</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>rozmnožovací orgány, močový měchýř, ledviny, lymfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>reguluje tělesné tekutiny, rozmnožování a sexuální energii</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>otevírá přístup k emocím a tvůrčím podnětům, zvyšuje přitažlivost a pomáhá užívat si života bez pocitu viny</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>rozmnožovací soustava, močový měchýř, ledviny, lymfatický systém, rovnováha tělesných tekutin</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>citový chlad, pocit viny, ztráta touhy</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>citová závislost, neklid, přemíra požitků</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipúra</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centrum nervové soustavy 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad pupkem, solar plexus</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>vůle, vytrvalost, síla, odhodlání</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>morálka</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>zrak</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>síla vůle, sebeúcta, osobní síla, ctižádost, sebekázeň, zodpovědnost</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>žaludek, játra, žlučník, slinivka břišní, slezina, tenké střevo</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>řídí trávení a látkovou výměnu, rozvádí energii tělem a udržuje stálou tělesnou teplotu</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>rozvíjí sebedůvěru a odhodlání, usnadňuje stanovovat si cíle a dosahovat jich, říct ne, když je třeba, a jednat místo čekání; podporuje také trávení, stabilní hmotnost a vnitřní sílu, díky níž si člověk udrží vlastní kurz i pod tlakem druhých</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>žaludek, játra, žlučník, slinivka břišní, slezina, tenké střevo, celý trávicí trakt</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>nízká sebeúcta, nerozhodnost, závislost na názoru druhých</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>potřeba kontroly, hněv, perfekcionismus, přepracování</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anáhata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centrum nervové soustavy 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>střed hrudníku</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>láska, laskavost, soucit, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>love</source>
        <translation>láska</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>hmatové orgány</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>láska, soucit, odpuštění, přijetí sebe i druhých, citová rovnováha</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>srdce, plíce, brzlík, oběhová soustava, prsa, paže a ruce, horní část zad, ramena</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>řídí srdce a krevní oběh, dýchání a imunitní obranu a propojuje dolní a horní čakry, aby pracovaly v rovnováze</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>otevírá srdce druhým, pomáhá odpustit stará zranění a přijmout se takový, jaký člověk je; vztahy se stávají vřelejšími a upřímnějšími, samota a žárlivost ztrácejí moc a člověk se cítí součástí světa kolem sebe; na tělesné rovině usnadňuje dýchání, zklidňuje srdeční rytmus a podporuje imunitní systém a krevní oběh</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>osamělost, strach ze zranění, neschopnost přijmout lásku</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>žárlivost, majetnická láska, obětování se pro druhé</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Višuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centrum nervové soustavy 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurová</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>kořen krku, brzlík</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>tvořivost, harmonie, vyrovnanost, seberealizace</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>tvořivost</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>sluch</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>sebevyjádření, komunikace, pravdivost, tvůrčí řeč, schopnost naslouchat</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>hrdlo, štítná žláza, hlasivky, krk, ústa, uši</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>řídí řeč a sluch, štítnou žlázu a tempo látkové výměny, horní cesty dýchací a schopnost vyjádřit myšlenky a pocity</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>uvolňuje hlas, pomáhá klidně říkat svou pravdu a být druhými slyšen a pochopen</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>štítná žláza a příštítná tělíska, hrdlo, hrtan, krk, uši, horní cesty dýchací</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>plachost, potíže s mluvením, strach z hodnocení</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>upovídanost, arogance, nenaslouchání druhým</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ádžňa</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centrum nervové soustavy 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>střed mozku, epifýza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>moudrost, vůle</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>rozum, intuice</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuice</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuice, představivost, vhled, jasnost myšlení, paměť, soustředění a moudrost</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>mozek, oči, hypofýza a šišinka, nervová soustava</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>řídí myšlení, paměť a soustředění, zrak a hormonální regulaci prostřednictvím hypofýzy; umožňuje vidět souvislosti mezi událostmi, předvídat jejich průběh a včas se rozhodovat</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>zbystřuje pozornost a paměť, rozvíjí intuici a představivost a pomáhá vidět situaci jako celek; myšlenky se projasní, spánek prohloubí a rozhodnutí padají s menšími pochybnostmi</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>mozek, oči, nos, hypofýza a šišinka, hormonální soustava a ústřední řízení spánku a bdění</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>zmatenost, špatná paměť, nedostatek představivosti</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>život ve fantaziích, bolesti hlavy, přemítání</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrára</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centrum nervové soustavy 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>temeno hlavy, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmické vnímání, nadvědomí, jednota</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>vůle, vědomí, tvořivost</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>kolektivní mysl</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>duchovnost, pocit jednoty, vyšší vědomí, vnitřní klid, smysl života</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>mozková kůra, centrální nervová soustava, šišinka, kůže</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>spojuje člověka s celkem, dává pocit smyslu a účelu, řídí rytmy těla prostřednictvím šišinky a koordinuje práci všech ostatních center i nervové soustavy</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>přináší vnitřní klid a pocit, že je člověk součástí něčeho většího; nachází smysl v tom, co dělá, starosti ztrácejí sílu a energie všech ostatních čaker se shromažďuje a směřuje k růstu a tvoření</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>mozková kůra, centrální a periferní nervová soustava, šišinka, kůže, denní rytmus spánku a aktivity a koordinace těla jako celku</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatie, ztráta smyslu, izolace</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>odtrženost od všedního života, duchovní pýcha</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centra autonomní nervové soustavy</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Řízené orgány a systémy:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Psychologické aspekty:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Psychosomatický přístup</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Software Lumivex zobrazuje energii těla v podobě sedmi center rozmístěných podél páteře – čaker ájurvédské medicíny. Sektory čaker se liší od sektorů prstů používaných pro orgány a systémy: každá čakra spojuje sektory několika prstů, které jí ájurvédská tradice přiřazuje.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Velikost centra ukazuje energii jeho sektorů. Rovnováha centra je rozdíl mezi levou a pravou rukou: centrum posunuté na jednu stranu dostává více energie z této ruky.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Koridory kolem osy ukazují, jak daleko se centrum odchyluje od normy: uvnitř šedého nebo zeleného koridoru je odchylka normální, ve žlutém koridoru střední a v červeném koridoru vysoká.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Odchylka k levé straně obrázku ukazuje na introverzi, obrácení energie centra dovnitř; odchylka k pravé straně ukazuje na extraverzi, její vyjádření navenek. Oba krajní případy jsou pro každou čakru popsány níže.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Čakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Extrémní introverze:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extrémní extraverze:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Použití</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Chyba: posun výšky tónu nelze spustit.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Chyba: ke vstupnímu proudu nelze přistoupit pro čtení</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Vstupní soubor používá nepodporované kódování.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Chyba: zvukový vzorek je delší než čtyři minuty.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Chyba: soubor „%1“ neobsahuje žádný zvuk.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Chyba: k proudu výstupního souboru nelze přistoupit.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Chyba: soubor „%1“ nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Chyba: soubor „%1“ nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Chyba při zápisu souboru WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Podporovány jsou pouze soubory WAV s 8 nebo 16 bity na vzorek. Soubor WAV s %1 bity na vzorek nelze otevřít. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Vstupní soubor je poškozený nebo to není soubor WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Chyba: WavInFile::read(char*, int) pracuje pouze s 8bitovými vzorky.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Chyba: WavOutFile::write(const char*, int) přijímá pouze 8bitové vzorky.</translation>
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
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymetrie</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Průměrná energie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informace o nervovém centru</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informace o čakře</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Práce</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Zaměřený na druhé</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Společenský život</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Zaměřený na sebe</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Vnitřní emoce</translation>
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
        <translation>Dynamika čaker</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asymetrie čakry %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Porovnáním tří po sobě jdoucích měření získáte další informace s analýzou psychoemočního stavu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Odebrat z porovnání?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Velmi vysoká</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mrak</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamické charakteristiky</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Plošný diagram</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Křivky</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamika</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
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
        <translation>Střed</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie vlevo</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie zepředu</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie vpravo</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Vyrovnání čaker</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Vyrovnání nervových center</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Porovnání %1 – grafy</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Porovnání %1 – diagramy</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Porovnání %1 – mrak</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Porovnání %1 – statistika</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Porovnání %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Porovnat energetické pole</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Porovnat diagram</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Rovnováha %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Porovnat pole</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Porovnat parametry</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Načítání… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Soubor nelze otevřít: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Soubor neobsahuje žádné měření.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Soubor neobsahuje žádné informace o měření.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n obrázek souboru se nepodařilo přečíst:</numerusform>
            <numerusform>%n obrázky souboru se nepodařilo přečíst:</numerusform>
            <numerusform>%n obrázků souboru se nepodařilo přečíst:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>a %n další.</numerusform>
            <numerusform>a %n další.</numerusform>
            <numerusform>a %n dalších.</numerusform>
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
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Č. %1 %2</translation>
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
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgán</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Soubor má velikost %1 bajtů; soubory větší než %2 bajtů se neotevírají (data/maxFileSize).</translation>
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
        <translation>RRRR</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtr data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Konfigurace zařízení</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izočára</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Kontrola kvality</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Nefiltrovaný obrázek</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Zobrazit střed obrázku</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Střed obrázku (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřní kružnice</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Normalizovaná plocha</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie horního sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie dolního sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie levého sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie pravého sektoru, 10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Rozdíl nahoře/dole, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Rozdíl vlevo/vpravo, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Střední intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Zobrazit filtrované spektrum</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Vnitřní elipsa</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Kontrola nabíjení</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Připojování… Čekejte prosím.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtr šumu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Měřit</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Získat obrázek</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Načíst parametry</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série měření</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Počet obrázků</translation>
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
        <translation>Parametry zařízení</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Probíhá…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vyjměte kovovou válcovou vložku, vyvětrejte prostor kolem skleněné elektrody a kovovou válcovou vložku vraťte zpět.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Další cyklus začne za %n sekundu</numerusform>
            <numerusform>Další cyklus začne za %n sekundy</numerusform>
            <numerusform>Další cyklus začne za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Vyhovuje</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Nesprávný vnitřní poloměr: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Nesprávná energetická rovnováha mezi horní a dolní částí obrázku %1 % (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Nesprávná energetická rovnováha mezi levou a pravou částí obrázku %1 % (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nastavena nová hodnota: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametry neexistují</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Kontrola kvality proběhla úspěšně.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Zastavte kontrolu kvality.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Načítání informací o zařízení…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Chyba při načítání dat</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Datum uvedení do provozu</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Datum posledního snímání</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Datum poslední kalibrace</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Celkový počet měření</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Celkový počet snímků</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Použít změny</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Obnovit výchozí hodnoty</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Uživatelská</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Předvolba s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Smazat předvolbu?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Pravé oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Pravé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čelist, zuby pravá strana</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štítná žláza, hrdlo, hrtan, průdušnice</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čelist, zuby levá strana</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levé oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Mozková oblast (kůra)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Páteř – krční oblast</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Páteř – hrudní oblast</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Páteř – bederní oblast</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Křížová kost, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Křížová kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Kostrč, oblast malé pánve, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Kostrč, oblast malé pánve</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepé střevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Červovitý přívěsek</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Vzestupný tračník</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Příčný tračník</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Hrudní oblast, dýchací soustava</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žlučník</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Pravá ledvina</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskulární systém</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Mozková oblast (cévy)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofýza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štítná žláza</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Slinivka břišní</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvina</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Močově-pohlavní soustava</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezina</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervová soustava</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifýza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanáctník</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kyčelník</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dýchací soustava</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mléčné žlázy, dýchací soustava</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Věnčité cévy</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Sestupný tračník</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Esovitá klička</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Konečník, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Konečník</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Levá ledvina</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Břišní oblast</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levá část srdce</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Lačník</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Pravá část srdce</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Zobrazit popisky</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Zobrazit název</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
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
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Spojena s živly</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Řídí</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Spojena s těmito orgány</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Známky nerovnováhy mohou být</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pro vyrovnání ájurvéda doporučuje</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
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
        <translation>vzduch a éter (prostor)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>pohyb včetně dýchání, krevního oběhu a nervových vzruchů</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>tlusté střevo, mozek, stehna, kosti, ledvina, močový měchýř, slinivka břišní</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>úzkost, suchá kůže, zácpa, neklidný spánek</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>teplá, vlhká a zemitá strava, pravidelný denní režim, olejová masáž a dostatek odpočinku</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>oheň a voda</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>trávení, látkovou výměnu a tvorbu energie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tenké střevo, játra, slezina, žlučník, ledvina, srdce, slinivka břišní</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>podrážděnost, záněty, pálení žáhy, přehřívání</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>chladivá strava, například sladké ovoce a listová zelenina, střídmost v práci, čas v přírodě a klidný pohyb</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>země a voda</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>strukturu a zvlhčování v těle</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>žaludek, plíce, osrdečník, trojitý ohřívač, močový měchýř, slinivka břišní</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargie, přibývání na váze, překrvení, ulpívání, pomalé trávení</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>lehká, teplá a kořeněná strava, pravidelný intenzivní pohyb, pestrost a časné vstávání</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ájurvéda rozlišuje tři základní energie, dóši, které řídí fyziologické a psychické funkce těla: vátu, pittu a kaphu. Každý člověk má jejich jedinečnou kombinaci danou při narození, kterou ájurvéda nazývá konstitucí neboli prakriti. Ta utváří stavbu těla, látkovou výměnu a temperament. Životní styl, strava, roční období, věk a stres vychylují dóši z této přirozené rovnováhy a ájurvéda považuje takové nerovnováhy za příčinu většiny zdravotních potíží. Hodnoty níže ukazují, jak daleko se každá dóša odchyluje od svého vyrovnaného stavu.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Odchylka energie</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informace o dóše</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Stažený soubor se nepodařilo uložit do tohoto počítače.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Stahování tohoto měření bylo přerušeno. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Upravit dokument</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podtržení</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Zarovnat do bloku</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Vložit obrázek</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Vzhled stránky</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tisk dokumentu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Neexistuje žádná složka, do které by bylo možné dokument zapsat.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Barva výplně</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Upravit obrázek prstu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost štětce</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Upravit elipsu</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Obnovit elipsu</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Upravit offline měření</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Velmi vysoká</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Orgán</translation>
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
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Vyrovnání</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS vlevo</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS vpravo</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Doporučení</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Úroveň energie: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgány</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiány</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Závěry a doporučení k životnímu stylu&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Připravil wellness tým Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Tyto oblasti vašeho života je třeba upravit:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Váš životní styl je ideální! Jak se vám to podařilo?!? Podělte se o svá tajemství s ostatními.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Váš životní styl je téměř ideální. Jsme velmi ohromeni!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Máte normální životní styl, ale je co zlepšovat. Můžete to zvládnout ještě lépe.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Máte průměrný životní styl, ale můžete to zvládnout lépe!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Nízkou energii často způsobují faktory životního stylu, jako je krátký nebo přerušovaný spánek, nepravidelné jídlo, málo pohybu a dlouhodobá zátěž. Malé, soustavné změny ji obvykle vrátí.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Dejte přednost kvalitnímu spánku: sedm až devět hodin v pravidelnou dobu.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Během dne pijte dostatek vody, abyste byli dobře hydratovaní.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Jezte vyváženou stravu zaměřenou na nezpracované potraviny, zeleninu, ovoce a bílkoviny.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Pravidelně se pohybujte, i kdyby to byla jen krátká denní procházka.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Zvládejte stres relaxačními technikami, jako je pomalé dýchání nebo meditace.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Používejte zařízení Tunari každý večer před spaním.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Vyhýbejte se těžkým jídlům a přidanému cukru, které vedou k propadům energie.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Pijte 1–2 litry vody denně.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Dlouhé sezení přerušujte pohybem nebo protažením.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Nízká energie a vysoký stres se často vzájemně posilují: zátěž narušuje spánek a zotavení a únava způsobuje, že každý požadavek působí těžší.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Nejvhodnější je nejprve obnovit zotavení a zátěž snižovat krok za krokem:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Považujte spánek za první cíl zotavení</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Vstávejte každý den ve stejnou dobu, i o víkendu.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Zařiďte si tichou, tmavou a chladnou ložnici bez obrazovek.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Vyhýbejte se pozdním těžkým jídlům, alkoholu a kofeinu krátce před spaním.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Při hlasitém chrápání, zástavách dechu nebo neosvěžujícím spánku se nechte vyšetřit lékařem.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Volte mírnou, dávkovanou aktivitu</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Začněte zvládnutelným pohybem, například deseti minutami chůze, a každý týden trochu přidejte.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Vyhněte se vzorci &amp;laquo;všechno, nebo nic&amp;raquo;, kdy v dobrých dnech uděláte příliš a potom se zhroutíte.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Pravidelná aktivita může podpořit spánek, náladu, soustředění a odolnost vůči stresu.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizujte stravu a příjem tekutin</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Jezte pravidelná jídla s bílkovinami, zeleninou nebo ovocem a celozrnnými obilovinami.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Nepřekonávejte únavu opakovaně kofeinem nebo sladkými potravinami.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Během dne pijte dostatek tekutin.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Snižujte stresovou zátěž, nejen reakci na stres</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Určete dva nebo tři největší zdroje stresu a pro každý zvolte jeden praktický krok.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Používejte krátká denní zklidňující cvičení, jako je pomalé dýchání nebo klidná procházka.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Pokud úzkost, skleslost, podrážděnost nebo špatné soustředění trvají týdny, promluvte si s odborníkem.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Začněte si zapisovat denní aktivity</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Zaznamenávejte dobu a kvalitu spánku, jídla, aktivitu, zdroje stresu a úroveň energie, abyste odhalili souvislosti.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Poraďte se s odborníkem</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Vyhledejte naléhavou pomoc</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Vyhledejte neodkladnou lékařskou pomoc při únavě spojené s bolestí na hrudi, dušností, mdlobami, náhlou slabostí nebo myšlenkami na sebepoškození.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Praktickým prvním cílem není hned dosáhnout maximální energie, ale učinit dny stabilnějšími a předvídatelnějšími.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Jste v optimální zóně. Pokračujte takto dál.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Zvýšený stres je třeba brát jako významný zdravotní signál: zatím neškodí, ale říká vám, že zátěž je větší než zotavení.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Okamžitá opatření</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Dýchejte pomalu 3 až 5 minut: nádech na čtyři sekundy a výdech na šest.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Každou hodinu si udělejte krátkou přestávku od obrazovek.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Jednou denně se projděte venku za denního světla.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Odpoledne omezte kofein.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Nenechávejte si v noci telefon u postele.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Denní základy</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Hlavní je dobrý spánek: dodržujte pravidelnou dobu usínání a vstávání.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Jezte pravidelně a nevynechávejte snídani.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Většinu dní se hýbejte alespoň dvacet minut.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Naplánujte si každý den krátkou chvíli jen pro sebe.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Udržujte kontakt alespoň s jedním člověkem, který vás podporuje.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Psychologické strategie</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Veďte 1 až 2 týdny krátký deník stresu: co se stalo, jak jste se cítili, co pomohlo.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Oddělte to, co můžete změnit, od toho, co změnit nemůžete, a jednejte v prvním případě.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Stanovte si realistické denní priority a odmítněte úkoly, které mohou počkat.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Pokud k tomu výrazně přispívá práce, promluvte si o pracovní zátěži a očekáváních s dotčenými lidmi.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>V příštích dvou týdnech upřednostněte pravidelnost před intenzitou:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Pevná doba usínání a vstávání.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Dvacet minut mírného až středně intenzivního pohybu většinu dní.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Pět minut pomalého dýchání nebo uzemnění dvakrát denně.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Jeden smysluplný společenský kontakt denně nebo několikrát týdně.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Jeden jasně vymezený, zvládnutelný krok vůči hlavnímu zdroji stresu.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Krátké ohlédnutí na konci každého týdne: co pomohlo a co ne.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Vysoký stres není jen pocit zaneprázdněnosti: drží tělo v pohotovosti, narušuje spánek a trávení a časem vyčerpává rezervy.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Okamžité priority</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Několikrát denně dýchejte 2 až 3 minuty pomalu.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Omezte úkoly nejbližších dní na to, co je opravdu nutné.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Chraňte hodiny spánku ze všeho nejvíc.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Řekněte někomu, komu důvěřujete, jak se máte.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Nepoužívejte alkohol, nikotin ani sedativa jako hlavní způsob, jak se se zátěží vyrovnat.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Denní doporučení</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Dodržujte pravidelný režim spánku a bdění.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Jezte pravidelná, jednoduchá jídla.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Každý den choďte nebo se mírně hýbejte, nejlépe venku.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Večer omezte zprávy, sociální sítě a obrazovky.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Mezi náročnými úkoly si plánujte krátké přestávky.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Udržujte příjem kofeinu nízký a odpoledne se mu vyhýbejte.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Zaznamenávejte si do krátké denní poznámky spouštěče stresu, spánek, kofein, příznaky a zotavení.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Naléhavé varovné příznaky</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Vyhledejte neodkladnou lékařskou pomoc při bolesti na hrudi, bušení srdce se závratí, dušnosti, panice, která neodeznívá, nebo myšlenkách na sebepoškození.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Praktický závěr</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Rozumný plán na začátek:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Ustálit dobu spánku a jídla.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Přidat denně lehký pohyb a krátká dechová cvičení.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Omezit kofein a zbytečné podněty.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Rozpoznat a upravit hlavní zdroje stresu.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Zajistit odborné posouzení, pokud příznaky přetrvávají, jsou závažné nebo se zhoršují.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Cílem není odstranit veškerý stres, ale obnovit schopnost zotavit se mezi stresovými obdobími.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Rovnováha sympatikus/parasympatikus</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Nestabilní autonomní nervová soustava (ANS)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Porucha nebo nestabilita ANS často souvisí s dlouhodobým stresem, špatným spánkem nebo vyčerpáním.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Může vést k příznakům, jako je ortostatická hypotenze, bušení srdce, pocení, zažívací potíže a únava.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Často jde o nerovnováhu mezi sympatickým a parasympatickým systémem, která rychle přechází z jedné strany na druhou.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Doporučení při nestabilní ANS</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Poraďte se s odborníky.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Převaha sympatické nervové soustavy (SNS) znamená, že tělo zůstává ve stavu aktivace a pohotovosti déle, než je třeba.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Převaha sympatiku vyvolává příznaky, jako je zrychlený tep, napjaté svaly a neklid.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Udržuje vysoké hladiny stresových hormonů a zpomaluje trávení.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Ztěžuje uvolnění a vypnutí po práci.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Převaha sympatiku negativně ovlivňuje kvalitu spánku a zotavení.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Zvládejte stres pomocí všímavosti, dechových cvičení nebo meditace.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Naplánujte si během dne pravidelné přestávky.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Omezte kofein a jiná povzbuzující činidla.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Trávte čas v přírodě.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Udržujte večery klidné a bez náročných úkolů.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Zařaďte do týdne koníčky a příjemné činnosti.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Změny životního stylu pro posun k nočnímu parasympatickému tonu</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Dodržujte pravidelný spánkový režim a klidný večerní rituál, který tělu dá najevo, že den skončil.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Dechové a relaxační techniky</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Několikrát denně na pár minut cvičte bránicové (hluboké břišní) dýchání.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Před spaním využijte meditaci všímavosti nebo řízená relaxační cvičení.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Používejte zařízení &lt;b&gt;Tunari&lt;/b&gt; každý večer v posteli před spaním.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Zkuste uzemňovací praktiky, například chůzi naboso po trávě.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>K uvolnění využijte zklidňující vůně, jako je levandule nebo heřmánek (aromaterapie).</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Pohybová aktivita</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Místo intenzivního večerního tréninku volte mírná cvičení, jako je jóga, tai-či nebo meditace.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Každý večer po večeři se alespoň 20 minut projděte.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Převaha parasympatické nervové soustavy (PNS) znamená, že tělo je většinou ve stavu odpočinku, trávení a zotavení.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Převaha parasympatiku podporuje tělesnou i duševní pohodu, ale je-li silná, může se pojit s nízkou motivací, malátností a nízkým krevním tlakem.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Vyvažování převahy parasympatiku přiměřenými sympatickými reakcemi, jako je pravidelný aktivní pohyb a jasné denní cíle, vás udrží klidné i bdělé.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Vaše autonomní rovnováha je v optimálním stavu. Pokračujte takto dál.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Odolnost</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Jste v dobré rovnováze (homeostáze) s prostředím. Vaše tělesné potíže jsou vyrovnávány silou vašeho těla a mysli. Pokračujte takto dál.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Jste v nízké rovnováze (homeostáze) s prostředím. Vaše tělesné potíže jsou silou vašeho těla a mysli vyrovnávány jen stěží. Snižte zátěž, obnovte spánek a poraďte se s odborníkem.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Jste ve snížené rovnováze (homeostáze) s prostředím. Vaše tělesné potíže nejsou silou vašeho těla a mysli plně vyrovnávány. Zkontrolujte úroveň stresu a energie.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva vašich mitochondrií je optimální. Můžete využít veškerou sílu svého těla a mysli. Pokračujte takto dál.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva vašich mitochondrií je průměrná. Snažte se vyhnout vysokému stresu a velké fyzické zátěži. Věnujte pozornost spánku a výživě.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Rezerva vašich mitochondrií je nízká. Abyste předešli nepříznivým následkům, je třeba najít příčinu. Snižte zátěž, chraňte svůj spánek a poraďte se s odborníkem.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva vašich mitochondrií je snížená. Snažte se vyhnout vysokému stresu a velké fyzické zátěži. Věnujte pozornost spánku a výživě. Zkontrolujte úroveň stresu a energie.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Najetím myší zobrazíte popis</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Uložit hudbu</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(hudba)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Soubory MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Vytváření hudby podle vyrovnání tohoto centra</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Vytváření hudby podle vyrovnání této čakry</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kliknutím na prst otevřete okno s rozložením sektorů tohoto prstu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Tlačítko palety v levém horním rohu okna zobrazí surový obrázek v odstínech šedi: má 256 stupňů jasu oproti 10 stupňům v barevném režimu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tato karta slouží k vizuálnímu posouzení záře a k nalezení neobvyklých emisí.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Světlo kolem modelu těla je projekcí sektorů prstů, nikoli aurou. Jeho barvy jsou umělé: skutečná záře je v odstínech šedi a lze ji vidět na kartě Prsty.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Obrázky slouží ke strukturální analýze podle příručky typů obrázků, kterou získáte u svého místního distributora Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Tato karta pokrývá 12 meridiánů tradiční čínské medicíny (TČM). Pouze 6 z nich má body na rukou.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Diagram sektorů vychází ze Su-Jok, karta tedy propojuje sektory Su-Jok s meridiány TČM. Meridián, který má na rukou jen jeden sektor, nemá rovnováhu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Zobrazují se dvě hodnoty:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;energie meridiánu: průměrná energie jeho sektorů;&lt;/li&gt;&lt;li&gt;jeho rovnováha: rozdíl mezi jeho levými a pravými sektory v procentech.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enneagram třídí osobnost do devíti typů ve třech centrech:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;typy srdce 2, 3 a 4;&lt;/li&gt;&lt;li&gt;typy hlavy 5, 6 a 7;&lt;/li&gt;&lt;li&gt;typy těla 8, 9 a 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Analýza se soustředí na sedm typů 1 až 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mapa zubů a orgánů (meridiánů) spojuje každý zub s orgány a s nervovou soustavou.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Takové mapy nejsou diagnostickým nástrojem, mohou však odrážet energetický stav zubů i celého těla.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Obratle, segmenty míšních nervů a akupunkturní body jsou propojené, takže každý obratel souvisí s orgány.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Tato karta propojuje energie orgánů s obratli. Energetické normy jsou stejné jako na všech ostatních kartách.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Hodnota každého orgánu vychází z plochy záře: poměru kalibračního válce k záři prstu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Nerovnováhu mezi levou a pravou stranou lze číst čtyřmi způsoby: obě strany nízké, obě vysoké, jedna nízká a druhá vysoká, nebo jedna strana normální a druhá ne.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Integrální plocha (parametr HS) je průměr diagramu. Její pásma:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;velmi nízká [-2,0 &amp;gt; -3,0]: vyčerpání, chronické stavy;&lt;/li&gt;&lt;li&gt;nízká [-0,6 &amp;gt; -2,0]: únava, snížené rezervy;&lt;/li&gt;&lt;li&gt;normální [-0,6 &amp;gt; 1,0]: vyrovnaný stav;&lt;/li&gt;&lt;li&gt;vysoká [1,0 &amp;lt; 2,0]: aktivace, napětí;&lt;/li&gt;&lt;li&gt;velmi vysoká [2,0 &amp;lt; 3,0]: přebuzení, akutní stavy.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Každá hodnota je energie orgánu (plocha &amp;times; intenzita &amp;times; korekční koeficient), tytéž hodnoty jako na kartách Rovnováha a Energie orgánů.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Nerovnováha mezi levou a pravou stranou se čte stejně jako na plošném diagramu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Tlačítko, které zobrazí plošný diagram, položí obě křivky přes sebe, aby bylo možné najít největší a nejmenší rozdíly mezi nimi.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Energetická rezerva v procentech je experimentální a nemá normy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orgány a systémy se sektory na obou rukou.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ztlumené sloupce se mezi rukama liší o méně než 20 % (normální stav); zvýrazněné sloupce o více než 20 %. Nerovnováha nad 40 % se považuje za významnou i při jediném měření.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Posuzujte podle více měření. Tip: soustřeďte se nejvýše na 3 orgány s největší nerovnováhou.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Úplný seznam orgánů a systémů s jejich energií a rovnováhou.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Levý čtverec ukazuje energii, pravý rovnováhu; hodnoty následují za názvem v závorkách ve stejném pořadí.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Většina trávicích orgánů má sektory jen na jedné ruce, a proto nemá rovnováhu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Index stresu&lt;/b&gt;: klid [0,0 &amp;gt; 2,0]; optimální [2,0 &amp;gt; 3,0]; zvýšený [3,0 &amp;gt; 4,0]; vysoký [4,0 &amp;gt; 6,0]; velmi vysoký [6,0 &amp;gt; 8,0]; nadměrný [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energie&lt;/b&gt;: nízká [0 - 20]; snížená [20 - 40]; optimální [40 - 60]; zvýšená [60 - 80]; vysoká [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Rovnováha sympatikus / parasympatikus&lt;/b&gt; v jednotkách 10&lt;sup&gt;-2&lt;/sup&gt; joulu: optimální [0 - 1,5]; střední [1,5 - 2,3]; vysoká [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Odolnost&lt;/b&gt;: optimální [&amp;gt; 50 %]; nízká [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energetická rezerva&lt;/b&gt;: nízká [&amp;lt; 20 %]; snížená [20 - 40 %]; průměrná [41 - 60 %]; normální [61 - 80 %]; vysoká [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tři cykly (fyzický, emoční a intelektuální) začínají datem narození; bez data narození na kartě se tato karta nezobrazuje.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Každý cyklus má vlastní délku. Dny, kdy jsou všechny tři na minimu, vyžadují opatrnost.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Energetický stav nejvíce ovlivňuje šest oblastí života: výživa, spánkový režim, hormonální (sexuální) aktivita, prostředí, pohybová aktivita a psychika (stav vědomí).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Každá z nich souvisí s orgány, systémy a integrálními parametry. Kliknutím na oblast si přečtete její popis; tabulka níže uvádí normy.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Chcete-li používat individuální hudbu, potřebujete Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Jak to vyložit?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Stahování selhalo: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produkty)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Energetická rezerva</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgány</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(energetické pole)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(plošný diagram)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(energetický diagram)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(rovnováha %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorytmy)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energie orgánů)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Uložit energetické pole</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(rovnováha orgánů)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Obrázky tohoto měření už ve složce %1 jsou. Nahradit je?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Tyto obrázky se nepodařilo zapsat do %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Závěry)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nízká&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Snížená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimální&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Zvýšená&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Vysoká&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energie orgánů</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Hudba čaker</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Zobrazit vyvážený pohled</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Rovnováha jin – jang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridián</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Plošný diagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Zobrazit optimální plošný diagram</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Zobrazit optimální energetický diagram</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Zobrazit plošný diagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického měření</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Doporučení</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Nutriční produkty</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformátor</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizátor</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Badatel</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Nadšenec</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mírotvůrce</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loajalista</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Vyzyvatel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Typ 1 – Reformátor&lt;/b&gt;&lt;br&gt;&lt;br&gt;Zásadový, cílevědomý a sebeovládaný Reformátor se snaží dělat věci správně a zlepšovat svět kolem sebe. Vysoké nároky a silný smysl pro povinnost dávají tomuto typu bezúhonnost a jasnost, mohou se však změnit v kritiku sebe i druhých, když život neodpovídá ideálu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Typ 2 – Pomocník&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vřelý, štědrý a snaživý zavděčit se, cítí se Pomocník nejživější, když ho druzí potřebují. Empatie a péče z něj dělají přirozenou oporu rodiny a přátel, zatímco na vlastní potřeby snadno zapomíná nebo je vyjadřuje jen nepřímo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Typ 3 – Realizátor&lt;/b&gt;&lt;br&gt;&lt;br&gt;Přizpůsobivý, ctižádostivý a dbalý své image si Realizátor stanovuje cíle a dosahuje jich. Jeho silnými stránkami jsou energie, výkonnost a schopnost inspirovat druhé; rizikem je cenit si úspěchu a uznání víc než skutečných pocitů, které se za nimi skrývají.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Typ 4 – Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Výrazný, citlivý a zahleděný do sebe hledá Individualista identitu a smysl. Hloubka citů a tvořivost z něj činí originální a autentický typ, může však ulpívat na tom, co chybí, a cítit se jiný než všichni ostatní.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Typ 5 – Badatel&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vnímavý, vynalézavý a uzavřený Badatel chce porozumět tomu, jak věci fungují. Jeho zdroji jsou znalosti a nezávislé myšlení; pod tlakem se stahuje do své mysli a energii i pocity si nechává pro sebe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Typ 6 – Loajalista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Zodpovědný, oddaný a orientovaný na bezpečí je Loajalista spolehlivým přítelem a členem týmu. Předvídá problémy a připravuje se na ně, pochybnosti a úzkost ho však mohou vést k tomu, že hledá vedení u druhých, místo aby věřil vlastnímu úsudku.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Typ 7 – Nadšenec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontánní, všestranný a optimistický Nadšenec miluje nové zážitky a možnosti. Radost ze života a rychlé myšlení z něj dělají inspirující typ, může se však vyhýbat bolesti a nudě tím, že je neustále zaneprázdněný a roztěkaný.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Typ 8 – Vyzyvatel&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sebevědomý, rozhodný a ochranitelský Vyzyvatel se ujímá vedení a zastává se slabších. Jeho dary jsou síla a přímost; stinnou stránkou je potřeba kontroly a potíže s projevením zranitelnosti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Typ 9 – Mírotvůrce&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vnímavý, uklidňující a pohodový Mírotvůrce hledá vnitřní i vnější harmonii. Vidí každý úhel pohledu a sbližuje lidi, může se však konfliktům vyhýbat natolik, že jeho vlastní přání a priority ustoupí do pozadí.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>V nerovnováze se Reformátor stává strnulým a zahořklým. Perfekcionismus se mění v neustálou sebekritiku a podráždění nad chybami druhých; v těle se hromadí napětí, odpočinek se zdá nezasloužený a drobnosti berou dni radost. Pomáhá přijmout, že dobré často stačí, a dopřát si potěšení a odpočinek, aniž by si je musel nejdřív zasloužit.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>V nerovnováze dává Pomocník víc, než má. Péče se stává způsobem, jak být milován, a nepovšimnuté úsilí vede ke zklamání, vyčerpání a tichým výčitkám. Vlastní tělo a potřeby zanedbává, dokud si únava nebo nemoc nevynutí přestávku. Pomáhá říkat si přímo o to, co potřebuje, a dávat, aniž by čekal něco zpět.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>V nerovnováze žije Realizátor pro výsledky. Práce a obraz úspěchu vytlačují odpočinek, vztahy a pocity; stres se skrývá za výkonností, dokud tělo neprotestuje únavou nebo problémy se spánkem. Pomáhá zpomalit, cenit si bytí víc než konání a dovolit druhým vidět člověka za výkony.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>V nerovnováze se Individualista uzavírá do svých nálad. Melancholie, závist a pocit nepochopení vysávají energii a každodenní rutina se zdá nesmyslná. Pomáhá ukotvit pocity v pravidelné činnosti, všímat si toho, co už je, a sdílet svou tvořivost s druhými.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>V nerovnováze se Badatel izoluje. Šetří energii tím, že se vyhýbá kontaktu, žije spíš v myšlenkách než v těle a zanedbává spánek, jídlo a pohyb. Pomáhá krok za krokem se zapojovat do světa, sdílet znalosti i pocity a pečovat o jednoduché potřeby těla.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>V nerovnováze ovládají Loajalistu obavy. Podezíravost a strach z toho, co by se mohlo pokazit, drží nervovou soustavu v pohotovosti a rozhodnutí se odkládají. Pomáhá budovat důvěru ve vlastní úsudek, zklidnit tělo dechem a pohybem a čelit obavám fakty.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>V nerovnováze běží Nadšenec od jednoho podnětu k dalšímu. Neklid a nestřídmost tříští jeho energii a nedokončené plány se hromadí. Pomáhá věnovat se vždy jedné věci, čelit nepříjemným pocitům, místo aby před nimi utíkal, a nacházet radost v prostých chvílích.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>V nerovnováze bojuje Vyzyvatel o kontrolu. Hněv, netrpělivost a odmítání projevit slabost zatěžují vztahy i srdce. Pomáhá nechat druhé přispět, připustit něhu a používat sílu k ochraně, nikoli k ovládání.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>V nerovnováze Mírotvůrce usíná sám pro sebe. Netečnost a vyhýbání se konfliktům nechávají cíle nesplněné a pocity nevyslovené; energie klesá a dny plynou v rutině. Pomáhá stanovit jasné priority, říct, co člověk chce, a začínat den pohybem.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>Ve vyrovnaném stavu je Reformátor moudrý, rozvážný a tolerantní. Jeho smysl pro správnost slouží druhým laskavě a spojuje vysoké nároky s klidem a humorem.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>Ve vyrovnaném stavu je Pomocník starostlivý a nesobecký a zároveň respektuje vlastní hranice. Láska proudí volně, bez potřeby vděčnosti, a zahrnuje i péči o sebe.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>Ve vyrovnaném stavu je Realizátor autentický a inspirující. Jde za cíli, na kterých skutečně záleží, a nechává svůj úspěch sloužit druhým, s časem na odpočinek a blízkost.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>Ve vyrovnaném stavu je Individualista tvořivý a citově upřímný. Hloubku svých citů proměňuje v krásu a smysl a v běžném světě se cítí doma.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>Ve vyrovnaném stavu je Badatel jasnozřivý vizionář otevřené mysli. Velkoryse sdílí své poznatky a zůstává ve spojení s lidmi i s vlastním tělem.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>Ve vyrovnaném stavu je Loajalista odvážný a důvěryhodný. Věří sobě i druhým, jedná navzdory pochybnostem a vnáší do každé skupiny stabilitu a spolupráci.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>Ve vyrovnaném stavu je Nadšenec radostný a vděčný. Jeho mnohé zájmy se spojují v soustředěných, uspokojivých výsledcích a každý zážitek si plně vychutná.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>Ve vyrovnaném stavu je Vyzyvatel velkorysý a hrdinný. Svou sílu používá k ochraně a posílení druhých a projevuje vřelost stejně otevřeně jako odhodlání.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>Ve vyrovnaném stavu je Mírotvůrce přítomný, sebeuvědomělý a dynamický. Přináší mír, aniž by se vzdal sám sebe, a jedná podle vlastních priorit s klidnou energií.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. j.</translation>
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
        <translation>Odchylka</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Poslední měření</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Odeslat…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Odeslat uživateli</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrovat podle data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrovat podle typu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Vyjmout a vložit do jiné karty</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Vložit měření</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Zadejte hledaný text…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Zadejte text…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Smazat měření?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Zadejte PŘIHLAŠOVACÍ JMÉNO uživatele %1, kterému chcete měření odeslat.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Chyba při odesílání měření.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Neplatné přihlašovací jméno.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Měření již bylo odesláno.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Měření bylo odesláno.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Konzola skriptů…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Spustit skript nad vybranými měřeními</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Chyba při načítání souboru měření.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Energetická měření</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Od uživatele</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Vytvořeno (délka)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Přijatá měření</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Úplné měření</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Měření stresu</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Měření jednoho prstu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Před a po</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Měření meditace</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Neplatná návratová hodnota.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Možnosti exportu</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektory</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Vyberte alespoň jeden parametr a jeden sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Načítání obrázků…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Změnit velikost obrázku…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Kopírovat obrázek do schránky</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Vyberte obrázek</translation>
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
        <translation>kanál je větší než %1 bajtů</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>žádná úplná odpověď do %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Označit vše jako přečtené</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Záznam videa</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Pravé oko</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Pravé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čelist, zuby pravá strana</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štítná žláza, hrdlo, hrtan, průdušnice</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čelist, zuby levá strana</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levé ucho, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levé oko</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Mozková oblast (kůra)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Páteř – krční oblast</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Páteř – hrudní oblast</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Páteř – bederní oblast</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Křížová kost, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Křížová kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Kostrč, oblast malé pánve, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Kostrč, oblast malé pánve</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepé střevo</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Červovitý přívěsek</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Vzestupný tračník</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Příčný tračník</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Hrudní oblast, dýchací soustava</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žlučník</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Pravá ledvina</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskulární systém</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Mozková oblast (cévy)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofýza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štítná žláza</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Slinivka břišní</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Nadledvina</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Močově-pohlavní soustava</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezina</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervová soustava</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifýza</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanáctník</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kyčelník</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dýchací soustava</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mléčné žlázy, dýchací soustava</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Věnčité cévy</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Sestupný tračník</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Esovitá klička</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Konečník, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Konečník</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Levá ledvina</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Břišní oblast</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Levá část srdce</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Lačník</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Pravá část srdce</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Složku obrázků %1 nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Odebrat obrázek prstu</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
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
        <translation>KT</translation>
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
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Vnitřní plocha</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Vnitřní šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. plocha</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Plocha vnějšího obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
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
        <translation>Úroveň šumu</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Počáteční úhel</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Koncový úhel</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Vnitřní plocha</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Vnitřní šum (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Norm. plocha</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>KT</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Plocha vnějšího obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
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
        <translation>Počáteční index obrysu</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Koncový index obrysu</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pravý palec</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Pravý ukazováček</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Pravý prostředníček</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Pravý prsteníček</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Pravý malíček</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Levý palec</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Levý ukazováček</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Levý prostředníček</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Levý prsteníček</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Levý malíček</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pravý palec</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Pravý ukazováček</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Pravý prostředníček</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Pravý prsteníček</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Pravý malíček</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Levý palec</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Levý ukazováček</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Levý prostředníček</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Levý prsteníček</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Levý malíček</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>O aplikaci Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Energetické pole</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Plošný diagram</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Energetický diagram</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Energetická rovnováha</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiány jin – jang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Funkční stav orgánů a systémů</translation>
    </message>
    <message>
        <source>description</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Možnosti zprávy</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Náhled obrázku</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Nepodařilo se spustit žádný webový prohlížeč. Otevřete tuto adresu ve webovém prohlížeči:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Počet pixelů</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Úhel (stupně)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Vnitřní obrys</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Vnější obrys</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Šířka záře</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Neplatná návratová hodnota</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Data jsou vnořena příliš hluboko, než aby je bylo možné uložit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>„%1“ nelze zapsat jako název značky.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Prvky jsou vnořeny hlouběji než %1 úrovní.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Soubor je neúplný: končí na řádku %1 před svým koncem. Načten byl jen obsah do tohoto místa.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Datový soubor obsahuje jedinou nejvnější značku.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Soubor se nečte: jeho řádek %1 je delší než %2 MiB, delší než jakákoli hodnota datového souboru.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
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
        <translation>Jméno</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez štítku</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Prázdný štítek</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Upravit štítky…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Přidat štítky</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Přejít na</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Štítky [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Smazat štítek?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Interval štítků</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minut</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Přípona</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Hudba čaker v MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Čeština</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 potřebuje knihovnu %2, kterou se nepodařilo načíst: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 potřebuje funkci %2 z %3, která v ní chybí</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>nebyla zadána knihovna</translation>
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
        <translation>Pohybová aktivita</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Výživa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychika</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Denní režim</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Hormonální aktivita</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Pohybová aktivita odráží, jak dobře je tělo udržováno v pohybu a v kondici. Sleduje bederní páteř, křížovou kost, kostrč a pánevní oblast a hypotalamus, které jako první reagují na příliš málo nebo příliš mnoho pohybu.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Výživa ukazuje, jak se trávicí trakt vyrovnává s tím, co a jak jíte. Sleduje tlusté střevo, tenké střevo, červovitý přívěsek a břišní oblast, rovnováhu jejich levé a pravé strany a také slinivku břišní, játra, žlučník a ledviny.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Prostředí popisuje, jak silně vaše okolí zatěžuje tělo: vzduch, hluk, elektromagnetická a chemická zátěž. Sleduje hrdlo, hrtan a průdušnici a šum záře uvnitř prostředníčku a prsteníčku.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Psychika odráží citovou rovnováhu a odolnost vůči stresu. Spojuje vyrovnání čaker, rovnováhu levé a pravé strany těla, index stresu a stav nadledvin.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Denní režim ukazuje, jak dobře se střídá odpočinek a činnost a jak osvěžující je spánek. Sleduje věnčité cévy, epifýzu, mozkovou kůru, oči a kardiovaskulární systém.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Hormonální aktivita odráží rovnováhu vnitřních rytmů těla a močově-pohlavní soustavy. Sleduje močově-pohlavní oblast a u mužů prostatu.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Celostní životní styl pro posílení tělesné vitality a pohybu</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Pohyb je jazyk, kterým si tělo udržuje mládí.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Každodenní pohyb</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Choďte alespoň 30 minut denně, nejlépe venku a svižným tempem.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Dlouhé sezení přerušujte každou hodinu několika minutami protahování.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Choďte po schodech a dělejte krátké procházky, kdykoli to den dovolí.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Síla a pružnost</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Dvakrát až třikrát týdně posilujte svaly zad, břicha a pánve.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Přidejte jemné protahování, jógu nebo pilates, aby páteř zůstala pružná.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Zotavení</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Po náročném tréninku si dopřejte dny odpočinku a všímejte si známek přetížení.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Teplé koupele, masáže a dostatek spánku pomáhají svalům se zotavit.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Celostní životní styl pro rozdmýchání trávicího ohně a harmonii ve výživě</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Nejsme jen tím, co jíme, ale tím, co strávíme.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Rytmus jídel</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Jezte v pravidelnou dobu a mezi jídly nechte tři až čtyři hodiny.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Hlavním jídlem dne ať je oběd; večeři mějte lehkou a brzy.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Výběr potravin</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Dávejte přednost čerstvým, sezónním a málo zpracovaným potravinám s dostatkem zeleniny a vlákniny.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Omezte cukr, smažená jídla, alkohol a vysoce rafinované výrobky.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Během dne pijte dostatek vody, nejlépe teplé.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Vědomé stravování</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Jezte v klidu, důkladně žvýkejte a u stolu se vyhýbejte obrazovkám.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Přestaňte jíst dřív, než se budete cítit úplně sytí.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Celostní životní styl pro soulad s vaším životním prostředím</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Zdravý domov je první lék.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Vzduch a světlo</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Několikrát denně vyvětrejte místnosti a udržujte mírnou vlhkost vzduchu.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Trávte každý den čas na denním světle a v přírodě.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Méně zátěže</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Omezte doma hluk, kouř a agresivní chemické čisticí prostředky.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Telefony a jiná zařízení mějte v noci daleko od postele.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Cvičte klidné, hluboké dýchání, zvláště po pobytu na znečištěných místech.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>V chladném a prašném počasí chraňte hrdlo a dýchací cesty.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Celostní životní styl pro duševní jasnost a citovou rovnováhu</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Klid není nepřítomnost bouří, ale mír uprostřed nich.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Plánujte si během dne krátké přestávky a všímejte si prvních známek napětí.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Ke zklidnění mysli využívejte dechová cvičení, meditaci nebo modlitbu.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Vztahy</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Trávte čas s lidmi, kteří vás podporují, a mluvte o tom, co vás trápí.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Naučte se odmítat požadavky, které vás vyčerpávají.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Radost</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Nechte prostor pro koníčky, tvořivost a hru.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Pokud skleslost nebo úzkost přetrvávají, vyhledejte pomoc odborníka.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Celostní životní styl pro hluboký, osvěžující spánek</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Den začíná předchozím večerem.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Pravidelnost</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Choďte spát a vstávejte ve stejnou dobu, i o víkendech.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Dopřejte si sedm až devět hodin spánku.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Večer</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Hodinu před spaním ztlumte světla a odložte obrazovky.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Odpoledne se vyhýbejte kávě a pozdě večer těžkým jídlům.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Ložnice</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Udržujte ložnici tmavou, tichou a chladnou.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Postel používejte jen ke spánku a odpočinku.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Celostní životní styl pro vyrovnané hormony a vnitřní rytmy</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Rovnováha je rytmus, ve kterém se tělo obnovuje.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rytmus</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Dodržujte pravidelnou dobu spánku, jídla a činnosti.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Ráno se vystavte dennímu světlu, abyste seřídili vnitřní hodiny.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Jezte dostatek zdravých tuků, bílkovin a zeleniny; omezte cukr a alkohol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Udržujte stabilní tělesnou hmotnost.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Péče</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Pravidelně se hýbejte a omezujte chronický stres.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Nechávejte si pravidelně kontrolovat močově-pohlavní soustavu.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Oblast životního stylu</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Nižší</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideální</translation>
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
        <translation>Střed</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Zapomněli jste heslo?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nepotřebujete se připojit?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Pracovat offline</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nemáte účet?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Zaregistrovat se</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Smazat můj účet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Zapomenuté heslo?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Zadejte přihlašovací jméno a heslo.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to znovu.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Používáte starou verzi softwaru %1. Aktualizujte prosím %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Server vás nemohl přihlásit (chyba %1). Zkuste to později.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Zdroj dat nelze inicializovat.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Server poslal odpověď, kterou nelze přečíst. Zkuste to později.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Systémová klíčenka neodpověděla: zapamatováno je jen vaše přihlašovací jméno, heslo bude nutné zadat při příštím spuštění.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ruční měřítko</translation>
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
        <translation>Novinky</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Vyladit zařízení</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné měření</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Měření stresu</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedávné</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Přijaté</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Nahrát offline měření</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Nahraná videa</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Zobrazit ladicí informace…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Můj účet</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Uložit ladicí informace…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Otevřít soubor…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Soubory %1 (*.lvd);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Soubor %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zastavte měření.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Během nahrávání nelze zavřít.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Uložit ladicí informace</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Soubory ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Ukládání ladicích informací</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Buďte prosím trpěliví. Může to chvíli trvat.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Je k dispozici nová verze %1 (&lt;b&gt;%2&lt;/b&gt;). Chcete ji nyní stáhnout a nainstalovat?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Měření</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>Ú&amp;čet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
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
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Umístěte štítky na začátek a konec oblastí vlivu a oblastí pozadí. Výpočet pak vyhodnotí statistický rozdíl mezi těmito oblastmi. Štítek přidáte pravým tlačítkem myši.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Počet bodů</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Odchylka S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Studentův t-test</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mannův–Whitneyho U-test</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Úroveň aktivity prostředí</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>rel. j.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Typ prostředí</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Využití</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Vliv na člověka</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Úroveň aktivity prostředí, rel. j.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoaktivní / geopatogenní stres</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Bez využití</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Výrazně zpomaluje, odčerpává energii</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Nízká aktivita</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditace</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Zpomaluje látkovou výměnu, zklidňuje</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Normální aktivita</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Spánek, obnova energie, volný čas</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Udržuje normální funkční aktivitu</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Vysoká aktivita</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Práce, sportovní činnosti</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Aktivace látkové výměny</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperaktivní</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Nadměrná aktivace, rychlé vyčerpání</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormální</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Chaotické změny úrovně stresu</translation>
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
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Mrak</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Přehrát video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>led</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>úno</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>bře</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>dub</translation>
    </message>
    <message>
        <source>May</source>
        <translation>kvě</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>čvn</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>čvc</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>srp</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>zář</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>říj</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>pro</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>rel. j.</translation>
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
        <translation>Odchylka plochy</translation>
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
        <translation>Střední plocha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Úroveň seberealizace člověka.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Sebevědomý člověk nepotřebuje dokazovat svou hodnotu sobě ani nikomu jinému. Zná svou cenu a jedná klidně.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Člověk potřebuje realizovat se nebo ukázat ve společnosti a ve svém blízkém okolí; právě teď je pro něj důležité uznání.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Člověk je velmi nejistý a trápí se tím, jak ho vnímají druzí.&lt;br&gt;Každé hodnocení zvenčí silně prožívá.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Člověk je sklíčený nebo tak unavený, že je mu jedno, kdo si o něm co myslí.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Člověk potřebuje ukázat se jako odborník nebo vůdce ve společenské sféře.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Nebo potřebuje něco dokázat sám sobě: člověka žene osobní cíl nebo nárok.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilita sociálního sebepojetí, pohodlí sociálního prostředí.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Člověk je uvolněný. Společenské okolí působí příjemně a bezpečně.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Člověk má několik různých, stejně důležitých úkolů a přepíná mezi nimi, což ho stojí trochu pohodlí.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Člověk prožívá stres související:&lt;br&gt;- se společenským prostředím;&lt;br&gt;- se vztahy s blízkými lidmi;&lt;br&gt;- s chybějícím vlastním místem.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Člověk je unavený, možná psychoemočně vyčerpaný, a nemá sílu ani chuť pečovat o své okolí.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>potřeba aktivní, přátelské vnější atmosféry, společnosti a společných činností.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>potřeba vytvořit pohodlí pro sebe a své blízké nebo potřeba být sám se sebou nebo potřeba tělesného kontaktu s blízkými (objetí apod.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Zvládání situace.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Člověk je v míru sám se sebou i se světem. Situace je pod kontrolou.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Buď se v životě člověka děje příliš mnoho změn najednou, nebo se snaží kontrolovat víc, než je možné.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Člověk je ve stavu paniky:&lt;br&gt;zdá se, že se události vymykají jakékoli kontrole.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Člověk je unavený, možná psychoemočně vyčerpaný. Zvládat situaci není možné.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Potřeba řídit a kontrolovat ve společnosti: v práci nebo ve skupině.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Potřeba řídit a kontrolovat v rodině a v osobních záležitostech.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Citová labilita.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Člověk je spokojený s citovým kontaktem a cítí podporu.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Buď má člověk pohyblivou povahu, nebo se emoce rychle mění kvůli nedávným událostem.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Člověk je v silném stresu, panice a nestabilním psychoemočním stavu; emoce se těžko udrží na uzdě.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Člověk je unavený, možná v depresivním rozpoložení, a proto nedokáže projevovat emoce a nevyhledává u druhých podporu ani pozornost.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Buď je oblast činnosti člověka spojena s péčí, láskou a empatií, nebo dává mnoho citu mnoha lidem.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Existují konkrétní blízcí lidé, k nimž člověk chová všechny své city a od nichž na oplátku očekává vřelé city.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Připravenost ke komunikaci.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Člověk je v harmonickém, dobrém stavu. Je otevřený komunikaci.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Buď člověk prožívá rozpor mezi potřebou komunikovat a tím, že na to není připraven.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Buď člověk prožívá silný rozpor mezi potřebou komunikovat a přáním stáhnout se, nebo se mu zdá nemožné promluvit.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Člověk je velmi unavený, možná psychoemočně vyčerpaný, a není připraven komunikovat.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Potřeba komunikovat se společností: být slyšen a veřejně se vyjadřovat.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Buď potřeba komunikovat jen s blízkými lidmi, nebo potřeba říct některému z nich něco důležitého.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Rovnováha vědomí a podvědomí.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Člověk je v harmonii, v klidném stavu a důvěřuje své intuici.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Buď je člověk úzkostný, protože tuší nebezpečí, nebo na něj čeká důležité rozhodnutí.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Člověk může mít sklon k záchvatům paniky.&lt;br&gt;Neurčité obavy mu berou mnoho sil.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Buď člověk prožívá iracionální strach z určitého předmětu, nebo je příliš unavený, aby naslouchal svému vnitřnímu hlasu.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>soustředění na potřebu předvídat vývoj nebo se rozhodovat v nejistotě, která souvisí se společností nebo s pracovními úkoly.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>zaměření na potřebu předvídat vývoj nebo se rozhodovat v nejistotě, která souvisí s osobními cíli.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Úroveň intelektuálního soustředění.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Člověk má konkrétní úkol nebo činnost vyžadující intelektuální soustředění a dokáže je udržet.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Buď je člověk od přírody velmi pohyblivý, nebo je jeho pozornost rozdělena mezi několik úkolů.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Člověk je nesoustředěný a roztržitý; myšlenky přeskakují z jednoho na druhé.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Člověk je velmi unavený a není schopen intelektuální činnosti.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potřeba intelektuálního soustředění na úkol pro pracovní nebo společensky důležité účely.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potřeba intelektuálního soustředění na úkol pro osobní účely, nebo člověka poslání nadchlo.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Úroveň psychodynamiky</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Psychodynamika je stabilní: pevná nervová soustava. Člověk si udržuje svůj stav i za měnících se podmínek.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Psychodynamika je nestabilní. Vysoká labilita. Slabá nervová soustava. Stav se mezi jednotlivými měřeními výrazně mění.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Psychodynamika je pohyblivá. Člověk se rychle přizpůsobuje, jeho stav však závisí na okolnostech.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodynamické charakteristiky</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Člověk je ve vyrovnaném stavu. Snadno se uplatní v každém úkolu, který zná. Zvládne aktivní činnost i činnost vyžadující soustředění.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Převaha procesů vzruchu</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Člověk je ve stavu hyperaktivity a silného citového vzrušení. Těžko se zastaví a odpočine si.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Člověk se snadno zvedne a rychle začne jednat, ale může mít potíže dokončit, co začal.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Převaha procesů útlumu</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Člověk je ve stavu silného útlumu. Začít jakoukoli činnost ho stojí mnoho úsilí.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Člověk má sklon k sedavé činnosti spojené se zvýšeným soustředěním a pílí.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Vaše zařízení %1 nebylo nalezeno!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Nyní připojte zařízení k počítači.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Kalibrace selhala!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Zkontrolujte polohu kovového válce a oba kontaktní konce kalibračního kabelu a zkuste to znovu. Pokud se tato zpráva zobrazí znovu, obraťte se na svého prodejce.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Připravují se vaše výsledky</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Buďte prosím trpěliví. Může to chvíli trvat.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Přepočítávání prstů</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Měření je dokončeno. Kliknutím na &lt;b&gt;Analyzovat&lt;/b&gt; je odešlete.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Čekejte prosím %1 s…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Chyba při výpočtu dat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Vyberte složku s obrázky prstů</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte &lt;b&gt;%1&lt;/b&gt; na čočku zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Měřit&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vyjměte kovovou válcovou vložku, vyvětrejte prostor kolem skleněné elektrody a kovovou válcovou vložku vraťte zpět.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Další cyklus začne za %n sekundu</numerusform>
            <numerusform>Další cyklus začne za %n sekundy</numerusform>
            <numerusform>Další cyklus začne za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný obrázek</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Kalibrace je dokončena.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Zařízení bylo resetováno.</translation>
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
        <translation>Měření</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Kalibrační data neexistují nebo jsou zastaralá. Proveďte kalibraci.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Čekejte prosím. Vyhodnocení na pozadí.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné měření</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Přiložte &lt;b&gt;pravý palec (1R)&lt;/b&gt; k elektrodě.&lt;br /&gt;&lt;br /&gt;Potom stiskněte tlačítko &lt;b&gt;MĚŘIT&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Měřit</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Automatické čištění</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vyčistit</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa nahoru</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyzovat</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Měření stresu</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte &lt;b&gt;pravý palec&lt;/b&gt; na čočku zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Měřit&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Měření jednoho prstu</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Vyberte prst k měření</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte prst na čočku zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Měřit&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série měření</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Vložte kovový válec do okénka čočky zařízení a klikněte na &lt;b&gt;Spustit&lt;/b&gt;. Před kalibrací očistěte skleněné plochy suchým hadříkem.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Náhled obrázku</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> sekund</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Výpočet a vizualizace nejsou v režimu offline k dispozici. Proveďte měření Varnik offline a pro zobrazení výsledků se přihlaste do softwaru %1.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Zastavit měření?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Zadejte štítek</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položte předmět na čočku zařízení a stiskněte mezerník nebo klikněte na &lt;b&gt;Měřit&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Změnit aktuální prst a přepočítat?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Odebrat obrázek prstu?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Chcete-li program vyzkoušet bez kamery, zvolte ve výběru zařízení (Ctrl+D) typ zařízení „Emulator“.</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Vybrat zařízení…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Zrušit měření? Vše dosud nasnímané bude ztraceno.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Analýza potřebuje alespoň %n snímek: zatím pořízeno %1.</numerusform>
            <numerusform>Analýza potřebuje alespoň %n snímky: zatím pořízeno %1.</numerusform>
            <numerusform>Analýza potřebuje alespoň %n snímků: zatím pořízeno %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Úplné měření</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Měření stresu</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Měření jednoho prstu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nové měření</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Režim offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Zadejte jméno osoby nebo prostředí:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Zadejte jméno, datum narození a pohlaví stávajícího uživatele přesně tak, jak jsou uvedeny ve vašem účtu. Pokud se pole „Pracovat offline“ vyplní pro nového uživatele, vytvoří se při příštím přihlášení automaticky nový profil.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Začněte psát text…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Zvolte typ měření:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importovat stará data</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Zadejte úplné datum narození</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Měření bylo uloženo. Chcete-li zobrazit výsledky, přihlaste se do softwaru a klikněte na &lt;b&gt;Nahrát&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Zastavte měření.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Uložit všechny obrázky</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Obrázek %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Vyberte složku pro uložení obrázků</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Velmi vysoká</translation>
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
        <translation>Kardiovaskulární systém</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Tračník – sestupný</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Tračník – esovitá klička</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Konečník</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepé střevo</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Tračník – vzestupný</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Tračník – příčný</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanáctník</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Kyčelník</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Lačník</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Slinivka břišní</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Játra</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Žlučník</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypofýza</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štítná žláza</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Nadledviny</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Páteř – krční oblast</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Páteř – hrudní oblast</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Páteř – bederní oblast</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Křížová kost</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Kostrč, oblast malé pánve</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Močově-pohlavní soustava</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Ledviny</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Uši, nos, čelistní dutina</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Hrdlo, hrtan, průdušnice</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Červovitý přívěsek</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Mozková oblast (cévy)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dýchací soustava</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Věnčité cévy</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Hrudní oblast</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifýza</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervová soustava</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunitní systém</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezina</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Pravé oko</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Levé oko</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Čelist, zuby</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Mozková oblast (kůra)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Břišní oblast</translation>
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
        <translation>Močově-pohlavní soustava (vlevo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Močově-pohlavní soustava (vpravo)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Levá ledvina</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Pravá ledvina</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Dýchací soustava (vlevo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Dýchací soustava (vpravo)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Hrudní oblast (vlevo)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Hrudní oblast (vpravo)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Hlava</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Endokrinní soustava</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Pohybový aparát</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Trávicí soustava</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srdce</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin plic</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jater</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin sleziny</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvin</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrdečníku</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tenkého střeva</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang tlustého střeva</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žlučníku</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang žaludku</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojitého ohřívače</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang močového měchýře</translation>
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
        <translation>Th1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>Th2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>Th3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>Th4</translation>
    </message>
    <message>
        <source>T5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>T6</source>
        <translation>Th6</translation>
    </message>
    <message>
        <source>T7</source>
        <translation>Th7</translation>
    </message>
    <message>
        <source>T8</source>
        <translation>Th8</translation>
    </message>
    <message>
        <source>T9</source>
        <translation>Th9</translation>
    </message>
    <message>
        <source>T10</source>
        <translation>Th10</translation>
    </message>
    <message>
        <source>T11</source>
        <translation>Th11</translation>
    </message>
    <message>
        <source>T12</source>
        <translation>Th12</translation>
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
        <translation>Kostrč</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Horní pravý střední řezák</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Horní pravý postranní řezák</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Horní pravý špičák</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Horní pravý první třenový zub</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Horní pravý druhý třenový zub</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Horní pravá první stolička</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Horní pravá druhá stolička</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Třetí stolička (zub moudrosti)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Horní levý střední řezák</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Horní levý postranní řezák</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Špičák</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Horní levý první třenový zub</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Horní levý druhý třenový zub</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Horní levá první stolička</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Horní levá druhá stolička</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Dolní levý střední řezák</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Dolní levý postranní řezák</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Dolní levý špičák</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Dolní levý první třenový zub</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Dolní levý druhý třenový zub</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Dolní levá první stolička</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Dolní levá druhá stolička</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Dolní pravý střední řezák</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Dolní pravý postranní řezák</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Dolní pravý špičák</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Dolní pravý první třenový zub</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Dolní pravý druhý třenový zub</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Dolní pravá první stolička</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Dolní pravá druhá stolička</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mléčné žlázy, dýchací soustava</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Jin srdce</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fáze: Oheň&lt;br /&gt;Řídí:&lt;br /&gt;- krevní oběh&lt;br /&gt;- srdeční rytmus&lt;br /&gt;- vědomí a spánek&lt;br /&gt;Nejvyšší aktivita: 11–13 h&lt;br /&gt;Nejnižší aktivita: 23–1 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián srdce vládne krvi a cévám a je sídlem mysli. Nerovnováha se projevuje bušením srdce, tísní na hrudi, špatným spánkem, neklidem a vznětlivostí, nebo smutkem a nedostatkem radosti. Ve vyrovnaném stavu dává vřelost, jasné myšlení a klidnou radost ze styku s druhými lidmi.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Jin plic</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fáze: Kov&lt;br /&gt;Řídí:&lt;br /&gt;- dýchání&lt;br /&gt;- kůži a ochlupení&lt;br /&gt;- obranu proti vnějším vlivům&lt;br /&gt;Nejvyšší aktivita: 3–5 h&lt;br /&gt;Nejnižší aktivita: 15–17 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián plic vládne dechu a energii přijímané ze vzduchu a rozprostírá ochrannou energii po kůži. Nerovnováha se projevuje kašlem, dušností, častým nachlazením, suchou kůží, smutkem a uzavíráním se do sebe. Ve vyrovnaném stavu dává hluboký dech, dobrou odolnost a schopnost pustit věci z hlavy.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Jin jater</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fáze: Dřevo&lt;br /&gt;Řídí:&lt;br /&gt;- ukládání krve&lt;br /&gt;- volné proudění energie&lt;br /&gt;- šlachy a oči&lt;br /&gt;Nejvyšší aktivita: 1–3 h&lt;br /&gt;Nejnižší aktivita: 13–15 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián jater udržuje energii celého těla v pohybu a v klidu ukládá krev. Nerovnováha se projevuje podrážděností a hněvem, bolestmi hlavy, svalovým napětím, unavenýma očima a nepravidelným trávením. Ve vyrovnaném stavu dává pružnost, plány dotažené do konce a vyrovnanou náladu.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Jin sleziny</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fáze: Země&lt;br /&gt;Řídí:&lt;br /&gt;- trávení a vstřebávání&lt;br /&gt;- svaly a končetiny&lt;br /&gt;- udržení krve v cévách&lt;br /&gt;Nejvyšší aktivita: 9–11 h&lt;br /&gt;Nejnižší aktivita: 21–23 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián sleziny přeměňuje potravu v energii a krev a rozvádí je tělem. Nerovnováha se projevuje nadýmáním, únavou po jídle, těžkými končetinami, modřinami a ustaranými myšlenkami, které se točí v kruhu. Ve vyrovnaném stavu dává dobrou chuť k jídlu, pevné svaly a jasnou, soustředěnou mysl.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvin</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fáze: Voda&lt;br /&gt;Řídí:&lt;br /&gt;- vodní rovnováhu&lt;br /&gt;- kosti, zuby a sluch&lt;br /&gt;- růst a rozmnožování&lt;br /&gt;Nejvyšší aktivita: 17–19 h&lt;br /&gt;Nejnižší aktivita: 5–7 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián ledvin uchovává vrozenou zásobu energie, z níž čerpají všechny ostatní orgány. Nerovnováha se projevuje slabostí v kříži a v kolenou, studenýma nohama, šuměním v uších, častým močením a strachem. Ve vyrovnaném stavu dává vytrvalost, sílu vůle a sílu, která vydrží až do stáří.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Jin osrdečníku</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fáze: Oheň&lt;br /&gt;Řídí:&lt;br /&gt;- ochranu srdce&lt;br /&gt;- krevní oběh&lt;br /&gt;- citové vztahy&lt;br /&gt;Nejvyšší aktivita: 19–21 h&lt;br /&gt;Nejnižší aktivita: 7–9 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián osrdečníku chrání srdce před vnějšími i vnitřními otřesy a řídí blízkost k druhým lidem. Nerovnováha se projevuje tlakem na hrudi, bušením srdce ve stresu, zraněnými city a obtížemi otevřít se. Ve vyrovnaném stavu dává vřelé vztahy plné důvěry a citovou ochranu.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Jang tenkého střeva</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fáze: Oheň&lt;br /&gt;Řídí:&lt;br /&gt;- oddělování čistého od nečistého&lt;br /&gt;- vstřebávání potravy&lt;br /&gt;- jasnost úsudku&lt;br /&gt;Nejvyšší aktivita: 13–15 h&lt;br /&gt;Nejnižší aktivita: 1–3 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián tenkého střeva třídí to, co tělo přijímá, potravu i dojmy. Nerovnováha se projevuje bolestmi břicha, špatným vstřebáváním, bolestí ramene a šíje a obtížemi rozlišit, co je důležité. Ve vyrovnaném stavu dává zdravý úsudek a dobré trávení.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Jang tlustého střeva</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fáze: Kov&lt;br /&gt;Řídí:&lt;br /&gt;- vylučování&lt;br /&gt;- vstřebávání vody v tlustém střevě&lt;br /&gt;- schopnost pustit&lt;br /&gt;Nejvyšší aktivita: 5–7 h&lt;br /&gt;Nejnižší aktivita: 17–19 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián tlustého střeva odstraňuje to, co tělo už nepotřebuje. Nerovnováha se projevuje zácpou nebo průjmem, kožními potížemi, bolestí zubů, ucpaným nosem a lpěním na minulosti. Ve vyrovnaném stavu dává lehkost a připravenost na nové.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Jang žlučníku</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fáze: Dřevo&lt;br /&gt;Řídí:&lt;br /&gt;- vylučování žluči&lt;br /&gt;- rozhodování&lt;br /&gt;- boky těla&lt;br /&gt;Nejvyšší aktivita: 23–1 h&lt;br /&gt;Nejnižší aktivita: 11–13 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián žlučníku podporuje játra a dává odvahu rozhodnout se. Nerovnováha se projevuje hořkou chutí, špatným trávením tuků, migrénou ve spáncích, bolestí podél boků a nerozhodností. Ve vyrovnaném stavu dává odvahu a rychlá, rozumná rozhodnutí.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Jang žaludku</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fáze: Země&lt;br /&gt;Řídí:&lt;br /&gt;- přijímání a zrání potravy&lt;br /&gt;- chuť k jídlu&lt;br /&gt;- posun potravy dolů&lt;br /&gt;Nejvyšší aktivita: 7–9 h&lt;br /&gt;Nejnižší aktivita: 19–21 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián žaludku přijímá potravu a připravuje ji pro slezinu. Nerovnováha se projevuje pálením žáhy, nevolností, říháním, přílišnou nebo nedostatečnou chutí k jídlu a bolestí na přední straně nohou. Ve vyrovnaném stavu dává zdravou chuť k jídlu a pocit dobré výživy.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojitého ohřívače</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fáze: Oheň&lt;br /&gt;Řídí:&lt;br /&gt;- tělesnou teplotu&lt;br /&gt;- vodní cesty&lt;br /&gt;- koordinaci tří tělesných dutin&lt;br /&gt;Nejvyšší aktivita: 21–23 h&lt;br /&gt;Nejnižší aktivita: 9–11 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián trojitého ohřívače propojuje hrudník, horní a dolní část břicha a udržuje v rovnováze jejich teplo a tekutiny. Nerovnováha se projevuje pocitem chladu nebo horka v částech těla, otoky, sklonem k nachlazení a slabou přizpůsobivostí změnám. Ve vyrovnaném stavu dává vyrovnanou tělesnou teplotu a dobrou přizpůsobivost.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Jang močového měchýře</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fáze: Voda&lt;br /&gt;Řídí:&lt;br /&gt;- shromažďování a vylučování moči&lt;br /&gt;- záda a páteř&lt;br /&gt;- nervovou soustavu&lt;br /&gt;Nejvyšší aktivita: 15–17 h&lt;br /&gt;Nejnižší aktivita: 3–5 h&lt;br /&gt;&lt;!-- sep --&gt;Meridián močového měchýře prochází celými zády a dotýká se bodů všech orgánů. Nerovnováha se projevuje bolestmi zad, ztuhlou šíjí, častým nebo bolestivým močením, napětím a bojácností. Ve vyrovnaném stavu dává uvolněná záda, pevné nervy a odolnost.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Vzhled stránky</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Velikost stránky</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Okraje</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Čísla stránek</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Zobrazit čísla stránek</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Svislá poloha</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Vodorovná poloha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Na střed</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Záhlaví a zápatí</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Zápatí</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 palců)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 palců</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Vyberte obrázek</translation>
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
        <translation>Prsty</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického měření</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametry)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analýza energetického měření)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(prsty)</translation>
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
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Životní styl</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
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
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Zaškrtněte alespoň jednu možnost</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dóši</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Jin jang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Orgány a systémy</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Prsty a sektory</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Obrázek nelze převést do odstínů šedi.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Není k dispozici žádný obrázek ke čtení.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Obrázek nelze přečíst: jeho formát nebo velikost nebyly rozpoznány.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Obrázek udává velikost %1 × %2 pixelů; obrázky větší než %3 × %3 se nečtou.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Obrázek o velikosti %1 × %2 pixelů se nečte: spolu s dříve přečtenými obrázky by po dekódování zabral více než %3 MiB, které smějí zabírat obrázky jednoho souboru.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Obrázek nelze dekódovat: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Soubor obrázku nelze otevřít: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Není k dispozici žádný obrázek k zápisu.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Obrázek se nečte: jeho data neodpovídají velikosti %1 × %2 pixelů, kterou udává jeho hlavička.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Zvětšit měřítko X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Zmenšit měřítko X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Zvětšit měřítko Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Zmenšit měřítko Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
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
        <translation>Seznam je prázdný</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Obecné&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Název souboru&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vytvořeno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Změněno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informace o uživateli&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jméno&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pohlaví&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum narození&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Přidat poznámku&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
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
        <translation>Nedostatek volného místa na disku</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 potřebuje více volného místa. Uvolněte místo na disku smazáním starých nebo nepotřebných souborů.

Volné místo %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Soubory Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportovat do CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Soubor %1 se nepodařilo zapsat.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>bajtů</translation>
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
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nelze otevřít „%1“</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Seznam je prázdný</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Vybrat…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Další…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Zařízení připojeno</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Zařízení odpojeno</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Připojování k hostiteli</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Vzdálené připojení navázáno</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Vzdálené připojení ukončeno</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Chyba připojení: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Čtení bajtů… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Zápis bajtů… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Nastavování parametrů zpracování obrazu…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Toto měření nebylo ve webové službě nalezeno.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Toto měření ještě nebylo vypočítáno.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Webová služba nemohla toto měření vypočítat.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Webová služba nemohla toto měření vypočítat: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Toto měření ještě nebylo vypočítáno, nebo je webová služba zaneprázdněná. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Webová služba stahování odmítla. Přihlaste se znovu.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Webová služba nemohla toto měření odeslat (chyba %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Webová služba neodpověděla včas. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>K webové službě se nepodařilo připojit. Zkontrolujte připojení k internetu.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_cs.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_cs.html</translation>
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
        <translation>Změnit velikost obrázku</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Šířka obrázku</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Výška obrázku</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Zachovat poměr stran</translation>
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
        <translation>P</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Měření nelze na serveru vytvořit, obraťte se na správce.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to znovu.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Server odmítl vytvořit měření (chyba %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Chyba připojení k serveru.
Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Server nepřijal obrázek prstu (chyba %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Každou sekundu</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Každé 2 sekundy</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Každé 3 sekundy</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Každé 4 sekundy</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Každých 5 sekund</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Každých 10 sekund</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Každých 20 sekund</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Každých 30 sekund</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Každých 60 sekund</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Obrázek prstu se nepodařilo uložit na disk: %1
Zůstává v paměti a uloží se s dalším obrázkem. Uvolněte prosím místo na disku.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Měření skončilo dříve, než uplynula jeho doba přípravy (%n sekunda): nic nebylo zaznamenáno, a proto nic nebylo uloženo.</numerusform>
            <numerusform>Měření skončilo dříve, než uplynula jeho doba přípravy (%n sekundy): nic nebylo zaznamenáno, a proto nic nebylo uloženo.</numerusform>
            <numerusform>Měření skončilo dříve, než uplynula jeho doba přípravy (%n sekund): nic nebylo zaznamenáno, a proto nic nebylo uloženo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 chybí</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>nepodařilo se ho spustit</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>skončil signálem %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>skončil s návratovým kódem %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Vyberte ze seznamu:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Vybrané zařízení:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Vyberte vhodné zařízení</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Zadejte název složky</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Vyberte platnou složku</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Velké ikony panelu nástrojů</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Čakry</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Nervová centra</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Barevné zobrazení</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Jednoduché zobrazení</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametry grafů</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Dělení stupnice</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Zobrazit sekundy</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Zobrazit body</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Hlavní karty</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Karty porovnání</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Barva štítků</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Barva výběru</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Tmavý</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Sdílet obrázek</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Zadejte e-mailovou adresu</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Zadejte e-mailovou adresu příjemce.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Neplatná e-mailová adresa.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Chyba při sdílení.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Zpráva byla odeslána.</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Vybrat písmo</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Malý editor</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Hudba čaker</translation>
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
        <translation>Životní styl</translation>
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
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolní</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Upravit štítky</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Vytisknout vše</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Uložit vybrané</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Uložit vybrané do nového souboru</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Vytisknout vybrané</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Vybrané vzorky nemohou nahradit měření, ze kterého pocházejí. Zvolte jiný soubor.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Vyjmout vybrané?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Soubor byl změněn.
Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Fyzický cyklus</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Emoční cyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Intelektuální cyklus</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Časové období:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatické měřítko</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorytmy</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Vyladit zařízení</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Aktualizační program %1 se nepodařilo spustit: %2. Lumivex běží dál.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nenahráno</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Nahráno</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nahrávání…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Offline měření</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Chyba při načítání souboru %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neplatné přihlašovací jméno nebo heslo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Nesprávné heslo, zkuste to znovu.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Data měření byla chybná a nelze je vypočítat.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Přístup odepřen.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Chyba připojení k serveru. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Smazat měření?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Úplné měření</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Jeden prst</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Měření stresu</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Režim napětí</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamika</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analýza energetického měření</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Obratle</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Celkově</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Neplatný název videosouboru, snímková frekvence nebo velikost snímku</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Videosoubor %1 se nepodařilo připravit</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 není čitelné video</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Celkový počet souborů 100 / Velikost 400 MB / Volné místo 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportovat snímky</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Počkejte prosím, snímky se exportují</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Celkový počet souborů: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Volné místo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Vyberte složku pro uložení videa</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Tato videa nebyla uložena (soubor se stejným názvem už možná existuje):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Chyba při exportu snímků souboru „%1“</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Smazat soubor?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Tato videa se nepodařilo smazat:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Soubory %1 (*.lvd);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Uložit měření pod jiným názvem</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Zobrazit prst</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Uložit jako obrázek</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Zobrazit sektory</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Zobrazit obrysy</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Rozměry elipsy</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Poloměr vnitřní kružnice</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Plocha (K)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (K), ×10&lt;sup&gt;-2&lt;/sup&gt; joulu</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Průměrná intenzita záře</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Vnitřní šum</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Vnitřní šum, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Délka vnitřního obrysu</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Poloměr vnitřního obrysu</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Délka vnějšího obrysu</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Poloměr vnějšího obrysu</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Koeficient tvaru</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametry spektra</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Maximální intenzita</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Minimální intenzita:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Střední intenzita:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Špičková intenzita:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Šířka spektra:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poloha histogramu</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intenzita:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Počet pixelů:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zesílení</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energie výboje</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Úroveň výkonu</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Předstih</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izočára</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Zobrazit původní obrázek</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Energetická paleta</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Kontrastní paleta</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Všechny sektory</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>prst</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Uložit obrázek prstu</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Soubory PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Celý obrázek</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Plocha&lt;/b&gt; – množství světelných kvant vytvořených subjektem v počítačových jednotkách (pixelech).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Plocha (K)&lt;/b&gt; – poměr plochy záře LUMIVEX-gramu k ploše záře kalibračního válce (pro sektor nebo celý obrázek).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizovaná plocha &lt;/b&gt;– poměr plochy LUMIVEX-gramu k ploše vnitřního oválu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzita&lt;/b&gt; – průměrná energie světelné emise v počítačových jednotkách.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Vnitřní šum&lt;/b&gt; – množství světla uvnitř vnitřního obrysu LUMIVEX-gramu, charakteristika aktivity organismu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; – energie světla v 10&lt;sup&gt;-2&lt;/sup&gt; joulu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (K)&lt;/b&gt; – energie korigovaná na úhlovou velikost sektorů.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropie)&lt;/b&gt; – poměr vnějšího obrysu LUMIVEX-gramu k vnitřnímu obrysu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;KT (koeficient tvaru)&lt;/b&gt; – počítá se podle vzorce KT = aL&lt;sup&gt;2&lt;/sup&gt;/S, kde L je délka vnějšího obrysu LUMIVEX-gramu a S je plocha LUMIVEX-gramu.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normy vypočtených parametrů pro sektor nebo celý obrázek.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (K)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Velmi nízká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Zvýšená</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Zobrazit protokoly</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Zadejte hledaný text…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Hledat dopředu</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Hledat dozadu</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Rozlišovat velikost písmen</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Celá slova</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Soubor protokolu %1 se nepodařilo vyprázdnit.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Okna programu (modul %1 vedle programu) se nepodařilo načíst: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Tabulky XLSX</translation>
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
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor zapnut</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časový limit ventilátoru</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Úroveň černé [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Zesílení [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energie výboje [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Úroveň výkonu [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID čipu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Úroveň výkonu</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Předstih</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilátor zapnut</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Časový limit ventilátoru</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Levý ořez</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Přidat osobu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Datum narození</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Upravit osobu</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Zadejte celé datum narození (den, měsíc a rok) nebo pole nechte prázdné</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Datum narození nemůže být v budoucnosti</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Jméno smí mít nejvýše %1 znaků</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Poznámka smí mít nejvýše %1 znaků</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Smazat štítek?</translation>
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
        <translation>joulů</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Rovnováha</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Upravit štítek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Zadejte jméno</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Zkontrolujte, zda jsou prsty %1 a %2 přitlačeny stejnou silou a ve správné poloze – velikosti obrázků se příliš liší.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Zkontrolujte přítlak a správnou polohu prstů na elektrodě (%1). Vepsaná elipsa palce by neměla být menší než u ostatních prstů.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Zkontrolujte přítlak a správnou polohu ukazováčku, prostředníčku a prsteníčku na elektrodě (%1). Vepsané elipsy by měly být téměř stejně velké.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Zkontrolujte přítlak a správnou polohu prstů na elektrodě (%1). Vepsaná elipsa malíčku by neměla být větší než u ostatních prstů.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>vlevo a vpravo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Zkontrolujte svislou polohu modré čáry u těchto prstů: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Část záře prstu je oříznutá! Posuňte tyto prsty blíže ke středu obrazu: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Zkontrolujte, zda jsou oba prsty správně umístěny – velikosti obrázků se příliš liší.</translation>
    </message>
</context>
</TS>
