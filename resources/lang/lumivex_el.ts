<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ώρα</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> λεπτό</translation>
    </message>
    <message>
        <source> second</source>
        <translation> δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Ενέργεια Α</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Ενέργεια Δ</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Συντελεστής σχήματος Α</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Συντελεστής σχήματος Δ</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Κυριαρχία αριστερής ενέργειας</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Κυριαρχία δεξιάς ενέργειας</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Ανθεκτικότητα</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ισορροπία συμπαθητικού/παρασυμπαθητικού</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία αριστερά</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία δεξιά</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Υπερβολικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Μέτρια</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Μειωμένη</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Μέσο</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Υψηλό</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Εμφάνιση πληροφοριών εντοπισμού σφαλμάτων</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Λεπτομέρειες ενεργειακής προβολής</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Περάστε τον δείκτη πάνω από κάθε εικόνα ενεργειακής προβολής για να επιλέξετε όργανο ή σύστημα.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, έγχρωμη εικόνα</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, ασπρόμαυρη εικόνα</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Αριστερή όψη</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Πρόσοψη</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Δεξιά όψη</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ισορροπημένη προβολή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Πριν – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Μετά – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Περάστε τον δείκτη πάνω από κάθε τσάκρα για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(τσάκρα)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Όλα τα συστήματα</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Εμφάνιση από</translation>
    </message>
    <message>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Επεξεργαστής σεναρίων</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγαίος κώδικας</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Πληκτρολογήστε για αναζήτηση παραμέτρου…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Εκτέλεση όλων</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Εξαγωγή εικόνων δακτύλων</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Το έγγραφο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές σας;</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Άνοιγμα σεναρίου</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Σενάρια (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Αποθήκευση σεναρίου</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Το σενάριο διακόπηκε: εκτελούνταν για περισσότερο από %1 δευτ.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Μη αντιμετωπισμένη εξαίρεση στη γραμμή %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Αποτελέσματα για %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των εικόνων:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[παραλείφθηκε %n παράγραφος της εξόδου]</numerusform>
            <numerusform>[παραλείφθηκαν %n παράγραφοι της εξόδου]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση της μηχανής σεναρίων: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Μη αντιμετωπισμένη εξαίρεση: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Το σενάριο διακόπηκε.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Το σενάριο τερματίστηκε: χρειάστηκε περισσότερη μνήμη από τα %1 MiB που επιτρέπονται στη μηχανή σεναρίων (ρύθμιση «calcscript/memoryLimit»).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Η μηχανή σεναρίων απέτυχε: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>Δεν άνοιξε %n παράθυρο εικόνας: μία εκτέλεση ανοίγει το πολύ %1.</numerusform>
            <numerusform>Δεν άνοιξαν %n παράθυρα εικόνων: μία εκτέλεση ανοίγει το πολύ %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Η μηχανή σεναρίων τερματίστηκε μαζί με το σενάριο: ό,τι είχαν κρατήσει οι προηγούμενες εκτελέσεις χάθηκε.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Η βαθμονόμηση απέτυχε. Ελέγξτε τη σύνδεση του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν το πρόβλημα επιμένει, επικοινωνήστε με τον τοπικό αντιπρόσωπο.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Δεν είναι δυνατή η βαθμονόμηση της συσκευής.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Λανθασμένη θέση του κυλίνδρου τιτανίου.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Ακτίνα της περιοχής ανάλυσης</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Ρυθμίσεις λήψης</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Θέση έλλειψης</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Επαναφορά θέσης έλλειψης</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Καμία κάρτα δεν αντιστοιχεί σε «%1».</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Καμία κάρτα δεν έχει τις επιλεγμένες ετικέτες.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Λίστα καρτών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Προσθήκη κάρτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Φιλτράρισμα κατά ετικέτα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Επικόλληση μέτρησης</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Διαγραφή του χρήστη &lt;b&gt;%1&lt;/b&gt;;</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Συμπεράσματα</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Α</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Γ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Αριθμός τσάκρα</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Όνομα τσάκρα</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Όνομα κέντρου</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Προβολή στο φυσικό επίπεδο</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Λέξεις-κλειδιά</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Στοιχείο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Ελεγχόμενο συναίσθημα</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Ψυχολογικές πτυχές</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Σωματικές πτυχές</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Λειτουργικές εκδηλώσεις</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Επίδραση από την εργασία με το τσάκρα</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Εναλλακτικό χρώμα</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Μουλαντάρα</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Κέντρο νευρικού συστήματος 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Το άκρο της σπονδυλικής στήλης μεταξύ πρωκτού και γεννητικών οργάνων, περιοχή του περινέου</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>ζωτική δύναμη, ισχύς, αντοχή</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Γη</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>ενέργεια της Γης</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>όσφρηση</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>ένστικτο επιβίωσης, αίσθημα ασφάλειας, γείωση, υπομονή, εμπιστοσύνη στη ζωή</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>σπονδυλική στήλη, οστά, πόδια και άκρα πόδια, παχύ έντερο, ορθό, νεφροί</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>τροφοδοτεί το σώμα με ζωτική ενέργεια, υποστηρίζει την αντοχή, την ανοσία, τη δύναμη των οστών και την αποβολή των άχρηστων ουσιών</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>ενισχύει το αίσθημα σταθερότητας και ασφάλειας, αυξάνει τη σωματική αντοχή και βοηθά στη διατήρηση της ηρεμίας υπό πίεση</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>επινεφρίδια, νεφροί, ορθό, παχύ έντερο, σπονδυλική στήλη, κάτω άκρα και ολόκληρος ο σκελετός</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>φόβος, ανασφάλεια, έλλειψη ενέργειας, αίσθημα ξεριζωμού</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>απληστία, πείσμα, προσκόλληση στα υλικά αγαθά</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Σβαντιστάνα</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Κέντρο νευρικού συστήματος 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm κάτω από τον ομφαλό, στο ύψος του ηβικού οστού</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>ελκυστικότητα, υλική δημιουργικότητα</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Νερό</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>ενέργεια της ζωής</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>γεύση</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>συναισθήματα, αισθησιασμός, δημιουργικότητα, χαρά της ζωής, ικανότητα αποδοχής της αλλαγής και της ευχαρίστησης</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>αναπαραγωγικά όργανα, ουροδόχος κύστη, νεφροί, λέμφος</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>ρυθμίζει τα υγρά του σώματος, την αναπαραγωγή και τη σεξουαλική ενέργεια</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>ανοίγει την πρόσβαση στα συναισθήματα και στις δημιουργικές ωθήσεις, αυξάνει την ελκυστικότητα και βοηθά στην απόλαυση της ζωής χωρίς ενοχές</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>αναπαραγωγικό σύστημα, ουροδόχος κύστη, νεφροί, λεμφικό σύστημα, ισορροπία των υγρών του σώματος</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>συναισθηματική ψυχρότητα, ενοχή, απώλεια επιθυμίας</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>συναισθηματική εξάρτηση, ανησυχία, υπερβολή στις απολαύσεις</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Μανιπούρα</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Κέντρο νευρικού συστήματος 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm πάνω από τον ομφαλό, ηλιακό πλέγμα</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>θέληση, επιμονή, δύναμη, αποφασιστικότητα</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>ηθική</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>όραση</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>δύναμη θέλησης, αυτοεκτίμηση, προσωπική δύναμη, φιλοδοξία, αυτοπειθαρχία, υπευθυνότητα</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>στομάχι, ήπαρ, χοληδόχος κύστη, πάγκρεας, σπλήνας, λεπτό έντερο</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>διέπει την πέψη και τον μεταβολισμό, κατανέμει την ενέργεια στο σώμα και διατηρεί σταθερή τη θερμοκρασία του σώματος</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>αναπτύσσει την αυτοπεποίθηση και την αποφασιστικότητα, διευκολύνει τον καθορισμό και την επίτευξη στόχων, το να λέει κανείς όχι όταν χρειάζεται και να δρα αντί να περιμένει· υποστηρίζει επίσης την πέψη, ένα σταθερό βάρος και την εσωτερική δύναμη που επιτρέπει στον άνθρωπο να κρατά τη δική του πορεία υπό την πίεση των άλλων</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>στομάχι, ήπαρ, χοληδόχος κύστη, πάγκρεας, σπλήνας, λεπτό έντερο, ολόκληρος ο πεπτικός σωλήνας</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>χαμηλή αυτοεκτίμηση, αναποφασιστικότητα, εξάρτηση από τη γνώμη των άλλων</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>ανάγκη ελέγχου, θυμός, τελειομανία, υπερκόπωση</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Αναχάτα</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Κέντρο νευρικού συστήματος 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>κέντρο του θώρακα</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>αγάπη, καλοσύνη, συμπόνια, αρμονία</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Αέρας</translation>
    </message>
    <message>
        <source>love</source>
        <translation>αγάπη</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>όργανα αφής</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>αγάπη, συμπόνια, συγχώρεση, αποδοχή του εαυτού και των άλλων, συναισθηματική ισορροπία</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>καρδιά, πνεύμονες, θύμος αδένας, κυκλοφορικό σύστημα, στήθος, βραχίονες και χέρια, άνω μέρος της πλάτης, ώμοι</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>ελέγχει την καρδιά και την κυκλοφορία του αίματος, την αναπνοή και την ανοσολογική άμυνα, και συνδέει τα κατώτερα με τα ανώτερα τσάκρα ώστε να λειτουργούν σε ισορροπία</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>ανοίγει την καρδιά στους άλλους ανθρώπους, βοηθά να συγχωρεί κανείς παλιές πληγές και να αποδέχεται τον εαυτό του όπως είναι· οι σχέσεις γίνονται θερμότερες και πιο ειλικρινείς, η μοναξιά και η ζήλια χάνουν τη δύναμή τους και ο άνθρωπος νιώθει μέρος του κόσμου γύρω του· στο σωματικό επίπεδο διευκολύνει την αναπνοή, ηρεμεί τον καρδιακό ρυθμό και υποστηρίζει το ανοσοποιητικό σύστημα και την κυκλοφορία του αίματος</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>μοναξιά, φόβος πληγώματος, αδυναμία αποδοχής της αγάπης</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>ζήλια, κτητική αγάπη, αυτοθυσία για τους άλλους</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Βισούντα</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Κέντρο νευρικού συστήματος 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>γαλάζιο</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>βάση του λαιμού, θύμος αδένας</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>δημιουργικότητα, αρμονία, αυτοκυριαρχία, αυτοπραγμάτωση</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Αιθέρας</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>δημιουργικότητα</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>ακοή</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>αυτοέκφραση, επικοινωνία, φιλαλήθεια, δημιουργικός λόγος, ικανότητα ακρόασης</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>λαιμός, θυρεοειδής αδένας, φωνητικές χορδές, αυχένας, στόμα, αυτιά</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>διέπει τον λόγο και την ακοή, τον θυρεοειδή αδένα και τον ρυθμό του μεταβολισμού, τις ανώτερες αναπνευστικές οδούς και την ικανότητα έκφρασης σκέψεων και συναισθημάτων</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>απελευθερώνει τη φωνή, βοηθά να λέει κανείς ήρεμα την αλήθεια του και να ακούγεται και να γίνεται κατανοητός από τους άλλους</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>θυρεοειδής και παραθυρεοειδείς αδένες, λαιμός, λάρυγγας, αυχένας, αυτιά, ανώτερη αναπνευστική οδός</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>ντροπαλότητα, δυσκολία στην ομιλία, φόβος κριτικής</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>φλυαρία, αλαζονεία, αδιαφορία για όσα λένε οι άλλοι</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Άτζνα</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Κέντρο νευρικού συστήματος 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>το κέντρο του εγκεφάλου, επίφυση</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>σοφία, θέληση</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>νους, διαίσθηση</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>διαίσθηση</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>διαίσθηση, φαντασία, ενόραση, διαύγεια σκέψης, μνήμη, συγκέντρωση και σοφία</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>εγκέφαλος, μάτια, υπόφυση και επίφυση, νευρικό σύστημα</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>διέπει τη σκέψη, τη μνήμη και τη συγκέντρωση, την όραση και την ορμονική ρύθμιση μέσω της υπόφυσης· επιτρέπει στον άνθρωπο να βλέπει τις συνδέσεις μεταξύ γεγονότων, να προβλέπει την εξέλιξή τους και να παίρνει αποφάσεις έγκαιρα</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>οξύνει την προσοχή και τη μνήμη, αναπτύσσει τη διαίσθηση και τη φαντασία και βοηθά να βλέπει κανείς μια κατάσταση στο σύνολό της· οι σκέψεις γίνονται πιο καθαρές, ο ύπνος πιο βαθύς και οι αποφάσεις λαμβάνονται με λιγότερες αμφιβολίες</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>εγκέφαλος, μάτια, μύτη, υπόφυση και επίφυση, το ορμονικό σύστημα και η κεντρική ρύθμιση του ύπνου και της εγρήγορσης</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>σύγχυση, κακή μνήμη, έλλειψη φαντασίας</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>ζωή σε φαντασιώσεις, πονοκέφαλοι, υπερανάλυση</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Σαχασράρα</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Κέντρο νευρικού συστήματος 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>ιώδες</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>κορυφή του κεφαλιού, βρέγμα</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>κοσμική αντίληψη, υπερσυνείδηση, ενότητα</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>θέληση, συνείδηση, δημιουργικότητα</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>συλλογικός νους</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>πνευματικότητα, αίσθημα ενότητας, ανώτερη συνείδηση, εσωτερική γαλήνη, νόημα της ζωής</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>εγκεφαλικός φλοιός, κεντρικό νευρικό σύστημα, επίφυση, δέρμα</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>συνδέει τον άνθρωπο με το σύνολο, δίνει την αίσθηση νοήματος και σκοπού, ρυθμίζει τους ρυθμούς του σώματος μέσω της επίφυσης και συντονίζει τη λειτουργία όλων των άλλων κέντρων και του νευρικού συστήματος</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>φέρνει εσωτερική γαλήνη και την αίσθηση ότι κανείς είναι μέρος κάτι μεγαλύτερου· ο άνθρωπος βρίσκει νόημα σε ό,τι κάνει, οι ανησυχίες χάνουν την ισχύ τους και η ενέργεια όλων των άλλων τσάκρα συγκεντρώνεται και κατευθύνεται προς την ανάπτυξη και τη δημιουργία</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>εγκεφαλικός φλοιός, κεντρικό και περιφερικό νευρικό σύστημα, επίφυση, δέρμα, οι ημερήσιοι ρυθμοί ύπνου και δραστηριότητας και ο συντονισμός του σώματος ως συνόλου</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>απάθεια, απώλεια νοήματος, απομόνωση</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>αποκοπή από την καθημερινή ζωή, πνευματική έπαρση</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Κέντρα του αυτόνομου νευρικού συστήματος</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Όργανα και συστήματα υπό έλεγχο:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Ψυχολογικές πτυχές:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Η ψυχοσωματική προσέγγιση</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Το λογισμικό Lumivex δείχνει την ενέργεια του σώματος με τη μορφή επτά κέντρων κατά μήκος της σπονδυλικής στήλης, των τσάκρα της αγιουρβεδικής ιατρικής. Οι τομείς των τσάκρα διαφέρουν από τους τομείς των δακτύλων που χρησιμοποιούνται για τα όργανα και τα συστήματα: κάθε τσάκρα συγκεντρώνει τους τομείς πολλών δακτύλων που του αποδίδει η αγιουρβεδική παράδοση.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Το μέγεθος ενός κέντρου δείχνει την ενέργεια των τομέων του. Η ισορροπία ενός κέντρου είναι η διαφορά μεταξύ αριστερού και δεξιού χεριού: ένα κέντρο μετατοπισμένο προς τη μία πλευρά λαμβάνει περισσότερη ενέργεια από εκείνο το χέρι.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Οι ζώνες γύρω από τον άξονα δείχνουν πόσο αποκλίνει ένα κέντρο από τον κανόνα: μέσα στη γκρι ή πράσινη ζώνη η απόκλιση είναι φυσιολογική, στην κίτρινη ζώνη μέτρια και στην κόκκινη ζώνη υψηλή.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Μια απόκλιση προς την αριστερή πλευρά της εικόνας υποδηλώνει εσωστρέφεια, μια στροφή της ενέργειας του κέντρου προς τα μέσα· μια απόκλιση προς τη δεξιά πλευρά υποδηλώνει εξωστρέφεια, μια έκφρασή της προς τα έξω. Και τα δύο άκρα περιγράφονται παρακάτω για κάθε τσάκρα.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Τσάκρα %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Ακραία εσωστρέφεια:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Ακραία εξωστρέφεια:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Σφάλμα: δεν είναι δυνατή η εκκίνηση της μετατόπισης τονικού ύψους.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Σφάλμα: δεν είναι δυνατή η πρόσβαση στη ροή εισόδου για ανάγνωση</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Το αρχείο εισόδου χρησιμοποιεί μη υποστηριζόμενη κωδικοποίηση.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Σφάλμα: το ηχητικό δείγμα διαρκεί περισσότερο από τέσσερα λεπτά.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Σφάλμα: το αρχείο «%1» δεν περιέχει ήχο.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Σφάλμα: δεν είναι δυνατή η πρόσβαση στη ροή του αρχείου εξόδου.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Σφάλμα: δεν είναι δυνατό το άνοιγμα του αρχείου «%1» για εγγραφή.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Σφάλμα: δεν είναι δυνατό το άνοιγμα του αρχείου «%1» για ανάγνωση.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Σφάλμα κατά την εγγραφή αρχείου WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Υποστηρίζονται μόνο αρχεία WAV με δείγματα 8 ή 16 bit. Δεν είναι δυνατό το άνοιγμα αρχείου WAV με δείγματα %1 bit. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Το αρχείο εισόδου είναι κατεστραμμένο ή δεν είναι αρχείο WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Σφάλμα: η WavInFile::read(char*, int) λειτουργεί μόνο με δείγματα 8 bit.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Σφάλμα: η WavOutFile::write(const char*, int) δέχεται μόνο δείγματα 8 bit.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Ασυμμετρία</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Μέση ενέργεια</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Πληροφορίες νευρικού κέντρου</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Πληροφορίες τσάκρα</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Προς τους άλλους</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Κοινωνική ζωή</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Εξωστρεφής</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Σπίτι</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Προς τον εαυτό</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Εσωτερικά συναισθήματα</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Εσωστρεφής</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Δυναμική των τσάκρα</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Ασυμμετρία τσάκρα %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Συγκρίνοντας τρεις διαδοχικές μετρήσεις, λαμβάνετε πρόσθετες πληροφορίες με ανάλυση της ψυχοσυναισθηματικής κατάστασης.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Αφαίρεση από τη σύγκριση;</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Διαγράμματα</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Καμπύλες</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Νευροδυναμική</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Μέσο</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Αριστερή ενέργεια</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Μπροστινή ενέργεια</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Δεξιά ενέργεια</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Ευθυγράμμιση τσάκρα</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Ευθυγράμμιση νευρικών κέντρων</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Σύγκριση %1 – γραφήματα</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Σύγκριση %1 – διαγράμματα</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Σύγκριση %1 – νέφος</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Σύγκριση %1 – στατιστικά</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Σύγκριση %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Σύγκριση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Σύγκριση διαγράμματος</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Ισορροπία %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Σύγκριση παραμέτρων</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Φόρτωση… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>δάκτυλο</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Το αρχείο δεν περιέχει μέτρηση.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Το αρχείο δεν περιέχει πληροφορίες μέτρησης.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>Δεν ήταν δυνατή η ανάγνωση %n εικόνας του αρχείου:</numerusform>
            <numerusform>Δεν ήταν δυνατή η ανάγνωση %n εικόνων του αρχείου:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>και %n ακόμη.</numerusform>
            <numerusform>και %n ακόμη.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>Α</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Γ</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Αρ. %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Γιν</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Γιανγκ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Το αρχείο έχει μέγεθος %1 byte· αρχεία μεγαλύτερα από %2 byte δεν ανοίγονται (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Φίλτρο ημερομηνίας</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Διαμόρφωση συσκευής</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Ισοϋψής</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Ποιοτικός έλεγχος</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Μη φιλτραρισμένη εικόνα</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Εμφάνιση κέντρου εικόνας</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Κέντρο εικόνας (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια άνω τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια κάτω τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια αριστερού τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια δεξιού τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Διαφορά άνω/κάτω, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Διαφορά αριστερά/δεξιά, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Εμφάνιση φιλτραρισμένου φάσματος</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Εσωτερική έλλειψη</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Έλεγχος φόρτισης</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Σύνδεση… Περιμένετε.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Φίλτρο θορύβου</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Ανάγνωση παραμέτρων</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Σειρά μετρήσεων</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Αριθμός εικόνων</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Σε εξέλιξη…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το μεταλλικό ένθετο κυλίνδρου, αερίστε την περιοχή γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το μεταλλικό ένθετο κυλίνδρου.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Επιτυχής</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Λανθασμένη εσωτερική ακτίνα: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Λανθασμένη ενεργειακή ισορροπία μεταξύ άνω και κάτω μέρους της εικόνας %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Λανθασμένη ενεργειακή ισορροπία μεταξύ αριστερού και δεξιού μέρους της εικόνας %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Ορίστηκε νέα τιμή: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Οι παράμετροι δεν υπάρχουν</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Ο ποιοτικός έλεγχος ολοκληρώθηκε επιτυχώς.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Διακόψτε τον ποιοτικό έλεγχο.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Φόρτωση πληροφοριών συσκευής…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Σφάλμα κατά τη φόρτωση δεδομένων</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Ημερομηνία θέσης σε λειτουργία</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Ημερομηνία τελευταίας λήψης</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Ημερομηνία τελευταίας βαθμονόμησης</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Συνολικός αριθμός μετρήσεων</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Συνολικός αριθμός λήψεων</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Προρυθμίσεις</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Ορισμένη από τον χρήστη</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Υπάρχει ήδη προρύθμιση με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Διαγραφή της προρύθμισης;</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Δεξί αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Γνάθος, δόντια δεξιάς πλευράς</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Θυρεοειδής αδένας, λαιμός, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Γνάθος, δόντια αριστερής πλευράς</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Αριστερό αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη – αυχενική ζώνη</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη – θωρακική ζώνη</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη – οσφυϊκή ζώνη</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου, προστάτης</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ανιόν κόλον</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Εγκάρσιο κόλον</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Θωρακική ζώνη, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής αδένας</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Επινεφρίδιο</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνας</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Κατιόν κόλον</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Σιγμοειδές κόλον</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ορθό, προστάτης</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Αριστερό τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Δεξί τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Εμφάνιση ετικετών</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Εμφάνιση τίτλου</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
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
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Συνδέεται με τα στοιχεία</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Διέπει</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Συνδέεται με τα ακόλουθα όργανα</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Χαρακτηριστικά ανισορροπίας μπορεί να είναι</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Για την εξισορρόπηση η Αγιουρβέδα συνιστά</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>αέρας και αιθέρας (χώρος)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>κίνηση, συμπεριλαμβανομένων της αναπνοής, της κυκλοφορίας και των νευρικών ώσεων</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>παχύ έντερο, εγκέφαλος, μηροί, οστά, νεφρός, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>άγχος, ξηρό δέρμα, δυσκοιλιότητα, ανήσυχος ύπνος</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>ζεστές, υγρές και γειωτικές τροφές, σταθερό καθημερινό πρόγραμμα, μασάζ με λάδι και επαρκής ξεκούραση</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Πίτα</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>φωτιά και νερό</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>πέψη, μεταβολισμός και παραγωγή ενέργειας</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>λεπτό έντερο, ήπαρ, σπλήνας, χοληδόχος κύστη, νεφρός, καρδιά, πάγκρεας</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>ευερεθιστότητα, φλεγμονή, καούρα, υπερθέρμανση</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>δροσιστικές τροφές όπως γλυκά φρούτα και φυλλώδη λαχανικά, μέτρο στην εργασία, χρόνος στη φύση και ήρεμη άσκηση</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Κάφα</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>γη και νερό</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>δομή και λίπανση του σώματος</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>στομάχι, πνεύμονες, περικάρδιο, τριπλός θερμαντήρας, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>λήθαργος, αύξηση βάρους, συμφόρηση, προσκόλληση, αργή πέψη</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>ελαφριές, ζεστές και πικάντικες τροφές, τακτική έντονη άσκηση, ποικιλία και πρωινό ξύπνημα</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Η Αγιουρβέδα αναγνωρίζει τρεις θεμελιώδεις ενέργειες, τα ντόσα, που διέπουν τις φυσιολογικές και ψυχολογικές λειτουργίες του σώματος: Βάτα, Πίτα και Κάφα. Κάθε άνθρωπος έχει έναν μοναδικό συνδυασμό τους, καθορισμένο από τη γέννηση, τον οποίο η Αγιουρβέδα ονομάζει ιδιοσυγκρασία ή Πρακρίτι. Αυτός διαμορφώνει τη σωματική διάπλαση, τον μεταβολισμό και τον χαρακτήρα. Ο τρόπος ζωής, η διατροφή, η εποχή, η ηλικία και το στρες απομακρύνουν τα ντόσα από αυτή τη φυσική ισορροπία, και η Αγιουρβέδα θεωρεί τέτοιες ανισορροπίες ως τη ρίζα των περισσότερων προβλημάτων υγείας. Οι παρακάτω τιμές δείχνουν πόσο αποκλίνει κάθε ντόσα από την ισορροπημένη του κατάσταση.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Ενεργειακή απόκλιση</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Πληροφορίες ντόσα</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του ληφθέντος αρχείου σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Η λήψη αυτής της μέτρησης διακόπηκε. Ελέγξτε τη σύνδεση στο διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Επεξεργασία εγγράφου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Πλήρης στοίχιση</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Εισαγωγή εικόνας</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Εκτύπωση εγγράφου</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινή χρήση</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Δεν υπάρχει φάκελος για την εγγραφή του εγγράφου.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Χρώμα γεμίσματος</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Επεξεργασία εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Μέγεθος πινέλου</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Επεξεργασία έλλειψης</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Επαναφορά έλλειψης</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Επεξεργασία μέτρησης εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>ενέργεια</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS αριστερά</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS δεξιά</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Συστάσεις</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Επίπεδο ενέργειας: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Όργανα</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Δόντι</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Μεσημβρινοί</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Συμπεράσματα και συστάσεις για τον τρόπο ζωής&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Συντάχθηκε από την ομάδα ευεξίας της Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Οι ακόλουθοι τομείς της ζωής σας χρειάζονται διόρθωση:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ο τρόπος ζωής σας είναι ιδανικός! Πώς το καταφέρατε;! Μοιραστείτε τα μυστικά σας με τους άλλους.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ο τρόπος ζωής σας είναι σχεδόν ιδανικός. Μας εντυπωσιάσατε!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Έχετε φυσιολογικό τρόπο ζωής, αλλά υπάρχουν περιθώρια βελτίωσης. Μπορείτε να τα πάτε ακόμη καλύτερα.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Έχετε έναν συνηθισμένο τρόπο ζωής, αλλά μπορείτε να τα πάτε καλύτερα!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Η χαμηλή ενέργεια οφείλεται συχνά σε παράγοντες του τρόπου ζωής, όπως ο σύντομος ή διακοπτόμενος ύπνος, τα ακανόνιστα γεύματα, η λίγη κίνηση και η παρατεταμένη καταπόνηση. Μικρές, σταθερές αλλαγές συνήθως την αποκαθιστούν.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Δώστε προτεραιότητα στον ποιοτικό ύπνο: επτά έως εννέα ώρες σε σταθερές ώρες.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Διατηρείτε καλή ενυδάτωση πίνοντας αρκετό νερό κατά τη διάρκεια της ημέρας.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Ακολουθήστε ισορροπημένη διατροφή με έμφαση σε μη επεξεργασμένες τροφές, λαχανικά, φρούτα και πρωτεΐνη.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Ασκείστε τακτικά, έστω και με έναν σύντομο καθημερινό περίπατο.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Διαχειριστείτε το στρες με τεχνικές χαλάρωσης, όπως η αργή αναπνοή ή ο διαλογισμός.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Χρησιμοποιείτε τη συσκευή Tunari κάθε βράδυ πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Αποφεύγετε τα βαριά γεύματα και την προστιθέμενη ζάχαρη, που προκαλούν απότομες πτώσεις ενέργειας.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Πίνετε 1–2 λίτρα νερό την ημέρα.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Διακόπτετε τις μεγάλες περιόδους καθίσματος με κίνηση ή διατάσεις.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Η χαμηλή ενέργεια και το υψηλό στρες συχνά αλληλοενισχύονται: η καταπόνηση διαταράσσει τον ύπνο και την αποκατάσταση, και η κούραση κάνει κάθε απαίτηση να φαίνεται βαρύτερη.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Η πιο κατάλληλη προσέγγιση είναι να αποκαταστήσετε πρώτα την ανάκαμψη και να μειώσετε σταδιακά το φορτίο:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Θεωρήστε τον ύπνο πρώτο στόχο ανάκαμψης</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Ξυπνάτε την ίδια ώρα κάθε μέρα, και τα Σαββατοκύριακα.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Φροντίστε το υπνοδωμάτιο να είναι ήσυχο, σκοτεινό και δροσερό, χωρίς οθόνες.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Αποφεύγετε τα αργά βαριά γεύματα, το αλκοόλ και την καφεΐνη κοντά στην ώρα του ύπνου.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Αν υπάρχει δυνατό ροχαλητό, παύσεις της αναπνοής ή μη αναζωογονητικός ύπνος, ζητήστε να το ελέγξει γιατρός.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Επιλέξτε ήπια, σταδιακή δραστηριότητα</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Ξεκινήστε με διαχειρίσιμη κίνηση, όπως δέκα λεπτά περπάτημα, και προσθέτετε λίγο κάθε εβδομάδα.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Αποφύγετε το μοτίβο &amp;laquo;έξαρσης και κατάρρευσης&amp;raquo;, δηλαδή να κάνετε πάρα πολλά τις καλές μέρες και να καταρρέετε μετά.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Η τακτική δραστηριότητα μπορεί να υποστηρίξει τον ύπνο, τη διάθεση, τη συγκέντρωση και την ανοχή στο στρες.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Σταθεροποιήστε τη διατροφή και την ενυδάτωση</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Τρώτε τακτικά γεύματα με πρωτεΐνη, λαχανικά ή φρούτα και δημητριακά ολικής άλεσης.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Μην καταφεύγετε επανειλημμένα στην καφεΐνη ή σε τροφές με πολλή ζάχαρη για να ξεπεράσετε την κούραση.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Φροντίστε για επαρκή πρόσληψη υγρών κατά τη διάρκεια της ημέρας.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Μειώστε το φορτίο του στρες, όχι μόνο την αντίδραση σε αυτό</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Εντοπίστε τους δύο ή τρεις μεγαλύτερους στρεσογόνους παράγοντες και επιλέξτε ένα πρακτικό βήμα για τον καθένα.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Εφαρμόζετε σύντομες καθημερινές πρακτικές αποφόρτισης, όπως αργή αναπνοή ή ήσυχο περίπατο.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Αν το άγχος, η πεσμένη διάθεση, η ευερεθιστότητα ή η κακή συγκέντρωση διαρκούν εβδομάδες, μιλήστε με έναν επαγγελματία.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Αρχίστε να καταγράφετε την καθημερινή σας δραστηριότητα</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Καταγράφετε τις ώρες και την ποιότητα του ύπνου, τα γεύματα, τη δραστηριότητα, τους στρεσογόνους παράγοντες και τα επίπεδα ενέργειας για να διακρίνετε μοτίβα.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Συμβουλευτείτε έναν επαγγελματία</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Ζητήστε επείγουσα βοήθεια</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Ζητήστε επείγουσα ιατρική φροντίδα για κόπωση που συνοδεύεται από πόνο στο στήθος, δύσπνοια, λιποθυμία, ξαφνική αδυναμία ή σκέψεις αυτοτραυματισμού.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Ένας πρακτικός αρχικός στόχος δεν είναι να φτάσετε αμέσως στη μέγιστη ενέργεια, αλλά να κάνετε τις μέρες πιο σταθερές και προβλέψιμες.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Βρίσκεστε στη βέλτιστη ζώνη. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Το αυξημένο στρες πρέπει να αντιμετωπίζεται ως ουσιαστικό σήμα υγείας: δεν είναι ακόμη επιβλαβές, αλλά δείχνει ότι το φορτίο είναι μεγαλύτερο από την ανάκαμψη.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Άμεσα μέτρα</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Αναπνέετε αργά για 3 έως 5 λεπτά: εισπνοή για τέσσερα δευτερόλεπτα και εκπνοή για έξι.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Κάνετε κάθε ώρα σύντομα διαλείμματα μακριά από οθόνες.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Βγαίνετε για περίπατο στο φως της ημέρας μία φορά την ημέρα.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Περιορίστε την καφεΐνη μετά το μεσημέρι.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Μην κρατάτε το τηλέφωνό σας κοντά στο κρεβάτι τη νύχτα.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Καθημερινά θεμέλια</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Ο καλός ύπνος είναι το κύριο ζήτημα: κρατήστε σταθερές ώρες ύπνου και αφύπνισης.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Τρώτε τακτικά γεύματα και μην παραλείπετε το πρωινό.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Κινηθείτε τουλάχιστον είκοσι λεπτά τις περισσότερες μέρες.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Προγραμματίστε κάθε μέρα λίγο χρόνο μόνο για τον εαυτό σας.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Διατηρήστε επαφή με τουλάχιστον ένα υποστηρικτικό πρόσωπο.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Ψυχολογικές στρατηγικές</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Κρατήστε ένα σύντομο ημερολόγιο στρες για 1 έως 2 εβδομάδες: τι συνέβη, πώς νιώσατε, τι βοήθησε.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Ξεχωρίστε όσα μπορείτε να αλλάξετε από όσα δεν μπορείτε και δράστε στα πρώτα.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Θέστε ρεαλιστικές καθημερινές προτεραιότητες και πείτε όχι σε εργασίες που μπορούν να περιμένουν.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Αν η εργασία συμβάλλει σημαντικά, συζητήστε τον φόρτο και τις προσδοκίες με τους εμπλεκόμενους.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Για τις επόμενες δύο εβδομάδες, δώστε προτεραιότητα στη συνέπεια και όχι στην ένταση:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Σταθερές ώρες ύπνου και αφύπνισης.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Είκοσι λεπτά ήπιας έως μέτριας κίνησης τις περισσότερες μέρες.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Πέντε λεπτά αργής αναπνοής ή γείωσης δύο φορές την ημέρα.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Μία ουσιαστική κοινωνική επαφή καθημερινά ή αρκετές φορές την εβδομάδα.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Μία σαφώς καθορισμένη, εφικτή ενέργεια για τον κύριο στρεσογόνο παράγοντα.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Μια σύντομη ανασκόπηση στο τέλος κάθε εβδομάδας για το τι βοήθησε και τι όχι.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Το υψηλό στρες δεν είναι απλώς αίσθημα πολυάσχολης ζωής: κρατά το σώμα σε συναγερμό, διαταράσσει τον ύπνο και την πέψη και με τον καιρό εξαντλεί τα αποθέματα.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Άμεσες προτεραιότητες</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Αναπνέετε αργά για 2 έως 3 λεπτά αρκετές φορές την ημέρα.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Περιορίστε τις εργασίες των επόμενων ημερών σε όσα είναι πραγματικά απαραίτητα.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Προστατέψτε πάνω απ&apos; όλα τις ώρες του ύπνου.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Πείτε σε κάποιον που εμπιστεύεστε πώς είστε.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Μη χρησιμοποιείτε το αλκοόλ, τη νικοτίνη ή τα ηρεμιστικά ως κύριο τρόπο αντιμετώπισης.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Καθημερινές συστάσεις</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Διατηρήστε σταθερό πρόγραμμα ύπνου και αφύπνισης.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Τρώτε τακτικά, απλά γεύματα.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Περπατάτε ή κινείστε ήπια κάθε μέρα, κατά προτίμηση σε εξωτερικό χώρο.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Περιορίστε τις ειδήσεις, τα μέσα κοινωνικής δικτύωσης και τις οθόνες το βράδυ.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Προγραμματίστε σύντομες παύσεις ανάμεσα σε απαιτητικές εργασίες.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Κρατήστε την καφεΐνη χαμηλά και αποφύγετέ την μετά το μεσημέρι.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Καταγράφετε σε ένα σύντομο καθημερινό σημείωμα τους παράγοντες που πυροδοτούν το στρες, τον ύπνο, την καφεΐνη, τα συμπτώματα και την ανάκαμψη.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Επείγοντα προειδοποιητικά σημάδια</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Ζητήστε επείγουσα ιατρική βοήθεια σε περίπτωση πόνου στο στήθος, αίσθησης παλμών με ζάλη, δύσπνοιας, πανικού που δεν υποχωρεί ή σκέψεων αυτοτραυματισμού.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Πρακτικό συμπέρασμα</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Ένα λογικό αρχικό σχέδιο είναι:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Σταθεροποιήστε τις ώρες ύπνου και γευμάτων.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Προσθέστε καθημερινή ελαφριά κίνηση και σύντομη άσκηση αναπνοής.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Μειώστε την καφεΐνη και τα περιττά ερεθίσματα.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Εντοπίστε και τροποποιήστε τους κύριους στρεσογόνους παράγοντες.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Κανονίστε επαγγελματική αξιολόγηση αν τα συμπτώματα επιμένουν, είναι σοβαρά ή επιδεινώνονται.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Ο στόχος δεν είναι να εξαλειφθεί κάθε στρες, αλλά να αποκατασταθεί η ικανότητα ανάκαμψης ανάμεσα στις περιόδους έντασης.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ισορροπία συμπαθητικού/παρασυμπαθητικού</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Ασταθές αυτόνομο νευρικό σύστημα (ΑΝΣ)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Η δυσλειτουργία ή αστάθεια του ΑΝΣ συνδέεται συχνά με μακροχρόνιο στρες, κακό ύπνο ή εξάντληση.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Μπορεί να οδηγήσει σε συμπτώματα όπως ορθοστατική υπόταση, αίσθημα παλμών, εφίδρωση, διαταραχές της πέψης και κόπωση.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Συχνά υπάρχει ανισορροπία μεταξύ συμπαθητικού και παρασυμπαθητικού συστήματος, η οποία αλλάζει γρήγορα από τη μία πλευρά στην άλλη.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Συστάσεις για τη διαχείριση του ασταθούς ΑΝΣ</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Συμβουλευτείτε επαγγελματίες.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Η κυριαρχία του συμπαθητικού νευρικού συστήματος (ΣΝΣ) σημαίνει ότι το σώμα παραμένει σε κατάσταση ενεργοποίησης και ετοιμότητας περισσότερο από όσο χρειάζεται.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Η συμπαθητική κυριαρχία προκαλεί συμπτώματα όπως αυξημένο σφυγμό, σφιγμένους μυς και ανησυχία.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Διατηρεί υψηλές τις ορμόνες του στρες και επιβραδύνει την πέψη.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Δυσκολεύει τη χαλάρωση και την αποσύνδεση μετά τη δουλειά.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Η συμπαθητική κυριαρχία επηρεάζει αρνητικά την ποιότητα του ύπνου και την ανάκαμψη.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Διαχειριστείτε το στρες με ενσυνειδητότητα, ασκήσεις αναπνοής ή διαλογισμό.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Προγραμματίστε τακτικά διαλείμματα κατά τη διάρκεια της ημέρας.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Περιορίστε την καφεΐνη και άλλα διεγερτικά.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Περνάτε χρόνο στη φύση.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Κρατήστε τα βράδια ήρεμα και χωρίς απαιτητικές εργασίες.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Εντάξτε στην εβδομάδα σας χόμπι και ευχάριστες δραστηριότητες.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Αλλαγές στον τρόπο ζωής για μετατόπιση προς παρασυμπαθητικό τόνο τη νύχτα</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Διατηρήστε σταθερό πρόγραμμα ύπνου και μια ήρεμη βραδινή ρουτίνα που δείχνει στο σώμα ότι η μέρα τελείωσε.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Τεχνικές αναπνοής και χαλάρωσης</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Εξασκείτε τη διαφραγματική (βαθιά κοιλιακή) αναπνοή για λίγα λεπτά αρκετές φορές την ημέρα.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Χρησιμοποιείτε διαλογισμό ενσυνειδητότητας ή καθοδηγούμενες ασκήσεις χαλάρωσης πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Χρησιμοποιείτε τη συσκευή &lt;b&gt;Tunari&lt;/b&gt; κάθε βράδυ στο κρεβάτι πριν κοιμηθείτε.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Σκεφτείτε πρακτικές γείωσης, όπως το περπάτημα ξυπόλυτοι στο γρασίδι.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Χρησιμοποιείτε ηρεμιστικά αρώματα, όπως λεβάντα ή χαμομήλι (αρωματοθεραπεία), για να βοηθήσετε τη χαλάρωση.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Σωματική δραστηριότητα</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Προτιμήστε ήπιες ασκήσεις όπως γιόγκα, τάι τσι ή διαλογισμό αντί για έντονες βραδινές προπονήσεις.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Περπατάτε τουλάχιστον 20 λεπτά κάθε βράδυ μετά το δείπνο.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Η κυριαρχία του παρασυμπαθητικού νευρικού συστήματος (ΠΝΣ) σημαίνει ότι το σώμα βρίσκεται κυρίως σε κατάσταση ξεκούρασης, πέψης και ανάκαμψης.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Η παρασυμπαθητική κυριαρχία προάγει τη σωματική και ψυχική ευεξία, αλλά όταν είναι έντονη μπορεί να συνοδεύεται από χαμηλή ορμή, νωθρότητα και χαμηλή αρτηριακή πίεση.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Η εξισορρόπηση της παρασυμπαθητικής κυριαρχίας με κατάλληλες συμπαθητικές αποκρίσεις, όπως τακτική ενεργή άσκηση και σαφείς καθημερινοί στόχοι, σας κρατά ταυτόχρονα ήρεμους και σε εγρήγορση.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Η αυτόνομη ισορροπία σας βρίσκεται σε βέλτιστη κατάσταση. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Ανθεκτικότητα</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Βρίσκεστε σε κατάσταση καλής ισορροπίας (ομοιόστασης) με το περιβάλλον. Τα σωματικά σας προβλήματα αντισταθμίζονται από τη δύναμη του σώματος και του νου σας. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Βρίσκεστε σε κατάσταση χαμηλής ισορροπίας (ομοιόστασης) με το περιβάλλον. Τα σωματικά σας προβλήματα μόλις που αντισταθμίζονται από τη δύναμη του σώματος και του νου σας. Μειώστε το φορτίο σας, αποκαταστήστε τον ύπνο σας και συμβουλευτείτε έναν επαγγελματία.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Βρίσκεστε σε κατάσταση μειωμένης ισορροπίας (ομοιόστασης) με το περιβάλλον. Τα σωματικά σας προβλήματα δεν αντισταθμίζονται πλήρως από τη δύναμη του σώματος και του νου σας. Ελέγξτε τα επίπεδα στρες και ενέργειάς σας.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι βέλτιστο. Μπορείτε να χρησιμοποιήσετε όλη τη δύναμη του σώματος και του νου σας. Συνεχίστε έτσι.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι μέτριο. Προσπαθήστε να αποφεύγετε το υψηλό στρες και τα υπερβολικά σωματικά φορτία. Δώστε προσοχή στον ύπνο και στη διατροφή σας.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι χαμηλό. Για να αποφύγετε αρνητικές συνέπειες, πρέπει να βρείτε την αιτία. Μειώστε τα φορτία σας, προστατέψτε τον ύπνο σας και συμβουλευτείτε έναν επαγγελματία.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Το απόθεμα των μιτοχονδρίων σας είναι μειωμένο. Προσπαθήστε να αποφεύγετε το υψηλό στρες και τα υπερβολικά σωματικά φορτία. Δώστε προσοχή στον ύπνο και στη διατροφή σας. Ελέγξτε τα επίπεδα στρες και ενέργειάς σας.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Περάστε τον δείκτη από πάνω για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Αποθήκευση μουσικής</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(μουσική)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Αρχεία MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του κέντρου</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του τσάκρα</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Κάντε κλικ σε ένα δάκτυλο για να ανοίξει αναδυόμενο παράθυρο με τη διάταξη των τομέων του.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το κουμπί παλέτας στην επάνω αριστερή γωνία του αναδυόμενου παραθύρου δείχνει την ακατέργαστη εικόνα σε κλίμακα του γκρι: έχει 256 διαβαθμίσεις φωτεινότητας, έναντι 10 διαβαθμίσεων της έγχρωμης λειτουργίας.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Αυτή η καρτέλα προορίζεται για οπτική αξιολόγηση της λάμψης, ώστε να εντοπίζονται μη φυσιολογικές εκπομπές.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το φως γύρω από το μοντέλο του σώματος είναι προβολή των τομέων των δακτύλων, όχι αύρα. Τα χρώματά του είναι τεχνητά: η πραγματική λάμψη είναι σε κλίμακα του γκρι και φαίνεται στην καρτέλα «Δάκτυλα».&lt;/p&gt;&lt;br&gt;&lt;p&gt;Οι εικόνες χρησιμεύουν για δομική ανάλυση σύμφωνα με το εγχειρίδιο τύπων εικόνων, το οποίο μπορείτε να λάβετε από τον τοπικό διανομέα της Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Αυτή η καρτέλα καλύπτει τους 12 μεσημβρινούς της Παραδοσιακής Κινεζικής Ιατρικής (ΠΚΙ). Μόνο 6 από αυτούς έχουν σημεία στα χέρια.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το διάγραμμα τομέων ακολουθεί το Σου-Τζοκ, έτσι η καρτέλα γεφυρώνει τους τομείς Σου-Τζοκ και τους μεσημβρινούς της ΠΚΙ. Ένας μεσημβρινός με μόνο έναν τομέα στα χέρια δεν έχει ισορροπία.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Εμφανίζονται δύο τιμές:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;η ενέργεια του μεσημβρινού: η μέση ενέργεια των τομέων του·&lt;/li&gt;&lt;li&gt;η ισορροπία του: η διαφορά μεταξύ αριστερών και δεξιών τομέων του, επί τοις εκατό.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Το Εννεάγραμμα κατατάσσει την προσωπικότητα σε εννέα τύπους σε τρία κέντρα:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;τύποι καρδιάς 2, 3 και 4·&lt;/li&gt;&lt;li&gt;τύποι κεφαλιού 5, 6 και 7·&lt;/li&gt;&lt;li&gt;τύποι σώματος 8, 9 και 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Η ανάλυση επικεντρώνεται στους επτά τύπους 1 έως 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ο πίνακας δοντιών-οργάνων (μεσημβρινών) συνδέει κάθε δόντι με όργανα και με το νευρικό σύστημα.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Τέτοιοι πίνακες δεν είναι διαγνωστικό εργαλείο, αλλά μπορεί να αντανακλούν την ενεργειακή κατάσταση των δοντιών και ολόκληρου του σώματος.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Οι σπόνδυλοι, τα τμήματα των νωτιαίων νεύρων και τα σημεία βελονισμού συνδέονται, έτσι κάθε σπόνδυλος σχετίζεται με όργανα.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Αυτή η καρτέλα συνδέει τις ενέργειες των οργάνων με τους σπονδύλους. Οι ενεργειακοί κανόνες είναι ίδιοι με όλες τις άλλες καρτέλες.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Η τιμή κάθε οργάνου προκύπτει από το εμβαδόν της λάμψης: τον λόγο του κυλίνδρου βαθμονόμησης προς τη λάμψη του δακτύλου.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Μια ανισορροπία μεταξύ αριστερής και δεξιάς πλευράς διαβάζεται με τέσσερις τρόπους: και οι δύο πλευρές χαμηλές, και οι δύο υψηλές, η μία χαμηλή και η άλλη υψηλή, ή η μία πλευρά φυσιολογική και η άλλη όχι.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το ολοκληρωτικό εμβαδόν (η παράμετρος HS) είναι ο μέσος όρος του διαγράμματος. Οι ζώνες του:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;πολύ χαμηλό [-2,0 &amp;gt; -3,0]: εξάντληση, χρόνιες καταστάσεις·&lt;/li&gt;&lt;li&gt;χαμηλό [-0,6 &amp;gt; -2,0]: κόπωση, μειωμένοι πόροι·&lt;/li&gt;&lt;li&gt;φυσιολογικό [-0,6 &amp;gt; 1,0]: ισορροπημένη κατάσταση·&lt;/li&gt;&lt;li&gt;υψηλό [1,0 &amp;lt; 2,0]: ενεργοποίηση, ένταση·&lt;/li&gt;&lt;li&gt;πολύ υψηλό [2,0 &amp;lt; 3,0]: υπερδιέγερση, οξείες καταστάσεις.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Κάθε τιμή είναι η ενέργεια του οργάνου (εμβαδόν &amp;times; ένταση &amp;times; συντελεστής διόρθωσης), οι ίδιες τιμές με τις καρτέλες «Ισορροπία» και «Ενέργεια οργάνων».&lt;/p&gt;&lt;br&gt;&lt;p&gt;Μια ανισορροπία μεταξύ αριστερής και δεξιάς πλευράς διαβάζεται όπως στο διάγραμμα εμβαδού.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το κουμπί που εμφανίζει το διάγραμμα εμβαδού τοποθετεί τις δύο καμπύλες τη μία πάνω στην άλλη, ώστε να εντοπίζονται οι μεγαλύτερες και οι μικρότερες αποστάσεις μεταξύ τους.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το ενεργειακό απόθεμα επί τοις εκατό είναι πειραματικό και δεν έχει κανόνες.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Τα όργανα και τα συστήματα με τομείς και στα δύο χέρια.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Οι αχνές στήλες διαφέρουν λιγότερο από 20 % μεταξύ των χεριών (φυσιολογικό)· οι επισημασμένες στήλες περισσότερο από 20 %. Μια ανισορροπία άνω του 40 % θεωρείται σημαντική ακόμη και σε μία μόνο μέτρηση.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Κρίνετε με βάση αρκετές μετρήσεις. Συμβουλή: εστιάστε το πολύ στα 3 όργανα με τη μεγαλύτερη ανισορροπία.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ο πλήρης κατάλογος οργάνων και συστημάτων με την ενέργεια και την ισορροπία τους.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Το αριστερό τετράγωνο δείχνει την ενέργεια, το δεξί την ισορροπία· οι τιμές ακολουθούν το όνομα σε παρένθεση, με την ίδια σειρά.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Τα περισσότερα πεπτικά όργανα έχουν τομείς μόνο στο ένα χέρι και επομένως δεν έχουν ισορροπία.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Δείκτης στρες&lt;/b&gt;: ήρεμο [0,0 &amp;gt; 2,0]· βέλτιστο [2,0 &amp;gt; 3,0]· αυξημένο [3,0 &amp;gt; 4,0]· υψηλό [4,0 &amp;gt; 6,0]· πολύ υψηλό [6,0 &amp;gt; 8,0]· υπερβολικό [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Ενέργεια&lt;/b&gt;: χαμηλή [0 - 20]· μειωμένη [20 - 40]· βέλτιστη [40 - 60]· αυξημένη [60 - 80]· υψηλή [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Ισορροπία συμπαθητικού / παρασυμπαθητικού&lt;/b&gt;, σε μονάδες 10&lt;sup&gt;-2&lt;/sup&gt; Joule: βέλτιστη [0 - 1,5]· μέτρια [1,5 - 2,3]· υψηλή [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Ανθεκτικότητα&lt;/b&gt;: βέλτιστη [&amp;gt; 50%]· χαμηλή [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Ενεργειακό απόθεμα&lt;/b&gt;: χαμηλό [&amp;lt; 20%]· μειωμένο [20 - 40%]· μέσο [41 - 60%]· κανονικό [61 - 80%]· υψηλό [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Οι τρεις κύκλοι (σωματικός, συναισθηματικός και διανοητικός) ξεκινούν από την ημερομηνία γέννησης· χωρίς ημερομηνία γέννησης στην κάρτα η καρτέλα δεν εμφανίζεται.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Κάθε κύκλος έχει τη δική του διάρκεια. Οι μέρες κατά τις οποίες και οι τρεις βρίσκονται στο κατώτατο σημείο χρειάζονται προσοχή.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Έξι τομείς της ζωής επηρεάζουν περισσότερο την ενεργειακή κατάσταση: η διατροφή, το πρόγραμμα ύπνου, η ορμονική (σεξουαλική) δραστηριότητα, το περιβάλλον, η σωματική δραστηριότητα και η ψυχολογία (η κατάσταση της συνείδησης).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ο καθένας συνδέεται με όργανα, συστήματα και ολοκληρωτικές παραμέτρους. Κάντε κλικ σε έναν τομέα για να διαβάσετε την περιγραφή του· ο παρακάτω πίνακας δίνει τους κανόνες.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Για να χρησιμοποιήσετε εξατομικευμένη μουσική χρειάζεστε το Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Πώς να το ερμηνεύσετε;</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ανάπτυξη</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(προϊόντα)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Σύμπτυξη</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Δόντι</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Όργανα</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(διάγραμμα εμβαδού)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(ενεργειακό διάγραμμα)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(ισορροπία %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(βιορυθμοί)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(ενέργεια οργάνων)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(γιν γιανγκ)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(ισορροπία οργάνων)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Εικόνες αυτής της μέτρησης υπάρχουν ήδη στον φάκελο %1. Να αντικατασταθούν;</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αυτών των εικόνων στο %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Συμπεράσματα)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Χαμηλό&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Μειωμένο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Βέλτιστο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Αυξημένο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Υψηλό&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Διαγράμματα</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Ενέργεια οργάνων</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Προϊόντα</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Μουσική τσάκρα</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ισορροπημένη προβολή</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Ισορροπία Γιν – Γιανγκ</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Μεσημβρινός</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Βέλτιστο διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Βέλτιστο ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Εμφάνιση διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής μέτρησης</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Συστάσεις</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Διατροφικά προϊόντα</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Αναμορφωτής</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Επιτυχημένος</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Ατομικιστής</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Ερευνητής</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Ενθουσιώδης</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Ειρηνοποιός</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Πιστός</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Προκλητής</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Τύπος 1 – Ο Αναμορφωτής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Με αρχές, σκοπό και αυτοέλεγχο, ο Αναμορφωτής επιδιώκει να κάνει τα πράγματα σωστά και να βελτιώσει τον κόσμο γύρω του. Τα υψηλά πρότυπα και η έντονη αίσθηση καθήκοντος δίνουν σε αυτόν τον τύπο ακεραιότητα και σαφήνεια, μπορούν όμως να μετατραπούν σε επικριτικότητα προς τον εαυτό και τους άλλους όταν η ζωή δεν ανταποκρίνεται στο ιδανικό.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Τύπος 2 – Ο Βοηθός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Θερμός, γενναιόδωρος και πρόθυμος να ευχαριστεί, ο Βοηθός νιώθει πιο ζωντανός όταν τον χρειάζονται οι άλλοι. Η ενσυναίσθηση και η φροντίδα κάνουν αυτόν τον τύπο φυσικό στήριγμα για την οικογένεια και τους φίλους, ενώ οι δικές του ανάγκες ξεχνιούνται εύκολα ή εκφράζονται μόνο έμμεσα.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Τύπος 3 – Ο Επιτυχημένος&lt;/b&gt;&lt;br&gt;&lt;br&gt;Προσαρμοστικός, φιλόδοξος και προσεκτικός στην εικόνα του, ο Επιτυχημένος θέτει στόχους και τους πετυχαίνει. Η ενέργεια, η αποτελεσματικότητα και η ικανότητα να εμπνέει τους άλλους είναι τα δυνατά του σημεία· ο κίνδυνος είναι να εκτιμά την επιτυχία και την αναγνώριση περισσότερο από τα αληθινά συναισθήματα πίσω από αυτές.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Τύπος 4 – Ο Ατομικιστής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Εκφραστικός, ευαίσθητος και ενδοσκοπικός, ο Ατομικιστής αναζητά ταυτότητα και νόημα. Το βάθος των συναισθημάτων και η δημιουργικότητα κάνουν αυτόν τον τύπο πρωτότυπο και αυθεντικό, μπορεί όμως να μένει σε όσα λείπουν και να νιώθει διαφορετικός από όλους τους άλλους.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Τύπος 5 – Ο Ερευνητής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Οξυδερκής, καινοτόμος και εσωστρεφής, ο Ερευνητής θέλει να καταλάβει πώς λειτουργούν τα πράγματα. Η γνώση και η ανεξάρτητη σκέψη είναι οι πόροι του· υπό πίεση αποσύρεται στον νου του και κρατά την ενέργεια και τα συναισθήματά του για τον εαυτό του.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Τύπος 6 – Ο Πιστός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Υπεύθυνος, αφοσιωμένος και προσανατολισμένος στην ασφάλεια, ο Πιστός είναι αξιόπιστος φίλος και μέλος ομάδας. Προβλέπει τα προβλήματα και προετοιμάζεται γι&apos; αυτά, όμως η αμφιβολία και το άγχος μπορεί να τον κάνουν να αναζητά καθοδήγηση από τους άλλους αντί να εμπιστεύεται τη δική του κρίση.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Τύπος 7 – Ο Ενθουσιώδης&lt;/b&gt;&lt;br&gt;&lt;br&gt;Αυθόρμητος, πολυμερής και αισιόδοξος, ο Ενθουσιώδης αγαπά τις νέες εμπειρίες και δυνατότητες. Η χαρά της ζωής και η γρήγορη σκέψη κάνουν αυτόν τον τύπο εμπνευσμένο, μπορεί όμως να αποφεύγει τον πόνο και την πλήξη μένοντας διαρκώς απασχολημένος και διασκορπισμένος.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Τύπος 8 – Ο Προκλητής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Με αυτοπεποίθηση, αποφασιστικός και προστατευτικός, ο Προκλητής αναλαμβάνει τα ηνία και υπερασπίζεται τους αδύναμους. Η δύναμη και η ευθύτητα είναι τα χαρίσματά του· η σκιώδης πλευρά είναι η ανάγκη για έλεγχο και η δυσκολία να δείξει ευαλωτότητα.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Τύπος 9 – Ο Ειρηνοποιός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Δεκτικός, καθησυχαστικός και χαλαρός, ο Ειρηνοποιός επιδιώκει εσωτερική και εξωτερική αρμονία. Βλέπει κάθε οπτική γωνία και φέρνει τους ανθρώπους κοντά, μπορεί όμως να αποφεύγει τόσο τη σύγκρουση ώστε οι δικές του επιθυμίες και προτεραιότητες να σβήνουν στο παρασκήνιο.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Αναμορφωτής γίνεται άκαμπτος και πικραμένος. Η τελειομανία μετατρέπεται σε διαρκή αυτοκριτική και εκνευρισμό για τα λάθη των άλλων· η ένταση συσσωρεύεται στο σώμα, η ξεκούραση μοιάζει ακατάλληλη και μικρές λεπτομέρειες στερούν τη χαρά της ημέρας. Βοηθά να αποδεχτεί ότι το καλό συχνά είναι αρκετά καλό και να επιτρέπει στον εαυτό του την απόλαυση και την ξεκούραση χωρίς να πρέπει πρώτα να τις κερδίσει.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Βοηθός δίνει περισσότερα από όσα έχει. Η φροντίδα γίνεται τρόπος για να αγαπηθεί, και οι προσπάθειες που περνούν απαρατήρητες οδηγούν σε απογοήτευση, εξάντληση και σιωπηλή μομφή. Το σώμα και οι ανάγκες του παραμελούνται μέχρι η κούραση ή η ασθένεια να επιβάλουν μια παύση. Βοηθά να ζητά ευθέως ό,τι χρειάζεται και να δίνει χωρίς να περιμένει αντάλλαγμα.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Επιτυχημένος ζει για τα αποτελέσματα. Η δουλειά και η εικόνα της επιτυχίας παραγκωνίζουν την ξεκούραση, τις σχέσεις και τα συναισθήματα· το στρες κρύβεται πίσω από την αποτελεσματικότητα ώσπου το σώμα να διαμαρτυρηθεί με κόπωση ή προβλήματα ύπνου. Βοηθά να επιβραδύνει, να εκτιμά το είναι περισσότερο από το πράττειν και να αφήνει τους ανθρώπους να δουν τον άνθρωπο πίσω από τα επιτεύγματα.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ατομικιστής αποσύρεται στις διαθέσεις του. Η μελαγχολία, ο φθόνος και η αίσθηση ότι δεν τον καταλαβαίνουν εξαντλούν την ενέργεια, και οι καθημερινές συνήθειες φαίνονται χωρίς νόημα. Βοηθά να γειώνει τα συναισθήματα σε τακτική δραστηριότητα, να προσέχει όσα υπάρχουν ήδη και να μοιράζεται τη δημιουργικότητά του με άλλους.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ερευνητής απομονώνεται. Εξοικονομεί ενέργεια αποφεύγοντας την επαφή, ζει στη σκέψη και όχι στο σώμα και παραμελεί τον ύπνο, το φαγητό και την κίνηση. Βοηθά να εμπλέκεται με τον κόσμο βήμα προς βήμα, να μοιράζεται γνώσεις και συναισθήματα και να φροντίζει τις απλές ανάγκες του σώματος.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>Σε κατάσταση ανισορροπίας τον Πιστό τον κυριεύει η ανησυχία. Η καχυποψία και ο φόβος για το τι μπορεί να πάει στραβά κρατούν το νευρικό σύστημα σε επιφυλακή, και οι αποφάσεις αναβάλλονται. Βοηθά να χτίσει εμπιστοσύνη στη δική του κρίση, να ηρεμεί το σώμα με αναπνοή και κίνηση και να αντιμετωπίζει τους φόβους με γεγονότα.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ενθουσιώδης τρέχει από το ένα ερέθισμα στο άλλο. Η ανησυχία και η υπερβολή διασκορπίζουν την ενέργειά του, και τα ημιτελή σχέδια συσσωρεύονται. Βοηθά να μένει σε ένα πράγμα τη φορά, να αντιμετωπίζει τα δυσάρεστα συναισθήματα αντί να τα αποφεύγει και να βρίσκει χαρά σε απλές στιγμές.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Προκλητής μάχεται για τον έλεγχο. Ο θυμός, η ανυπομονησία και η άρνηση να δείξει αδυναμία επιβαρύνουν τις σχέσεις και την καρδιά. Βοηθά να αφήνει τους άλλους να συνεισφέρουν, να παραδέχεται την τρυφερότητα και να χρησιμοποιεί τη δύναμή του για να προστατεύει αντί να κυριαρχεί.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ειρηνοποιός αποκοιμιέται για τον εαυτό του. Η αδράνεια και η αποφυγή της σύγκρουσης αφήνουν τους στόχους ανεκπλήρωτους και τα συναισθήματα ανέκφραστα· η ενέργεια πέφτει και οι μέρες περνούν μέσα στη ρουτίνα. Βοηθά να θέτει σαφείς προτεραιότητες, να λέει τι θέλει και να ξεκινά τη μέρα με κίνηση.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>Σε ισορροπία ο Αναμορφωτής είναι σοφός, διορατικός και ανεκτικός. Η αίσθηση του σωστού υπηρετεί τους άλλους με ηπιότητα, και συνδυάζει τα υψηλά πρότυπα με γαλήνη και χιούμορ.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>Σε ισορροπία ο Βοηθός είναι στοργικός και ανιδιοτελής, σεβόμενος ταυτόχρονα τα δικά του όρια. Η αγάπη ρέει ελεύθερα, χωρίς ανάγκη για ευγνωμοσύνη, και περιλαμβάνει τη φροντίδα για τον εαυτό του.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>Σε ισορροπία ο Επιτυχημένος είναι αυθεντικός και εμπνευσμένος. Επιδιώκει στόχους που έχουν πραγματικά σημασία και αφήνει την επιτυχία του να υπηρετεί τους άλλους, με χρόνο για ξεκούραση και εγγύτητα.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>Σε ισορροπία ο Ατομικιστής είναι δημιουργικός και συναισθηματικά ειλικρινής. Μετατρέπει το βάθος των συναισθημάτων του σε ομορφιά και νόημα και νιώθει οικεία στον συνηθισμένο κόσμο.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>Σε ισορροπία ο Ερευνητής είναι οραματιστής με καθαρό και ανοιχτό μυαλό. Μοιράζεται γενναιόδωρα τη διορατικότητά του και μένει συνδεδεμένος με τους ανθρώπους και με το σώμα του.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>Σε ισορροπία ο Πιστός είναι θαρραλέος και αξιόπιστος. Εμπιστεύεται τον εαυτό του και τους άλλους, δρα παρά τις αμφιβολίες και φέρνει σταθερότητα και συνεργασία σε κάθε ομάδα.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>Σε ισορροπία ο Ενθουσιώδης είναι χαρούμενος και ευγνώμων. Τα πολλά του ενδιαφέροντα συγκλίνουν σε εστιασμένα, ικανοποιητικά επιτεύγματα, και απολαμβάνει πλήρως κάθε εμπειρία.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>Σε ισορροπία ο Προκλητής είναι μεγαλόψυχος και ηρωικός. Χρησιμοποιεί τη δύναμή του για να προστατεύει και να ενδυναμώνει τους άλλους και δείχνει τη θέρμη του τόσο ανοιχτά όσο και την αποφασιστικότητά του.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>Σε ισορροπία ο Ειρηνοποιός είναι παρών, έχει αυτογνωσία και είναι δυναμικός. Φέρνει ειρήνη χωρίς να εγκαταλείπει τον εαυτό του και δρα σύμφωνα με τις δικές του προτεραιότητες με ήρεμη ενέργεια.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Τελευταίες μετρήσεις</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Μετρήσεις</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Αποστολή…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Αποστολή σε χρήστη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Φιλτράρισμα κατά ημερομηνία</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Φιλτράρισμα κατά τύπο</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Αποκοπή για επικόλληση σε άλλη κάρτα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Επικόλληση μέτρησης</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Πληκτρολογήστε κείμενο…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Διαγραφή της μέτρησης;</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Εισαγάγετε το ΟΝΟΜΑ ΣΥΝΔΕΣΗΣ του χρήστη του %1 στον οποίο θα σταλεί η μέτρηση.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Σφάλμα κατά την αποστολή της μέτρησης.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Μη έγκυρο όνομα σύνδεσης.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Η μέτρηση έχει ήδη σταλεί.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Η μέτρηση στάλθηκε.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Κονσόλα σεναρίων…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Εκτέλεση σεναρίου στις επιλεγμένες μετρήσεις</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου μέτρησης.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Ενεργειακές μετρήσεις</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Από τον χρήστη</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Ληφθείσες μετρήσεις</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης μέτρηση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Μέτρηση στρες</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Μέτρηση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Πριν-Μετά</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Μέτρηση διαλογισμού</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Μη έγκυρη τιμή επιστροφής.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Επιλογές εξαγωγής</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Τομείς</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Επιλέξτε τουλάχιστον μία παράμετρο και έναν τομέα</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Φόρτωση εικόνων…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Αλλαγή μεγέθους εικόνας…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Αντιγραφή εικόνας στο πρόχειρο</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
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
        <translation>η ροή ειδήσεων είναι μεγαλύτερη από %1 byte</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>δεν ήρθε πλήρης απάντηση εντός %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Ειδήσεις</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Ανάγνωση όλων</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Λήψη βίντεο</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Δεξί αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Γνάθος, δόντια δεξιάς πλευράς</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Θυρεοειδής αδένας, λαιμός, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Γνάθος, δόντια αριστερής πλευράς</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Αριστερό αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη – αυχενική ζώνη</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη – θωρακική ζώνη</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη – οσφυϊκή ζώνη</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου, προστάτης</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ανιόν κόλον</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Εγκάρσιο κόλον</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Θωρακική ζώνη, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής αδένας</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Επινεφρίδιο</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνας</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Κατιόν κόλον</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Σιγμοειδές κόλον</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ορθό, προστάτης</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Αριστερό τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Δεξί τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου εικόνων %1.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Αφαίρεση εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>ΣΕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>ΣΣ</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Δάκτυλο %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (Δ)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Επίπεδο θορύβου</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Γωνία αρχής</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Γωνία τέλους</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (Δ)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>ΣΕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>ΣΣ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Δείκτης αρχής περιγράμματος</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Δείκτης τέλους περιγράμματος</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Δεξιός αντίχειρας</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Δεξιός δείκτης</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Δεξιός μέσος</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Δεξιός παράμεσος</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Δεξιός μικρός</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Αριστερός αντίχειρας</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Αριστερός δείκτης</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Αριστερός μέσος</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Αριστερός παράμεσος</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Αριστερός μικρός</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Αντίχειρας δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Δείκτης δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Μέσος δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Παράμεσος δεξιού χεριού</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Μικρό δάκτυλο δεξιού χεριού</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Αντίχειρας αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Δείκτης αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Μέσος αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Παράμεσος αριστερού χεριού</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Μικρό δάκτυλο αριστερού χεριού</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Σχετικά με τη Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Ενεργειακό διάγραμμα</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Μεσημβρινοί Γιν – Γιανγκ</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Λειτουργική κατάσταση οργάνων και συστημάτων</translation>
    </message>
    <message>
        <source>description</source>
        <translation>περιγραφή</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Επιλογές αναφοράς</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση προγράμματος περιήγησης. Ανοίξτε αυτή τη διεύθυνση σε ένα πρόγραμμα περιήγησης:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Αριθμός εικονοστοιχείων</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Γωνία (μοίρες)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Απόσταση</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Εσωτερικό περίγραμμα</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Εξωτερικό περίγραμμα</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Πλάτος λάμψης</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Μη έγκυρη τιμή επιστροφής</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Τα δεδομένα είναι ένθετα σε πολύ μεγάλο βάθος για να αποθηκευτούν.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>Το «%1» δεν μπορεί να γραφτεί ως όνομα ετικέτας.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Τα στοιχεία είναι ένθετα σε βάθος μεγαλύτερο από %1.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Το αρχείο είναι ελλιπές: τελειώνει στη γραμμή %1 πριν από το τέλος του. Διαβάστηκε μόνο ό,τι περιέχει μέχρι εκεί.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Ένα αρχείο δεδομένων περιέχει μία εξωτερική ετικέτα.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Το αρχείο δεν διαβάζεται: η γραμμή του %1 είναι μεγαλύτερη από %2 MiB, μεγαλύτερη από οποιαδήποτε τιμή αρχείου δεδομένων.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Χωρίς ετικέτα</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Κενή ετικέτα</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Επεξεργασία ετικετών…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Προσθήκη ετικετών</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Ετικέτες [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Διαγραφή της ετικέτας;</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Διάστημα ετικετών</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> λεπτά</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Επίθημα</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Μουσική τσάκρα MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Ελληνικά</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>Το %1 χρειάζεται τη βιβλιοθήκη %2, η οποία δεν ήταν δυνατό να φορτωθεί: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>Το %1 χρειάζεται τη συνάρτηση %2 της %3, την οποία αυτή δεν διαθέτει</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>μια βιβλιοθήκη που δεν δόθηκε</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Υπόμνημα</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Σωματική δραστηριότητα</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Διατροφή</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Ψυχολογία</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Ημερήσιο πρόγραμμα</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Ορμονική δραστηριότητα</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Η σωματική δραστηριότητα δείχνει πόσο καλά διατηρείται το σώμα σε κίνηση και σε τόνο. Εξετάζει την οσφυϊκή μοίρα της σπονδυλικής στήλης, το ιερό οστό, τον κόκκυγα και την πυελική ζώνη και τον υποθάλαμο, που αντιδρούν πρώτοι στην πολύ λίγη ή στην υπερβολική κίνηση.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Η διατροφή δείχνει πώς ανταποκρίνεται ο πεπτικός σωλήνας σε ό,τι και στον τρόπο που τρώτε. Εξετάζει το παχύ έντερο, το λεπτό έντερο, τη σκωληκοειδή απόφυση και την κοιλιακή ζώνη, την ισορροπία της αριστερής και της δεξιάς πλευράς τους, καθώς και το πάγκρεας, το ήπαρ, τη χοληδόχο κύστη και τους νεφρούς.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Το περιβάλλον περιγράφει πόσο επιβαρύνει το σώμα ο περίγυρός σας: ο αέρας, ο θόρυβος, η ηλεκτρομαγνητική και η χημική επιβάρυνση. Εξετάζει τον λαιμό, τον λάρυγγα και την τραχεία, καθώς και τον θόρυβο της λάμψης στο εσωτερικό του μέσου και του παράμεσου δακτύλου.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Η ψυχολογία αντανακλά τη συναισθηματική ισορροπία και την αντοχή στο στρες. Συνδυάζει την ευθυγράμμιση των τσάκρα, την ισορροπία της αριστερής και της δεξιάς πλευράς του σώματος, τον δείκτη στρες και την κατάσταση των επινεφριδίων.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Το ημερήσιο πρόγραμμα δείχνει πόσο καλά εναλλάσσονται η ξεκούραση και η δραστηριότητα και πόσο αναζωογονητικός είναι ο ύπνος. Εξετάζει τα στεφανιαία αγγεία, την επίφυση, τον εγκεφαλικό φλοιό, τα μάτια και το καρδιαγγειακό σύστημα.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Η ορμονική δραστηριότητα αντανακλά την ισορροπία των εσωτερικών ρυθμών του σώματος και του ουρογεννητικού συστήματος. Εξετάζει την ουρογεννητική ζώνη και, στους άνδρες, τον προστάτη.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Ολιστικός τρόπος ζωής για ενίσχυση της σωματικής ζωτικότητας και της κίνησης</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Η κίνηση είναι η γλώσσα με την οποία το σώμα μένει νέο.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Καθημερινή κίνηση</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Περπατάτε τουλάχιστον 30 λεπτά την ημέρα, κατά προτίμηση σε εξωτερικό χώρο και με γρήγορο ρυθμό.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Διακόπτετε κάθε ώρα τις μεγάλες περιόδους καθίσματος με λίγα λεπτά διατάσεων.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Ανεβαίνετε σκάλες και κάνετε σύντομους περιπάτους όπου το επιτρέπει η μέρα.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Δύναμη και ευλυγισία</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Γυμνάζετε τους μυς της πλάτης, της κοιλιάς και της λεκάνης δύο ή τρεις φορές την εβδομάδα.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Προσθέστε ήπιες διατάσεις, γιόγκα ή πιλάτες για να διατηρείτε ευλύγιστη τη σπονδυλική στήλη.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Ανάκαμψη</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Αφήνετε μέρες ξεκούρασης μετά από έντονη προπόνηση και προσέχετε τα σημάδια υπερφόρτωσης.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Τα ζεστά μπάνια, το μασάζ και ο επαρκής ύπνος βοηθούν τους μυς να ανακάμψουν.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Ολιστικός τρόπος ζωής για αναζωπύρωση της πεπτικής φωτιάς και διατροφική αρμονία</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Δεν είμαστε μόνο ό,τι τρώμε, αλλά ό,τι χωνεύουμε.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ρυθμός γευμάτων</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Τρώτε σε σταθερές ώρες και αφήνετε τρεις έως τέσσερις ώρες ανάμεσα στα γεύματα.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Κάντε το μεσημεριανό το κύριο γεύμα και κρατήστε το δείπνο ελαφρύ και νωρίς.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Επιλογή τροφών</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Προτιμάτε φρέσκες, εποχικές και ελάχιστα επεξεργασμένες τροφές με άφθονα λαχανικά και φυτικές ίνες.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Περιορίστε τη ζάχαρη, τα τηγανητά, το αλκοόλ και τα πολύ επεξεργασμένα προϊόντα.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Πίνετε αρκετό νερό κατά τη διάρκεια της ημέρας, κατά προτίμηση ζεστό.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Ενσυνείδητη διατροφή</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Τρώτε ήρεμα, μασάτε καλά και αποφεύγετε τις οθόνες στο τραπέζι.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Σταματάτε πριν νιώσετε εντελώς χορτάτοι.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Ολιστικός τρόπος ζωής για αρμονία με το περιβάλλον διαβίωσής σας</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Ένα υγιές σπίτι είναι το πρώτο φάρμακο.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Αέρας και φως</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Αερίζετε τους χώρους αρκετές φορές την ημέρα και διατηρείτε μέτρια την υγρασία.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Περνάτε χρόνο στο φως της ημέρας και στη φύση κάθε μέρα.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Λιγότερες επιβαρύνσεις</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Μειώστε τον θόρυβο, τον καπνό και τα ισχυρά χημικά καθαριστικά στο σπίτι.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Κρατάτε τα τηλέφωνα και άλλες συσκευές μακριά από το κρεβάτι τη νύχτα.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Αναπνοή</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Εξασκείτε ήρεμη, βαθιά αναπνοή, ιδίως μετά από παραμονή σε μολυσμένους χώρους.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Προστατεύετε τον λαιμό και τις αναπνευστικές οδούς σε κρύο και σκονισμένο καιρό.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Ολιστικός τρόπος ζωής για ενίσχυση της πνευματικής διαύγειας και της συναισθηματικής ισορροπίας</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Η ηρεμία δεν είναι η απουσία καταιγίδων, αλλά η γαλήνη μέσα σε αυτές.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Προγραμματίζετε σύντομες παύσεις μέσα στη μέρα και προσέχετε τα πρώτα σημάδια έντασης.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Χρησιμοποιείτε ασκήσεις αναπνοής, διαλογισμό ή προσευχή για να ηρεμήσει ο νους.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Σχέσεις</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Περνάτε χρόνο με ανθρώπους που σας στηρίζουν και μιλάτε για ό,τι σας απασχολεί.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Μάθετε να λέτε όχι σε απαιτήσεις που σας εξαντλούν.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Χαρά</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Αφήνετε χώρο για χόμπι, δημιουργικότητα και παιχνίδι.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Ζητήστε βοήθεια από ειδικό όταν η πεσμένη διάθεση ή το άγχος επιμένουν.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Ολιστικός τρόπος ζωής για αποκατάσταση βαθιού, αναζωογονητικού ύπνου</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Η μέρα αρχίζει από το προηγούμενο βράδυ.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Τακτικότητα</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Πηγαίνετε για ύπνο και ξυπνάτε τις ίδιες ώρες, και τα Σαββατοκύριακα.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Στοχεύστε σε επτά έως εννέα ώρες ύπνου.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Βράδυ</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Χαμηλώστε τα φώτα και αφήστε τις οθόνες μία ώρα πριν από τον ύπνο.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Αποφεύγετε τον καφέ το απόγευμα και τα βαριά γεύματα αργά το βράδυ.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Υπνοδωμάτιο</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Διατηρείτε το υπνοδωμάτιο σκοτεινό, ήσυχο και δροσερό.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Χρησιμοποιείτε το κρεβάτι μόνο για ύπνο και ξεκούραση.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Ολιστικός τρόπος ζωής για ισορροπία των ορμονών και των εσωτερικών ρυθμών</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Η ισορροπία είναι ο ρυθμός με τον οποίο το σώμα ανανεώνεται.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ρυθμός</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Διατηρείτε σταθερές ώρες για ύπνο, γεύματα και δραστηριότητα.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Εκτεθείτε στο πρωινό φως της ημέρας για να ρυθμίσετε το εσωτερικό ρολόι.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Τρώτε αρκετά υγιή λιπαρά, πρωτεΐνη και λαχανικά· περιορίστε τη ζάχαρη και το αλκοόλ.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Διατηρείτε σταθερό σωματικό βάρος.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Φροντίδα</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Κινείστε τακτικά και μειώστε το χρόνιο στρες.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Κάνετε τακτικούς ελέγχους του ουρογεννητικού συστήματος.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Τομέας του τρόπου ζωής</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Χαμηλότερο</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Ιδανικό</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Μέσο</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Να με θυμάσαι</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Ξεχάσατε τον κωδικό σας;</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Δεν χρειάζεστε σύνδεση;</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Εργασία εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Δεν έχετε λογαριασμό;</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Διαγραφή του λογαριασμού μου</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Ξεχάσατε τον κωδικό;</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Όνομα σύνδεσης</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Εισαγάγετε το όνομα χρήστη και τον κωδικό πρόσβασης.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Χρησιμοποιείτε παλιά έκδοση του λογισμικού %1. Ενημερώστε το %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Ο διακομιστής δεν μπόρεσε να σας συνδέσει (σφάλμα %1). Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Δεν είναι δυνατή η προετοιμασία της πηγής δεδομένων.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Ο διακομιστής έστειλε απάντηση που δεν ήταν δυνατό να διαβαστεί. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Η κλειδοθήκη του συστήματος δεν απάντησε: απομνημονεύεται μόνο το όνομα σύνδεσής σας, ο κωδικός πρόσβασης πρέπει να πληκτρολογηθεί στην επόμενη εκκίνηση.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Άξονας Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Χειροκίνητη κλίμακα</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Ελάχιστο</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Μέγιστο</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Ειδήσεις</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης μέτρηση</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Μέτρηση στρες</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Πρόσφατα</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ληφθέντα</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Μεταφόρτωση μετρήσεων εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Εγγεγραμμένα βίντεο</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Προβολή πληροφοριών εντοπισμού σφαλμάτων…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Ο λογαριασμός μου</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Αποθήκευση πληροφοριών εντοπισμού σφαλμάτων…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Άνοιγμα αρχείου…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Αρχεία %1 (*.lvd);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε τη μέτρηση.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Δεν είναι δυνατό το κλείσιμο κατά τη μεταφόρτωση.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Αποθήκευση πληροφοριών εντοπισμού σφαλμάτων</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Αρχεία ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Αποθήκευση πληροφοριών εντοπισμού σφαλμάτων</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Κάντε λίγη υπομονή. Αυτό μπορεί να διαρκέσει λίγες στιγμές.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Είναι διαθέσιμη νέα έκδοση του %1 (&lt;b&gt;%2&lt;/b&gt;). Θέλετε να τη λάβετε και να την εγκαταστήσετε τώρα;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Μέτρηση</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Λογαριασμός</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Τοποθετήστε ετικέτες στην αρχή και στο τέλος των περιοχών επίδρασης και των περιοχών υποβάθρου. Ως αποτέλεσμα του υπολογισμού θα αξιολογηθεί η στατιστική διαφορά μεταξύ αυτών των περιοχών. Χρησιμοποιήστε το δεξί κουμπί του ποντικιού για να προσθέσετε ετικέτα.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Αριθμός σημείων</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Τυπική απόκλιση S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Έλεγχος t του Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Έλεγχος U των Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Επίπεδο δραστηριότητας περιβάλλοντος</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>σχετ. μονάδες</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Τύπος περιβάλλοντος</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Επίδραση στον άνθρωπο</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Επίπεδο δραστηριότητας περιβάλλοντος, σχετ. μονάδες</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Υποδραστήριο / γεωπαθογόνο στρες</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Καμία χρήση</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Επιβραδύνει δραστικά, απορροφά την ενέργεια</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Χαμηλή δραστηριότητα</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Διαλογισμός</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Επιβράδυνση του μεταβολισμού, ηρεμία</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Κανονική δραστηριότητα</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Ύπνος, αποκατάσταση ενέργειας, ελεύθερος χρόνος</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Διατήρηση κανονικής λειτουργικής δραστηριότητας</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Υψηλή δραστηριότητα</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Εργασία, αθλητικές δραστηριότητες</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Ενεργοποίηση του μεταβολισμού</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Υπερδραστήριο</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Υπερενεργοποίηση, γρήγορη εξάντληση</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Μη φυσιολογικό</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Χαοτικές μεταβολές του επιπέδου στρες</translation>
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
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Ιαν</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Φεβ</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Μαρ</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Απρ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μαΐ</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Ιουν</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Ιουλ</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Αυγ</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Σεπ</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Οκτ</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Νοε</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Δεκ</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Απόκλιση εμβαδού</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Εντροπία</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Μέσο εμβαδόν</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Το επίπεδο αυτοπραγμάτωσης του ατόμου.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Ένας άνθρωπος με αυτοπεποίθηση δεν χρειάζεται να αποδείξει την αξία του ούτε στον εαυτό του ούτε σε κανέναν. Γνωρίζει την αξία του και ενεργεί ήρεμα.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Ο άνθρωπος χρειάζεται να πραγματωθεί ή να δείξει τον εαυτό του στην κοινωνία και στο στενό του περιβάλλον· η αναγνώριση μετράει τώρα.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Ο άνθρωπος είναι πολύ ανασφαλής και ανησυχεί για το πώς τον αντιλαμβάνονται οι άλλοι.&lt;br&gt;Κάθε εξωτερική κρίση τον επηρεάζει έντονα.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Ο άνθρωπος είναι καταθλιπτικός ή τόσο κουρασμένος που δεν τον νοιάζει ποιος ή τι σκέφτεται κανείς γι&apos; αυτόν.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Ο άνθρωπος χρειάζεται να δείξει τον εαυτό του ως ειδικό ή ηγέτη στην κοινωνική σφαίρα.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Ή χρειάζεται να αποδείξει κάτι στον εαυτό του: τον ωθεί ένας προσωπικός στόχος ή ένα προσωπικό μέτρο.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Σταθερότητα της κοινωνικής αυτοαντίληψης, άνεση στο κοινωνικό περιβάλλον.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Ο άνθρωπος είναι χαλαρός. Το κοινωνικό περιβάλλον του φαίνεται άνετο και ασφαλές.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Ο άνθρωπος έχει αρκετές διαφορετικές, εξίσου σημαντικές εργασίες και εναλλάσσεται μεταξύ τους, κάτι που του κοστίζει λίγη άνεση.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Ο άνθρωπος βιώνει στρες που σχετίζεται με:&lt;br&gt;- το κοινωνικό περιβάλλον·&lt;br&gt;- τις σχέσεις με κοντινούς ανθρώπους·&lt;br&gt;- την έλλειψη δικού του χώρου.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Ο άνθρωπος είναι κουρασμένος, πιθανώς ψυχοσυναισθηματικά εξαντλημένος, και δεν έχει δύναμη ούτε διάθεση να φροντίσει το περιβάλλον του.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>η ανάγκη για ενεργή, φιλική εξωτερική ατμόσφαιρα, για παρέα και κοινές δραστηριότητες.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>η ανάγκη να δημιουργήσει άνεση για τον εαυτό του και τους αγαπημένους του, ή η ανάγκη να μείνει μόνος με τον εαυτό του, ή η ανάγκη για σωματική επαφή με αγαπημένα πρόσωπα (αγκαλιές κ.λπ.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Έλεγχος της κατάστασης.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Ο άνθρωπος είναι σε ειρήνη με τον εαυτό του και τον κόσμο. Η κατάσταση είναι υπό έλεγχο.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Είτε συμβαίνουν ταυτόχρονα πάρα πολλές αλλαγές στη ζωή του ανθρώπου, είτε προσπαθεί να ελέγξει περισσότερα από όσα είναι δυνατό.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Ο άνθρωπος βρίσκεται σε κατάσταση πανικού:&lt;br&gt;τα γεγονότα φαίνεται να ξεφεύγουν από κάθε έλεγχο.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Ο άνθρωπος είναι κουρασμένος, πιθανώς ψυχοσυναισθηματικά εξαντλημένος. Ο έλεγχος της κατάστασης είναι αδύνατος.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Η ανάγκη για διαχείριση και έλεγχο στην κοινωνία: στη δουλειά ή σε μια ομάδα.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Η ανάγκη για διαχείριση και έλεγχο στην οικογένεια και στα προσωπικά ζητήματα.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Συναισθηματική αστάθεια.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Ο άνθρωπος είναι ικανοποιημένος από τη συναισθηματική επαφή και νιώθει ότι έχει στήριξη.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Είτε ο άνθρωπος έχει ευκίνητο χαρακτήρα, είτε τα συναισθήματα αλλάζουν γρήγορα λόγω πρόσφατων γεγονότων.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Ο άνθρωπος βρίσκεται σε έντονο στρες, πανικό και ασταθή ψυχοσυναισθηματική κατάσταση· δύσκολα συγκρατεί τα συναισθήματα.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Ο άνθρωπος είναι κουρασμένος, ίσως σε καταθλιπτική διάθεση, και γι&apos; αυτό δεν είναι ικανός να εκδηλώσει συναισθήματα ούτε ζητά στήριξη ή προσοχή από άλλους.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Είτε το πεδίο δραστηριότητας του ανθρώπου συνδέεται με τη φροντίδα, την αγάπη και την ενσυναίσθηση, είτε δίνει πολλά συναισθήματα σε πολλούς ανθρώπους.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Υπάρχουν συγκεκριμένοι, κοντινοί άνθρωποι για τους οποίους ο άνθρωπος νιώθει όλα τα συναισθήματα και από τους οποίους περιμένει θερμά συναισθήματα ως ανταπόδοση.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Ετοιμότητα για επικοινωνία.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Ο άνθρωπος βρίσκεται σε αρμονική, καλή κατάσταση. Είναι ανοιχτός στην επικοινωνία.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Ο άνθρωπος βιώνει σύγκρουση ανάμεσα στην ανάγκη να επικοινωνήσει και στο ότι δεν είναι έτοιμος γι&apos; αυτό.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Είτε ο άνθρωπος βιώνει ισχυρή σύγκρουση ανάμεσα στην ανάγκη για επικοινωνία και στην επιθυμία να αποσυρθεί, είτε του φαίνεται αδύνατο να μιλήσει.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Ο άνθρωπος είναι πολύ κουρασμένος, πιθανώς ψυχοσυναισθηματικά εξαντλημένος, και όχι έτοιμος για επικοινωνία.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Η ανάγκη επικοινωνίας με την κοινωνία: να ακουστεί και να εκφραστεί δημόσια.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Είτε η ανάγκη να επικοινωνεί μόνο με κοντινούς ανθρώπους, είτε η ανάγκη να πει κάτι σημαντικό σε κάποιον από αυτούς.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Ισορροπία συνειδητού και υποσυνείδητου.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Ο άνθρωπος βρίσκεται σε αρμονία, σε ήρεμη κατάσταση, και εμπιστεύεται τη διαίσθησή του.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Είτε ο άνθρωπος αγχώνεται επειδή διαισθάνεται κίνδυνο, είτε εκκρεμεί μια σημαντική απόφαση.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Ο άνθρωπος μπορεί να είναι επιρρεπής σε κρίσεις πανικού.&lt;br&gt;Ασαφείς φόβοι του αφαιρούν πολλή δύναμη.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Είτε ο άνθρωπος βιώνει παράλογο φόβο για ένα συγκεκριμένο αντικείμενο, είτε είναι πολύ κουρασμένος για να ακούσει την εσωτερική του φωνή.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>εστίαση στην ανάγκη να προβλέψει τις εξελίξεις ή να πάρει αποφάσεις υπό συνθήκες αβεβαιότητας που σχετίζονται με την κοινωνία ή με εργασιακά καθήκοντα.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>εστίαση στην ανάγκη να προβλέψει τις εξελίξεις ή να πάρει αποφάσεις υπό αβεβαιότητα που σχετίζεται με προσωπικούς στόχους.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Το επίπεδο διανοητικής συγκέντρωσης.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Ο άνθρωπος έχει μια συγκεκριμένη εργασία ή δραστηριότητα που απαιτεί διανοητική συγκέντρωση και είναι ικανός να τη διατηρήσει.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Είτε ο άνθρωπος είναι από τη φύση του πολύ ευκίνητος, είτε η προσοχή του μοιράζεται σε πολλές εργασίες.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Ο άνθρωπος βρίσκεται σε κατάσταση αποσυγκέντρωσης, αφηρημάδας· οι σκέψεις του πηδούν από το ένα θέμα στο άλλο.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Ο άνθρωπος είναι πολύ κουρασμένος και ανίκανος για διανοητικές δραστηριότητες.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Η ανάγκη για διανοητική συγκέντρωση σε μια εργασία για επαγγελματικούς ή κοινωνικά σημαντικούς σκοπούς.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Η ανάγκη για διανοητική συγκέντρωση σε μια εργασία για προσωπικούς σκοπούς, ή η αποστολή ενθουσιάζει τον άνθρωπο.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Το επίπεδο ψυχοδυναμικής</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Η ψυχοδυναμική είναι σταθερή — ισχυρό νευρικό σύστημα. Ο άνθρωπος διατηρεί την κατάστασή του σε μεταβαλλόμενες συνθήκες.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Η ψυχοδυναμική είναι ασταθής. Υψηλή αστάθεια. Ασθενές νευρικό σύστημα. Η κατάσταση αλλάζει έντονα από μέτρηση σε μέτρηση.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Η ψυχοδυναμική είναι ευκίνητη. Ο άνθρωπος προσαρμόζεται γρήγορα, αλλά η κατάστασή του εξαρτάται από τις περιστάσεις.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Ο άνθρωπος βρίσκεται σε ισορροπημένη κατάσταση. Αποδίδει εύκολα σε κάθε εργασία που του είναι οικεία. Είναι ικανός τόσο για ενεργή δραστηριότητα όσο και για δραστηριότητα που απαιτεί συγκέντρωση.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Κυριαρχία των διεγερτικών διεργασιών</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Ο άνθρωπος βρίσκεται σε κατάσταση υπερδραστηριότητας και έντονης συναισθηματικής διέγερσης. Του είναι δύσκολο να σταματήσει και να ξεκουραστεί.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Ο άνθρωπος κινητοποιείται εύκολα — ξεκινά εύκολα να δρα, αλλά μπορεί να δυσκολεύεται να ολοκληρώσει ό,τι άρχισε.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Κυριαρχία των ανασταλτικών διεργασιών</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Ο άνθρωπος βρίσκεται σε έντονα ανασταλτική κατάσταση. Του κοστίζει μεγάλη προσπάθεια να ξεκινήσει οποιαδήποτε δραστηριότητα.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Ο άνθρωπος έχει κλίση σε καθιστική δραστηριότητα που συνδέεται με αυξημένη συγκέντρωση και επιμέλεια.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Δεν βρέθηκε η συσκευή %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Συνδέστε τώρα τη συσκευή στον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Η βαθμονόμηση απέτυχε!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ελέγξτε τη θέση του μεταλλικού κυλίνδρου και τα δύο άκρα επαφής του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν αυτό το μήνυμα εμφανιστεί ξανά, επικοινωνήστε με τον αντιπρόσωπό σας.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Προετοιμασία των αποτελεσμάτων σας</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Κάντε λίγη υπομονή. Αυτό μπορεί να διαρκέσει λίγες στιγμές.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Επανυπολογισμός δακτύλων</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Η μέτρηση ολοκληρώθηκε. Κάντε κλικ στην &lt;b&gt;Ανάλυση&lt;/b&gt; για υποβολή.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Περιμένετε…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Περιμένετε %1 δευτερόλεπτα…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Επιλέξτε τον φάκελο που περιέχει τις εικόνες δακτύλων</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το δάκτυλο &lt;b&gt;%1&lt;/b&gt; στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Μέτρηση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το μεταλλικό ένθετο κυλίνδρου, αερίστε την περιοχή γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το μεταλλικό ένθετο κυλίνδρου.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Καμία εικόνα</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Η βαθμονόμηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Έγινε επαναφορά της συσκευής.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ανεμιστήρας (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ανεμιστήρας</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Τα δεδομένα βαθμονόμησης δεν υπάρχουν ή είναι παρωχημένα. Προχωρήστε σε βαθμονόμηση.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Περιμένετε. Αξιολόγηση στο παρασκήνιο.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης μέτρηση</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Τοποθετήστε τον &lt;b&gt;δεξιό αντίχειρα (1Δ)&lt;/b&gt; στο ηλεκτρόδιο.&lt;br /&gt;&lt;br /&gt;Στη συνέχεια πατήστε το κουμπί &lt;b&gt;ΜΕΤΡΗΣΗ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Αυτόματος καθαρισμός</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Έλλειψη πάνω</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Μέτρηση στρες</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε τον &lt;b&gt;δεξιό αντίχειρα&lt;/b&gt; στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Μέτρηση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Μέτρηση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Επιλέξτε δάκτυλο για μέτρηση</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το δάκτυλό σας στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Μέτρηση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Σειρά μετρήσεων</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Τοποθετήστε τον μεταλλικό κύλινδρο στο παράθυρο του φακού της συσκευής και κάντε κλικ στην &lt;b&gt;Έναρξη&lt;/b&gt;. Πριν από τη βαθμονόμηση καθαρίστε τις γυάλινες επιφάνειες με στεγνό πανί.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> δευτερόλεπτα</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Ο υπολογισμός και η απεικόνιση δεν είναι διαθέσιμα σε λειτουργία εκτός σύνδεσης. Πραγματοποιήστε τη μέτρηση Varnik εκτός σύνδεσης και συνδεθείτε στο λογισμικό %1 για να δείτε τα αποτελέσματα.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Διακοπή της μέτρησης;</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το αντικείμενο στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στη &lt;b&gt;Μέτρηση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Αλλαγή του τρέχοντος δακτύλου και επανυπολογισμός;</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Αφαίρεση της εικόνας δακτύλου;</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Για να δοκιμάσετε το πρόγραμμα χωρίς κάμερα, επιλέξτε τον τύπο συσκευής «Emulator» στην επιλογή συσκευής (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Επιλογή συσκευής…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Ακύρωση της μέτρησης; Ό,τι έχει καταγραφεί μέχρι τώρα θα χαθεί.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>Η ανάλυση χρειάζεται τουλάχιστον %n εικόνα: έχουν ληφθεί %1 μέχρι τώρα.</numerusform>
            <numerusform>Η ανάλυση χρειάζεται τουλάχιστον %n εικόνες: έχουν ληφθεί %1 μέχρι τώρα.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης μέτρηση</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Μέτρηση στρες</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Μέτρηση ενός δακτύλου</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Νέα μέτρηση</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Λειτουργία εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Εισαγάγετε όνομα ατόμου ή περιβάλλοντος:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Εισαγάγετε το όνομα, την ημερομηνία γέννησης και το φύλο ενός υπάρχοντος χρήστη ακριβώς όπως εμφανίζονται στον λογαριασμό σας. Αν εισαχθούν στοιχεία νέου χρήστη στα πεδία «Εργασία εκτός σύνδεσης», θα δημιουργηθεί αυτόματα νέο προφίλ στην επόμενη σύνδεση.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Αρχίστε να πληκτρολογείτε…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Επιλέξτε τύπο μέτρησης:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Εισαγωγή παλαιών</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Εισαγάγετε πλήρη ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Η μέτρηση αποθηκεύτηκε. Για να δείτε τα αποτελέσματα, συνδεθείτε στο λογισμικό και κάντε κλικ στη &lt;b&gt;Μεταφόρτωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε τη μέτρηση.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>δάκτυλο</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(στατιστικά)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Κόλον – κατιόν</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Κόλον – σιγμοειδές</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Κόλον – ανιόν</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Κόλον – εγκάρσιο</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής αδένας</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Επινεφρίδια</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη – αυχενική ζώνη</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη – θωρακική ζώνη</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη – οσφυϊκή ζώνη</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Νεφροί</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Αυτιά, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Λαιμός, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Θωρακική ζώνη</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνας</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Γνάθος, δόντια</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Μάτια</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Προστάτης</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Ουρογεννητικό σύστημα (αριστερά)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Ουρογεννητικό σύστημα (δεξιά)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Αναπνευστικό σύστημα (αριστερά)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Αναπνευστικό σύστημα (δεξιά)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Θωρακική ζώνη (αριστερά)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Θωρακική ζώνη (δεξιά)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Κεφάλι</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Ενδοκρινικό σύστημα</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Μυοσκελετικό σύστημα</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Πεπτικό σύστημα</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Γιν της καρδιάς</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Γιν των πνευμόνων</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Γιν του ήπατος</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Γιν του σπλήνα</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Γιν των νεφρών</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Γιν του περικαρδίου</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Γιανγκ του λεπτού εντέρου</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Γιανγκ του παχέος εντέρου</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Γιανγκ της χοληδόχου κύστης</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Γιανγκ του στομάχου</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Γιανγκ του τριπλού θερμαντήρα</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Γιανγκ της ουροδόχου κύστης</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Πίτα</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Κάφα</translation>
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
        <translation>Κόκκυγας</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Πρώτος κοπτήρας (δεξιός άνω κεντρικός)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Δεύτερος κοπτήρας (δεξιός άνω πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Κυνόδοντας (δεξιός άνω)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Πρώτος προγόμφιος (δεξιός άνω 1ος)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Δεύτερος προγόμφιος (δεξιός άνω 2ος)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Πρώτος γομφίος (δεξιός άνω)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Δεύτερος γομφίος (δεξιός άνω)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Τρίτος γομφίος (φρονιμίτης)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Πρώτος κοπτήρας (αριστερός άνω κεντρικός)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Πρώτος κοπτήρας (αριστερός άνω πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Κυνόδοντας</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Πρώτος προγόμφιος (αριστερός άνω 1ος)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Δεύτερος προγόμφιος (αριστερός άνω 2ος)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Πρώτος γομφίος (αριστερός άνω)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Δεύτερος γομφίος (αριστερός άνω)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Κοπτήρας (αριστερός κάτω κεντρικός)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Κοπτήρας (αριστερός κάτω πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Κυνόδοντας (αριστερός κάτω)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Πρώτος προγόμφιος (αριστερός κάτω)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Δεύτερος προγόμφιος (αριστερός κάτω)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Πρώτος γομφίος (αριστερός κάτω)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Δεύτερος γομφίος (αριστερός κάτω)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Κοπτήρας (δεξιός κάτω κεντρικός)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Δεύτερος κοπτήρας (δεξιός κάτω πλάγιος)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Κυνόδοντας (δεξιός κάτω)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Πρώτος προγόμφιος (δεξιός κάτω)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Δεύτερος προγόμφιος (δεξιός κάτω)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Πρώτος γομφίος (δεξιός κάτω)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Δεύτερος γομφίος (δεξιός κάτω)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Γιν της καρδιάς</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- κυκλοφορία του αίματος&lt;br /&gt;- καρδιακός ρυθμός&lt;br /&gt;- συνείδηση και ύπνος&lt;br /&gt;Μέγιστη δραστηριότητα: 11:00-13:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 23:00-1:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός της καρδιάς κυβερνά το αίμα και τα αγγεία και είναι η έδρα του νου. Η ανισορροπία εκδηλώνεται ως αίσθημα παλμών, σφίξιμο στο στήθος, κακός ύπνος, ανησυχία και διεγερσιμότητα, ή ως θλίψη και έλλειψη χαράς. Σε ισορροπία δίνει θέρμη, καθαρή σκέψη και ήρεμη χαρά στην επαφή με τους άλλους ανθρώπους.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Γιν των πνευμόνων</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Φάση: Μέταλλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- αναπνοή&lt;br /&gt;- δέρμα και τρίχωμα σώματος&lt;br /&gt;- άμυνα απέναντι σε εξωτερικές επιδράσεις&lt;br /&gt;Μέγιστη δραστηριότητα: 3:00-5:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 15:00-17:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός των πνευμόνων κυβερνά την αναπνοή και την ενέργεια που προσλαμβάνεται από τον αέρα και απλώνει προστατευτική ενέργεια πάνω στο δέρμα. Η ανισορροπία εκδηλώνεται ως βήχας, δύσπνοια, συχνά κρυολογήματα, ξηρό δέρμα, θλίψη και απόσυρση. Σε ισορροπία δίνει βαθιά αναπνοή, καλή αντίσταση και την ικανότητα να αφήνει κανείς πράγματα να φύγουν.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Γιν του ήπατος</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Φάση: Ξύλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- αποθήκευση αίματος&lt;br /&gt;- ελεύθερη ροή ενέργειας&lt;br /&gt;- τένοντες και μάτια&lt;br /&gt;Μέγιστη δραστηριότητα: 1:00-3:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 13:00-15:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του ήπατος κρατά σε ροή την ενέργεια όλου του σώματος και αποθηκεύει το αίμα κατά την ανάπαυση. Η ανισορροπία εκδηλώνεται ως ευερεθιστότητα και θυμός, πονοκέφαλοι, μυϊκή ένταση, κουρασμένα μάτια και ακανόνιστη πέψη. Σε ισορροπία δίνει ευελιξία, σχέδια που υλοποιούνται και σταθερή διάθεση.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Γιν του σπλήνα</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Φάση: Γη&lt;br /&gt;Έλεγχος:&lt;br /&gt;- πέψη και αφομοίωση&lt;br /&gt;- μύες και άκρα&lt;br /&gt;- συγκράτηση του αίματος στα αγγεία&lt;br /&gt;Μέγιστη δραστηριότητα: 9:00-11:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 21:00-23:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του σπλήνα μετατρέπει την τροφή σε ενέργεια και αίμα και τα μεταφέρει σε όλο το σώμα. Η ανισορροπία εκδηλώνεται ως φούσκωμα, κούραση μετά τα γεύματα, βαριά άκρα, μώλωπες και ανήσυχες σκέψεις που γυρίζουν σε κύκλους. Σε ισορροπία δίνει καλή όρεξη, σφριγηλούς μυς και καθαρό, συγκεντρωμένο νου.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Γιν των νεφρών</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Φάση: Νερό&lt;br /&gt;Έλεγχος:&lt;br /&gt;- ισοζύγιο νερού&lt;br /&gt;- οστά, δόντια και ακοή&lt;br /&gt;- ανάπτυξη και αναπαραγωγή&lt;br /&gt;Μέγιστη δραστηριότητα: 17:00-19:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 5:00-7:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός των νεφρών φυλάσσει το έμφυτο απόθεμα ενέργειας από το οποίο αντλούν όλα τα άλλα όργανα. Η ανισορροπία εκδηλώνεται ως αδυναμία στη μέση και στα γόνατα, κρύα πόδια, βουητό στα αυτιά, συχνοουρία και φόβος. Σε ισορροπία δίνει αντοχή, δύναμη θέλησης και δύναμη που διαρκεί ως τα γηρατειά.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Γιν του περικαρδίου</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- προστασία της καρδιάς&lt;br /&gt;- κυκλοφορία&lt;br /&gt;- συναισθηματικές σχέσεις&lt;br /&gt;Μέγιστη δραστηριότητα: 19:00-21:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 7:00-9:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του περικαρδίου προφυλάσσει την καρδιά από εξωτερικούς και εσωτερικούς κλονισμούς και διέπει την εγγύτητα με τους άλλους ανθρώπους. Η ανισορροπία εκδηλώνεται ως βάρος στο στήθος, αίσθημα παλμών υπό στρες, πληγωμένα συναισθήματα και δυσκολία να ανοιχτεί κανείς. Σε ισορροπία δίνει θερμές σχέσεις εμπιστοσύνης και συναισθηματική προστασία.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Γιανγκ του λεπτού εντέρου</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- διαχωρισμός του καθαρού από το ακάθαρτο&lt;br /&gt;- απορρόφηση της τροφής&lt;br /&gt;- διαύγεια κρίσης&lt;br /&gt;Μέγιστη δραστηριότητα: 13:00-15:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 1:00-3:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του λεπτού εντέρου ξεχωρίζει ό,τι προσλαμβάνει το σώμα, τόσο την τροφή όσο και τις εντυπώσεις. Η ανισορροπία εκδηλώνεται ως κοιλιακός πόνος, κακή απορρόφηση, πόνος στον ώμο και στον αυχένα και δυσκολία να διακρίνει κανείς τι είναι σημαντικό. Σε ισορροπία δίνει σωστή κρίση και καλή πέψη.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Γιανγκ του παχέος εντέρου</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Φάση: Μέταλλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- αποβολή&lt;br /&gt;- απορρόφηση νερού στο κόλον&lt;br /&gt;- το να αφήνει κανείς πράγματα να φύγουν&lt;br /&gt;Μέγιστη δραστηριότητα: 5:00-7:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 17:00-19:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του παχέος εντέρου απομακρύνει ό,τι δεν χρειάζεται πια το σώμα. Η ανισορροπία εκδηλώνεται ως δυσκοιλιότητα ή διάρροια, δερματικά προβλήματα, πονόδοντος, βουλωμένη μύτη και προσκόλληση στο παρελθόν. Σε ισορροπία δίνει ελαφρότητα και ετοιμότητα για κάτι νέο.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Γιανγκ της χοληδόχου κύστης</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Φάση: Ξύλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- έκκριση χολής&lt;br /&gt;- αποφάσεις&lt;br /&gt;- τα πλάγια του σώματος&lt;br /&gt;Μέγιστη δραστηριότητα: 23:00-1:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 11:00-13:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός της χοληδόχου κύστης υποστηρίζει το ήπαρ και δίνει το θάρρος να αποφασίζει κανείς. Η ανισορροπία εκδηλώνεται ως πικρή γεύση, κακή πέψη των λιπαρών, ημικρανία στους κροτάφους, πόνος κατά μήκος των πλευρών του σώματος και αναποφασιστικότητα. Σε ισορροπία δίνει θάρρος και γρήγορες, σωστές αποφάσεις.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Γιανγκ του στομάχου</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Φάση: Γη&lt;br /&gt;Έλεγχος:&lt;br /&gt;- υποδοχή και ωρίμανση της τροφής&lt;br /&gt;- όρεξη&lt;br /&gt;- προώθηση της τροφής προς τα κάτω&lt;br /&gt;Μέγιστη δραστηριότητα: 7:00-9:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 19:00-21:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του στομάχου δέχεται την τροφή και την προετοιμάζει για τον σπλήνα. Η ανισορροπία εκδηλώνεται ως καούρα, ναυτία, ερυγές, υπερβολική ή ελάχιστη όρεξη και πόνος στο μπροστινό μέρος των ποδιών. Σε ισορροπία δίνει υγιή όρεξη και το αίσθημα καλής θρέψης.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Γιανγκ του τριπλού θερμαντήρα</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- θερμοκρασία σώματος&lt;br /&gt;- οδοί του νερού&lt;br /&gt;- συντονισμός των τριών κοιλοτήτων του σώματος&lt;br /&gt;Μέγιστη δραστηριότητα: 21:00-23:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 9:00-11:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός του τριπλού θερμαντήρα συνδέει τον θώρακα, την άνω και την κάτω κοιλιά και κρατά σε ισορροπία τη θερμότητα και τα υγρά τους. Η ανισορροπία εκδηλώνεται ως αίσθημα κρύου ή ζέστης σε μέρη του σώματος, οίδημα, τάση για κρυολογήματα και αδύναμη προσαρμογή στις αλλαγές. Σε ισορροπία δίνει σταθερή θερμοκρασία σώματος και καλή προσαρμοστικότητα.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Γιανγκ της ουροδόχου κύστης</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Φάση: Νερό&lt;br /&gt;Έλεγχος:&lt;br /&gt;- αποθήκευση και αποβολή ούρων&lt;br /&gt;- η πλάτη και η σπονδυλική στήλη&lt;br /&gt;- το νευρικό σύστημα&lt;br /&gt;Μέγιστη δραστηριότητα: 15:00-17:00&lt;br /&gt;Ελάχιστη δραστηριότητα: 3:00-5:00&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός της ουροδόχου κύστης διατρέχει ολόκληρη την πλάτη και αγγίζει τα σημεία κάθε οργάνου. Η ανισορροπία εκδηλώνεται ως πόνος στην πλάτη, δυσκαμψία του αυχένα, συχνή ή επώδυνη ούρηση, ένταση και φοβικότητα. Σε ισορροπία δίνει χαλαρή πλάτη, σταθερά νεύρα και ανθεκτικότητα.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Μέγεθος σελίδας</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Αριθμοί σελίδων</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Εμφάνιση αριθμών σελίδων</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Κατακόρυφη θέση</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Οριζόντια θέση</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Κεφαλίδα και υποσέλιδο</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Κεφαλίδα</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Υποσέλιδο</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Κενό</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 ίντσες)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 ίντσες</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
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
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής μέτρησης</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(ανάλυση ενεργειακής μέτρησης)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Επιλέξτε τουλάχιστον μία επιλογή</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Δεν είναι δυνατή η μετατροπή της εικόνας σε κλίμακα του γκρι.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Δεν υπάρχει εικόνα για ανάγνωση.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εικόνας: η μορφή ή το μέγεθός της δεν αναγνωρίζεται.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Η εικόνα δηλώνει μέγεθος %1 x %2 εικονοστοιχείων· εικόνες μεγαλύτερες από %3 x %3 δεν διαβάζονται.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Η εικόνα των %1 x %2 εικονοστοιχείων δεν διαβάζεται: μαζί με τις εικόνες που διαβάστηκαν πριν από αυτήν θα ξεπερνούσε τα %3 MiB που επιτρέπεται να καταλαμβάνουν οι εικόνες ενός αρχείου μετά την αποκωδικοποίηση.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση της εικόνας: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου εικόνας: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Δεν υπάρχει εικόνα για εγγραφή.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Η εικόνα δεν διαβάζεται: τα δεδομένα της δεν αντιστοιχούν στο μέγεθος %1 x %2 εικονοστοιχείων που δηλώνει η κεφαλίδα της.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Η λίστα είναι κενή</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Γενικά&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα αρχείου&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Δημιουργία&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Τροποποίηση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Πληροφορίες χρήστη&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Φύλο&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ημερομηνία γέννησης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Προσθήκη σημείωσης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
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
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Το %1 απαιτεί επιπλέον ελεύθερο χώρο. Ελευθερώστε χώρο στον δίσκο διαγράφοντας παλιά ή περιττά αρχεία.

Ελεύθερος χώρος %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Αρχεία Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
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
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του «%1»</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Η λίστα είναι κενή</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Επιλογή…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Τυπικά</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Περισσότερα…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Η συσκευή συνδέθηκε</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Η συσκευή αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Σύνδεση με τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Η απομακρυσμένη σύνδεση δημιουργήθηκε</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Η απομακρυσμένη σύνδεση έκλεισε</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Σφάλμα σύνδεσης: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Ανάγνωση byte… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Εγγραφή byte… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Ορισμός παραμέτρων επεξεργασίας εικόνας…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Αυτή η μέτρηση δεν βρέθηκε στη διαδικτυακή υπηρεσία.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Αυτή η μέτρηση δεν έχει υπολογιστεί ακόμη.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Η διαδικτυακή υπηρεσία δεν μπόρεσε να υπολογίσει αυτή τη μέτρηση.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Η διαδικτυακή υπηρεσία δεν μπόρεσε να υπολογίσει αυτή τη μέτρηση: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Αυτή η μέτρηση δεν έχει υπολογιστεί ακόμη ή η διαδικτυακή υπηρεσία είναι απασχολημένη. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Η διαδικτυακή υπηρεσία απέρριψε τη λήψη. Συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Η διαδικτυακή υπηρεσία δεν μπόρεσε να στείλει αυτή τη μέτρηση (σφάλμα %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Η διαδικτυακή υπηρεσία δεν απάντησε εγκαίρως. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τη διαδικτυακή υπηρεσία. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_el.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_el.html</translation>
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
        <translation>Αλλαγή μεγέθους εικόνας</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Πλάτος εικόνας</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Ύψος εικόνας</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Διατήρηση αναλογίας</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>Α</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>Δ</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Δεν είναι δυνατή η δημιουργία μέτρησης στον διακομιστή, επικοινωνήστε με τον διαχειριστή.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Ο διακομιστής αρνήθηκε να δημιουργήσει τη μέτρηση (σφάλμα %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή.
Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Ο διακομιστής δεν δέχτηκε την εικόνα δακτύλου (σφάλμα %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Κάθε 1 δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Κάθε 2 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Κάθε 3 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Κάθε 4 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Κάθε 5 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Κάθε 10 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Κάθε 20 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Κάθε 30 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Κάθε 60 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας δακτύλου στον δίσκο: %1
Διατηρείται στη μνήμη και θα αποθηκευτεί με την επόμενη εικόνα. Ελευθερώστε λίγο χώρο στον δίσκο.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Η εκτέλεση τελείωσε πριν περάσει ο χρόνος προετοιμασίας της, %n δευτερόλεπτο: δεν καταγράφηκε τίποτα, επομένως δεν αποθηκεύτηκε τίποτα.</numerusform>
            <numerusform>Η εκτέλεση τελείωσε πριν περάσει ο χρόνος προετοιμασίας της, %n δευτερόλεπτα: δεν καταγράφηκε τίποτα, επομένως δεν αποθηκεύτηκε τίποτα.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>Το %1 λείπει</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>δεν ήταν δυνατή η εκκίνησή του</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>τερματίστηκε με σήμα %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>τερματίστηκε με κωδικό εξόδου %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Επιλογή από τη λίστα:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Επιλεγμένη συσκευή:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Επιλέξτε κατάλληλη συσκευή</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Εισαγάγετε όνομα φακέλου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Επιλέξτε έγκυρο φάκελο</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Μεγάλα εικονίδια γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Απλή προβολή</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Παράμετροι γραφημάτων</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Διαβάθμιση</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Ακρίβεια</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Εμφάνιση δευτερολέπτων</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Εμφάνιση σημείων</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Κύριες καρτέλες</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Καρτέλες σύγκρισης</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Χρώμα ετικετών</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Χρώμα επιλογής</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Σκοτεινό</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Κοινή χρήση εικόνας</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Εισαγάγετε διεύθυνση email</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Εισαγάγετε τη διεύθυνση email του παραλήπτη.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Μη έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Σφάλμα κατά την κοινή χρήση.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Το μήνυμα στάλθηκε.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Επιλογή γραμματοσειράς</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Φόρμα μικρού επεξεργαστή</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Μουσική τσάκρα</translation>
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
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Εικονίδιο</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Άνω</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Κάτω</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλογής</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλογής σε νέο αρχείο</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλογής</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Τα επιλεγμένα δείγματα δεν μπορούν να αντικαταστήσουν τη μέτρηση από την οποία προέρχονται. Επιλέξτε άλλο αρχείο.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Αποκοπή της επιλογής;</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Το αρχείο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές σας;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Εύρος ημερομηνιών:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Αυτόματη κλίμακα</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος ενημέρωσης %1: %2. Η Lumivex συνεχίζει να εκτελείται.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Δεν μεταφορτώθηκε</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Μεταφορτώθηκε</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Μεταφόρτωση…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Μετρήσεις εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Τα δεδομένα της μέτρησης ήταν λανθασμένα και δεν μπορούν να υπολογιστούν.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Διαγραφή της μέτρησης;</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Πλήρης μέτρηση</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Μέτρηση στρες</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Λειτουργία τάσης</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής μέτρησης</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Συνολικά</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Μη έγκυρο όνομα αρχείου βίντεο, ρυθμός καρέ ή μέγεθος καρέ</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία του αρχείου βίντεο %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>Το %1 δεν είναι αναγνώσιμο βίντεο</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Συνολικός αριθμός αρχείων 100 / Μέγεθος 400 MB / Ελεύθερος χώρος 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Εξαγωγή καρέ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Περιμένετε όσο εξάγονται τα καρέ</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Συνολικός αριθμός αρχείων: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ελεύθερος χώρος: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση του βίντεο</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Αυτά τα βίντεο δεν αποθηκεύτηκαν (ίσως υπάρχει ήδη αρχείο με το ίδιο όνομα):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Σφάλμα κατά την εξαγωγή καρέ για το αρχείο «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Διαγραφή του αρχείου;</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Δεν ήταν δυνατή η διαγραφή αυτών των βίντεο:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Αρχεία %1 (*.lvd);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Αποθήκευση της μέτρησης με άλλο όνομα</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Προβολή δακτύλου</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Εμβαδόν (Δ)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια (Δ), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Συντελεστής σχήματος</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ενίσχυση</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Ενέργεια εκκένωσης</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Κύρια</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Ισοϋψής</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Όλοι οι τομείς</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>δάκτυλο</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Αποθήκευση εικόνας δακτύλου</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Εμβαδόν&lt;/b&gt; - Ποσότητα φωτεινών κβάντων που παράγει το υποκείμενο σε μονάδες υπολογιστή - εικονοστοιχεία.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Εμβαδόν (Δ)&lt;/b&gt; - λόγος του εμβαδού της λάμψης του LUMIVEX-γράμματος προς το εμβαδόν της λάμψης του κυλίνδρου βαθμονόμησης (για τομέα ή ολόκληρη την εικόνα).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Κανονικοποιημένο εμβαδόν &lt;/b&gt;- ο λόγος του εμβαδού του LUMIVEX-γράμματος προς το εμβαδόν του εσωτερικού οβάλ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Ένταση&lt;/b&gt; - Μέση ενέργεια της εκπομπής φωτός σε μονάδες υπολογιστή.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Εσωτερικός θόρυβος&lt;/b&gt; - Ποσότητα φωτός μέσα στο εσωτερικό περίγραμμα του LUMIVEX-γράμματος – χαρακτηριστικό της δραστηριότητας του οργανισμού.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Ενέργεια&lt;/b&gt; - Ενέργεια του φωτός σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Ενέργεια (Δ)&lt;/b&gt; - ενέργεια διορθωμένη ως προς το γωνιακό μέγεθος των τομέων.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;ΣΕ (Συντελεστής εντροπίας)&lt;/b&gt; - ο λόγος του εξωτερικού περιγράμματος του LUMIVEX-γράμματος προς το εσωτερικό περίγραμμα.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;ΣΣ (Συντελεστής σχήματος)&lt;/b&gt; - υπολογίζεται με τον τύπο: ΣΣ = aL&lt;sup&gt;2&lt;/sup&gt;/S, όπου L είναι το μήκος του εξωτερικού περιγράμματος του LUMIVEX-γράμματος και S το εμβαδόν του LUMIVEX-γράμματος.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Κανόνες των υπολογισμένων παραμέτρων για τομέα ή ολόκληρη την εικόνα.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Πολύ χαμηλό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλό</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Προβολή αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Αναζήτηση προς τα εμπρός</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Αναζήτηση προς τα πίσω</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ολόκληρες λέξεις</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Δεν ήταν δυνατό το άδειασμα του αρχείου καταγραφής %1.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Δεν ήταν δυνατή η φόρτωση των παραθύρων του προγράμματος (η λειτουργική μονάδα %1 δίπλα στο πρόγραμμα): %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Πίνακες XLSX</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>Γιανγκ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Γιν</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ανεμιστήρας σε λειτουργία</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ισχύς</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Επίπεδο μαύρου [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ενίσχυση [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Ενέργεια εκκένωσης [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Συχνότητα, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Επίπεδο ισχύος [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό τσιπ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Καλώδιο</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ανεμιστήρας σε λειτουργία</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Αριστερή περικοπή</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Προσθήκη ατόμου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Επεξεργασία ατόμου</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Εισαγάγετε ολόκληρη την ημερομηνία γέννησης (ημέρα, μήνα και έτος) ή αφήστε την κενή</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Η ημερομηνία γέννησης δεν μπορεί να βρίσκεται στο μέλλον</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Το όνομα μπορεί να έχει έως %1 χαρακτήρες</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Η σημείωση μπορεί να έχει έως %1 χαρακτήρες</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Διαγραφή της ετικέτας;</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι τα δάκτυλα %1 και %2 πιέζονται με ίση δύναμη και βρίσκονται στη σωστή θέση – τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων (%1) στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του αντίχειρα δεν πρέπει να είναι μικρότερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση του δείκτη, του μέσου και του παράμεσου (%1) στο ηλεκτρόδιο. Τα μεγέθη της εγγεγραμμένης έλλειψης πρέπει να είναι σχεδόν ίσα.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων (%1) στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του μικρού δακτύλου δεν πρέπει να είναι μεγαλύτερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>αριστερό και δεξί χέρι</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερό χέρι</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξί χέρι</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Ελέγξτε την κατακόρυφη θέση της μπλε γραμμής των δακτύλων: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Μέρος της λάμψης του δακτύλου έχει αποκοπεί! Μετακινήστε τα δάκτυλα (%1) πιο κοντά στο κέντρο του πλαισίου εικόνας.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι και τα δύο δάκτυλα είναι σωστά τοποθετημένα – τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
</context>
</TS>
