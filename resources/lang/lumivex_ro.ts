<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți o etichetă</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> oră</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minut</translation>
    </message>
    <message>
        <source> second</source>
        <translation> secundă</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editare etichetă</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți un nume</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energie S</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energie D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Factor de formă S</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Factor de formă D</translation>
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
        <translation>Predominanța energiei stângi</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Predominanța energiei drepte</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Reziliență</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezervă de energie</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Echilibru simpatic/parasimpatic</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Număr de organe în dezechilibru (stânga)</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Număr de organe în dezechilibru (dreapta)</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminuată</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimă</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Crescută</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesiv</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Foarte scăzută</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Diminuată</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimă</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Diminuată</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Ridicată</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminuat</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Ridicat</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Afișează informațiile de depanare</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>LL</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Început</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Detaliile vederii energetice</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Treceți cu mouse-ul peste fiecare imagine a vederii energetice pentru a selecta un organ sau un sistem.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, imagine color</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, imagine alb-negru</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Vedere din stânga</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vedere din față</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vedere din dreapta</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Vedere echilibrată</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Înainte - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>După - %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Treceți cu mouse-ul peste fiecare chakră pentru a-i vedea descrierea</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvare câmp energetic</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakre)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparare câmpuri</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Toate sistemele</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclul fizic</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclul emoțional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclul intelectual</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Afișează de la</translation>
    </message>
    <message>
        <source>to</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Zi</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Inserare</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripturi</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Tastați pentru a căuta un parametru…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rulare</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Rulare totală</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportare imagini ale degetelor</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Documentul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Deschidere script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripturi (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Salvare script</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Scriptul a fost oprit: a rulat mai mult de %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepție netratată la linia %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultate pentru %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un dosar în care să salvați imaginile</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Imaginile nu au putut fi scrise:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n paragraf din ieșire omis]</numerusform>
            <numerusform>[%n paragrafe din ieșire omise]</numerusform>
            <numerusform>[%n de paragrafe din ieșire omise]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Motorul de scripturi nu a putut fi pornit: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Excepție netratată: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Scriptul a fost oprit.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Scriptul a fost încheiat: avea nevoie de mai mult decât cei %1 MiB de memorie pe care îi poate ocupa motorul de scripturi (setarea &quot;calcscript/memoryLimit&quot;).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Motorul de scripturi a eșuat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n fereastră de imagine nu a fost deschisă: o rulare deschide cel mult %1.</numerusform>
            <numerusform>%n ferestre de imagine nu au fost deschise: o rulare deschide cel mult %1.</numerusform>
            <numerusform>%n de ferestre de imagine nu au fost deschise: o rulare deschide cel mult %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Motorul de scripturi s-a încheiat odată cu scriptul: ceea ce păstrau rulările anterioare s-a pierdut.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Calibrarea a eșuat. Verificați conexiunea cablului de calibrare și încercați din nou. Dacă problema persistă, contactați reprezentantul local.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Dispozitivul nu poate fi calibrat.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Poziție greșită a cilindrului de titan.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raza zonei de analiză</translation>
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
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Setări de captură</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Poziția elipsei</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afișează sectoarele</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Resetare poziție elipsă</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obținere imagine</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Înregistrare video</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Nicio fișă nu corespunde cu „%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Nicio fișă nu deține etichetele alese.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista fișelor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Adăugare fișă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrare după etichetă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Lipire măsurătoare</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ștergeți utilizatorul &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Concluzii</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>M</source>
        <translation>B</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Numărul chakrei</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Numele chakrei</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Numele centrului</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proiecție pe planul fizic</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Cuvinte-cheie</translation>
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
        <translation>Simțul asociat</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspecte psihologice</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspecte fizice</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestări funcționale</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efectul lucrului cu chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Culoare alternativă</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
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
        <translation>Centrul sistemului nervos 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roșu</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Capătul coloanei între anus și organele genitale, zona perineului</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>forță vitală, putere, rezistență</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Pământ</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia Pământului</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>miros</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>instinct de supraviețuire, sentiment de siguranță, înrădăcinare, răbdare, încredere în viață</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>coloana vertebrală, oase, picioare și labele picioarelor, intestinul gros, rect, rinichi</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>alimentează corpul cu energie vitală, susține rezistența, imunitatea, tăria oaselor și eliminarea deșeurilor</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>întărește sentimentul de stabilitate și siguranță, crește rezistența fizică și ajută la păstrarea calmului sub presiune</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>glandele suprarenale, rinichii, rectul, intestinul gros, coloana vertebrală, membrele inferioare și întregul schelet</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>frică, nesiguranță, lipsă de energie, senzația de dezrădăcinare</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>lăcomie, încăpățânare, atașament față de lucrurile materiale</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centrul sistemului nervos 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>la 4-6 cm sub ombilic, la nivelul osului pubian</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atractivitate, creativitate materială</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Apă</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia vieții</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gust</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emoții, senzualitate, creativitate, bucuria de a trăi, capacitatea de a accepta schimbarea și plăcerea</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>organe reproducătoare, vezică, rinichi, limfă</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>reglează lichidele corpului, reproducerea și energia sexuală</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>deschide accesul la emoții și la impulsurile creative, sporește atractivitatea și ajută la a te bucura de viață fără vinovăție</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>aparatul reproducător, vezica urinară, rinichii, sistemul limfatic, echilibrul lichidelor corpului</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>răceală emoțională, vinovăție, pierderea dorinței</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>dependență emoțională, neliniște, exces de plăceri</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centrul sistemului nervos 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>galben</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>la 5-7 cm deasupra ombilicului, plexul solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>voință, perseverență, putere, hotărâre</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Foc</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralitate</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>văz</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>voință, stimă de sine, putere personală, ambiție, autodisciplină, responsabilitate</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>stomac, ficat, vezică biliară, pancreas, splină, intestinul subțire</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>guvernează digestia și metabolismul, distribuie energia în corp și menține constantă temperatura corpului</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>dezvoltă încrederea și hotărârea, face mai ușoară stabilirea și atingerea obiectivelor, refuzul atunci când e nevoie și acțiunea în locul așteptării; susține de asemenea digestia, o greutate stabilă și forța interioară care îi permite persoanei să-și păstreze propriul drum sub presiunea celorlalți</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>stomac, ficat, vezică biliară, pancreas, splină, intestinul subțire, întregul tub digestiv</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>stimă de sine scăzută, nehotărâre, dependență de părerea celorlalți</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>nevoie de control, furie, perfecționism, suprasolicitare la muncă</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centrul sistemului nervos 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centrul toracelui</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>iubire, bunătate, compasiune, armonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aer</translation>
    </message>
    <message>
        <source>love</source>
        <translation>iubire</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organele tactile</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>iubire, compasiune, iertare, acceptarea de sine și a celorlalți, echilibru emoțional</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>inimă, plămâni, timus, sistemul circulator, sâni, brațe și mâini, partea superioară a spatelui, umeri</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>controlează inima și circulația sângelui, respirația și apărarea imunitară și leagă chakrele inferioare de cele superioare, astfel încât să lucreze în echilibru</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>deschide inima către ceilalți oameni, ajută la iertarea rănilor vechi și la acceptarea de sine așa cum ești; relațiile devin mai calde și mai sincere, singurătatea și gelozia își pierd puterea, iar persoana se simte parte din lumea din jurul său; pe plan fizic ușurează respirația, calmează ritmul inimii și susține sistemul imunitar și circulația sângelui</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>singurătate, teama de a fi rănit, incapacitatea de a primi iubire</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>gelozie, iubire posesivă, sacrificarea de sine pentru ceilalți</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centrul sistemului nervos 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azuriu</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>baza gâtului, timus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativitate, armonie, calm, autorealizare</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creativitate</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>auz</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>exprimare de sine, comunicare, sinceritate, vorbire creativă, capacitatea de a asculta</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>gât, glanda tiroidă, corzi vocale, ceafă, gură, urechi</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>guvernează vorbirea și auzul, glanda tiroidă și ritmul metabolismului, căile respiratorii superioare și capacitatea de a exprima gânduri și sentimente</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>eliberează vocea, ajută la a-ți spune adevărul cu calm și la a fi ascultat și înțeles de ceilalți</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>glandele tiroidă și paratiroide, gât, laringe, ceafă, urechi, căile respiratorii superioare</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>timiditate, dificultate de a vorbi, teama de a fi judecat</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>vorbărie, aroganță, neascultarea celorlalți</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centrul sistemului nervos 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>albastru</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centrul creierului, epifiza</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>înțelepciune, voință</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumină</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>minte, intuiție</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuiție</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuiție, imaginație, clarviziune, claritate a gândirii, memorie, concentrare și înțelepciune</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>creier, ochi, hipofiză și glanda pineală, sistemul nervos</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>guvernează gândirea, memoria și concentrarea, văzul și reglarea hormonală prin hipofiză; îi permite persoanei să vadă legăturile dintre evenimente, să le anticipeze cursul și să ia decizii la timp</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>ascute atenția și memoria, dezvoltă intuiția și imaginația și ajută la a vedea o situație în ansamblu; gândurile devin mai clare, somnul mai profund, iar deciziile se iau cu mai puține îndoieli</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>creier, ochi, nas, hipofiză și glanda pineală, sistemul hormonal și reglarea centrală a somnului și a stării de veghe</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>confuzie, memorie slabă, lipsă de imaginație</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>trăirea în fantezii, dureri de cap, gândire excesivă</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centrul sistemului nervos 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>creștetul capului, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepție cosmică, supraconștiință, unitate</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>voință, conștiință, creativitate</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mintea colectivă</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>spiritualitate, sentimentul unității, conștiință superioară, pace interioară, sensul vieții</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>cortexul cerebral, sistemul nervos central, glanda pineală, piele</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>leagă persoana de întreg, dă sentimentul de sens și de scop, reglează ritmurile corpului prin glanda pineală și coordonează activitatea tuturor celorlalte centre și a sistemului nervos</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>aduce pace interioară și sentimentul de a face parte din ceva mai mare; persoana găsește sens în ceea ce face, grijile își pierd puterea, iar energia tuturor celorlalte chakre este adunată și îndreptată spre creștere și creație</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>cortexul cerebral, sistemul nervos central și periferic, glanda pineală, pielea, ritmurile zilnice de somn și activitate și coordonarea corpului ca întreg</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatie, pierderea sensului, izolare</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>desprindere de viața de zi cu zi, orgoliu spiritual</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centrele sistemului nervos autonom</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organe și sisteme controlate:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspecte psihologice:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Abordarea psihosomatică</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Programul Lumivex arată energia corpului sub forma a șapte centre așezate de-a lungul coloanei vertebrale, chakrele medicinei ayurvedice. Sectoarele chakrelor diferă de sectoarele degetelor folosite pentru organe și sisteme: fiecare chakră reunește sectoarele mai multor degete pe care tradiția ayurvedică i le atribuie.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Mărimea unui centru arată energia sectoarelor sale. Echilibrul unui centru este diferența dintre mâna stângă și cea dreaptă: un centru deplasat spre o parte primește mai multă energie de la acea mână.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Culoarele din jurul axei arată cât de mult se abate un centru de la normă: în culoarul gri sau verde abaterea este normală, în culoarul galben este medie, iar în culoarul roșu este mare.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>O abatere spre partea stângă a imaginii indică introversie, o întoarcere spre interior a energiei centrului; o abatere spre partea dreaptă indică extraversie, o exprimare a acesteia spre exterior. Ambele extreme sunt descrise mai jos pentru fiecare chakră.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Introversie extremă:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extraversie extremă:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Eroare: modificarea înălțimii sunetului nu poate porni.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Eroare: fluxul de intrare nu poate fi accesat pentru citire</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Fișierul de intrare folosește o codificare neacceptată.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Eroare: eșantionul sonor durează mai mult de patru minute.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Eroare: fișierul „%1” nu conține sunet.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Eroare: fluxul fișierului de ieșire nu poate fi accesat.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Eroare: fișierul „%1” nu poate fi deschis pentru scriere.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Eroare: fișierul „%1” nu poate fi deschis pentru citire.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Eroare la scrierea unui fișier WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Sunt acceptate numai fișiere WAV cu eșantioane de 8 sau 16 biți. Un fișier WAV cu eșantioane de %1 biți nu poate fi deschis. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Fișierul de intrare este deteriorat sau nu este un fișier WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Eroare: WavInFile::read(char*, int) funcționează numai cu eșantioane de 8 biți.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Eroare: WavOutFile::write(const char*, int) acceptă numai eșantioane de 8 biți.</translation>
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
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetrie</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energie medie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informații despre centrul nervos</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informații despre chakră</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Muncă</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Față de ceilalți</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Viață socială</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Față de sine</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emoții interioare</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertit</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamica chakrelor</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimetria chakrei %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Golire listă</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Comparând trei măsurători consecutive, obțineți informații suplimentare, cu o analiză a stării psiho-emoționale.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Eliminați din comparație?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optim</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Curbe</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamică</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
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
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vedere color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energie stânga</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energie față</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energie dreapta</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alinierea chakrelor</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alinierea centrilor nervoși</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparare %1 - grafice</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparare %1 - diagrame</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparare %1 - nor</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparare %1 - statistici</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparare %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparare câmp energetic</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Comparare diagramă</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Echilibru %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparare câmpuri</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparare parametri</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Se încarcă… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>deget</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezervă de energie</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Previzualizare tipărire</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvare ca PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Fișierul nu poate fi deschis: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Fișierul nu conține nicio măsurătoare.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Fișierul nu conține informații despre măsurătoare.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n imagine din fișier nu a putut fi citită:</numerusform>
            <numerusform>%n imagini din fișier nu au putut fi citite:</numerusform>
            <numerusform>%n de imagini din fișier nu au putut fi citite:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>și încă %n.</numerusform>
            <numerusform>și încă %n.</numerusform>
            <numerusform>și încă %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>B</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Nr. %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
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
        <translation>Organe și sisteme</translation>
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
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Fișierul ocupă %1 octeți; fișierele mai mari de %2 octeți nu se deschid (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>LL</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtru de dată</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Configurarea dispozitivului</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Control de calitate</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagine nefiltrată</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Afișează centrul imaginii</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centrul imaginii (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului superior, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului inferior, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului stâng, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului drept, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Diferența sus/jos, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Diferența stânga/dreapta, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Afișează spectrul filtrat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Elipsa interioară</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Bilanț energetic</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Controlul încărcării</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Conectare… Așteptați.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtru de zgomot</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obținere imagine</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Citire parametri</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie de măsurători</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Număr de imagini</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secunde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>În curs…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe peste %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe peste %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe peste %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Trecut</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Rază interioară greșită: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Bilanț energetic greșit între partea de sus și cea de jos a imaginii: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Bilanț energetic greșit între partea stângă și cea dreaptă a imaginii: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Valoare nouă setată: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Parametrii nu există</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Controlul de calitate a fost trecut.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Opriți controlul de calitate.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Se încarcă informațiile despre dispozitiv…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Eroare la încărcarea datelor</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data punerii în funcțiune</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data ultimei capturi</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data ultimei calibrări</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Număr total de măsurători</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Număr total de capturi</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicare modificări</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presetări</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restabilire valori implicite</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definit de utilizator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți un nume</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Există deja o presetare cu acest nume.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Ștergeți presetarea?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Urechea dreaptă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dinți partea dreaptă</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glanda tiroidă, gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dinți partea stângă</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Urechea stângă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana - zona cervicală</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana - zona toracică</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana - zona lombară</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacru, prostată</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacru</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccis, zona micului bazin, prostată</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, zona micului bazin</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cecum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracică, aparatul respirator</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistemul imunitar</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiză</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glanda suprarenală</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistemul nervos</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiză</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparatul respirator</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandele mamare, aparatul respirator</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronare</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rect, prostată</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partea stângă a inimii</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partea dreaptă a inimii</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Afișează etichetele</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afișează titlul</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Asociată cu elementele</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Guvernează</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Legată de următoarele organe</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Semnele dezechilibrului pot include</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pentru echilibrare, Ayurveda recomandă</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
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
        <translation>aer și eter (spațiu)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mișcarea, inclusiv respirația, circulația și impulsurile nervoase</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, creier, coapse, oase, rinichi, vezica urinară, pancreas</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>anxietate, piele uscată, constipație, somn agitat</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>alimente calde, umede și care dau stabilitate, o rutină zilnică regulată, masaj cu ulei și odihnă suficientă</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>foc și apă</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestia, metabolismul și producerea de energie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestinul subțire, ficat, splină, vezica biliară, rinichi, inimă, pancreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>iritabilitate, inflamație, arsuri la stomac, supraîncălzire</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>alimente răcoritoare, precum fructele dulci și legumele cu frunze verzi, moderație în muncă, timp petrecut în natură și mișcare liniștită</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>pământ și apă</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>structura și lubrifierea corpului</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomac, plămâni, pericard, triplul încălzitor, vezica urinară, pancreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargie, creștere în greutate, congestie, atașament, digestie lentă</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>alimente ușoare, calde și condimentate, exerciții fizice viguroase și regulate, varietate și trezire devreme</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ayurveda recunoaște trei energii fundamentale, doșele, care guvernează funcțiile fiziologice și psihologice ale corpului: Vata, Pitta și Kapha. Fiecare persoană deține o combinație unică a lor, stabilită la naștere, pe care Ayurveda o numește constituție sau Prakriti. Ea modelează constituția fizică, metabolismul și temperamentul. Stilul de viață, alimentația, anotimpul, vârsta și stresul îndepărtează doșele de acest echilibru natural, iar Ayurveda consideră aceste dezechilibre drept rădăcina majorității problemelor de sănătate. Valorile de mai jos arată cât de mult se abate fiecare doșă de la starea sa de echilibru.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Abaterea energiei</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informații despre doșă</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Fișierul descărcat nu a putut fi salvat pe acest computer.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Descărcarea acestei măsurători a fost întreruptă. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Editare document</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrare</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Aliniere stânga-dreapta</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserare imagine</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Tipărire document</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajare</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Nu există niciun dosar în care să fie scris documentul.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Editare imagine</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Culoare de umplere</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Editare imagine deget</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensiunea pensulei</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editare elipsă</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Resetare elipsă</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editare măsurătoare offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvare modificări</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Foarte ridicat</translation>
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
        <translation>energie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS stânga</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS dreapta</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Recomandări</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezervă de energie</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Nivel de energie: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dinte</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Concluzii și recomandări privind stilul de viață&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Întocmite de echipa de wellness Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Următoarele domenii ale vieții dumneavoastră necesită corecții:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Stilul dumneavoastră de viață este ideal! Cum ați reușit? Împărtășiți-vă secretele cu ceilalți.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Stilul dumneavoastră de viață este aproape ideal. Suntem impresionați!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Stilul dumneavoastră de viață este normal, dar se poate îmbunătăți. Puteți face și mai bine.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Stilul dumneavoastră de viață este obișnuit, dar puteți face mai bine!</translation>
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
        <translation>Lipsa de energie este adesea cauzată de factori legați de stilul de viață, precum somnul scurt sau întrerupt, mesele neregulate, mișcarea prea puțină și tensiunea de durată. Schimbările mici și constante o readuc de obicei.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Acordați prioritate unui somn de calitate: șapte până la nouă ore, la ore regulate.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Mențineți-vă hidratat, bând suficientă apă pe parcursul zilei.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Urmați o alimentație echilibrată, bazată pe alimente neprocesate, legume, fructe și proteine.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Faceți mișcare regulat, chiar și o scurtă plimbare zilnică.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Gestionați stresul prin tehnici de relaxare, precum respirația lentă sau meditația.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Folosiți dispozitivul Tunari în fiecare seară înainte de culcare.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Evitați mesele copioase și zaharurile adăugate, care provoacă scăderi bruște de energie.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beți 1–2 litri de apă pe zi.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Întrerupeți perioadele lungi de stat jos cu mișcare sau exerciții de întindere.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Energia scăzută și stresul ridicat se întăresc adesea reciproc: tensiunea tulbură somnul și refacerea, iar oboseala face ca fiecare solicitare să pară mai grea.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Cea mai potrivită abordare este să refaceți mai întâi capacitatea de recuperare și să reduceți treptat încărcarea:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Faceți din somn primul obiectiv al refacerii</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Păstrați o oră constantă de trezire, inclusiv la sfârșit de săptămână.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Asigurați un dormitor liniștit, întunecat și răcoros și țineți ecranele în afara lui.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Evitați mesele copioase târzii, alcoolul și cafeina aproape de ora de culcare.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Dacă apar sforăit puternic, pauze în respirație sau un somn care nu odihnește, mergeți la medic.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Practicați o activitate ușoară și dozată</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Începeți cu o mișcare ușor de susținut, de exemplu zece minute de mers, și adăugați puțin în fiecare săptămână.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Evitați tiparul &amp;laquo;totul sau nimic&amp;raquo;: prea mult în zilele bune și prăbușire după aceea.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Activitatea regulată poate susține somnul, dispoziția, concentrarea și toleranța la stres.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizați alimentația și hidratarea</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Luați mese regulate, cu proteine, legume sau fructe și cereale integrale.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Nu recurgeți în mod repetat la cafeină sau la alimente foarte dulci pentru a trece peste oboseală.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Asigurați un aport suficient de lichide pe parcursul zilei.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Reduceți încărcarea de stres, nu doar reacția la stres</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Identificați cei doi sau trei factori de stres principali și alegeți câte un pas practic pentru fiecare.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Practicați zilnic scurte exerciții de liniștire, precum respirația lentă sau o plimbare liniștită.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Dacă anxietatea, starea de spirit proastă, iritabilitatea sau concentrarea slabă durează de săptămâni, discutați cu un specialist.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Începeți să vă notați activitatea zilnică</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Notați orele și calitatea somnului, mesele, activitatea, factorii de stres și nivelul de energie, pentru a observa tipare.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consultați un specialist</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Cereți ajutor de urgență</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Solicitați îngrijiri medicale de urgență dacă oboseala este însoțită de durere în piept, lipsă de aer, leșin, slăbiciune bruscă sau gânduri de autovătămare.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Un prim obiectiv practic nu este atingerea imediată a energiei maxime, ci zile mai stabile și mai previzibile.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Vă aflați în zona optimă. Continuați tot așa.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Stresul ridicat trebuie tratat ca un semnal important de sănătate: încă nu este dăunător, dar arată că încărcarea este mai mare decât refacerea.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Măsuri imediate</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Respirați lent timp de 3–5 minute: inspirați timp de patru secunde și expirați timp de șase.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Faceți în fiecare oră pauze scurte, departe de ecrane.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Ieșiți o dată pe zi la o plimbare la lumina zilei.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Limitați cafeina după-amiaza.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Nu țineți telefonul lângă pat în timpul nopții.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Baze zilnice</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Somnul bun este esențial: păstrați ore regulate de culcare și de trezire.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Luați mese regulate și nu săriți peste micul dejun.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Faceți mișcare cel puțin douăzeci de minute în majoritatea zilelor.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Rezervați-vă în fiecare zi un scurt timp doar pentru dumneavoastră.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Păstrați legătura cu cel puțin o persoană care vă sprijină.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Strategii psihologice</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Țineți timp de 1–2 săptămâni un scurt jurnal al stresului: ce s-a întâmplat, cum v-ați simțit, ce v-a ajutat.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Separați ceea ce puteți schimba de ceea ce nu puteți și acționați asupra primului.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Stabiliți priorități zilnice realiste și refuzați sarcinile care pot aștepta.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Dacă munca este o cauză importantă, discutați despre volumul de lucru și despre așteptări cu persoanele implicate.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>În următoarele două săptămâni, acordați prioritate constanței, nu intensității:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Ore fixe de culcare și de trezire.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Douăzeci de minute de mișcare ușoară până la moderată în majoritatea zilelor.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinci minute de respirație lentă sau de exerciții de ancorare de două ori pe zi.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contact social cu adevărat important zilnic sau de mai multe ori pe săptămână.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>O acțiune clară și realizabilă asupra principalului factor de stres.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>O scurtă trecere în revistă, la sfârșitul fiecărei săptămâni, a ceea ce a ajutat și a ceea ce nu a ajutat.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Stresul ridicat nu înseamnă doar a fi ocupat: ține corpul în alertă, tulbură somnul și digestia și epuizează rezervele în timp.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Priorități imediate</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Respirați lent timp de 2–3 minute de mai multe ori pe zi.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Reduceți sarcinile zilelor următoare la ceea ce este cu adevărat necesar.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Protejați orele de somn înainte de orice altceva.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Spuneți unei persoane de încredere cum vă simțiți.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Nu folosiți alcoolul, nicotina sau sedativele ca principală metodă de a face față.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recomandări zilnice</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Păstrați un program constant de somn și de trezire.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Luați mese regulate și simple.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Mergeți pe jos sau faceți mișcare ușoară în fiecare zi, de preferință în aer liber.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Limitați seara știrile, rețelele sociale și ecranele.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Planificați pauze scurte între sarcinile solicitante.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Consumați puțină cafeină și evitați-o după-amiaza.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Notați zilnic, pe scurt, factorii declanșatori ai stresului, somnul, cafeina, simptomele și refacerea.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Semne de alarmă urgente</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Solicitați urgent ajutor medical în caz de durere în piept, palpitații cu amețeli, lipsă de aer, panică ce nu se calmează sau gânduri de a vă face rău.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Concluzie practică</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un plan de început rezonabil este:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilizarea orelor de somn și de masă.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Adăugarea de mișcare ușoară zilnică și de scurte exerciții de respirație.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Reducerea cafeinei și a stimulării inutile.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identificarea și modificarea principalilor factori de stres.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Solicitarea unei evaluări de specialitate dacă simptomele persistă, sunt severe sau se agravează.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Scopul nu este eliminarea oricărui stres, ci refacerea capacității de recuperare între perioadele stresante.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Echilibru simpatic/parasimpatic</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistem nervos autonom (SNA) instabil</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Disfuncția sau instabilitatea SNA este adesea legată de stresul de durată, de somnul insuficient sau de epuizare.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Poate duce la simptome precum hipotensiune ortostatică, palpitații, transpirații, tulburări digestive și oboseală.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Adesea există un dezechilibru între sistemul simpatic și cel parasimpatic, care trece rapid de la o parte la cealaltă.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recomandări pentru gestionarea unui SNA instabil</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consultați specialiști.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Dominanța sistemului nervos simpatic (SNS) înseamnă că organismul rămâne în stare de activare și de alertă mai mult timp decât este necesar.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Dominanța simpatică provoacă simptome precum puls accelerat, mușchi încordați și neliniște.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Menține ridicați hormonii stresului și încetinește digestia.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Face mai dificilă relaxarea și deconectarea după muncă.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Dominanța simpatică afectează negativ calitatea somnului și refacerea.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Gestionați stresul prin mindfulness, exerciții de respirație sau meditație.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Planificați pauze regulate în timpul zilei.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Limitați cafeina și alți stimulenți.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Petreceți timp în natură.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Păstrați serile liniștite și libere de sarcini solicitante.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Includeți în săptămâna dumneavoastră hobby-uri și activități plăcute.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Schimbări ale stilului de viață pentru un tonus parasimpatic nocturn</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Păstrați un program de somn constant și o rutină de seară liniștită, care să semnaleze corpului că ziua s-a încheiat.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Tehnici de respirație și relaxare</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Practicați respirația diafragmatică (abdominală profundă) câteva minute de mai multe ori pe zi.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Practicați meditația mindfulness sau exerciții de relaxare ghidată înainte de culcare.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Folosiți dispozitivul &lt;b&gt;Tunari&lt;/b&gt; în fiecare seară, în pat, înainte de somn.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Luați în considerare practici de împământare, precum mersul desculț pe iarbă.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Folosiți arome calmante, precum lavanda sau mușețelul (aromaterapie), pentru a vă ajuta să vă relaxați.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Activitate fizică</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Alegeți exerciții blânde, precum yoga, tai chi sau meditația, în locul antrenamentelor intense de seară.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Mergeți pe jos cel puțin 20 de minute în fiecare seară, după cină.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Dominanța sistemului nervos parasimpatic (SNP) înseamnă că organismul se află în cea mai mare parte într-o stare de repaus, digestie și refacere.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Dominanța parasimpatică favorizează bunăstarea fizică și psihică, dar când este puternică poate fi însoțită de lipsă de elan, lentoare și tensiune arterială scăzută.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Echilibrarea dominanței parasimpatice prin răspunsuri simpatice potrivite, precum mișcarea activă regulată și obiectivele zilnice clare, vă menține în același timp calm și alert.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Echilibrul dumneavoastră autonom este optim. Continuați tot așa.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Reziliență</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Vă aflați într-o stare de echilibru bun (homeostazie) cu mediul. Problemele dumneavoastră fizice sunt compensate de forța corpului și a minții. Continuați tot așa.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Vă aflați într-o stare de echilibru (homeostazie) scăzut cu mediul. Problemele dumneavoastră fizice sunt abia compensate de forța corpului și a minții. Reduceți încărcarea, refaceți-vă somnul și consultați un specialist.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Vă aflați într-o stare de echilibru (homeostazie) diminuat cu mediul. Problemele dumneavoastră fizice nu sunt compensate pe deplin de forța corpului și a minții. Verificați-vă nivelul de stres și de energie.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Rezervă de energie</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este optimă. Puteți folosi toată forța corpului și a minții. Continuați tot așa.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este medie. Încercați să evitați stresul ridicat și eforturile fizice excesive. Aveți grijă de somn și de alimentație.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este scăzută. Pentru a evita consecințele negative, trebuie să găsiți cauza. Reduceți încărcarea, protejați-vă somnul și consultați un specialist.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Rezerva mitocondriilor dumneavoastră este diminuată. Încercați să evitați stresul ridicat și eforturile fizice excesive. Aveți grijă de somn și de alimentație. Verificați-vă nivelul de stres și de energie.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Treceți cu mouse-ul deasupra pentru a vedea descrierea</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salvare muzică</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(muzică)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fișiere MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Creare muzică pe baza alinierii acestui centru</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Creare muzică pe baza alinierii acestei chakre</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Faceți clic pe un deget pentru a deschide o fereastră cu dispunerea sectoarelor acelui deget.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Butonul de paletă din colțul din stânga sus al ferestrei afișează imaginea originală în tonuri de gri: aceasta conține 256 de niveluri de luminozitate, față de cele 10 niveluri ale modului color.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Această filă servește la evaluarea vizuală a strălucirii, pentru a găsi emisii anormale.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Lumina din jurul modelului corpului este o proiecție a sectoarelor degetelor, nu o aură. Culorile ei sunt artificiale: strălucirea reală este în tonuri de gri și poate fi văzută în fila Degete.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Imaginile servesc unei analize structurale după manualul tipurilor de imagini, pe care îl puteți obține de la distribuitorul local Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Această filă cuprinde cele 12 meridiane ale Medicinei Tradiționale Chineze (MTC). Doar 6 dintre ele au puncte pe mâini.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Diagrama sectoarelor urmează metoda Su-Jok, astfel că fila face legătura între sectoarele Su-Jok și meridianele MTC. Un meridian cu un singur sector pe mâini nu deține echilibru.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Se afișează două valori:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;energia meridianului: energia medie a sectoarelor sale;&lt;/li&gt;&lt;li&gt;echilibrul său: diferența dintre sectoarele sale din stânga și din dreapta, în procente.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eneagrama împarte personalitatea în nouă tipuri grupate în trei centre:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;tipurile inimii 2, 3 și 4;&lt;/li&gt;&lt;li&gt;tipurile minții 5, 6 și 7;&lt;/li&gt;&lt;li&gt;tipurile corpului 8, 9 și 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Analiza se concentrează pe cele șapte tipuri de la 1 la 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schema dinte-organ (meridian) leagă fiecare dinte de organe și de sistemul nervos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Astfel de scheme nu sunt un instrument de diagnostic, dar pot reflecta starea energetică a dinților și a întregului corp.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vertebrele, segmentele nervoase spinale și punctele de acupunctură sunt legate între ele, astfel că fiecare vertebră este în relație cu anumite organe.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Această filă leagă energiile organelor de vertebre. Normele energetice sunt aceleași ca în toate celelalte file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Valoarea fiecărui organ provine din aria strălucirii: raportul dintre cilindrul de calibrare și strălucirea degetului.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Un dezechilibru între partea stângă și cea dreaptă poate fi interpretat în patru moduri: ambele părți scăzute, ambele ridicate, una scăzută și una ridicată, sau o parte normală și cealaltă nu.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Aria integrală (parametrul HS) este media diagramei. Zonele ei:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;foarte scăzută [-2,0 &amp;gt; -3,0]: epuizare, stări cronice;&lt;/li&gt;&lt;li&gt;scăzută [-0,6 &amp;gt; -2,0]: oboseală, resurse diminuate;&lt;/li&gt;&lt;li&gt;normală [-0,6 &amp;gt; 1,0]: o stare echilibrată;&lt;/li&gt;&lt;li&gt;ridicată [1,0 &amp;lt; 2,0]: activare, tensiune;&lt;/li&gt;&lt;li&gt;foarte ridicată [2,0 &amp;lt; 3,0]: supraexcitare, stări acute.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fiecare valoare este energia organului (arie &amp;times; intensitate &amp;times; coeficient de corecție), aceleași valori ca în filele Echilibru și Energia organelor.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Un dezechilibru între partea stângă și cea dreaptă se interpretează ca în diagrama ariilor.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Butonul care afișează diagrama ariilor suprapune cele două curbe, astfel încât să se poată găsi cele mai mari și cele mai mici diferențe dintre ele.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Rezerva de energie în procente este experimentală și nu deține norme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Organele și sistemele cu sectoare pe ambele mâini.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Coloanele estompate diferă cu mai puțin de 20 % între mâini (normal); coloanele evidențiate, cu mai mult de 20 %. Un dezechilibru de peste 40 % este considerat semnificativ chiar și într-o singură măsurătoare.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Evaluați pe parcursul mai multor măsurători. Sfat: concentrați-vă pe cel mult 3 organe cu cel mai mare dezechilibru.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lista completă a organelor și sistemelor, cu energia și echilibrul lor.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Pătratul din stânga arată energia, cel din dreapta echilibrul; valorile urmează numele între paranteze, în aceeași ordine.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Majoritatea organelor digestive au sectoare pe o singură mână și de aceea nu dețin echilibru.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Indicele de stres&lt;/b&gt;: calm [0,0 &amp;gt; 2,0]; optim [2,0 &amp;gt; 3,0]; crescut [3,0 &amp;gt; 4,0]; ridicat [4,0 &amp;gt; 6,0]; foarte ridicat [6,0 &amp;gt; 8,0]; excesiv [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energie&lt;/b&gt;: scăzută [0 - 20]; diminuată [20 - 40]; optimă [40 - 60]; crescută [60 - 80]; ridicată [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Echilibru simpatic/parasimpatic&lt;/b&gt;, în unități de 10&lt;sup&gt;-2&lt;/sup&gt; jouli: optim [0 - 1,5]; mediu [1,5 - 2,3]; ridicat [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Reziliență&lt;/b&gt;: optimă [&amp;gt; 50 %]; scăzută [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Rezervă de energie&lt;/b&gt;: scăzută [&amp;lt; 20 %]; diminuată [20 - 40 %]; medie [41 - 60 %]; normală [61 - 80 %]; ridicată [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cele trei cicluri (fizic, emoțional și intelectual) încep la data nașterii; fără o dată a nașterii pe fișă, fila nu este afișată.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Fiecare ciclu își urmează propria durată. Zilele în care toate trei se află la minim merită atenție.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Șase domenii ale vieții influențează cel mai mult starea energetică: alimentația, regimul de somn, activitatea hormonală (sexuală), mediul, activitatea fizică și psihologia (starea de conștiință).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Fiecare este legat de organe, sisteme și parametri integrali. Faceți clic pe un domeniu pentru a-i citi descrierea; tabelul de mai jos indică normele.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pentru a folosi muzica individuală aveți nevoie de Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Cum se interpretează?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Extindere</translation>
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
        <translation>Informații</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produse)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Rezervă de energie</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Restrângere</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dinte</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama ariilor)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama energetică)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(echilibru %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmuri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia organelor)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin-yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salvare câmp energetic</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un dosar în care să salvați imaginile</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(echilibrul organelor)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvare toate imaginile</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Imaginile acestei măsurători se află deja în dosarul %1. Le înlocuiți?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Aceste imagini nu au putut fi scrise în %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Concluzii)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Scăzută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Diminuată&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimă&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Crescută&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ridicată&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia organelor</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produse</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Muzica chakrelor</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Vedere echilibrată</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vedere color</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Echilibrul yin-yang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Diagrama ariilor optimă</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Diagrama energetică optimă</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Afișează diagrama ariilor</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Bilanț energetic</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza măsurătorii energetice</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomandări</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Produse nutriționale</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformatorul</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Ajutorul</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizatorul</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualistul</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Cercetătorul</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entuziastul</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Împăciuitorul</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loialul</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Provocatorul</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Tipul 1 – Reformatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principial, cu scop clar și stăpân pe sine, Reformatorul se străduiește să facă lucrurile corect și să îmbunătățească lumea din jur. Standardele înalte și un puternic simț al datoriei îi dau acestui tip integritate și claritate, dar se pot transforma în critică față de sine și de ceilalți atunci când viața nu corespunde idealului.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Tipul 2 – Ajutorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Cald, generos și dornic să le facă pe plac altora, Ajutorul se simte cel mai viu atunci când ceilalți au nevoie de el. Empatia și grija fac din acest tip un sprijin firesc pentru familie și prieteni, în timp ce propriile nevoi sunt ușor uitate sau exprimate doar indirect.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Tipul 3 – Realizatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptabil, ambițios și atent la imagine, Realizatorul își stabilește obiective și le atinge. Energia, eficiența și capacitatea de a-i inspira pe alții sunt punctele sale forte; riscul este să prețuiască succesul și recunoașterea mai mult decât sentimentele reale din spatele lor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Tipul 4 – Individualistul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expresiv, sensibil și introspectiv, Individualistul caută identitate și sens. Profunzimea trăirilor și creativitatea fac acest tip original și autentic, dar el poate zăbovi asupra a ceea ce lipsește și se poate simți diferit de toți ceilalți.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Tipul 5 – Cercetătorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perspicace, inovator și discret, Cercetătorul vrea să înțeleagă cum funcționează lucrurile. Cunoașterea și gândirea independentă sunt resursele sale; sub presiune se retrage în minte și își păstrează pentru sine energia și sentimentele.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Tipul 6 – Loialul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsabil, devotat și orientat spre siguranță, Loialul este un prieten și un coleg de echipă de încredere. Anticipează problemele și se pregătește pentru ele, dar îndoiala și anxietatea îl pot face să caute îndrumare la alții în loc să aibă încredere în propria judecată.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Tipul 7 – Entuziastul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontan, versatil și optimist, Entuziastul iubește experiențele și posibilitățile noi. Bucuria de a trăi și gândirea rapidă fac acest tip inspirator, dar el poate evita durerea și plictiseala rămânând mereu ocupat și dispersat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Tipul 8 – Provocatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sigur pe sine, hotărât și protector, Provocatorul preia conducerea și îi apără pe cei slabi. Forța și sinceritatea directă sunt darurile sale; partea de umbră este nevoia de control și greutatea de a-și arăta vulnerabilitatea.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Tipul 9 – Împăciuitorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptiv, liniștitor și comod, Împăciuitorul caută armonia interioară și exterioară. Vede fiecare punct de vedere și îi apropie pe oameni, dar poate evita conflictul atât de mult încât propriile dorințe și priorități trec în plan secund.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>În dezechilibru, Reformatorul devine rigid și plin de resentimente. Perfecționismul se transformă în autocritică permanentă și în iritare față de greșelile celorlalți; tensiunea se adună în corp, odihna pare nemeritată, iar micile detalii îi răpesc bucuria zilei. Îl ajută să accepte că binele este adesea suficient și să-și permită plăcerea și odihna fără să le câștige mai întâi.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>În dezechilibru, Ajutorul dă mai mult decât deține. Grija devine o cale de a fi iubit, iar eforturile neobservate duc la dezamăgire, epuizare și reproșuri tăcute. Propriul corp și propriile nevoi sunt neglijate până când oboseala sau boala impun o pauză. Îl ajută să ceară direct ceea ce îi trebuie și să dăruiască fără să aștepte ceva în schimb.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>În dezechilibru, Realizatorul trăiește pentru rezultate. Munca și imaginea succesului iau locul odihnei, relațiilor și sentimentelor; stresul se ascunde în spatele eficienței până când corpul protestează prin oboseală sau probleme de somn. Îl ajută să încetinească, să prețuiască a fi mai mult decât a face și să-i lase pe ceilalți să vadă omul din spatele realizărilor.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>În dezechilibru, Individualistul se retrage în propriile stări. Melancolia, invidia și sentimentul de a fi neînțeles îi consumă energia, iar rutina zilnică pare lipsită de sens. Îl ajută să-și ancoreze trăirile într-o activitate regulată, să observe ceea ce există deja și să-și împărtășească creativitatea cu ceilalți.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>În dezechilibru, Cercetătorul se izolează. Economisește energie evitând contactul, trăiește mai mult în gânduri decât în corp și neglijează somnul, hrana și mișcarea. Îl ajută să se deschidă treptat către lume, să-și împărtășească cunoștințele și sentimentele și să aibă grijă de nevoile simple ale corpului.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>În dezechilibru, Loialul este stăpânit de îngrijorare. Suspiciunea și teama de ceea ce ar putea merge prost țin sistemul nervos în alertă, iar deciziile sunt amânate. Îl ajută să-și clădească încrederea în propria judecată, să-și liniștească trupul prin respirație și mișcare și să întâmpine temerile cu fapte.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>În dezechilibru, Entuziastul aleargă de la un stimul la altul. Neliniștea și excesele îi risipesc energia, iar planurile neterminate se adună. Îl ajută să rămână la un singur lucru odată, să înfrunte sentimentele neplăcute în loc să fugă de ele și să găsească bucurie în momentele simple.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>În dezechilibru, Provocatorul luptă pentru control. Furia, nerăbdarea și refuzul de a-și arăta slăbiciunea încarcă relațiile și inima. Îl ajută să-i lase și pe alții să contribuie, să-și admită tandrețea și să-și folosească forța pentru a proteja, nu pentru a domina.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>În dezechilibru, Împăciuitorul adoarme față de sine. Inerția și evitarea conflictelor lasă obiective neîmplinite și sentimente nespuse; energia scade, iar zilele trec în rutină. Îl ajută să-și stabilească priorități clare, să spună ce dorește și să înceapă ziua cu mișcare.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>În echilibru, Reformatorul este înțelept, cu discernământ și tolerant. Simțul său a ceea ce este corect îi servește cu blândețe pe ceilalți, iar el îmbină standardele înalte cu seninătatea și umorul.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>În echilibru, Ajutorul este grijuliu și altruist, respectându-și totodată propriile limite. Iubirea curge liber, fără nevoia de recunoștință, și include grija față de sine.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>În echilibru, Realizatorul este autentic și inspirator. Urmărește obiective care contează cu adevărat și își pune succesul în slujba celorlalți, lăsând timp pentru odihnă și apropiere.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>În echilibru, Individualistul este creativ și sincer cu propriile emoții. Își transformă profunzimea trăirilor în frumusețe și sens și se simte acasă în lumea obișnuită.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>În echilibru, Cercetătorul este un vizionar lucid și deschis. Își împărtășește cu generozitate cunoașterea și rămâne legat de oameni și de propriul corp.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>În echilibru, Loialul este curajos și demn de încredere. Se încrede în sine și în ceilalți, acționează în ciuda îndoielilor și aduce stabilitate și cooperare în orice grup.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>În echilibru, Entuziastul este vesel și recunoscător. Numeroasele sale interese se îmbină în realizări concentrate și împlinitoare, iar el savurează pe deplin fiecare experiență.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>În echilibru, Provocatorul este mărinimos și eroic. Își folosește forța pentru a-i proteja și a-i întări pe ceilalți și își arată căldura la fel de deschis ca hotărârea.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>În echilibru, Împăciuitorul este prezent, conștient de sine și dinamic. Aduce pace fără să renunțe la sine și acționează după propriile priorități, cu o energie calmă.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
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
        <translation>Abatere</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Ultimele măsurători</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Măsurători</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Trimitere…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Trimitere către un utilizator</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrare după dată</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrare după tip</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Decupare pentru lipire în altă fișă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Lipire măsurătoare</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adăugare notă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvare modificări</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Tastați pentru a introduce text…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ștergeți măsurătoarea?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduceți NUMELE DE UTILIZATOR %1 al persoanei căreia doriți să-i trimiteți măsurătoarea.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Eroare la trimiterea măsurătorii.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nume de utilizator nevalid.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Măsurătoarea a fost deja trimisă.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Măsurătoarea a fost trimisă.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Consolă de scripturi…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Rularea unui script pe măsurătorile selectate</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Eroare la încărcarea fișierului măsurătorii.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Măsurători energetice</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>De la utilizatorul</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creată (durată)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creată</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Măsurători primite</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Măsurătoare completă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Măsurătoare de stres</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Măsurătoare pe un deget</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Înainte-după</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Măsurătoare de meditație</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare la conectarea la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valoare returnată nevalidă.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opțiuni de export</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoare</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deselectare totală</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selectați cel puțin un parametru și un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Se încarcă imaginile…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionare imagine…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiere imagine în clipboard</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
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
        <translation>fluxul de știri depășește %1 octeți</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>niciun răspuns complet în %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Știri</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Citire totală</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Captură video</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Urechea dreaptă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dinți partea dreaptă</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glanda tiroidă, gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dinți partea stângă</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Urechea stângă, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana - zona cervicală</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana - zona toracică</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana - zona lombară</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacru, prostată</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacru</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccis, zona micului bazin, prostată</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, zona micului bazin</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cecum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracică, aparatul respirator</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistemul imunitar</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiză</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glanda suprarenală</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistemul nervos</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiză</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparatul respirator</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandele mamare, aparatul respirator</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronare</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rect, prostată</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partea stângă a inimii</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partea dreaptă a inimii</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Dosarul de imagini %1 nu poate fi creat.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editare imagine</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Eliminare imagine deget</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Degetul %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Arie interioară</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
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
        <translation>Nivel de zgomot</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Unghi de început</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Unghi de sfârșit</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Arie interioară</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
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
        <translation>Indicele de început al conturului</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indicele de sfârșit al conturului</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Policele drept</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Arătătorul drept</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Mijlociul drept</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Inelarul drept</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Degetul mic drept</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Policele stâng</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Arătătorul stâng</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Mijlociul stâng</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Inelarul stâng</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Degetul mic stâng</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>degetul mare de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>degetul arătător de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>degetul mijlociu de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>degetul inelar de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>degetul mic de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>degetul mare de la mâna stângă</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>degetul arătător de la mâna stângă</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>degetul mijlociu de la mâna stângă</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>degetul inelar de la mâna stângă</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>degetul mic de la mâna stângă</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Despre Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Bilanț energetic</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiane yin-yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Starea funcțională a organelor și sistemelor</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descriere</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Opțiuni raport</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Nu a putut fi pornit niciun browser web. Deschideți această adresă într-un browser web:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Număr de pixeli</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Unghi (grade)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanță</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contur interior</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contur exterior</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Lățimea strălucirii</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valoare returnată nevalidă</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare la conectarea la server. Verificați conexiunea la internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Așteptați…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Datele sunt imbricate prea adânc pentru a putea fi salvate.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>„%1” nu poate fi scris ca nume de etichetă XML.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elementele sunt imbricate pe mai mult de %1 niveluri.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Fișierul este incomplet: se termină la linia %1 înainte de sfârșit. S-a citit doar ceea ce conține până acolo.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Un fișier de date conține o singură etichetă XML exterioară.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Fișierul nu este citit: linia sa %1 depășește %2 MiB, mai mult decât orice valoare a unui fișier de date.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Fără etichetă</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetă goală</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editare etichete…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Adăugare etichete</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adăugare etichetă</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Salt la</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Etichete [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Oră</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți o etichetă</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalul etichetelor</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Muzica chakrelor în MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Română</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 necesită biblioteca %2, care nu a putut fi încărcată: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 necesită funcția %2 din %3, care lipsește din aceasta</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>nicio bibliotecă indicată</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Legendă</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Activitate fizică</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentație</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psihologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Regimul zilei</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Activitate hormonală</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Activitatea fizică reflectă cât de bine este menținut corpul în mișcare și în formă. Ea privește coloana lombară, sacrul, coccisul și zona pelviană și hipotalamusul, care reacționează primele la prea puțină sau prea multă mișcare.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Alimentația arată cum face față tubul digestiv la ce și cum mâncați. Ea privește colonul, intestinul subțire, apendicele și zona abdominală, echilibrul dintre părțile lor stângă și dreaptă, precum și pancreasul, ficatul, vezica biliară și rinichii.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Mediul descrie cât de mult vă încarcă mediul înconjurător corpul: aerul, zgomotul, stresul electromagnetic și chimic. El privește gâtul, laringele și traheea și zgomotul strălucirii în interiorul degetelor mijlociu și inelar.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Psihologia reflectă echilibrul emoțional și rezistența la stres. Ea combină alinierea chakrelor, echilibrul dintre partea stângă și cea dreaptă a corpului, indicele de stres și starea glandelor suprarenale.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Regimul zilei arată cât de bine alternează odihna și activitatea și cât de odihnitor este somnul. El privește vasele coronare, epifiza, cortexul cerebral, ochii și sistemul cardiovascular.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Activitatea hormonală reflectă echilibrul ritmurilor interne ale corpului și al aparatului urogenital. Ea privește zona urogenitală și, la bărbați, prostata.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Stil de viață holistic pentru mai multă vitalitate fizică și mișcare</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Mișcarea este limbajul prin care corpul rămâne tânăr.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Mișcare zilnică</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Mergeți pe jos cel puțin 30 de minute pe zi, de preferință în aer liber și într-un ritm alert.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Întrerupeți în fiecare oră perioadele lungi de stat jos cu câteva minute de exerciții de întindere.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Urcați pe scări și faceți plimbări scurte ori de câte ori ziua vă permite.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Forță și flexibilitate</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Antrenați mușchii spatelui, ai abdomenului și ai bazinului de două-trei ori pe săptămână.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Adăugați exerciții ușoare de întindere, yoga sau pilates pentru a menține coloana flexibilă.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Lăsați zile de odihnă după antrenamentele intense și fiți atenți la semnele de suprasolicitare.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Băile calde, masajul și somnul suficient ajută mușchii să se refacă.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Stil de viață holistic pentru a aprinde focul digestiv și armonia alimentară</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Nu suntem doar ceea ce mâncăm, ci ceea ce digerăm.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritmul meselor</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Mâncați la ore regulate și lăsați trei-patru ore între mese.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Faceți din prânz masa principală și luați o cină ușoară și devreme.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Alegerea alimentelor</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Preferați alimente proaspete, de sezon și puțin procesate, cu multe legume și fibre.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Limitați zahărul, prăjelile, alcoolul și produsele foarte rafinate.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Beți suficientă apă pe parcursul zilei, de preferință caldă.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Mâncatul conștient</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Mâncați liniștit, mestecați bine și evitați ecranele la masă.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Opriți-vă înainte de a vă simți complet sătul.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Stil de viață holistic pentru armonie cu mediul în care trăiți</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>O casă sănătoasă este primul medicament.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Aer și lumină</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Aerisiți încăperile de mai multe ori pe zi și mențineți o umiditate moderată.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Petreceți zilnic timp la lumina zilei și în natură.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Mai puține încărcări</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Reduceți acasă zgomotul, fumul și detergenții chimici agresivi.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Țineți noaptea telefoanele și alte dispozitive departe de pat.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respirație</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Practicați o respirație calmă și profundă, mai ales după ce ați stat în locuri poluate.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Protejați-vă gâtul și căile respiratorii pe vreme rece și cu praf.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Stil de viață holistic pentru claritate mentală și echilibru emoțional</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Calmul nu este absența furtunilor, ci pacea din mijlocul lor.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Planificați pauze scurte în timpul zilei și observați primele semne de tensiune.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Folosiți exerciții de respirație, meditația sau rugăciunea pentru a vă liniști mintea.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relații</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Petreceți timp cu oameni care vă sprijină și vorbiți despre ceea ce vă frământă.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Învățați să refuzați cerințele care vă epuizează.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Bucurie</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Păstrați loc pentru hobby-uri, creativitate și joacă.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Cereți ajutorul unui specialist atunci când starea de spirit proastă sau anxietatea persistă.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Stil de viață holistic pentru un somn profund și odihnitor</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Ziua începe din seara precedentă.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regularitate</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Culcați-vă și treziți-vă la aceleași ore, inclusiv la sfârșit de săptămână.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Urmăriți să dormiți șapte până la nouă ore.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Seara</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Reduceți luminile și lăsați ecranele deoparte cu o oră înainte de culcare.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Evitați cafeaua după-amiaza și mesele copioase seara târziu.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Dormitorul</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Păstrați dormitorul întunecat, liniștit și răcoros.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Folosiți patul doar pentru somn și odihnă.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Stil de viață holistic pentru echilibrul hormonilor și al ritmurilor interne</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Echilibrul este ritmul în care corpul se înnoiește.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritm</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Păstrați ore regulate pentru somn, mese și activitate.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Expuneți-vă dimineața la lumina zilei pentru a vă regla ceasul intern.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Consumați suficiente grăsimi sănătoase, proteine și legume; limitați zahărul și alcoolul.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Mențineți o greutate corporală stabilă.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Îngrijire</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Faceți mișcare regulat și reduceți stresul cronic.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Faceți controale regulate ale aparatului urogenital.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Domeniul stilului de viață</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Sub normal</translation>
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
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mediu</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ține-mă minte</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Nu aveți nevoie de conexiune?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Lucru offline</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nu aveți cont?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Ștergerea contului meu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Introduceți numele de utilizator și parola.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Folosiți o versiune veche a programului %1. Actualizați %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Serverul nu v-a putut autentifica (eroarea %1). Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Sursa de date nu poate fi inițializată.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare la conectarea la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Serverul a trimis un răspuns care nu a putut fi citit. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Serviciul de chei al sistemului nu a răspuns: este reținut doar numele de utilizator, iar parola va trebui tastată la următoarea pornire.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Axa Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Scară manuală</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maxim</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Știri</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Reglare dispozitiv</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Măsurătoare completă</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importare</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Măsurătoare de stres</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recente</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primite</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Încărcare măsurători offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Videoclipuri înregistrate</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Urmărire</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Vizualizare informații de depanare…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Contul meu</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salvare informații de depanare…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Deschidere fișier…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Fișiere %1 (*.lvd);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Fișierul %1 nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Opriți măsurătoarea.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Nu se poate închide în timpul încărcării.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salvare informații de depanare</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fișiere ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Se salvează informațiile de depanare</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Vă rugăm să aveți răbdare. Operația poate dura câteva momente.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Este disponibilă o versiune nouă a %1 (&lt;b&gt;%2&lt;/b&gt;). Doriți să o descărcați și să o instalați acum?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Măsurătoare</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Cont</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Plasați etichete la începutul și la sfârșitul zonelor de influență și ale zonelor de fond. Calculul va evalua diferența statistică dintre aceste zone. Folosiți butonul din dreapta al mouse-ului pentru a adăuga o etichetă.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculare</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editare etichete</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți o etichetă</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Număr de puncte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Abatere S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Testul t Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Testul U Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivelul de activitate al mediului</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipul mediului</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influența asupra persoanei</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivelul de activitate al mediului, u. rel.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactiv / stres geopatogen</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>A nu se folosi</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Încetinește drastic, absoarbe energia</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Activitate scăzută</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditație</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Încetinește metabolismul, calmează</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Activitate normală</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Somn, refacerea energiei, timp liber</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Menține activitatea funcțională normală</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Activitate ridicată</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Muncă, activități sportive</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activarea metabolismului</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperactiv</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivare, epuizare rapidă</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Schimbări haotice ale nivelului de stres</translation>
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
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Redare video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>ian</translation>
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
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>iun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>iul</translation>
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
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>noi</translation>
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
        <translation>Arie</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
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
        <translation>Abaterea ariei</translation>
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
        <translation>Arie medie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivelul de autorealizare al persoanei.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>O persoană încrezătoare nu simte nevoia să-și dovedească valoarea nici sieși, nici altcuiva. Își cunoaște valoarea și acționează cu calm.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Persoana simte nevoia să se realizeze sau să se afirme în societate și în cercul apropiat; acum recunoașterea contează.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Persoana este foarte nesigură și se îngrijorează de felul în care o percep ceilalți.&lt;br&gt;Orice judecată din afară o afectează puternic.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Persoana este deprimată sau atât de obosită încât nu-i pasă cine ce crede despre ea.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Persoana simte nevoia să se afirme ca specialist sau lider în sfera socială.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Sau simte nevoia să-și dovedească ceva sieși: un obiectiv sau un standard personal o motivează.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitatea percepției sociale de sine, confortul mediului social.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Persoana este relaxată. Mediul social i se pare confortabil și sigur.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Persoana deține mai multe sarcini diferite, la fel de importante, și trece de la una la alta, ceea ce o costă o parte din confort.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Persoana trăiește un stres legat de:&lt;br&gt;- mediul social;&lt;br&gt;- relațiile cu persoanele apropiate;&lt;br&gt;- lipsa unui spațiu propriu.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Persoana este obosită, posibil epuizată psiho-emoțional, și nu mai găsește puterea și dorința de a se ocupa de cei din jur.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>nevoia unei atmosfere exterioare active și prietenoase, de companie și de activități comune.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>nevoia de a crea confort pentru sine și pentru cei dragi, sau nevoia de a fi singură cu sine, sau nevoia de contact fizic cu cei dragi (îmbrățișări etc.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controlul situației.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Persoana este împăcată cu sine și cu lumea. Situația este sub control.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Fie în viața persoanei se petrec prea multe schimbări deodată, fie încearcă să controleze mai mult decât este posibil.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Persoana se află într-o stare de panică:&lt;br&gt;evenimentele par să scape oricărui control.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Persoana este obosită, posibil epuizată psiho-emoțional. Controlul situației este imposibil.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Nevoia de a conduce și de a controla în societate: la muncă sau într-un grup.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Nevoia de a conduce și de a controla în familie și în chestiunile personale.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilitate emoțională.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Persoana este mulțumită de contactul emoțional și se simte sprijinită.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Fie persoana este de o fire schimbătoare, fie emoțiile se schimbă rapid din cauza unor evenimente recente.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Persoana se află sub un stres puternic, în panică și într-o stare psiho-emoțională instabilă; emoțiile sunt greu de stăpânit.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Persoana este obosită, poate într-o stare depresivă, și de aceea nu este în stare să-și arate emoțiile și nu caută sprijinul sau atenția celorlalți.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Fie domeniul de activitate al persoanei este legat de grijă, iubire și empatie, fie ea dăruiește multe sentimente multor oameni.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Există anumite persoane apropiate față de care persoana trăiește toate sentimentele și de la care așteaptă în schimb sentimente calde.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilitatea de a comunica.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Persoana se află într-o stare bună și armonioasă. Este deschisă comunicării.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Persoana trăiește un conflict între nevoia de a comunica și faptul că nu este pregătită pentru aceasta.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Fie persoana trăiește un conflict puternic între nevoia de a comunica și dorința de a se retrage, fie exprimarea i se pare imposibilă.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Persoana este foarte obosită, posibil epuizată psiho-emoțional, și nu este pregătită să comunice.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Nevoia de a comunica cu societatea: de a fi ascultată și de a se exprima în public.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Fie nevoia de a comunica doar cu persoanele apropiate, fie nevoia de a-i spune ceva important uneia dintre ele.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Echilibrul dintre conștient și subconștient.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Persoana se află într-o stare de armonie și de calm și se încrede în intuiția sa.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Fie persoana este neliniștită pentru că simte un pericol, fie urmează o decizie importantă.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Persoana poate fi predispusă la atacuri de panică.&lt;br&gt;Temerile vagi îi consumă multă putere.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Fie persoana simte o teamă irațională de un anumit obiect, fie este prea obosită pentru a-și asculta vocea interioară.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>concentrarea asupra nevoii de a anticipa evoluția evenimentelor sau de a lua decizii în condiții de incertitudine legate de societate sau de sarcinile de serviciu.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>concentrarea asupra nevoii de a anticipa evoluția evenimentelor sau de a lua decizii în condiții de incertitudine legate de obiective personale.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Nivelul de concentrare intelectuală.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Persoana se ocupă de o sarcină sau activitate anume care cere concentrare intelectuală și este capabilă să o mențină.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Fie persoana este foarte schimbătoare din fire, fie atenția îi este împărțită între mai multe sarcini.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Persoana se află într-o stare de deconcentrare și neatenție; gândurile sar de la un lucru la altul.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Persoana este foarte obosită și nu este în stare să desfășoare activități intelectuale.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Nevoia de concentrare intelectuală asupra unei sarcini în scopuri profesionale sau importante social.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Nevoia de concentrare intelectuală asupra unei sarcini în scopuri personale, sau misiunea o entuziasmează pe persoană.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Nivelul psihodinamicii</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Psihodinamica este stabilă: sistem nervos puternic. Persoana își păstrează starea atunci când condițiile se schimbă.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Psihodinamica este instabilă. Labilitate ridicată. Sistem nervos slab. Starea se schimbă puternic de la o măsurătoare la alta.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Psihodinamica este mobilă. Persoana se adaptează rapid, dar starea sa depinde de împrejurări.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Persoana se află într-o stare echilibrată. Se realizează ușor în orice sarcină pe care o cunoaște. Este capabilă atât de activitate dinamică, cât și de activitate care cere concentrare.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Dominanța proceselor de excitație</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Persoana se află într-o stare de hiperactivitate și de puternică excitație emoțională. Îi este greu să se oprească și să se odihnească.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Persoana se pune ușor în mișcare: începe ușor să acționeze, dar îi poate fi greu să termine ce a început.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Dominanța proceselor de inhibiție</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Persoana se află într-o stare puternic inhibată. Îi cere mult efort să înceapă orice activitate.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Persoana este înclinată spre activități sedentare, care cer o concentrare sporită și perseverență.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Dispozitivul %1 nu a fost găsit!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conectați acum dispozitivul la computer.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Calibrarea a eșuat!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verificați poziția cilindrului metalic și ambele capete de contact ale cablului de calibrare și încercați din nou. Dacă acest mesaj apare din nou, contactați distribuitorul.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Se pregătesc rezultatele</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Vă rugăm să aveți răbdare. Operația poate dura câteva momente.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Se recalculează degetele</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Măsurătoare încheiată. Faceți clic pe &lt;b&gt;Analiză&lt;/b&gt; pentru a o trimite.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Așteptați…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Așteptați %1 secunde…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selectați dosarul care conține imaginile degetelor</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați &lt;b&gt;%1&lt;/b&gt; pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe peste %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe peste %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe peste %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibrare încheiată.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Dispozitivul a fost resetat.</translation>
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
        <translation>Măsurătoare</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Datele de calibrare nu există sau sunt învechite. Efectuați calibrarea.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adăugare notă</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Selectare dispozitiv</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importare</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Adăugare etichetă</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Așteptați. Evaluare în fundal.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Măsurătoare completă</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Așezați &lt;b&gt;degetul mare drept (1R)&lt;/b&gt; pe electrod.&lt;br /&gt;&lt;br /&gt;Apoi apăsați butonul &lt;b&gt;SCANARE&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Curățire automată</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Curățire</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Elipsa în sus</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Măsurătoare de stres</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați &lt;b&gt;degetul mare drept&lt;/b&gt; pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Măsurătoare pe un deget</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selectați degetul de scanat</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați degetul pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie de măsurători</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Introduceți cilindrul metalic în fereastra lentilei dispozitivului și faceți clic pe &lt;b&gt;Pornire&lt;/b&gt;. Înainte de calibrare, curățați suprafețele de sticlă cu o cârpă uscată.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secunde</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Calculul și vizualizarea nu sunt disponibile în modul offline. Efectuați măsurătoarea Varnik offline și autentificați-vă în programul %1 pentru a vedea rezultatele.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Opriți măsurătoarea?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduceți o etichetă</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați obiectul pe lentila dispozitivului și apăsați bara de spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Schimbați degetul curent și recalculați?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Eliminați imaginea degetului?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Pentru a încerca programul fără cameră, alegeți tipul de dispozitiv &quot;Emulator&quot; la selectarea dispozitivului (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Selectare dispozitiv…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Anulați măsurătoarea? Tot ce a fost capturat până acum se va pierde.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Analiza are nevoie de cel puțin %n imagine: până acum s-au făcut %1.</numerusform>
            <numerusform>Analiza are nevoie de cel puțin %n imagini: până acum s-au făcut %1.</numerusform>
            <numerusform>Analiza are nevoie de cel puțin %n de imagini: până acum s-au făcut %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Măsurătoare completă</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Măsurătoare de stres</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Măsurătoare pe un deget</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Măsurătoare nouă</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Mod offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduceți numele persoanei sau al mediului:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduceți numele, data nașterii și sexul unui utilizator existent exact așa cum apar în contul dumneavoastră. Dacă introduceți datele unui utilizator nou în câmpurile de „Lucru offline”, la următoarea autentificare va fi creat automat un profil nou.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Începeți să tastați…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Bărbat</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femeie</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Alegeți tipul de măsurătoare:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importare vechi</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți un nume</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Introduceți o dată a nașterii completă</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Măsurătoarea a fost salvată. Pentru a vedea rezultatele, autentificați-vă în program și faceți clic pe &lt;b&gt;Încărcare&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Opriți măsurătoarea.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salvare toate imaginile</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>deget</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imaginea %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistici)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un dosar în care să salvați imaginile</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistemul cardiovascular</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cecum</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiză</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glandele suprarenale</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana - zona cervicală</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana - zona toracică</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana - zona lombară</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacru</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, zona micului bazin</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Rinichi</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Urechi, nas, sinus maxilar</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparatul respirator</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronare</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona toracică</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiză</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistemul nervos</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistemul imunitar</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Maxilar, dinți</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ochi</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostată</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Aparatul urogenital (stânga)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Aparatul urogenital (dreapta)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Aparatul respirator (stânga)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Aparatul respirator (dreapta)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona toracică (stânga)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona toracică (dreapta)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistemul endocrin</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Aparatul locomotor</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Aparatul digestiv</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin al inimii</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin al plămânilor</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin al ficatului</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin al splinei</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin al rinichilor</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin al pericardului</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang al intestinului subțire</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang al intestinului gros</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang al vezicii biliare</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang al stomacului</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang al triplului încălzitor</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang al vezicii urinare</translation>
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
        <translation>Coccis</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primul incisiv (central superior drept)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Al doilea incisiv (lateral superior drept)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canin (superior drept)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primul premolar (primul premolar superior drept)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Al doilea premolar (al doilea premolar superior drept)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primul molar (superior drept)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Al doilea molar (superior drept)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Al treilea molar (măseaua de minte)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primul incisiv (central superior stâng)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primul incisiv (lateral superior stâng)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canin</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primul premolar (primul premolar superior stâng)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Al doilea premolar (al doilea premolar superior stâng)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primul molar (superior stâng)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Al doilea molar (superior stâng)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisiv (central inferior stâng)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisiv (lateral inferior stâng)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canin (inferior stâng)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primul premolar (premolar inferior stâng)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Al doilea premolar (premolar inferior stâng)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primul molar (inferior stâng)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Al doilea molar (inferior stâng)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisiv (central inferior drept)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Al doilea incisiv (lateral inferior drept)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canin (inferior drept)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primul premolar (premolar inferior drept)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Al doilea premolar (premolar inferior drept)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primul molar (inferior drept)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Al doilea molar (inferior drept)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandele mamare, aparatul respirator</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin al inimii</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- circulația sângelui&lt;br /&gt;- ritmul inimii&lt;br /&gt;- conștiința și somnul&lt;br /&gt;Activitate maximă: 11-13&lt;br /&gt;Activitate minimă: 23-1&lt;br /&gt;&lt;!-- sep --&gt;Meridianul inimii guvernează sângele și vasele și este sediul minții. Dezechilibrul se manifestă prin palpitații, apăsare în piept, somn slab, neliniște și excitabilitate sau prin tristețe și lipsa bucuriei. În echilibru aduce căldură, gândire limpede și o bucurie liniștită în contactul cu ceilalți.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin al plămânilor</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fază: Metal&lt;br /&gt;Control:&lt;br /&gt;- respirația&lt;br /&gt;- pielea și părul corpului&lt;br /&gt;- apărarea față de influențele exterioare&lt;br /&gt;Activitate maximă: 3-5&lt;br /&gt;Activitate minimă: 15-17&lt;br /&gt;&lt;!-- sep --&gt;Meridianul plămânului guvernează respirația și energia preluată din aer și răspândește energia protectoare asupra pielii. Dezechilibrul se manifestă prin tuse, lipsă de aer, răceli frecvente, piele uscată, tristețe și retragere. În echilibru aduce o respirație profundă, o rezistență bună și capacitatea de a lăsa lucrurile să treacă.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin al ficatului</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fază: Lemn&lt;br /&gt;Control:&lt;br /&gt;- depozitarea sângelui&lt;br /&gt;- curgerea liberă a energiei&lt;br /&gt;- tendoanele și ochii&lt;br /&gt;Activitate maximă: 1-3&lt;br /&gt;Activitate minimă: 13-15&lt;br /&gt;&lt;!-- sep --&gt;Meridianul ficatului menține în mișcare energia întregului corp și depozitează sângele în repaus. Dezechilibrul se manifestă prin iritabilitate și furie, dureri de cap, tensiune musculară, ochi obosiți și o digestie neregulată. În echilibru aduce flexibilitate, planuri duse la capăt și o dispoziție echilibrată.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin al splinei</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fază: Pământ&lt;br /&gt;Control:&lt;br /&gt;- digestia și asimilarea&lt;br /&gt;- mușchii și membrele&lt;br /&gt;- menținerea sângelui în vase&lt;br /&gt;Activitate maximă: 9-11&lt;br /&gt;Activitate minimă: 21-23&lt;br /&gt;&lt;!-- sep --&gt;Meridianul splinei transformă hrana în energie și sânge și le poartă prin corp. Dezechilibrul se manifestă prin balonare, oboseală după mese, membre grele, vânătăi și gânduri îngrijorate care se învârt în cerc. În echilibru aduce poftă de mâncare, mușchi fermi și o minte limpede și concentrată.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin al rinichilor</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fază: Apă&lt;br /&gt;Control:&lt;br /&gt;- echilibrul hidric&lt;br /&gt;- oasele, dinții și auzul&lt;br /&gt;- creșterea și reproducerea&lt;br /&gt;Activitate maximă: 17-19&lt;br /&gt;Activitate minimă: 5-7&lt;br /&gt;&lt;!-- sep --&gt;Meridianul rinichiului păstrează rezerva înnăscută de energie din care se hrănesc toate celelalte organe. Dezechilibrul se manifestă prin slăbiciune în zona lombară și a genunchilor, picioare reci, țiuituri în urechi, urinare frecventă și frică. În echilibru aduce rezistență, voință și o putere care durează până la bătrânețe.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin al pericardului</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- protecția inimii&lt;br /&gt;- circulația&lt;br /&gt;- relațiile emoționale&lt;br /&gt;Activitate maximă: 19-21&lt;br /&gt;Activitate minimă: 7-9&lt;br /&gt;&lt;!-- sep --&gt;Meridianul pericardului apără inima de șocurile exterioare și interioare și guvernează apropierea de ceilalți oameni. Dezechilibrul se manifestă prin apăsare în piept, palpitații la stres, sentimente rănite și dificultatea de a se deschide. În echilibru aduce relații calde, pline de încredere, și protecție emoțională.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang al intestinului subțire</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- separarea purului de impur&lt;br /&gt;- absorbția hranei&lt;br /&gt;- claritatea judecății&lt;br /&gt;Activitate maximă: 13-15&lt;br /&gt;Activitate minimă: 1-3&lt;br /&gt;&lt;!-- sep --&gt;Meridianul intestinului subțire triază ceea ce primește corpul, atât hrana, cât și impresiile. Dezechilibrul se manifestă prin dureri abdominale, absorbție slabă, dureri de umăr și de ceafă și dificultatea de a deosebi ce este important. În echilibru aduce judecată sănătoasă și o digestie bună.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang al intestinului gros</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fază: Metal&lt;br /&gt;Control:&lt;br /&gt;- eliminarea&lt;br /&gt;- absorbția apei în colon&lt;br /&gt;- eliberarea de ceea ce nu mai e necesar&lt;br /&gt;Activitate maximă: 5-7&lt;br /&gt;Activitate minimă: 17-19&lt;br /&gt;&lt;!-- sep --&gt;Meridianul intestinului gros elimină ceea ce corpului nu-i mai trebuie. Dezechilibrul se manifestă prin constipație sau diaree, probleme ale pielii, dureri de dinți, nas înfundat și agățarea de trecut. În echilibru aduce ușurință și deschidere către nou.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang al vezicii biliare</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fază: Lemn&lt;br /&gt;Control:&lt;br /&gt;- secreția bilei&lt;br /&gt;- deciziile&lt;br /&gt;- părțile laterale ale corpului&lt;br /&gt;Activitate maximă: 23-1&lt;br /&gt;Activitate minimă: 11-13&lt;br /&gt;&lt;!-- sep --&gt;Meridianul vezicii biliare sprijină ficatul și dă curajul de a decide. Dezechilibrul se manifestă prin gust amar, digestie slabă a grăsimilor, migrene la tâmple, dureri de-a lungul părților laterale ale corpului și nehotărâre. În echilibru aduce curaj și decizii rapide și înțelepte.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang al stomacului</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fază: Pământ&lt;br /&gt;Control:&lt;br /&gt;- primirea și maturarea hranei&lt;br /&gt;- pofta de mâncare&lt;br /&gt;- coborârea hranei&lt;br /&gt;Activitate maximă: 7-9&lt;br /&gt;Activitate minimă: 19-21&lt;br /&gt;&lt;!-- sep --&gt;Meridianul stomacului primește hrana și o pregătește pentru splină. Dezechilibrul se manifestă prin arsuri, greață, eructații, poftă de mâncare prea mare sau prea mică și dureri în partea din față a picioarelor. În echilibru aduce o poftă de mâncare sănătoasă și senzația de a fi bine hrănit.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang al triplului încălzitor</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- temperatura corpului&lt;br /&gt;- căile apei&lt;br /&gt;- coordonarea celor trei cavități ale corpului&lt;br /&gt;Activitate maximă: 21-23&lt;br /&gt;Activitate minimă: 9-11&lt;br /&gt;&lt;!-- sep --&gt;Meridianul triplului încălzitor leagă toracele, abdomenul superior și pe cel inferior și le menține în echilibru căldura și lichidele. Dezechilibrul se manifestă prin senzație de frig sau de căldură în anumite părți ale corpului, umflături, tendință de a răci și o adaptare slabă la schimbări. În echilibru aduce o temperatură a corpului uniformă și o bună capacitate de adaptare.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang al vezicii urinare</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fază: Apă&lt;br /&gt;Control:&lt;br /&gt;- stocarea și eliminarea urinei&lt;br /&gt;- spatele și coloana vertebrală&lt;br /&gt;- sistemul nervos&lt;br /&gt;Activitate maximă: 15-17&lt;br /&gt;Activitate minimă: 3-5&lt;br /&gt;&lt;!-- sep --&gt;Meridianul vezicii urinare străbate tot spatele și atinge punctele fiecărui organ. Dezechilibrul se manifestă prin dureri de spate, ceafă înțepenită, urinare frecventă sau dureroasă, tensiune și teamă. În echilibru aduce un spate relaxat, nervi echilibrați și reziliență.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Dimensiunea paginii</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numere de pagină</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Afișează numerele de pagină</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Poziție verticală</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Poziție orizontală</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Antet și subsol</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Antet</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inchi)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 inchi</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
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
        <translation>Degete</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza măsurătorii energetice</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analiza măsurătorii energetice)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Bifați cel puțin o opțiune</translation>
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
        <translation>Doșe</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Imaginea nu poate fi convertită în tonuri de gri.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Nu există nicio imagine de citit.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Imaginea nu poate fi citită: formatul sau dimensiunea ei nu sunt recunoscute.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Imaginea declară o dimensiune de %1 x %2 pixeli; imaginile mai mari de %3 x %3 nu sunt citite.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Imaginea de %1 x %2 pixeli nu este citită: împreună cu imaginile citite înaintea ei, ar ocupa mai mult decât cei %3 MiB pe care îi pot ocupa imaginile unui fișier după decodare.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Imaginea nu poate fi decodată: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Fișierul imaginii nu poate fi deschis: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Nu există nicio imagine de scris.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Imaginea nu este citită: datele sale nu corespund dimensiunii de %1 x %2 pixeli declarate în antetul său.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Mărire scară X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Micșorare scară X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Mărire scară Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Micșorare scară Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Listă goală</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Numele fișierului&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Date despre utilizator&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nume&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sex&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Bărbat</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femeie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data nașterii&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adăugare notă&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți un nume</translation>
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
        <translation>Spațiu liber pe disc insuficient</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesită spațiu liber suplimentar. Eliberați spațiu pe disc ștergând fișierele vechi sau inutile.

Spațiu liber %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Fișiere Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportare în CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvare ca PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>octeți</translation>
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
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>„%1” nu a putut fi deschis</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Listă goală</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Selectare…</translation>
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
        <translation>Mai multe…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispozitiv conectat</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispozitiv deconectat</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Conectare la gazdă</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexiune la distanță stabilită</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexiune la distanță închisă</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Eroare de conexiune: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Citire octeți… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Scriere octeți… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Setarea parametrilor de procesare a imaginii…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Această măsurătoare nu a fost găsită în serviciul web.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Această măsurătoare nu a fost calculată încă.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Serviciul web nu a putut calcula această măsurătoare.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Serviciul web nu a putut calcula această măsurătoare: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Această măsurătoare nu a fost calculată încă sau serviciul web este ocupat. Încercați din nou peste câteva momente.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Serviciul web a refuzat descărcarea. Autentificați-vă din nou.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Serviciul web nu a putut trimite această măsurătoare (eroarea %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Serviciul web nu a răspuns la timp. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Serviciul web nu a putut fi contactat. Verificați conexiunea la internet.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_ro.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_ro.html</translation>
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
        <translation>Redimensionare imagine</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Lățimea imaginii</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Înălțimea imaginii</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Păstrare proporții</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>S</translation>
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
        <translation>Măsurătoarea nu poate fi creată pe server; contactați administratorul.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Serverul a refuzat crearea măsurătorii (eroarea %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Eroare la conectarea la server.
Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Serverul nu a acceptat imaginea degetului (eroarea %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>În fiecare secundă</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>La fiecare 2 secunde</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>La fiecare 3 secunde</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>La fiecare 4 secunde</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>La fiecare 5 secunde</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>La fiecare 10 secunde</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>La fiecare 20 de secunde</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>La fiecare 30 de secunde</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>La fiecare 60 de secunde</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Imaginea degetului nu a putut fi salvată pe disc: %1
Este păstrată în memorie și va fi salvată odată cu următoarea imagine. Eliberați spațiu pe disc.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Rularea s-a încheiat înainte de sfârșitul timpului său de pregătire de %n secundă: nu s-a înregistrat nimic, așa că nu s-a salvat nimic.</numerusform>
            <numerusform>Rularea s-a încheiat înainte de sfârșitul timpului său de pregătire de %n secunde: nu s-a înregistrat nimic, așa că nu s-a salvat nimic.</numerusform>
            <numerusform>Rularea s-a încheiat înainte de sfârșitul timpului său de pregătire de %n de secunde: nu s-a înregistrat nimic, așa că nu s-a salvat nimic.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 lipsește</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>nu a putut fi pornit</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>s-a încheiat cu semnalul %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>s-a încheiat cu codul de ieșire %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Selectare dispozitiv</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Selectare din listă:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipul dispozitivului</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Numele dispozitivului</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispozitiv selectat:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selectați un dispozitiv potrivit</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduceți numele dosarului</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selectați un dosar valid</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Pictograme mari în bara de instrumente</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vedere color</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vedere simplă</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Culori</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametrii graficelor</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Gradație</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precizie</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afișează secundele</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afișează punctele</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>File principale</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>File de comparare</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Culoarea etichetelor</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Culoarea selectată</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Luminoasă</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Întunecată</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partajare imagine</translation>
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
        <translation>Introduceți adresa de e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Introduceți adresa de e-mail a destinatarului.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresă de e-mail nevalidă.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Eroare la partajare.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Mesaj trimis.</translation>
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
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrare</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Selectare font</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Editor simplu</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Muzica chakrelor</translation>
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
        <translation>Stil de viață</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogramă</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Superiori</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferiori</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editare etichete</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tipărire totală</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salvare selecție</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salvare selecție într-un fișier nou</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Tipărire selecție</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Eșantioanele selectate nu pot înlocui măsurătoarea din care provin. Alegeți alt fișier.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Decupați selecția?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Fișierul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclul fizic</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclul emoțional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclul intelectual</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Interval de date:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Scară automată</translation>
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
        <translation>Bioritmuri</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Reglare dispozitiv</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Programul de actualizare %1 nu a putut fi pornit: %2. Lumivex continuă să funcționeze.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Neîncărcată</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Încărcată</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Măsurători offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Eroare la încărcarea fișierului %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Datele măsurătorii erau greșite și nu pot fi calculate.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare la conectarea la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Ștergeți măsurătoarea?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Măsurătoare completă</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Măsurătoare de stres</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Mod tensiune</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analiza măsurătorii energetice</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Ansamblu</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Nume de fișier video, frecvență a cadrelor sau dimensiune a cadrelor nevalide</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Fișierul video %1 nu a putut fi pregătit</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 nu este un videoclip care poate fi citit</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Număr total de fișiere 100 / Dimensiune 400 MB / Spațiu liber 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportare cadre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Așteptați exportarea cadrelor</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Număr total de fișiere: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spațiu liber: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selectați un dosar în care să salvați videoclipul</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Aceste videoclipuri nu au fost salvate (este posibil să existe deja un fișier cu același nume):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Eroare la exportarea cadrelor din fișierul „%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Ștergeți fișierul?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Aceste videoclipuri nu au putut fi șterse:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Fișiere %1 (*.lvd);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Salvarea măsurătorii cu alt nume</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Vizualizare deget</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afișează sectoarele</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afișează contururile</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensitatea medie a strălucirii</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivelul negrului</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Amplificare</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia descărcării</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Întârziere</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afișează imaginea originală</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Toate sectoarele</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>deget</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salvare imagine deget</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imaginea întreagă</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Arie&lt;/b&gt;: cantitatea de cuante de lumină generate de subiect, în unități de calculator (pixeli).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Arie (C)&lt;/b&gt;: raportul dintre aria strălucirii LUMIVEX-gramei și aria strălucirii cilindrului de calibrare (pentru un sector sau pentru imaginea întreagă).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Arie normalizată &lt;/b&gt;: raportul dintre aria LUMIVEX-gramei și aria ovalului interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitate&lt;/b&gt;: energia medie a emisiei de lumină, în unități de calculator.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Zgomot interior&lt;/b&gt;: cantitatea de lumină din interiorul conturului interior al LUMIVEX-gramei, caracteristică activității organismului.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt;: energia luminii în 10&lt;sup&gt;-2&lt;/sup&gt; jouli.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt;: energia corectată după mărimea unghiulară a sectoarelor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficient de entropie)&lt;/b&gt;: raportul dintre conturul exterior și conturul interior al LUMIVEX-gramei.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;CF (coeficient de formă)&lt;/b&gt;: se calculează cu formula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, unde L este lungimea conturului exterior al LUMIVEX-gramei, iar S este aria LUMIVEX-gramei.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normele parametrilor calculați pentru un sector sau pentru imaginea întreagă.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Foarte scăzută</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scăzută</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimă</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Crescută</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Ridicată</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Vizualizare jurnale</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Căutare înainte</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Căutare înapoi</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensibil la majuscule</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Cuvinte întregi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Golire listă</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Fișierul jurnal %1 nu a putut fi golit.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Ferestrele programului (modulul %1 de lângă program) nu au putut fi încărcate: %2</translation>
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
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentare</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivelul negrului [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Amplificare [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia descărcării [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frecvență, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivel de putere [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipul dispozitivului</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivelul negrului</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cablu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Tăiere stânga</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Adăugare persoană</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Bărbat</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femeie</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Adăugare notă</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editare persoană</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți un nume</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Introduceți data nașterii completă (zi, lună și an) sau lăsați câmpul gol</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Data nașterii nu poate fi în viitor</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Numele poate avea cel mult %1 caractere</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Nota poate avea cel mult %1 caractere</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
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
        <translation>jouli</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Editare etichetă</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduceți un nume</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verificați dacă aceste degete sunt apăsate cu aceeași forță și în poziția corectă: %1 și %2. Dimensiunile imaginilor diferă prea mult.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă a degetelor %1 pe electrod. Dimensiunea elipsei înscrise a degetului mare nu trebuie să fie mai mică decât a celorlalte degete.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verificați apăsarea și poziționarea corectă a degetelor arătător, mijlociu și inelar %1 pe electrod. Dimensiunile elipsei înscrise trebuie să fie aproape egale.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă a degetelor %1 pe electrod. Dimensiunea elipsei înscrise a degetului mic nu trebuie să fie mai mare decât a celorlalte degete.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>de la ambele mâini</translation>
    </message>
    <message>
        <source>left</source>
        <translation>de la mâna stângă</translation>
    </message>
    <message>
        <source>right</source>
        <translation>de la mâna dreaptă</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Verificați poziția verticală a liniei albastre la aceste degete: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>O parte din strălucirea degetului este tăiată! Mutați aceste degete mai aproape de centrul cadrului imaginii: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificați dacă ambele degete sunt poziționate corect: dimensiunile imaginilor diferă prea mult.</translation>
    </message>
</context>
</TS>
