<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Inserire un&apos;etichetta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ora</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuto</translation>
    </message>
    <message>
        <source> second</source>
        <translation> secondo</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire un nome</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energia S</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energia D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Fattore di forma S</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Fattore di forma D</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Predominanza dell&apos;energia sinistra</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Predominanza dell&apos;energia destra</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienza</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva di energia</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpatico/parasimpatico</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Numero di organi in squilibrio (sinistra)</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Numero di organi in squilibrio (destra)</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Ridotta</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Elevata</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Aumentato</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Eccessivo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Molto bassa</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Ridotta</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Ridotta</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Elevato</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Mostra informazioni di debug</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>GG</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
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
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Dettagli della vista energetica</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Passare il mouse su ciascuna immagine della vista energetica per selezionare un organo o un sistema.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, immagine a colori</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, immagine in bianco e nero</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Vista sinistra</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista destra</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Vedi vista bilanciata</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Prima - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Dopo - %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Passare il mouse su ciascun chakra per vederne la descrizione</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salva campo energetico</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energetico)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakra)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Confronta campi</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Tutti i sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo fisico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emotivo</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intellettuale</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostra da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor di script</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Digitare per cercare un parametro…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Esegui tutto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Esporta immagini delle dita</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Il documento è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Apri script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Script (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Salva script</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Lo script è stato interrotto: è stato eseguito per più di %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Eccezione non gestita alla riga %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Risultati per %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Impossibile scrivere le immagini:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n paragrafo dell&apos;output omesso]</numerusform>
            <numerusform>[%n paragrafi dell&apos;output omessi]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Impossibile avviare il motore di script: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Eccezione non gestita: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Lo script è stato interrotto.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Lo script è stato terminato: richiedeva più dei %1 MiB di memoria che il motore di script può occupare (impostazione &quot;calcscript/memoryLimit&quot;).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Errore del motore di script: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n finestra di immagine non aperta: un&apos;esecuzione ne apre al massimo %1.</numerusform>
            <numerusform>%n finestre di immagine non aperte: un&apos;esecuzione ne apre al massimo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Il motore di script è terminato insieme allo script: ciò che le esecuzioni precedenti conservavano è andato perso.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>La calibrazione non è riuscita. Controllare il collegamento del cavo di calibrazione e riprovare. Se il problema persiste, contattare il rappresentante locale.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossibile calibrare il dispositivo.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Errore nel calcolo dei dati. Riprovare.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posizione errata del cilindro di titanio.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Rumore interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Raggio dell&apos;area di analisi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Impostazioni di acquisizione</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza di contrasto</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posizione dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostra settori</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ripristina la posizione dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri del dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Registra video</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Nessun profilo corrisponde a «%1».</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Nessun profilo ha le etichette scelte.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Elenco profili</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Aggiungi profilo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtra per etichetta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Incolla misurazione</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Eliminare l&apos;utente &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Vedi</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusioni</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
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
        <translation>Numero del chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nome del chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nome del centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proiezione sul piano fisico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Senso associato</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspetti psicologici</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspetti fisici</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestazioni funzionali</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effetto del lavoro con il chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Colore alternativo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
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
        <translation>Centro del sistema nervoso 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Estremità della colonna tra ano e genitali, zona del perineo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>forza vitale, potenza, resistenza</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energia della Terra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfatto</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>istinto di sopravvivenza, senso di sicurezza, radicamento, pazienza, fiducia nella vita</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>colonna vertebrale, ossa, gambe e piedi, intestino crasso, retto, reni</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>fornisce al corpo energia vitale, sostiene la resistenza, l&apos;immunità, la forza delle ossa e l&apos;eliminazione delle scorie</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>rafforza la sensazione di stabilità e sicurezza, aumenta la resistenza fisica e aiuta a restare calmi sotto pressione</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>ghiandole surrenali, reni, retto, intestino crasso, colonna vertebrale, arti inferiori e l&apos;intero scheletro</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>paura, insicurezza, mancanza di energia, sensazione di sradicamento</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>avidità, ostinazione, attaccamento alle cose materiali</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centro del sistema nervoso 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm sotto l&apos;ombelico, all&apos;altezza dell&apos;osso pubico</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attrattiva, creatività materiale</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energia della vita</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gusto</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emozioni, sensualità, creatività, gioia di vivere, capacità di accogliere il cambiamento e il piacere</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>organi riproduttivi, vescica, reni, linfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>regola i liquidi corporei, la riproduzione e l&apos;energia sessuale</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>apre l&apos;accesso alle emozioni e agli impulsi creativi, aumenta l&apos;attrattiva e aiuta a godersi la vita senza sensi di colpa</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>apparato riproduttivo, vescica urinaria, reni, sistema linfatico, equilibrio dei liquidi corporei</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>freddezza emotiva, senso di colpa, perdita del desiderio</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>dipendenza emotiva, irrequietezza, eccesso di piaceri</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centro del sistema nervoso 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm sopra l&apos;ombelico, plesso solare</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volontà, perseveranza, potenza, risolutezza</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralità</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>forza di volontà, autostima, potere personale, ambizione, autodisciplina, responsabilità</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>stomaco, fegato, cistifellea, pancreas, milza, intestino tenue</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>governa la digestione e il metabolismo, distribuisce l&apos;energia nel corpo e mantiene costante la temperatura corporea</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>sviluppa la fiducia e la determinazione, rende più facile porsi obiettivi e raggiungerli, dire di no quando serve e agire invece di aspettare; sostiene inoltre la digestione, un peso stabile e la forza interiore che permette alla persona di mantenere la propria rotta sotto la pressione degli altri</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>stomaco, fegato, cistifellea, pancreas, milza, intestino tenue, l&apos;intero apparato digerente</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>bassa autostima, indecisione, dipendenza dall&apos;opinione altrui</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>bisogno di controllo, rabbia, perfezionismo, eccesso di lavoro</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centro del sistema nervoso 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centro del torace</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amore, gentilezza, compassione, armonia</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amore</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organi del tatto</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>amore, compassione, perdono, accettazione di sé e degli altri, equilibrio emotivo</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>cuore, polmoni, timo, apparato circolatorio, seno, braccia e mani, parte alta della schiena, spalle</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>controlla il cuore e la circolazione sanguigna, la respirazione e le difese immunitarie, e collega i chakra inferiori a quelli superiori perché lavorino in equilibrio</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>apre il cuore agli altri, aiuta a perdonare vecchie ferite e ad accettarsi come si è; le relazioni diventano più calde e sincere, la solitudine e la gelosia perdono forza e la persona si sente parte del mondo che la circonda; sul piano fisico facilita la respirazione, calma il ritmo cardiaco e sostiene il sistema immunitario e la circolazione del sangue</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>solitudine, paura di essere feriti, incapacità di accettare l&apos;amore</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>gelosia, amore possessivo, sacrificio di sé per gli altri</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centro del sistema nervoso 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base del collo, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creatività, armonia, compostezza, autorealizzazione</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Etere</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creatività</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>udito</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>espressione di sé, comunicazione, sincerità, parola creativa, capacità di ascoltare</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>gola, tiroide, corde vocali, collo, bocca, orecchie</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>governa la parola e l&apos;udito, la tiroide e il ritmo del metabolismo, le vie respiratorie superiori e la capacità di esprimere pensieri e sentimenti</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>libera la voce, aiuta a dire la propria verità con calma e a essere ascoltati e compresi dagli altri</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>tiroide e paratiroidi, gola, laringe, collo, orecchie, vie respiratorie superiori</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>timidezza, difficoltà a parlare, paura del giudizio</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>loquacità, arroganza, non ascoltare gli altri</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centro del sistema nervoso 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>il centro del cervello, epifisi</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>saggezza, volontà</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuizione</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuizione</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuizione, immaginazione, perspicacia, chiarezza di pensiero, memoria, concentrazione e saggezza</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>cervello, occhi, ipofisi e ghiandola pineale, sistema nervoso</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>governa il pensiero, la memoria e la concentrazione, la vista e la regolazione ormonale attraverso l&apos;ipofisi; permette di vedere i nessi tra gli eventi, prevederne il corso e prendere decisioni in tempo</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>affina l&apos;attenzione e la memoria, sviluppa l&apos;intuizione e l&apos;immaginazione e aiuta a vedere una situazione nel suo insieme; i pensieri diventano più chiari, il sonno più profondo e le decisioni vengono prese con meno dubbi</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>cervello, occhi, naso, ipofisi e ghiandola pineale, il sistema ormonale e la regolazione centrale del sonno e della veglia</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>confusione, scarsa memoria, mancanza di immaginazione</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>vivere di fantasie, mal di testa, eccesso di pensieri</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centro del sistema nervoso 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>sommità del capo, vertice</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percezione cosmica, superconsapevolezza, unità</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volontà, coscienza, creatività</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente collettiva</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>spiritualità, senso di unità, coscienza superiore, pace interiore, senso della vita</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>corteccia cerebrale, sistema nervoso centrale, ghiandola pineale, pelle</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>collega la persona al tutto, dà il senso di significato e di scopo, regola i ritmi del corpo attraverso la ghiandola pineale e coordina il lavoro di tutti gli altri centri e del sistema nervoso</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>porta pace interiore e la sensazione di far parte di qualcosa di più grande; la persona trova un senso in ciò che fa, le preoccupazioni perdono presa e l&apos;energia di tutti gli altri chakra viene raccolta e orientata verso la crescita e la creazione</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>corteccia cerebrale, sistema nervoso centrale e periferico, ghiandola pineale, pelle, i ritmi quotidiani di sonno e attività e la coordinazione del corpo nel suo insieme</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatia, perdita di senso, isolamento</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>distacco dalla vita quotidiana, orgoglio spirituale</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centri del sistema nervoso autonomo</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organi e sistemi controllati:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspetti psicologici:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>L&apos;approccio psicosomatico</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Il software Lumivex mostra l&apos;energia del corpo sotto forma di sette centri disposti lungo la colonna vertebrale, i chakra della medicina ayurvedica. I settori dei chakra differiscono dai settori delle dita usati per gli organi e i sistemi: ogni chakra riunisce i settori di più dita che la tradizione ayurvedica gli attribuisce.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>La dimensione di un centro mostra l&apos;energia dei suoi settori. L&apos;equilibrio di un centro è la differenza tra la mano sinistra e la destra: un centro spostato da un lato riceve più energia da quella mano.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>I corridoi intorno all&apos;asse mostrano quanto un centro si discosta dalla norma: all&apos;interno del corridoio grigio o verde la deviazione è normale, nel corridoio giallo è media e nel corridoio rosso è alta.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Una deviazione verso il lato sinistro dell&apos;immagine indica introversione, un ripiegarsi verso l&apos;interno dell&apos;energia del centro; una deviazione verso il lato destro indica estroversione, un&apos;espressione di tale energia verso l&apos;esterno. Entrambi gli estremi sono descritti di seguito per ciascun chakra.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Introversione estrema:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Estroversione estrema:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Errore: impossibile avviare la variazione di tono.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Errore: impossibile accedere al flusso di ingresso in lettura</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Il file di ingresso usa una codifica non supportata.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Errore: il campione sonoro dura più di quattro minuti.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Errore: il file «%1» non contiene alcun suono.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Errore: impossibile accedere al flusso del file di uscita.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Errore: impossibile aprire il file «%1» in scrittura.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Errore: impossibile aprire il file «%1» in lettura.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Errore durante la scrittura di un file WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Sono supportati solo file WAV con campioni a 8 o 16 bit. Impossibile aprire un file WAV con campioni a %1 bit. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Il file di ingresso è danneggiato o non è un file WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Errore: WavInFile::read(char*, int) funziona solo con campioni a 8 bit.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Errore: WavOutFile::write(const char*, int) accetta solo campioni a 8 bit.</translation>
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
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimmetria</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energia media</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informazioni sul centro nervoso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informazioni sul chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Verso gli altri</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vita sociale</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Estroverso</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Verso se stessi</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emozioni interiori</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introverso</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinamica dei chakra</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimmetria del chakra %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza di contrasto</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Confrontando tre misurazioni consecutive si ottengono informazioni aggiuntive con un&apos;analisi dello stato psico-emotivo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Rimuovere dal confronto?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creata (durata)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagrammi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caratteristiche neurodinamiche</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma delle aree</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinamica</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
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
        <translation>Medio</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energia sinistra</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energia frontale</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energia destra</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Allineamento dei chakra</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Allineamento dei centri nervosi</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Confronto %1 - grafici</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Confronto %1 - diagrammi</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Confronto %1 - nuvola</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Confronto %1 - statistiche</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Confronto %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Confronta campo energetico</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Confronta diagramma</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilibrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Confronta campi</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Confronta parametri</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Caricamento… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dito</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva di energia</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Il file non contiene alcuna misurazione.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Il file non contiene informazioni sulla misurazione.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>Impossibile leggere %n immagine del file:</numerusform>
            <numerusform>Impossibile leggere %n immagini del file:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>e altre %n.</numerusform>
            <numerusform>e altre %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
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
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>N. %1 %2</translation>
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
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Il file occupa %1 byte; i file più grandi di %2 byte non vengono aperti (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>GG</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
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
        <translation>Filtro per data</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Configurazione del dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinea</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Controllo qualità</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Immagine non filtrata</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza di contrasto</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostra il centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centro dell&apos;immagine (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore superiore, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore inferiore, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore sinistro, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia del settore destro, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Differenza superiore/inferiore, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Differenza sinistra/destra, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostra spettro filtrato</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Ellisse interna</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Bilancio energetico</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Controllo della carica</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Connessione in corso… Attendere.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro antirumore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Leggi parametri</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie di misurazioni</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parametri del dispositivo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Estrarre l&apos;inserto del cilindro metallico, aerare la zona intorno all&apos;elettrodo di vetro e reinserire l&apos;inserto del cilindro metallico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Il ciclo successivo inizierà tra %n secondo</numerusform>
            <numerusform>Il ciclo successivo inizierà tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Raggio interno errato: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Bilancio energetico errato tra la parte superiore e quella inferiore dell&apos;immagine: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Bilancio energetico errato tra la parte sinistra e quella destra dell&apos;immagine: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nuovo valore impostato: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>I parametri non esistono</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Controllo qualità superato.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Interrompere il controllo qualità.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Caricamento delle informazioni sul dispositivo…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Errore durante il caricamento dei dati</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Data di attivazione</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Data dell&apos;ultima acquisizione</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Data dell&apos;ultima calibrazione</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Numero totale di misurazioni</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Numero totale di acquisizioni</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire un nome</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Esiste già una preimpostazione con questo nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Eliminare la preimpostazione?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Occhio destro</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Orecchio destro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mascella, denti lato destro</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Tiroide, gola, laringe, trachea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mascella, denti lato sinistro</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Orecchio sinistro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Occhio sinistro</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrale (corteccia)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonna - zona cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonna - zona toracica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonna - zona lombare</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacro, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccige, zona della piccola pelvi, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccige, zona della piccola pelvi</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Intestino cieco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon trasverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracica, apparato respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Cistifellea</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rene destro</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Apparato cardiovascolare</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrale (vasi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Ipofisi</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tiroide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Surrene</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Apparato urogenitale</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milza</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Ipotalamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifisi</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Apparato respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Ghiandole mammarie, apparato respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasi coronarici</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon discendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoideo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Retto, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Retto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rene sinistro</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona addominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte sinistra del cuore</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Digiuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte destra del cuore</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostra etichette</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostra titolo</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Associato agli elementi</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Governa</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Collegato ai seguenti organi</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>I segni di squilibrio possono includere</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Per riequilibrarlo, l&apos;Ayurveda consiglia</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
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
        <translation>aria ed etere (spazio)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>il movimento, compresi la respirazione, la circolazione e gli impulsi nervosi</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, cervello, cosce, ossa, rene, vescica urinaria, pancreas</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>ansia, pelle secca, stitichezza, sonno agitato</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>cibi caldi, umidi e che radicano, una routine quotidiana regolare, massaggi con olio e riposo sufficiente</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fuoco e acqua</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>la digestione, il metabolismo e la produzione di energia</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino tenue, fegato, milza, cistifellea, rene, cuore, pancreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>irritabilità, infiammazione, bruciore di stomaco, surriscaldamento</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>cibi rinfrescanti come frutta dolce e verdure a foglia, moderazione nel lavoro, tempo nella natura ed esercizio tranquillo</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terra e acqua</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>la struttura e la lubrificazione del corpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomaco, polmoni, pericardio, triplice riscaldatore, vescica urinaria, pancreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargia, aumento di peso, congestione, attaccamento, digestione lenta</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>cibi leggeri, caldi e speziati, esercizio vigoroso e regolare, varietà e alzarsi presto</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>L&apos;Ayurveda riconosce tre energie fondamentali, i dosha, che governano le funzioni fisiologiche e psicologiche del corpo: Vata, Pitta e Kapha. Ogni persona ne possiede una combinazione unica, stabilita alla nascita, che l&apos;Ayurveda chiama costituzione o Prakriti. Essa determina la corporatura, il metabolismo e il temperamento. Lo stile di vita, l&apos;alimentazione, la stagione, l&apos;età e lo stress allontanano i dosha da questo equilibrio naturale, e l&apos;Ayurveda considera tali squilibri la radice della maggior parte dei problemi di salute. I valori seguenti mostrano quanto ciascun dosha si discosta dal suo stato di equilibrio.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Deviazione energetica</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informazioni sul dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Impossibile salvare il file scaricato su questo computer.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Il download di questa misurazione è stato interrotto. Controllare la connessione a Internet e riprovare.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Modifica documento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Giustifica</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Non c&apos;è alcuna cartella in cui scrivere il documento.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Modifica immagine del dito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Modifica ellisse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ripristina ellisse</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Modifica misurazione offline</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organo</translation>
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
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS sinistra</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS destra</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Raccomandazioni</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva di energia</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Livello di energia: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridiani</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Conclusioni e raccomandazioni sullo stile di vita&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;A cura del team benessere di Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Le seguenti sfere della sua vita vanno corrette:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Il suo stile di vita è ideale! Come ci è riuscito? Condivida i suoi segreti con gli altri.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Il suo stile di vita è quasi ideale. Siamo davvero colpiti!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Il suo stile di vita è normale, ma c&apos;è margine di miglioramento. Può fare ancora meglio.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Il suo stile di vita è nella media, ma può fare di meglio!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>La mancanza di energia è spesso dovuta a fattori legati allo stile di vita, come un sonno breve o interrotto, pasti irregolari, poco movimento e una tensione prolungata. Piccoli cambiamenti costanti di solito la riportano.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Dia priorità a un sonno di qualità: dalle sette alle nove ore, a orari regolari.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Si mantenga idratato bevendo acqua a sufficienza durante la giornata.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Segua un&apos;alimentazione equilibrata basata su cibi non lavorati, verdura, frutta e proteine.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Faccia attività fisica regolare, anche solo una breve passeggiata quotidiana.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Gestisca lo stress con tecniche di rilassamento come la respirazione lenta o la meditazione.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Usi il dispositivo Tunari ogni sera prima di dormire.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Eviti i pasti pesanti e gli zuccheri aggiunti che provocano cali di energia.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beva 1-2 litri di acqua al giorno.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrompa i lunghi periodi seduto con movimento o esercizi di allungamento.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>La mancanza di energia e lo stress elevato si rafforzano spesso a vicenda: la tensione disturba il sonno e il recupero, e la stanchezza fa sembrare più pesante ogni impegno.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>L&apos;approccio più adatto è ripristinare prima il recupero e ridurre il carico passo dopo passo:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Faccia del sonno il primo obiettivo di recupero</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Mantenga un orario di risveglio costante, anche nei fine settimana.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Renda la camera da letto silenziosa, buia e fresca e ne tenga fuori gli schermi.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Eviti pasti pesanti a tarda sera, alcol e caffeina vicino all&apos;ora di coricarsi.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>In caso di russamento forte, pause respiratorie o sonno non ristoratore, si faccia visitare da un medico.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Pratichi un&apos;attività dolce e dosata</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Cominci con un movimento sostenibile, come dieci minuti di camminata, e aggiunga un po&apos; ogni settimana.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Eviti lo schema &amp;laquo;tutto o niente&amp;raquo;: fare troppo nei giorni buoni e crollare subito dopo.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Un&apos;attività regolare può favorire il sonno, l&apos;umore, la concentrazione e la tolleranza allo stress.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilizzi alimentazione e idratazione</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Consumi pasti regolari con proteine, verdura o frutta e cereali integrali.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Non ricorra ripetutamente alla caffeina o a cibi molto zuccherati per superare la stanchezza.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Assicuri un&apos;assunzione adeguata di liquidi durante la giornata.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Riduca il carico di stress, non solo la risposta allo stress</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Individui i due o tre principali fattori di stress e scelga un passo pratico per ciascuno.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Pratichi ogni giorno brevi esercizi di decompressione, come la respirazione lenta o una passeggiata tranquilla.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Se ansia, umore basso, irritabilità o scarsa concentrazione durano da settimane, ne parli con un professionista.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Cominci ad annotare la sua attività quotidiana</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Registri orari e qualità del sonno, pasti, attività, fattori di stress e livelli di energia per riconoscere gli schemi ricorrenti.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consulti un professionista</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Cerchi aiuto urgente</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Si rivolga urgentemente a un medico se la stanchezza si accompagna a dolore al petto, fiato corto, svenimenti, debolezza improvvisa o pensieri di autolesionismo.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Un primo obiettivo pratico non è raggiungere subito il massimo dell&apos;energia, ma rendere le giornate più stabili e prevedibili.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Si trova nella zona ottimale. Continui così.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Lo stress elevato va considerato un segnale di salute importante: non è ancora dannoso, ma indica che il carico supera il recupero.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Misure immediate</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Respiri lentamente per 3-5 minuti: inspiri per quattro secondi ed espiri per sei.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Faccia ogni ora brevi pause lontano dagli schermi.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Esca a camminare alla luce del giorno una volta al giorno.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Limiti la caffeina dopo mezzogiorno.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Di notte non tenga il telefono vicino al letto.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Basi quotidiane</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Dormire bene è la cosa principale: mantenga orari regolari per andare a letto e alzarsi.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Consumi pasti regolari e non salti la colazione.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Si muova per almeno venti minuti quasi tutti i giorni.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Si riservi ogni giorno un breve momento solo per sé.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Mantenga il contatto con almeno una persona che la sostiene.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Strategie psicologiche</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Tenga per 1-2 settimane un breve diario dello stress: cosa è successo, come si è sentito, che cosa l&apos;ha aiutata.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Distingua ciò che può cambiare da ciò che non può cambiare e agisca sul primo.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Stabilisca priorità quotidiane realistiche e dica di no ai compiti che possono aspettare.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Se il lavoro contribuisce in larga misura, parli del carico di lavoro e delle aspettative con le persone coinvolte.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Per le prossime due settimane dia priorità alla costanza rispetto all&apos;intensità:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Orari fissi per dormire e svegliarsi.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Venti minuti di movimento da leggero a moderato quasi tutti i giorni.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinque minuti di respirazione lenta o di esercizi di radicamento due volte al giorno.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contatto sociale significativo ogni giorno o più volte alla settimana.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Un&apos;azione chiara e sostenibile sul principale fattore di stress.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Un breve bilancio alla fine di ogni settimana di ciò che ha aiutato e di ciò che non ha aiutato.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Lo stress elevato non è semplicemente sentirsi indaffarati: mantiene il corpo in allarme, disturba il sonno e la digestione e con il tempo consuma le riserve.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Priorità immediate</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Respiri lentamente per 2-3 minuti più volte al giorno.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Riduca i compiti dei prossimi giorni a ciò che è davvero necessario.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Protegga le ore di sonno prima di ogni altra cosa.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Racconti a una persona di fiducia come sta.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Non usi alcol, nicotina o sedativi come principale modo per far fronte allo stress.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Raccomandazioni quotidiane</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Mantenga orari costanti per dormire e svegliarsi.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Consumi pasti regolari e semplici.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Cammini o si muova dolcemente ogni giorno, preferibilmente all&apos;aperto.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>La sera limiti notizie, social network e schermi.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Pianifichi brevi pause tra i compiti impegnativi.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Consumi poca caffeina ed eviti di assumerla dopo mezzogiorno.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Annoti in una breve nota quotidiana i fattori scatenanti dello stress, il sonno, la caffeina, i sintomi e il recupero.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Segnali d&apos;allarme urgenti</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Cerchi urgentemente aiuto medico in caso di dolore al petto, palpitazioni con capogiri, fiato corto, panico che non si placa o pensieri di farsi del male.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusione pratica</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un piano iniziale ragionevole è:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabilizzare gli orari del sonno e dei pasti.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Aggiungere un movimento leggero quotidiano e brevi esercizi di respirazione.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Ridurre la caffeina e le stimolazioni superflue.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Individuare e modificare i principali fattori di stress.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Richiedere una valutazione professionale se i sintomi persistono, sono gravi o peggiorano.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>L&apos;obiettivo non è eliminare tutto lo stress, ma ripristinare la capacità di recuperare tra un periodo di stress e l&apos;altro.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpatico/parasimpatico</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistema nervoso autonomo (SNA) instabile</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Una disfunzione o instabilità del SNA è spesso legata a stress prolungato, sonno scarso o esaurimento.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Può causare sintomi come ipotensione ortostatica, palpitazioni, sudorazione, disturbi digestivi e stanchezza.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Spesso c&apos;è uno squilibrio tra il sistema simpatico e quello parasimpatico che si sposta rapidamente da un lato all&apos;altro.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Raccomandazioni per gestire un SNA instabile</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consulti dei professionisti.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Una predominanza del sistema nervoso simpatico (SNS) significa che il corpo resta in uno stato di attivazione e di allerta più a lungo del necessario.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>La predominanza simpatica provoca sintomi come polso accelerato, muscoli tesi e irrequietezza.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Mantiene alti gli ormoni dello stress e rallenta la digestione.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Rende più difficile rilassarsi e staccare dopo il lavoro.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>La predominanza simpatica influisce negativamente sulla qualità del sonno e sul recupero.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Gestisca lo stress con la mindfulness, esercizi di respirazione o la meditazione.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Pianifichi pause regolari durante la giornata.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Limiti la caffeina e gli altri stimolanti.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Trascorra del tempo nella natura.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Mantenga le serate tranquille e libere da compiti impegnativi.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Inserisca nella sua settimana hobby e attività piacevoli.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Cambiamenti nello stile di vita per favorire il tono parasimpatico notturno</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Mantenga orari di sonno costanti e una routine serale tranquilla che segnali al corpo che la giornata è finita.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Tecniche di respirazione e rilassamento</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Pratichi la respirazione diaframmatica (profonda, addominale) per qualche minuto più volte al giorno.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Pratichi la meditazione mindfulness o esercizi di rilassamento guidato prima di coricarsi.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Usi il dispositivo &lt;b&gt;Tunari&lt;/b&gt; ogni sera a letto prima di dormire.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Valuti pratiche di radicamento, come camminare a piedi nudi sull&apos;erba.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Usi profumi calmanti come lavanda o camomilla (aromaterapia) per favorire il rilassamento.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Attività fisica</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Preferisca esercizi dolci come yoga, tai chi o meditazione ad allenamenti intensi serali.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Cammini almeno 20 minuti ogni sera dopo cena.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Una predominanza del sistema nervoso parasimpatico (SNP) significa che il corpo si trova per lo più in uno stato di riposo, digestione e recupero.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>La predominanza parasimpatica favorisce il benessere fisico e mentale, ma quando è forte può accompagnarsi a scarsa motivazione, fiacchezza e pressione bassa.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Bilanciare la predominanza parasimpatica con adeguate risposte simpatiche, come esercizio attivo regolare e obiettivi quotidiani chiari, la mantiene calmo e vigile allo stesso tempo.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Il suo equilibrio autonomo è in condizioni ottimali. Continui così.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resilienza</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Si trova in uno stato di buon equilibrio (omeostasi) con l&apos;ambiente. I suoi problemi fisici sono compensati dalla forza del suo corpo e della sua mente. Continui così.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Si trova in uno stato di equilibrio (omeostasi) basso con l&apos;ambiente. I suoi problemi fisici sono compensati a fatica dalla forza del suo corpo e della sua mente. Riduca il carico, recuperi il sonno e consulti un professionista.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Si trova in uno stato di equilibrio (omeostasi) ridotto con l&apos;ambiente. I suoi problemi fisici non sono del tutto compensati dalla forza del suo corpo e della sua mente. Controlli i suoi livelli di stress e di energia.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Riserva di energia</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>La riserva dei suoi mitocondri è ottimale. Può usare tutta la forza del suo corpo e della sua mente. Continui così.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>La riserva dei suoi mitocondri è nella media. Cerchi di evitare stress elevato e carichi fisici eccessivi. Presti attenzione al sonno e all&apos;alimentazione.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>La riserva dei suoi mitocondri è bassa. Per evitare conseguenze negative, è necessario trovarne la causa. Riduca i carichi, protegga il sonno e consulti un professionista.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>La riserva dei suoi mitocondri è ridotta. Cerchi di evitare stress elevato e carichi fisici eccessivi. Presti attenzione al sonno e all&apos;alimentazione. Controlli i suoi livelli di stress e di energia.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Passare il mouse sopra per vedere la descrizione</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Salva musica</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musica)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>File MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Crea musica in base all&apos;allineamento di questo centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Crea musica in base all&apos;allineamento di questo chakra</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fare clic su un dito per aprire una finestra con la disposizione dei settori di quel dito.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Il pulsante della tavolozza nell&apos;angolo in alto a sinistra della finestra mostra l&apos;immagine originale in scala di grigi: ha 256 livelli di luminosità, contro i 10 livelli della modalità a colori.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questa scheda serve a una valutazione visiva del bagliore, per individuare emissioni anomale.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La luce intorno al modello del corpo è una proiezione dei settori delle dita, non un&apos;aura. I suoi colori sono artificiali: il bagliore reale è in scala di grigi e si può vedere nella scheda Dita.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Le immagini servono a un&apos;analisi strutturale basata sul manuale dei tipi di immagine, disponibile presso il distributore Lumivex locale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Questa scheda comprende i 12 meridiani della Medicina Tradizionale Cinese (MTC). Solo 6 di essi hanno punti sulle mani.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Il diagramma dei settori segue il Su-Jok, quindi la scheda collega i settori Su-Jok ai meridiani della MTC. Un meridiano con un solo settore sulle mani non ha equilibrio.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Vengono mostrati due valori:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;l&apos;energia del meridiano: l&apos;energia media dei suoi settori;&lt;/li&gt;&lt;li&gt;il suo equilibrio: la differenza tra i suoi settori sinistro e destro, in percentuale.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;Enneagramma suddivide la personalità in nove tipi raggruppati in tre centri:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;tipi del cuore 2, 3 e 4;&lt;/li&gt;&lt;li&gt;tipi della testa 5, 6 e 7;&lt;/li&gt;&lt;li&gt;tipi del corpo 8, 9 e 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;L&apos;analisi si concentra sui sette tipi da 1 a 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo schema dente-organo (meridiano) collega ogni dente a organi e al sistema nervoso.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Questi schemi non sono uno strumento diagnostico, ma possono riflettere lo stato energetico dei denti e dell&apos;intero corpo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vertebre, segmenti nervosi spinali e punti di agopuntura sono collegati, quindi ogni vertebra è in relazione con degli organi.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Questa scheda collega le energie degli organi alle vertebre. Le norme energetiche sono le stesse di tutte le altre schede.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Il valore di ogni organo deriva dall&apos;area del bagliore: il rapporto tra il cilindro di calibrazione e il bagliore del dito.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Uno squilibrio tra lato sinistro e lato destro può essere letto in quattro modi: entrambi i lati bassi, entrambi alti, uno basso e uno alto, oppure un lato normale e l&apos;altro no.&lt;/p&gt;&lt;br&gt;&lt;p&gt;L&apos;area integrale (il parametro HS) è la media del diagramma. Le sue zone:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;molto bassa [-2,0 &amp;gt; -3,0]: esaurimento, stati cronici;&lt;/li&gt;&lt;li&gt;bassa [-0,6 &amp;gt; -2,0]: stanchezza, risorse ridotte;&lt;/li&gt;&lt;li&gt;normale [-0,6 &amp;gt; 1,0]: uno stato equilibrato;&lt;/li&gt;&lt;li&gt;alta [1,0 &amp;lt; 2,0]: attivazione, tensione;&lt;/li&gt;&lt;li&gt;molto alta [2,0 &amp;lt; 3,0]: sovraeccitazione, stati acuti.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ogni valore è l&apos;energia dell&apos;organo (area &amp;times; intensità &amp;times; coefficiente di correzione), gli stessi valori delle schede Equilibrio ed Energia degli organi.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Uno squilibrio tra lato sinistro e lato destro si legge come nel diagramma delle aree.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Il pulsante che mostra il diagramma delle aree sovrappone le due curve, così da individuare le differenze maggiori e minori tra di esse.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La riserva di energia in percentuale è sperimentale e non ha norme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gli organi e i sistemi con settori su entrambe le mani.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Le colonne attenuate differiscono di meno del 20 % tra le mani (normale); quelle evidenziate di oltre il 20 %. Uno squilibrio superiore al 40 % è considerato significativo anche in una singola misurazione.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Valutare su più misurazioni. Suggerimento: concentrarsi al massimo sui 3 organi più squilibrati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;elenco completo degli organi e dei sistemi con la loro energia e il loro equilibrio.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Il quadrato sinistro mostra l&apos;energia, quello destro l&apos;equilibrio; i valori seguono il nome tra parentesi, nello stesso ordine.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La maggior parte degli organi digestivi ha settori su una sola mano e quindi non ha equilibrio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Indice di stress&lt;/b&gt;: calmo [0,0 &amp;gt; 2,0]; ottimale [2,0 &amp;gt; 3,0]; aumentato [3,0 &amp;gt; 4,0]; alto [4,0 &amp;gt; 6,0]; molto alto [6,0 &amp;gt; 8,0]; eccessivo [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energia&lt;/b&gt;: bassa [0 - 20]; ridotta [20 - 40]; ottimale [40 - 60]; elevata [60 - 80]; alta [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Equilibrio simpatico/parasimpatico&lt;/b&gt;, in unità di 10&lt;sup&gt;-2&lt;/sup&gt; joule: ottimale [0 - 1,5]; medio [1,5 - 2,3]; alto [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilienza&lt;/b&gt;: ottimale [&amp;gt; 50 %]; bassa [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Riserva di energia&lt;/b&gt;: bassa [&amp;lt; 20 %]; ridotta [20 - 40 %]; media [41 - 60 %]; normale [61 - 80 %]; alta [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;I tre cicli (fisico, emotivo e intellettuale) iniziano alla data di nascita; se il profilo non riporta la data di nascita, la scheda non viene mostrata.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ogni ciclo ha la propria durata. I giorni in cui tutti e tre sono al minimo richiedono attenzione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Sei sfere della vita influiscono maggiormente sullo stato energetico: l&apos;alimentazione, il regime del sonno, l&apos;attività ormonale (sessuale), l&apos;ambiente, l&apos;attività fisica e la psicologia (lo stato di coscienza).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ognuna è collegata a organi, sistemi e parametri integrali. Fare clic su una sfera per leggerne la descrizione; la tabella sottostante riporta le norme.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Per usare la musica individuale è necessario Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Come interpretarlo?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(prodotti)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Riserva di energia</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energetico)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagramma delle aree)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagramma energetico)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilibrio %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energia degli organi)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin-yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Salva campo energetico</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilibrio degli organi)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Le immagini di questa misurazione sono già nella cartella %1. Sostituirle?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Impossibile scrivere queste immagini in %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusioni)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Bassa&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Ridotta&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ottimale&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Aumentata&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energia degli organi</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza di contrasto</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Musica dei chakra</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Vedi vista bilanciata</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilibrio yin-yang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma delle aree</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Vedi diagramma delle aree ottimale</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Vedi diagramma energetico ottimale</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostra diagramma delle aree</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Bilancio energetico</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della misurazione energetica</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Raccomandazioni</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Prodotti nutrizionali</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Riformatore</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Altruista</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Realizzatore</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Osservatore</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Mediatore</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Leale</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Sfidante</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Tipo 1 – Il Riformatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Di saldi principi, determinato e padrone di sé, il Riformatore si impegna a fare le cose per bene e a migliorare il mondo che lo circonda. Standard elevati e un forte senso del dovere danno a questo tipo integrità e chiarezza, ma possono trasformarsi in critica verso sé e verso gli altri quando la vita non corrisponde all&apos;ideale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Tipo 2 – L&apos;Altruista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Caloroso, generoso e desideroso di piacere, l&apos;Altruista si sente più vivo quando gli altri hanno bisogno di lui. Empatia e premura fanno di questo tipo un sostegno naturale per famiglia e amici, mentre i propri bisogni vengono facilmente dimenticati o espressi solo in modo indiretto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Tipo 3 – Il Realizzatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adattabile, motivato e attento all&apos;immagine, il Realizzatore si pone degli obiettivi e li raggiunge. Energia, efficienza e capacità di ispirare gli altri sono i suoi punti di forza; il rischio è di dare più valore al successo e al riconoscimento che ai veri sentimenti che stanno dietro di essi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Tipo 4 – L&apos;Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Espressivo, sensibile e introspettivo, l&apos;Individualista cerca identità e significato. Profondità di sentimenti e creatività rendono questo tipo originale e autentico, ma può soffermarsi su ciò che manca e sentirsi diverso da tutti gli altri.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Tipo 5 – L&apos;Osservatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perspicace, innovativo e riservato, l&apos;Osservatore vuole capire come funzionano le cose. Conoscenza e pensiero indipendente sono le sue risorse; sotto pressione si ritira nella mente e tiene per sé la propria energia e i propri sentimenti.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Tipo 6 – Il Leale&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsabile, impegnato e orientato alla sicurezza, il Leale è un amico e un compagno di squadra affidabile. Anticipa i problemi e si prepara ad affrontarli, ma dubbi e ansia possono spingerlo a cercare una guida negli altri invece di fidarsi del proprio giudizio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Tipo 7 – L&apos;Entusiasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneo, versatile e ottimista, l&apos;Entusiasta ama le nuove esperienze e le nuove possibilità. Gioia di vivere e rapidità di pensiero rendono questo tipo stimolante, ma può evitare il dolore e la noia restando sempre occupato e dispersivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Tipo 8 – Lo Sfidante&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sicuro di sé, deciso e protettivo, lo Sfidante prende in mano la situazione e difende i più deboli. Forza e schiettezza sono i suoi doni; il lato d&apos;ombra è il bisogno di controllo e la difficoltà a mostrarsi vulnerabile.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Tipo 9 – Il Mediatore&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ricettivo, rassicurante e accomodante, il Mediatore cerca l&apos;armonia interiore ed esteriore. Vede ogni punto di vista e avvicina le persone, ma può evitare il conflitto a tal punto che i propri desideri e le proprie priorità passano in secondo piano.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>In uno stato di squilibrio il Riformatore diventa rigido e risentito. Il perfezionismo si trasforma in un&apos;autocritica costante e in irritazione per gli errori altrui; la tensione si accumula nel corpo, il riposo sembra immeritato e i piccoli dettagli tolgono la gioia alla giornata. Aiuta accettare che spesso il buono è abbastanza e concedersi piacere e riposo senza doverseli prima guadagnare.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>In uno stato di squilibrio l&apos;Altruista dà più di quanto ha. La premura diventa un modo per essere amato, e gli sforzi che nessuno nota portano a delusione, esaurimento e rimproveri silenziosi. Il proprio corpo e i propri bisogni vengono trascurati finché la stanchezza o la malattia non impongono una pausa. Aiuta chiedere direttamente ciò di cui si ha bisogno e dare senza aspettarsi nulla in cambio.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>In uno stato di squilibrio il Realizzatore vive per i risultati. Il lavoro e l&apos;immagine del successo soppiantano il riposo, le relazioni e i sentimenti; lo stress si nasconde dietro l&apos;efficienza finché il corpo non protesta con stanchezza o disturbi del sonno. Aiuta rallentare, dare più valore all&apos;essere che al fare e lasciare che gli altri vedano la persona dietro i risultati.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>In uno stato di squilibrio l&apos;Individualista si ritira nei propri stati d&apos;animo. Malinconia, invidia e la sensazione di essere incompreso prosciugano l&apos;energia, e le abitudini quotidiane sembrano prive di senso. Aiuta ancorare i sentimenti a un&apos;attività regolare, notare ciò che c&apos;è già e condividere la propria creatività con gli altri.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>In uno stato di squilibrio l&apos;Osservatore si isola. Risparmia energia evitando i contatti, vive nel pensiero più che nel corpo e trascura il sonno, il cibo e il movimento. Aiuta aprirsi al mondo passo dopo passo, condividere conoscenze e sentimenti e prendersi cura dei bisogni semplici del corpo.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>In uno stato di squilibrio il Leale è dominato dalla preoccupazione. Il sospetto e la paura di ciò che può andare storto tengono il sistema nervoso in allerta, e le decisioni vengono rimandate. Aiuta costruire fiducia nel proprio giudizio, calmare il corpo con il respiro e il movimento e affrontare le paure con i fatti.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>In uno stato di squilibrio l&apos;Entusiasta corre da uno stimolo all&apos;altro. Irrequietezza ed eccessi disperdono la sua energia, e i progetti incompiuti si accumulano. Aiuta dedicarsi a una cosa alla volta, affrontare i sentimenti spiacevoli invece di sfuggirli e trovare gioia nei momenti semplici.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>In uno stato di squilibrio lo Sfidante lotta per il controllo. Rabbia, impazienza e il rifiuto di mostrare debolezza mettono a dura prova le relazioni e il cuore. Aiuta lasciare che gli altri contribuiscano, ammettere la tenerezza e usare la forza per proteggere anziché dominare.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>In uno stato di squilibrio il Mediatore si addormenta a se stesso. Inerzia ed evitamento dei conflitti lasciano obiettivi non raggiunti e sentimenti non detti; l&apos;energia cala e le giornate scorrono nella routine. Aiuta stabilire priorità chiare, dire ciò che si desidera e iniziare la giornata con il movimento.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>In equilibrio il Riformatore è saggio, capace di discernimento e tollerante. Il suo senso di ciò che è giusto è al servizio degli altri con delicatezza, e unisce standard elevati a serenità e umorismo.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>In equilibrio l&apos;Altruista è premuroso e disinteressato, pur rispettando i propri limiti. L&apos;amore scorre liberamente, senza bisogno di gratitudine, e comprende anche la cura di sé.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>In equilibrio il Realizzatore è autentico e stimolante. Persegue obiettivi che contano davvero e mette il proprio successo al servizio degli altri, lasciando tempo al riposo e alla vicinanza.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>In equilibrio l&apos;Individualista è creativo ed emotivamente sincero. Trasforma la sua profondità di sentimenti in bellezza e significato e si sente a casa nel mondo di tutti i giorni.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>In equilibrio l&apos;Osservatore è un visionario lucido e di mente aperta. Condivide generosamente le sue intuizioni e resta in contatto con le persone e con il proprio corpo.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>In equilibrio il Leale è coraggioso e degno di fiducia. Ha fiducia in sé e negli altri, agisce nonostante i dubbi e porta stabilità e collaborazione in ogni gruppo.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>In equilibrio l&apos;Entusiasta è gioioso e riconoscente. I suoi molti interessi confluiscono in risultati mirati e appaganti, e assapora pienamente ogni esperienza.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>In equilibrio lo Sfidante è magnanimo ed eroico. Usa la propria forza per proteggere e rafforzare gli altri e mostra il calore con la stessa apertura della determinazione.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>In equilibrio il Mediatore è presente, consapevole di sé e dinamico. Porta pace senza rinunciare a se stesso e agisce secondo le proprie priorità con un&apos;energia serena.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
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
        <translation>Deviazione</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creata (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Ultime misurazioni</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Invia…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Invia a un utente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtra per data</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtra per tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Taglia per incollare in un altro profilo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Incolla misurazione</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Digitare per inserire il testo…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminare la misurazione?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Inserire il NOME UTENTE dell&apos;utente %1 a cui inviare la misurazione.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Errore durante l&apos;invio della misurazione.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nome utente non valido.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Misurazione già inviata.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>La misurazione è stata inviata.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Console di script…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Esegui uno script sulle misurazioni selezionate</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creata (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Errore durante il caricamento del file della misurazione.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Misurazioni energetiche</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Dall&apos;utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creata (durata)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creata</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Misurazioni ricevute</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Misurazione completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Misurazione dello stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Misurazione di un dito</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Prima-dopo</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Misurazione di meditazione</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valore restituito non valido.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opzioni di esportazione</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Selezionare almeno un parametro e un settore</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Caricamento delle immagini…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Ridimensiona immagine…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copia l&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selezionare un&apos;immagine</translation>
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
        <translation>il feed supera i %1 byte</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>nessuna risposta completa entro %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leggi tutto</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Acquisisci video</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Occhio destro</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Orecchio destro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mascella, denti lato destro</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Tiroide, gola, laringe, trachea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mascella, denti lato sinistro</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Orecchio sinistro, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Occhio sinistro</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrale (corteccia)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonna - zona cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonna - zona toracica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonna - zona lombare</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacro, prostata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccige, zona della piccola pelvi, prostata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccige, zona della piccola pelvi</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Intestino cieco</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon trasverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracica, apparato respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Cistifellea</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rene destro</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Apparato cardiovascolare</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrale (vasi)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Ipofisi</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tiroide</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Surrene</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Apparato urogenitale</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milza</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Ipotalamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifisi</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileo</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Apparato respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Ghiandole mammarie, apparato respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasi coronarici</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon discendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoideo</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Retto, prostata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Retto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rene sinistro</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona addominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte sinistra del cuore</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Digiuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte destra del cuore</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella delle immagini %1.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Rimuovi l&apos;immagine del dito</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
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
        <translation>Settore</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Dito %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Area interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Rumore interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Area normalizzata</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Area del contorno esterno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Livello di rumore</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Angolo finale</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Area interna</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Rumore interno (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Area normalizzata</translation>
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
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Area del contorno esterno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Indice iniziale del contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice finale del contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pollice destro</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Indice destro</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio destro</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anulare destro</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Mignolo destro</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pollice sinistro</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Indice sinistro</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio sinistro</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anulare sinistro</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Mignolo sinistro</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>pollice destro</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>indice destro</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>dito medio destro</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>anulare destro</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>mignolo destro</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>pollice sinistro</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>indice sinistro</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>dito medio sinistro</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>anulare sinistro</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>mignolo sinistro</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Informazioni su Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energetico</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramma delle aree</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramma energetico</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Bilancio energetico</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani yin-yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Stato funzionale di organi e sistemi</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Opzioni del rapporto</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Impossibile avviare un browser web. Aprire questo indirizzo in un browser web:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Numero di pixel</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Angolo (gradi)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interno</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno esterno</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Larghezza del bagliore</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valore restituito non valido</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Attendere…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>I dati sono annidati troppo in profondità per poter essere salvati.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>«%1» non può essere scritto come nome di tag.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Gli elementi sono annidati per più di %1 livelli.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Il file è incompleto: termina alla riga %1 prima della sua fine. È stato letto solo ciò che contiene fino a quel punto.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Un file di dati contiene un solo tag esterno.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Il file non viene letto: la sua riga %1 supera %2 MiB, più di qualsiasi valore di un file di dati.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etichetta vuota</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifica etichette…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Aggiungi etichette</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Etichette [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire un&apos;etichetta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervallo delle etichette</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minuti</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Musica dei chakra in MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 richiede la libreria %2, che non è stato possibile caricare: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 richiede la funzione %2 di %3, che ne è priva</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>nessuna libreria indicata</translation>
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
        <translation>Attività fisica</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psicologia</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Ritmo della giornata</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Attività ormonale</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>L&apos;attività fisica riflette quanto il corpo viene mantenuto in movimento e in tono. Considera la colonna lombare, il sacro, il coccige e la zona pelvica e l&apos;ipotalamo, che sono i primi a reagire a un movimento insufficiente o eccessivo.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>L&apos;alimentazione mostra come l&apos;apparato digerente gestisce ciò che si mangia e il modo in cui lo si mangia. Considera il colon, l&apos;intestino tenue, l&apos;appendice e la zona addominale, l&apos;equilibrio tra i loro lati sinistro e destro, e il pancreas, il fegato, la cistifellea e i reni.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>L&apos;ambiente descrive quanto l&apos;ambiente circostante grava sul corpo: aria, rumore, stress elettromagnetico e chimico. Considera la gola, la laringe e la trachea e il rumore del bagliore all&apos;interno del medio e dell&apos;anulare.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>La psicologia riflette l&apos;equilibrio emotivo e la resistenza allo stress. Combina l&apos;allineamento dei chakra, l&apos;equilibrio tra il lato sinistro e il lato destro del corpo, l&apos;indice di stress e lo stato dei surreni.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Il ritmo della giornata mostra come si alternano riposo e attività e quanto il sonno è ristoratore. Considera i vasi coronarici, l&apos;epifisi, la corteccia cerebrale, gli occhi e l&apos;apparato cardiovascolare.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>L&apos;attività ormonale riflette l&apos;equilibrio dei ritmi interni del corpo e dell&apos;apparato urogenitale. Considera la zona urogenitale e, negli uomini, la prostata.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Stile di vita olistico per aumentare la vitalità fisica e il movimento</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Il movimento è il linguaggio che il corpo usa per restare giovane.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Movimento quotidiano</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Cammini almeno 30 minuti al giorno, preferibilmente all&apos;aperto e a passo svelto.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Interrompa ogni ora i lunghi periodi seduto con qualche minuto di allungamento.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Prenda le scale e faccia brevi passeggiate ogni volta che la giornata lo consente.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Forza e flessibilità</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Alleni i muscoli della schiena, dell&apos;addome e del bacino due o tre volte alla settimana.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Aggiunga allungamenti dolci, yoga o pilates per mantenere flessibile la colonna.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Si conceda giorni di riposo dopo allenamenti intensi e ascolti i segnali di sovraccarico.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Bagni caldi, massaggi e un sonno sufficiente aiutano i muscoli a recuperare.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Stile di vita olistico per accendere il fuoco digestivo e l&apos;armonia nutrizionale</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Non siamo solo ciò che mangiamo, ma ciò che digeriamo.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritmo dei pasti</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Mangi a orari regolari e lasci tre o quattro ore tra un pasto e l&apos;altro.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Faccia del pranzo il pasto principale e mantenga la cena leggera e presto.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Scelta degli alimenti</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Preferisca cibi freschi, di stagione e poco lavorati, con abbondanti verdure e fibre.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Limiti lo zucchero, i fritti, l&apos;alcol e i prodotti molto raffinati.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Beva acqua a sufficienza durante la giornata, preferibilmente tiepida.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Mangiare con consapevolezza</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Mangi con calma, mastichi a fondo ed eviti gli schermi a tavola.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Si fermi prima di sentirsi completamente sazio.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Stile di vita olistico per vivere in armonia con il proprio ambiente</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Una casa sana è la prima medicina.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Aria e luce</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Arieggi le stanze più volte al giorno e mantenga un&apos;umidità moderata.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Trascorra ogni giorno del tempo alla luce naturale e nella natura.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Meno carichi</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Riduca in casa il rumore, il fumo e i detergenti chimici aggressivi.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Di notte tenga telefoni e altri dispositivi lontani dal letto.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respirazione</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Pratichi una respirazione calma e profonda, soprattutto dopo essere stato in luoghi inquinati.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Protegga la gola e le vie respiratorie quando fa freddo o c&apos;è polvere.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Stile di vita olistico per rafforzare la lucidità mentale e l&apos;equilibrio emotivo</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>La calma non è l&apos;assenza di tempeste, ma la pace in mezzo a esse.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Pianifichi brevi pause durante la giornata e noti i primi segnali di tensione.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Usi esercizi di respirazione, la meditazione o la preghiera per calmare la mente.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relazioni</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Trascorra del tempo con persone che la sostengono e parli di ciò che la preoccupa.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Impari a dire di no alle richieste che la sfiniscono.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Gioia</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Lasci spazio agli hobby, alla creatività e al gioco.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Si rivolga a uno specialista se l&apos;umore basso o l&apos;ansia persistono.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Stile di vita olistico per ritrovare un sonno profondo e ristoratore</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>La giornata comincia la sera prima.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regolarità</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Vada a letto e si alzi sempre alla stessa ora, anche nei fine settimana.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Cerchi di dormire dalle sette alle nove ore.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Abbassi le luci e metta via gli schermi un&apos;ora prima di dormire.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Eviti il caffè nel pomeriggio e i pasti pesanti a tarda sera.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Camera da letto</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Mantenga la camera da letto buia, silenziosa e fresca.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Usi il letto solo per dormire e riposare.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Stile di vita olistico per equilibrare gli ormoni e i ritmi interni</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>L&apos;equilibrio è il ritmo con cui il corpo si rinnova.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Mantenga orari regolari per il sonno, i pasti e l&apos;attività.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Si esponga alla luce del mattino per regolare l&apos;orologio interno.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Assuma abbastanza grassi sani, proteine e verdure; limiti lo zucchero e l&apos;alcol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Mantenga un peso corporeo stabile.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Cura</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Si muova regolarmente e riduca lo stress cronico.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Si sottoponga a controlli regolari dell&apos;apparato urogenitale.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Sfera dello stile di vita</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ideale</translation>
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
        <translation>Medio</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricorda le credenziali</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Non serve la connessione?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Lavora offline</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Non ha un account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Elimina il mio account</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Inserisci il nome utente e la password.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata. Riprovare.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Si sta usando una versione obsoleta del software %1. Aggiornare %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Il server non è riuscito a effettuare l&apos;accesso (errore %1). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Impossibile inizializzare l&apos;origine dati.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Il server ha inviato una risposta illeggibile. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Il portachiavi di sistema non ha risposto: viene ricordato solo il nome utente; al prossimo avvio sarà necessario digitare la password.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Scala manuale</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Regola il dispositivo</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Misurazione completa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Misurazione dello stress</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevute</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Carica le misurazioni offline</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Video registrati</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Visualizza informazioni di debug…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Salva informazioni di debug…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Apri file…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>File di %1 (*.lvd);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Interrompere la misurazione.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Impossibile chiudere durante il caricamento.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Salva informazioni di debug</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>File ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Salvataggio delle informazioni di debug</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Attendere. L&apos;operazione può richiedere qualche istante.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>È disponibile una nuova versione di %1 (&lt;b&gt;%2&lt;/b&gt;). Scaricarla e installarla ora?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Misurazione</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Inserire etichette all&apos;inizio e alla fine delle aree di influenza e delle aree di fondo. Il calcolo valuterà la differenza statistica tra tali aree. Usare il pulsante destro del mouse per aggiungere un&apos;etichetta.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire un&apos;etichetta</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Numero di punti</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Deviazione S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Test t di Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Test U di Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Livello di attività dell&apos;ambiente</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo di ambiente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influenza sulla persona</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Livello di attività dell&apos;ambiente, u. rel.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Ipoattivo / stress geopatogeno</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Da non usare</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Rallenta drasticamente, assorbe l&apos;energia</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Attività bassa</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditazione</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Rallenta il metabolismo, calma</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Attività normale</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sonno, recupero dell&apos;energia, tempo libero</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantiene la normale attività funzionale</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Attività alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Lavoro, attività sportive</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Attivazione del metabolismo</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Iperattivo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Iperattivazione, rapido esaurimento</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomalo</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Variazioni caotiche del livello di stress</translation>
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
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvola</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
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
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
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
        <translation>Deviazione dell&apos;area</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Area media</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Il livello di autorealizzazione della persona.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Una persona sicura di sé non ha bisogno di dimostrare il proprio valore né a se stessa né ad altri. Conosce il proprio valore e agisce con calma.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>La persona ha bisogno di realizzarsi o di mostrarsi nella società e nella cerchia delle persone vicine; ora il riconoscimento è importante.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>La persona è molto insicura e si preoccupa di come gli altri la percepiscono.&lt;br&gt;Ogni giudizio esterno la colpisce intensamente.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La persona è depressa o così stanca da non curarsi di chi pensi cosa di lei.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>La persona ha bisogno di mostrarsi come specialista o leader nella sfera sociale.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Oppure ha bisogno di dimostrare qualcosa a se stessa: un obiettivo o uno standard personale la spinge.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilità della percezione sociale di sé, comfort dell&apos;ambiente sociale.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>La persona è rilassata. L&apos;ambiente sociale le risulta confortevole e sicuro.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>La persona ha diversi compiti ugualmente importanti e passa dall&apos;uno all&apos;altro, il che le costa un po&apos; di comfort.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>La persona vive uno stress legato a:&lt;br&gt;- l&apos;ambiente sociale;&lt;br&gt;- le relazioni con le persone vicine;&lt;br&gt;- la mancanza di uno spazio proprio.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>La persona è stanca, forse esaurita sul piano psico-emotivo, e non ha la forza né la voglia di occuparsi di ciò che la circonda.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>il bisogno di un&apos;atmosfera esterna attiva e amichevole, di compagnia e di attività condivise.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>il bisogno di creare comfort per sé e per i propri cari, oppure il bisogno di stare da sola con se stessa, oppure il bisogno di contatto fisico con i propri cari (abbracci ecc.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Controllo della situazione.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>La persona è in pace con se stessa e con il mondo. La situazione è sotto controllo.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Oppure ci sono troppi cambiamenti contemporaneamente nella vita della persona, oppure cerca di controllare più di quanto sia possibile.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>La persona è in uno stato di panico:&lt;br&gt;gli eventi sembrano sfuggire a ogni controllo.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La persona è stanca, forse esaurita sul piano psico-emotivo. Il controllo della situazione è impossibile.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Il bisogno di gestire e controllare nella società: al lavoro o in un gruppo.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Il bisogno di gestire e controllare in famiglia e nelle questioni personali.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilità emotiva.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>La persona è soddisfatta del contatto emotivo e si sente sostenuta.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Oppure la persona ha un carattere mutevole, oppure le emozioni cambiano rapidamente a causa di eventi recenti.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>La persona è sotto forte stress, in preda al panico e in uno stato psico-emotivo instabile; le emozioni sono difficili da contenere.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>La persona è stanca, forse in uno stato d&apos;animo depresso, e per questo non è in grado di manifestare emozioni e non cerca sostegno né attenzione dagli altri.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Oppure il campo di attività della persona è legato alla cura, all&apos;amore e all&apos;empatia, oppure dedica molti sentimenti a molte persone.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Ci sono persone vicine e precise verso cui la persona prova tutti i suoi sentimenti e da cui si aspetta in cambio sentimenti affettuosi.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disponibilità a comunicare.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>La persona è in uno stato buono e armonioso. È aperta alla comunicazione.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>La persona vive un conflitto tra il bisogno di comunicare e il non essere pronta a farlo.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Oppure la persona vive un forte conflitto tra il bisogno di comunicare e il desiderio di ritirarsi, oppure esprimersi le sembra impossibile.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La persona è molto stanca, forse esaurita sul piano psico-emotivo, e non è pronta a comunicare.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Il bisogno di comunicare con la società: di essere ascoltata e di esprimersi pubblicamente.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Oppure il bisogno di comunicare solo con le persone vicine, oppure il bisogno di dire qualcosa di importante a una di loro.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilibrio tra conscio e subconscio.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>La persona è in uno stato di armonia e di calma e si fida della propria intuizione.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Oppure la persona è in ansia perché avverte un pericolo, oppure è in sospeso una decisione importante.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>La persona può essere soggetta ad attacchi di panico.&lt;br&gt;Paure indefinite le sottraggono molte energie.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Oppure la persona prova una paura irrazionale per un oggetto preciso, oppure è troppo stanca per ascoltare la propria voce interiore.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>concentrazione sulla necessità di prevedere gli sviluppi o di prendere decisioni in condizioni di incertezza legate alla società o a compiti di lavoro.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>concentrazione sulla necessità di prevedere gli sviluppi o di prendere decisioni in condizioni di incertezza legate a obiettivi personali.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Il livello di concentrazione intellettuale.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>La persona ha un compito o un&apos;attività precisa che richiede concentrazione intellettuale ed è in grado di mantenerla.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Oppure la persona è molto mutevole per natura, oppure l&apos;attenzione è divisa tra più compiti.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>La persona è in uno stato di deconcentrazione e distrazione; i pensieri saltano da una cosa all&apos;altra.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La persona è molto stanca e non è in grado di svolgere attività intellettuali.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Il bisogno di concentrazione intellettuale su un compito per scopi professionali o socialmente rilevanti.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Il bisogno di concentrazione intellettuale su un compito per scopi personali, oppure la missione entusiasma la persona.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Il livello di psicodinamica</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>La psicodinamica è stabile: sistema nervoso forte. La persona mantiene il proprio stato al variare delle condizioni.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>La psicodinamica è instabile. Labilità elevata. Sistema nervoso debole. Lo stato cambia molto da una misurazione all&apos;altra.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>La psicodinamica è mobile. La persona si adatta rapidamente, ma il suo stato dipende dalle circostanze.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caratteristiche neurodinamiche</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>La persona è in uno stato equilibrato. Si realizza facilmente in qualsiasi compito che conosce. È capace sia di un&apos;attività dinamica sia di un&apos;attività che richiede concentrazione.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predominanza dei processi di eccitazione</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>La persona è in uno stato di iperattività e di forte eccitazione emotiva. Le è difficile fermarsi e riposare.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>La persona si attiva facilmente: comincia ad agire con facilità, ma può faticare a portare a termine ciò che ha iniziato.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predominanza dei processi di inibizione</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>La persona è in uno stato fortemente inibito. Le costa molta fatica iniziare qualsiasi attività.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>La persona è incline ad attività sedentarie che richiedono maggiore concentrazione e costanza.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Impossibile trovare il dispositivo %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Collegare ora il dispositivo al computer.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Calibrazione non riuscita!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Controllare la posizione del cilindro metallico e le due estremità di contatto del cavo di calibrazione e riprovare. Se questo messaggio compare di nuovo, contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Preparazione dei risultati</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Attendere. L&apos;operazione può richiedere qualche istante.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Ricalcolo delle dita</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Misurazione completata. Fare clic su &lt;b&gt;Analizza&lt;/b&gt; per inviarla.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Attendere %1 secondi…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Errore nel calcolo dei dati. Riprovare.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Selezionare la cartella che contiene le immagini delle dita</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Appoggiare il &lt;b&gt;%1&lt;/b&gt; sulla lente del dispositivo e premere la barra spaziatrice oppure fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Estrarre l&apos;inserto del cilindro metallico, aerare la zona intorno all&apos;elettrodo di vetro e reinserire l&apos;inserto del cilindro metallico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Il ciclo successivo inizierà tra %n secondo</numerusform>
            <numerusform>Il ciclo successivo inizierà tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibrazione completata.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Il dispositivo è stato reimpostato.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventola (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventola</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>I dati di calibrazione non esistono o sono obsoleti. Procedere alla calibrazione.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Attendere. Valutazione in background.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Misurazione completa</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Appoggiare il &lt;b&gt;pollice destro (1R)&lt;/b&gt; sull&apos;elettrodo.&lt;br /&gt;&lt;br /&gt;Quindi premere il pulsante &lt;b&gt;SCANSIONA&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Pulizia automatica</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellisse su</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Misurazione dello stress</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Appoggiare il &lt;b&gt;pollice destro&lt;/b&gt; sulla lente del dispositivo e premere la barra spaziatrice oppure fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Misurazione di un dito</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Selezionare il dito da scansionare</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Appoggiare il dito sulla lente del dispositivo e premere la barra spaziatrice oppure fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie di misurazioni</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Inserire il cilindro metallico nella finestra della lente del dispositivo e fare clic su &lt;b&gt;Avvia&lt;/b&gt;. Prima della calibrazione pulire le superfici di vetro con un panno asciutto.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Calcolo e visualizzazione non sono disponibili in modalità offline. Eseguire la misurazione Varnik offline e accedere al software %1 per vedere i risultati.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Interrompere la misurazione?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Inserire un&apos;etichetta</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Appoggiare l&apos;oggetto sulla lente del dispositivo e premere la barra spaziatrice oppure fare clic su &lt;b&gt;Scansiona&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Cambiare il dito corrente e ricalcolare?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Rimuovere l&apos;immagine del dito?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Per provare il programma senza fotocamera, scegliere il tipo di dispositivo &quot;Emulator&quot; nella selezione del dispositivo (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Seleziona dispositivo…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Annullare la misurazione? Tutto ciò che è stato acquisito finora andrà perso.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>L&apos;analisi richiede almeno %n immagine: finora acquisite %1.</numerusform>
            <numerusform>L&apos;analisi richiede almeno %n immagini: finora acquisite %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Misurazione completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Misurazione dello stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Misurazione di un dito</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nuova misurazione</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Inserire il nome della persona o dell&apos;ambiente:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Inserire nome, data di nascita e sesso di un utente esistente esattamente come compaiono nel proprio account. Se si inseriscono i dati di un nuovo utente nei campi di «Lavora offline», al prossimo accesso verrà creato automaticamente un nuovo profilo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Iniziare a digitare…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Scegliere il tipo di misurazione:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importa vecchie</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire un nome</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Inserire una data di nascita completa</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>La misurazione è stata salvata. Per vedere i risultati, accedere al software e fare clic su &lt;b&gt;Carica&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Interrompere la misurazione.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dita</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Salva tutte le immagini</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dito</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiche)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Selezionare una cartella in cui salvare le immagini</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Apparato cardiovascolare</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Colon discendente</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Colon sigmoideo</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Retto</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Intestino cieco</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Colon trasverso</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ileo</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Digiuno</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Fegato</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Cistifellea</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Ipofisi</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Tiroide</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Surreni</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonna - zona cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonna - zona toracica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonna - zona lombare</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccige, zona della piccola pelvi</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Apparato urogenitale</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Reni</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Orecchie, naso, seno mascellare</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Gola, laringe, trachea</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrale (vasi)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Apparato respiratorio</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasi coronarici</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona toracica</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifisi</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Ipotalamo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervoso</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema immunitario</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milza</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Occhio destro</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Occhio sinistro</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mascella, denti</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrale (corteccia)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona addominale</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Occhi</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Apparato urogenitale (sinistro)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Apparato urogenitale (destro)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rene sinistro</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rene destro</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Apparato respiratorio (sinistro)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Apparato respiratorio (destro)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona toracica (sinistra)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona toracica (destra)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endocrino</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Apparato muscolo-scheletrico</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Apparato digerente</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del cuore</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dei polmoni</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del fegato</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin della milza</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dei reni</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del pericardio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang dell&apos;intestino tenue</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang dell&apos;intestino crasso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang della cistifellea</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang dello stomaco</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del triplice riscaldatore</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang della vescica</translation>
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
        <translation>Coccige</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primo incisivo (centrale superiore destro)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Secondo incisivo (laterale superiore destro)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canino (superiore destro)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primo premolare (1° premolare superiore destro)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Secondo premolare (2° premolare superiore destro)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primo molare (superiore destro)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Secondo molare (superiore destro)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Terzo molare (dente del giudizio)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primo incisivo (centrale superiore sinistro)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primo incisivo (laterale superiore sinistro)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primo premolare (1° premolare superiore sinistro)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Secondo premolare (2° premolare superiore sinistro)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primo molare (superiore sinistro)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Secondo molare (superiore sinistro)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisivo (centrale inferiore sinistro)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisivo (laterale inferiore sinistro)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canino (inferiore sinistro)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primo premolare (premolare inferiore sinistro)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Secondo premolare (premolare inferiore sinistro)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primo molare (inferiore sinistro)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Secondo molare (inferiore sinistro)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisivo (centrale inferiore destro)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Secondo incisivo (laterale inferiore destro)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canino (inferiore destro)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primo premolare (premolare inferiore destro)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Secondo premolare (premolare inferiore destro)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primo molare (inferiore destro)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Secondo molare (inferiore destro)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Ghiandole mammarie, apparato respiratorio</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del cuore</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fase: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- circolazione sanguigna&lt;br /&gt;- ritmo cardiaco&lt;br /&gt;- coscienza e sonno&lt;br /&gt;Attività massima: 11-13&lt;br /&gt;Attività minima: 23-1&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano del cuore governa il sangue e i vasi ed è la sede della mente. Lo squilibrio si manifesta con palpitazioni, oppressione al petto, sonno disturbato, irrequietezza ed eccitabilità, oppure con tristezza e mancanza di gioia. In equilibrio dona calore, pensiero chiaro e una gioia serena nel contatto con gli altri.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin dei polmoni</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fase: Metallo&lt;br /&gt;Controllo:&lt;br /&gt;- respirazione&lt;br /&gt;- pelle e peli del corpo&lt;br /&gt;- difesa dagli influssi esterni&lt;br /&gt;Attività massima: 3-5&lt;br /&gt;Attività minima: 15-17&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano del polmone governa il respiro e l&apos;energia ricavata dall&apos;aria e diffonde l&apos;energia protettiva sulla pelle. Lo squilibrio si manifesta con tosse, fiato corto, raffreddori frequenti, pelle secca, tristezza e chiusura in se stessi. In equilibrio dona un respiro profondo, una buona resistenza e la capacità di lasciar andare.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del fegato</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fase: Legno&lt;br /&gt;Controllo:&lt;br /&gt;- conservazione del sangue&lt;br /&gt;- libero fluire dell&apos;energia&lt;br /&gt;- tendini e occhi&lt;br /&gt;Attività massima: 1-3&lt;br /&gt;Attività minima: 13-15&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano del fegato mantiene in circolo l&apos;energia di tutto il corpo e conserva il sangue a riposo. Lo squilibrio si manifesta con irritabilità e rabbia, mal di testa, tensione muscolare, occhi stanchi e digestione irregolare. In equilibrio dona flessibilità, progetti portati a termine e un umore stabile.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin della milza</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fase: Terra&lt;br /&gt;Controllo:&lt;br /&gt;- digestione e assimilazione&lt;br /&gt;- muscoli e arti&lt;br /&gt;- mantenimento del sangue nei vasi&lt;br /&gt;Attività massima: 9-11&lt;br /&gt;Attività minima: 21-23&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano della milza trasforma il cibo in energia e sangue e li distribuisce nel corpo. Lo squilibrio si manifesta con gonfiore addominale, stanchezza dopo i pasti, pesantezza degli arti, lividi e pensieri preoccupati che girano in tondo. In equilibrio dona un buon appetito, muscoli tonici e una mente chiara e concentrata.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin dei reni</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fase: Acqua&lt;br /&gt;Controllo:&lt;br /&gt;- equilibrio idrico&lt;br /&gt;- ossa, denti e udito&lt;br /&gt;- crescita e riproduzione&lt;br /&gt;Attività massima: 17-19&lt;br /&gt;Attività minima: 5-7&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano del rene custodisce la riserva innata di energia a cui attingono tutti gli altri organi. Lo squilibrio si manifesta con debolezza della zona lombare e delle ginocchia, piedi freddi, ronzii alle orecchie, minzione frequente e paura. In equilibrio dona resistenza, forza di volontà e una forza che dura fino alla vecchiaia.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del pericardio</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fase: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- protezione del cuore&lt;br /&gt;- circolazione&lt;br /&gt;- relazioni affettive&lt;br /&gt;Attività massima: 19-21&lt;br /&gt;Attività minima: 7-9&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano del pericardio protegge il cuore dagli urti esterni e interni e governa la vicinanza agli altri. Lo squilibrio si manifesta con oppressione al petto, palpitazioni sotto stress, sentimenti feriti e difficoltà ad aprirsi. In equilibrio dona relazioni calde e fiduciose e protezione emotiva.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang dell&apos;intestino tenue</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fase: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- separazione del puro dall&apos;impuro&lt;br /&gt;- assorbimento del cibo&lt;br /&gt;- chiarezza di giudizio&lt;br /&gt;Attività massima: 13-15&lt;br /&gt;Attività minima: 1-3&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano dell&apos;intestino tenue seleziona ciò che il corpo riceve, sia il cibo sia le impressioni. Lo squilibrio si manifesta con dolori addominali, scarso assorbimento, dolore alla spalla e al collo e difficoltà a distinguere ciò che è importante. In equilibrio dona un giudizio sano e una buona digestione.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang dell&apos;intestino crasso</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fase: Metallo&lt;br /&gt;Controllo:&lt;br /&gt;- eliminazione&lt;br /&gt;- assorbimento dell&apos;acqua nel colon&lt;br /&gt;- lasciar andare&lt;br /&gt;Attività massima: 5-7&lt;br /&gt;Attività minima: 17-19&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano dell&apos;intestino crasso elimina ciò di cui il corpo non ha più bisogno. Lo squilibrio si manifesta con stitichezza o diarrea, problemi della pelle, mal di denti, naso chiuso e attaccamento al passato. In equilibrio dona leggerezza e apertura al nuovo.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang della cistifellea</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fase: Legno&lt;br /&gt;Controllo:&lt;br /&gt;- secrezione della bile&lt;br /&gt;- decisioni&lt;br /&gt;- i fianchi del corpo&lt;br /&gt;Attività massima: 23-1&lt;br /&gt;Attività minima: 11-13&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano della cistifellea sostiene il fegato e dà il coraggio di decidere. Lo squilibrio si manifesta con sapore amaro in bocca, cattiva digestione dei grassi, emicrania alle tempie, dolore lungo i fianchi e indecisione. In equilibrio dona coraggio e decisioni rapide e sensate.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang dello stomaco</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fase: Terra&lt;br /&gt;Controllo:&lt;br /&gt;- ricezione e maturazione del cibo&lt;br /&gt;- appetito&lt;br /&gt;- discesa del cibo&lt;br /&gt;Attività massima: 7-9&lt;br /&gt;Attività minima: 19-21&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano dello stomaco riceve il cibo e lo prepara per la milza. Lo squilibrio si manifesta con bruciore di stomaco, nausea, eruttazioni, appetito eccessivo o scarso e dolore nella parte anteriore delle gambe. In equilibrio dona un appetito sano e la sensazione di essere ben nutriti.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del triplice riscaldatore</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fase: Fuoco&lt;br /&gt;Controllo:&lt;br /&gt;- temperatura corporea&lt;br /&gt;- vie dell&apos;acqua&lt;br /&gt;- coordinamento delle tre cavità del corpo&lt;br /&gt;Attività massima: 21-23&lt;br /&gt;Attività minima: 9-11&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano del triplice riscaldatore collega il torace, l&apos;addome superiore e quello inferiore e ne mantiene in equilibrio il calore e i liquidi. Lo squilibrio si manifesta con sensazione di freddo o di caldo in parti del corpo, gonfiori, tendenza ai raffreddori e scarso adattamento ai cambiamenti. In equilibrio dona una temperatura corporea uniforme e una buona capacità di adattamento.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang della vescica</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fase: Acqua&lt;br /&gt;Controllo:&lt;br /&gt;- raccolta ed emissione dell&apos;urina&lt;br /&gt;- la schiena e la colonna vertebrale&lt;br /&gt;- il sistema nervoso&lt;br /&gt;Attività massima: 15-17&lt;br /&gt;Attività minima: 3-5&lt;br /&gt;&lt;!-- sep --&gt;Il meridiano della vescica percorre tutta la schiena e tocca i punti di ogni organo. Lo squilibrio si manifesta con mal di schiena, rigidità del collo, minzione frequente o dolorosa, tensione e paura. In equilibrio dona una schiena rilassata, nervi saldi e resilienza.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Dimensioni pagina</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numeri di pagina</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Mostra numeri di pagina</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posizione verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posizione orizzontale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Intestazione e piè di pagina</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pollici)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pollici</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selezionare un&apos;immagine</translation>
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
        <translation>Dita</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza di contrasto</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della misurazione energetica</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analisi della misurazione energetica)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dita)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramma</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Selezionare almeno un&apos;opzione</translation>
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
        <translation>Dosha</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organi e sistemi</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dita e settori</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Impossibile convertire l&apos;immagine in scala di grigi.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Non c&apos;è alcuna immagine da leggere.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Impossibile leggere l&apos;immagine: il formato o le dimensioni non sono riconosciuti.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>L&apos;immagine dichiara dimensioni di %1 x %2 pixel; le immagini più grandi di %3 x %3 non vengono lette.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>L&apos;immagine di %1 x %2 pixel non viene letta: insieme alle immagini lette prima, supererebbe i %3 MiB che le immagini di un file possono occupare una volta decodificate.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Impossibile decodificare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Impossibile aprire il file dell&apos;immagine: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Non c&apos;è alcuna immagine da scrivere.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>L&apos;immagine non viene letta: i suoi dati non corrispondono alle dimensioni di %1 x %2 pixel dichiarate nella sua intestazione.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumenta la scala X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Diminuisci la scala X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumenta la scala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Diminuisci la scala Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Alla fine</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Elenco vuoto</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Generale&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome del file&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Dati dell&apos;utente&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nome&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sesso&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data di nascita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiungi nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire un nome</translation>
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
        <translation>Spazio libero su disco insufficiente</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 richiede altro spazio libero. Liberare spazio su disco eliminando i file vecchi o non necessari.

Spazio libero %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossibile aprire «%1»</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Elenco vuoto</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Seleziona…</translation>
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
        <translation>Altro…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo collegato</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Connessione all&apos;host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Connessione remota stabilita</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Connessione remota chiusa</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lettura dei byte… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Scrittura dei byte… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Impostazione dei parametri di elaborazione dell&apos;immagine…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Questa misurazione non è stata trovata sul servizio web.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Questa misurazione non è ancora stata calcolata.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Il servizio web non è riuscito a calcolare questa misurazione.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Il servizio web non è riuscito a calcolare questa misurazione: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Questa misurazione non è ancora stata calcolata oppure il servizio web è occupato. Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Il servizio web ha rifiutato il download. Accedere di nuovo.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Il servizio web non è riuscito a inviare questa misurazione (errore %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Il servizio web non ha risposto in tempo. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Impossibile raggiungere il servizio web. Controllare la connessione a Internet.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_it.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_it.html</translation>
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
        <translation>Ridimensiona immagine</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Larghezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Mantieni proporzioni</translation>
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
        <translation>Impossibile creare la misurazione sul server; contattare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata. Riprovare.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Il server ha rifiutato di creare la misurazione (errore %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Errore di connessione al server.
Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Il server non ha accettato l&apos;immagine del dito (errore %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Ogni secondo</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Ogni 2 secondi</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Ogni 3 secondi</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Ogni 4 secondi</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Ogni 5 secondi</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Ogni 10 secondi</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Ogni 20 secondi</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Ogni 30 secondi</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Ogni 60 secondi</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Impossibile salvare l&apos;immagine del dito su disco: %1
Viene conservata in memoria e salvata con l&apos;immagine successiva. Liberare un po&apos; di spazio su disco.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>L&apos;esecuzione è terminata prima della fine del tempo di preparazione di %n secondo: non è stato registrato nulla, quindi non è stato salvato nulla.</numerusform>
            <numerusform>L&apos;esecuzione è terminata prima della fine del tempo di preparazione di %n secondi: non è stato registrato nulla, quindi non è stato salvato nulla.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 non è presente</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>non è stato possibile avviarlo</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>è terminato con il segnale %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>è terminato con il codice di uscita %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Seleziona dall&apos;elenco:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo selezionato:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Selezionare un dispositivo adatto</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Inserire il nome della cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Selezionare una cartella valida</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Icone grandi nella barra degli strumenti</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakra</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centri nervosi</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista a colori</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista semplice</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parametri dei grafici</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduazione</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostra secondi</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostra punti</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Schede principali</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Schede di confronto</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Colore delle etichette</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Colore selezionato</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Condividi immagine</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Inserire l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Inserire l&apos;indirizzo e-mail del destinatario.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Indirizzo e-mail non valido.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Errore durante la condivisione.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Messaggio inviato.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Colore del carattere</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Seleziona carattere</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Editor ridotto</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Musica dei chakra</translation>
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
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifica etichette</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Salva la selezione in un nuovo file</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Stampa selezione</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>I campioni selezionati non possono sostituire la misurazione da cui provengono. Scegliere un altro file.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Tagliare la selezione?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Il file è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo fisico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emotivo</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intellettuale</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervallo di date:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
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
        <translation>Regola il dispositivo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Impossibile avviare il programma di aggiornamento %1: %2. Lumivex continua a funzionare.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non caricata</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricata</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Misurazioni offline</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Errore durante il caricamento del file %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Password errata. Riprovare.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>I dati della misurazione erano errati e non possono essere calcolati.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Eliminare la misurazione?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Misurazione completa</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dito</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Misurazione dello stress</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Modalità tensione</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analisi della misurazione energetica</translation>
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
        <translation>Complessivo</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Nome del file video, frequenza dei fotogrammi o dimensioni dei fotogrammi non validi</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Impossibile preparare il file video %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 non è un video leggibile</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Numero totale di file 100 / Dimensione 400 MB / Spazio libero 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Esporta fotogrammi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Attendere l&apos;esportazione dei fotogrammi</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Numero totale di file: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spazio libero: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Selezionare una cartella in cui salvare il video</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Questi video non sono stati salvati (potrebbe esistere già un file con lo stesso nome):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Errore durante l&apos;esportazione dei fotogrammi del file «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Eliminare il file?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Impossibile eliminare questi video:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>File di %1 (*.lvd);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Salva la misurazione con un altro nome</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Visualizza dito</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Salva come immagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostra settori</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostra contorni</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensioni dell&apos;ellisse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Raggio del cerchio interno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Area (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensità media del bagliore</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Rumore interno</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Rumore interno, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Lunghezza del contorno interno</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Raggio del contorno interno</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Lunghezza del contorno esterno</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Raggio del contorno esterno</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficiente di entropia</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficiente di forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parametri dello spettro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensità minima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensità media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensità di picco:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Larghezza dello spettro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posizione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Numero di pixel:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energia di scarica</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Livello di potenza</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolinea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostra immagine originale</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Tavolozza energetica</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Tavolozza di contrasto</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Tutti i settori</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dito</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Salva immagine del dito</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Area&lt;/b&gt;: quantità di quanti di luce generati dal soggetto in unità informatiche (pixel).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Area (C)&lt;/b&gt;: rapporto tra l&apos;area del bagliore del LUMIVEX-gramma e l&apos;area del bagliore del cilindro di calibrazione (per un settore o per l&apos;immagine intera).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Area normalizzata &lt;/b&gt;: rapporto tra l&apos;area del LUMIVEX-gramma e l&apos;area dell&apos;ovale interno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensità&lt;/b&gt;: energia media dell&apos;emissione luminosa in unità informatiche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Rumore interno&lt;/b&gt;: quantità di luce all&apos;interno del contorno interno del LUMIVEX-gramma, caratteristica dell&apos;attività dell&apos;organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt;: energia della luce in 10&lt;sup&gt;-2&lt;/sup&gt; joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt;: energia corretta in base all&apos;ampiezza angolare dei settori.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coefficiente di entropia)&lt;/b&gt;: rapporto tra il contorno esterno e il contorno interno del LUMIVEX-gramma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;CF (coefficiente di forma)&lt;/b&gt;: si calcola con la formula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, dove L è la lunghezza del contorno esterno del LUMIVEX-gramma e S è l&apos;area del LUMIVEX-gramma.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme dei parametri calcolati per un settore o per l&apos;immagine intera.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto bassa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Elevata</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Visualizza log</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Digitare per cercare…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Cerca avanti</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Cerca indietro</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Parole intere</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Impossibile svuotare il file di log %1.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Impossibile caricare le finestre del programma (il modulo %1 accanto al programma): %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Tabelle XLSX</translation>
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
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventola accesa</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Timeout della ventola</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Livello del nero [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Guadagno [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energia di scarica [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frequenza, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Livello di potenza [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Livello di potenza</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventola accesa</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Timeout della ventola</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Taglio a sinistra</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Aggiungi persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifica persona</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire un nome</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Inserire la data di nascita completa (giorno, mese e anno) o lasciare il campo vuoto</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>La data di nascita non può essere nel futuro</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Il nome può contenere al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>La nota può contenere al massimo %1 caratteri</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Eliminare l&apos;etichetta?</translation>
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
        <translation>Equilibrio</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Modifica etichetta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Inserire un nome</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Verificare che queste dita siano premute con la stessa forza e nella posizione corretta: %1 e %2. Le dimensioni delle immagini sono troppo diverse.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Controllare la pressione e il corretto posizionamento delle dita %1 sull&apos;elettrodo. Le dimensioni dell&apos;ellisse inscritta del pollice non devono essere inferiori a quelle delle altre dita.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Controllare la pressione e il corretto posizionamento di indice, medio e anulare %1 sull&apos;elettrodo. Le dimensioni dell&apos;ellisse inscritta devono essere quasi uguali.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Controllare la pressione e il corretto posizionamento delle dita %1 sull&apos;elettrodo. Le dimensioni dell&apos;ellisse inscritta del mignolo non devono essere superiori a quelle delle altre dita.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>di entrambe le mani</translation>
    </message>
    <message>
        <source>left</source>
        <translation>della mano sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>della mano destra</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Controllare la posizione verticale della linea blu in queste dita: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Parte del bagliore del dito è tagliata! Avvicinare queste dita al centro del riquadro dell&apos;immagine: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificare che entrambe le dita siano posizionate correttamente: le dimensioni delle immagini sono troppo diverse.</translation>
    </message>
</context>
</TS>
