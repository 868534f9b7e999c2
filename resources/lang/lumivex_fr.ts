<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> heure</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minute</translation>
    </message>
    <message>
        <source> second</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Énergie G</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Énergie D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Facteur de forme G</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Facteur de forme D</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Dominance énergétique gauche</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Dominance énergétique droite</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Résilience</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve énergétique</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Équilibre sympathique/parasympathique</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à gauche</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à droite</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessif</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Afficher les informations de débogage</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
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
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Détails de la vue énergétique</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la luminescence</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Survolez chaque image de la vue énergétique pour choisir l&apos;organe ou le système à afficher.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, image en couleur</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, image en noir et blanc</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vue de droite</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Avant – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Après – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Survolez chaque chakra pour voir sa description</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparer les champs</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Tous les systèmes</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Afficher du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Éditeur de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Rechercher un paramètre…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Tout exécuter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exporter les images des doigts</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Le document a été modifié.
Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Enregistrer le script</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Le script a été arrêté&#xa0;: son exécution a dépassé %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exception non interceptée à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Résultats pour %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Choisir un dossier pour enregistrer les images</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Impossible d&apos;écrire les images&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n paragraphe de la sortie omis]</numerusform>
            <numerusform>[%n paragraphes de la sortie omis]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Le moteur de scripts n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Exception non interceptée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Le script a été arrêté.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Le script a été interrompu&#xa0;: il lui fallait plus que les %1 Mio de mémoire permis au moteur de scripts (paramètre «&#xa0;calcscript/memoryLimit&#xa0;»).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Le moteur de scripts a échoué&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n fenêtre d&apos;image non ouverte&#xa0;: une exécution en ouvre au plus %1.</numerusform>
            <numerusform>%n fenêtres d&apos;image non ouvertes&#xa0;: une exécution en ouvre au plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Le moteur de scripts s&apos;est arrêté avec le script&#xa0;: ce que les exécutions précédentes avaient conservé est perdu.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>L&apos;étalonnage a échoué. Vérifiez le branchement du câble d&apos;étalonnage et réessayez. Si le problème persiste, contactez votre représentant local.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossible d&apos;étalonner l&apos;appareil.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Position incorrecte du cylindre en titane.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la luminescence</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Rayon de la zone d&apos;analyse</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Réglages de capture</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Position de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Réinitialiser la position de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquérir l&apos;image</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Aucune fiche ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Aucune fiche ne porte les étiquettes choisies.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Liste des fiches</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Ajouter une fiche</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrer par étiquette</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Coller la mesure</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Supprimer l&apos;utilisateur &lt;b&gt;%1&lt;/b&gt;&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusions</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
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
        <translation>Numéro du chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nom du chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nom du centre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Projection sur le plan physique</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Sentiment gouverné</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspects psychologiques</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspects physiques</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestations fonctionnelles</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Effet du travail sur le chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Couleur alternative</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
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
        <translation>Centre du système nerveux 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extrémité de la colonne vertébrale, entre l&apos;anus et les organes génitaux, région du périnée</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>force vitale, puissance, endurance</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>énergie de la Terre</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>odorat</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>instinct de survie, sentiment de sécurité, ancrage, patience, confiance en la vie</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>colonne vertébrale, os, jambes et pieds, gros intestin, rectum, reins</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>fournit au corps l&apos;énergie vitale, soutient l&apos;endurance, l&apos;immunité, la solidité des os et l&apos;élimination des déchets</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>renforce le sentiment de stabilité et de sécurité, accroît l&apos;endurance physique et aide à rester calme sous la pression</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>glandes surrénales, reins, rectum, gros intestin, colonne vertébrale, membres inférieurs et tout le squelette</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>peur, insécurité, manque d&apos;énergie, sentiment d&apos;être déraciné</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>avidité, entêtement, attachement aux biens matériels</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centre du système nerveux 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4 à 6 cm sous le nombril, au niveau du pubis</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>attrait, créativité matérielle</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>énergie de la vie</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>goût</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>émotions, sensualité, créativité, joie de vivre, capacité d&apos;accepter le changement et le plaisir</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>organes reproducteurs, vessie, reins, lymphe</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>régule les liquides corporels, la reproduction et l&apos;énergie sexuelle</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>ouvre l&apos;accès aux émotions et aux élans créatifs, accroît le pouvoir d&apos;attraction et aide à profiter de la vie sans culpabilité</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>appareil reproducteur, vessie, reins, système lymphatique, équilibre des liquides corporels</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>froideur émotionnelle, culpabilité, perte du désir</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>dépendance affective, agitation, excès de plaisirs</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centre du système nerveux 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5 à 7 cm au-dessus du nombril, plexus solaire</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>volonté, persévérance, force, détermination</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>morale</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>volonté, estime de soi, pouvoir personnel, ambition, autodiscipline, responsabilité</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>estomac, foie, vésicule biliaire, pancréas, rate, intestin grêle</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>gouverne la digestion et le métabolisme, distribue l&apos;énergie dans le corps et maintient la température corporelle stable</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>développe la confiance et la détermination, aide à se fixer des objectifs et à les atteindre, à dire non quand il le faut et à agir au lieu d&apos;attendre&#xa0;; il soutient aussi la digestion, un poids stable et la force intérieure qui permet à la personne de garder son cap sous la pression des autres</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>estomac, foie, vésicule biliaire, pancréas, rate, intestin grêle, tout le tube digestif</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>faible estime de soi, indécision, dépendance à l&apos;opinion des autres</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>besoin de contrôle, colère, perfectionnisme, surmenage</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centre du système nerveux 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centre du thorax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amour, bonté, compassion, harmonie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amour</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>organes du toucher</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>amour, compassion, pardon, acceptation de soi et des autres, équilibre émotionnel</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>cœur, poumons, thymus, système circulatoire, poitrine, bras et mains, haut du dos, épaules</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>commande le cœur et la circulation sanguine, la respiration et les défenses immunitaires, et relie les chakras inférieurs et supérieurs pour qu&apos;ils fonctionnent en équilibre</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>ouvre le cœur aux autres, aide à pardonner les blessures anciennes et à s&apos;accepter tel que l&apos;on est&#xa0;; les relations deviennent plus chaleureuses et plus sincères, la solitude et la jalousie perdent leur emprise, et la personne se sent partie du monde qui l&apos;entoure&#xa0;; sur le plan physique, il facilite la respiration, apaise le rythme cardiaque et soutient le système immunitaire et la circulation sanguine</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>solitude, peur d&apos;être blessé, incapacité à accepter l&apos;amour</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>jalousie, amour possessif, sacrifice de soi pour les autres</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centre du système nerveux 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azur</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base du cou, thymus</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>créativité, harmonie, sérénité, réalisation de soi</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éther</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>créativité</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>ouïe</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>expression de soi, communication, sincérité, parole créatrice, capacité d&apos;écoute</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>gorge, glande thyroïde, cordes vocales, cou, bouche, oreilles</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>gouverne la parole et l&apos;ouïe, la glande thyroïde et le rythme du métabolisme, les voies respiratoires supérieures et la capacité d&apos;exprimer pensées et sentiments</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>libère la voix, aide à dire sa vérité avec calme et à être entendu et compris des autres</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>glandes thyroïde et parathyroïdes, gorge, larynx, cou, oreilles, voies respiratoires supérieures</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>timidité, difficulté à parler, peur du jugement</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>bavardage, arrogance, manque d&apos;écoute des autres</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centre du système nerveux 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>centre du cerveau, épiphyse</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sagesse, volonté</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>intellect, intuition</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuition, imagination, perspicacité, clarté de pensée, mémoire, concentration et sagesse</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>cerveau, yeux, hypophyse et glande pinéale, système nerveux</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>gouverne la pensée, la mémoire et la concentration, la vision et la régulation hormonale par l&apos;hypophyse&#xa0;; il permet de voir les liens entre les événements, d&apos;en prévoir le cours et de prendre les décisions à temps</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>aiguise l&apos;attention et la mémoire, développe l&apos;intuition et l&apos;imagination et aide à voir une situation dans son ensemble&#xa0;; les pensées deviennent plus claires, le sommeil plus profond, et les décisions se prennent avec moins de doutes</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>cerveau, yeux, nez, hypophyse et glande pinéale, système hormonal et régulation centrale du sommeil et de l&apos;éveil</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>confusion, mauvaise mémoire, manque d&apos;imagination</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>vie dans les fantasmes, maux de tête, ruminations</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centre du système nerveux 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>sommet de la tête, vertex</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>perception cosmique, supraconscience, unité</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>volonté, conscience, créativité</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>esprit collectif</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>spiritualité, sentiment d&apos;unité, conscience supérieure, paix intérieure, sens de la vie</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>cortex cérébral, système nerveux central, glande pinéale, peau</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>relie la personne au tout, donne le sentiment du sens et du but, règle les rythmes du corps par la glande pinéale et coordonne le travail de tous les autres centres et du système nerveux</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>apporte la paix intérieure et le sentiment de faire partie de quelque chose de plus grand&#xa0;; la personne trouve du sens à ce qu&apos;elle fait, les soucis perdent leur emprise, et l&apos;énergie de tous les autres chakras est rassemblée et orientée vers la croissance et la création</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>cortex cérébral, systèmes nerveux central et périphérique, glande pinéale, peau, rythmes quotidiens du sommeil et de l&apos;activité et coordination du corps dans son ensemble</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apathie, perte de sens, isolement</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>détachement de la vie quotidienne, orgueil spirituel</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centres du système nerveux autonome</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Organes et systèmes gouvernés&#xa0;:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspects psychologiques&#xa0;:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>L&apos;approche psychosomatique</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Le logiciel Lumivex présente l&apos;énergie du corps sous la forme de sept centres disposés le long de la colonne vertébrale, les chakras de la médecine ayurvédique. Les secteurs des chakras diffèrent des secteurs des doigts utilisés pour les organes et les systèmes&#xa0;: chaque chakra rassemble les secteurs de plusieurs doigts que la tradition ayurvédique lui attribue.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>La taille d&apos;un centre montre l&apos;énergie de ses secteurs. L&apos;équilibre d&apos;un centre est la différence entre la main gauche et la main droite&#xa0;: un centre décalé d&apos;un côté reçoit davantage d&apos;énergie de cette main.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Les couloirs autour de l&apos;axe montrent l&apos;écart d&apos;un centre par rapport à la norme&#xa0;: dans le couloir gris ou vert, l&apos;écart est normal, dans le couloir jaune il est moyen, et dans le couloir rouge il est élevé.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Un écart vers le côté gauche de l&apos;image indique une introversion, un repli vers l&apos;intérieur de l&apos;énergie du centre&#xa0;; un écart vers le côté droit indique une extraversion, son expression vers l&apos;extérieur. Les deux extrêmes sont décrits ci-dessous pour chaque chakra.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Introversion extrême&#xa0;:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extraversion extrême&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Erreur&#xa0;: impossible de démarrer le décalage de hauteur.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Erreur&#xa0;: impossible d’accéder au flux d’entrée en lecture</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Le fichier d’entrée utilise un encodage non pris en charge.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Erreur&#xa0;: l’échantillon sonore dure plus de quatre minutes.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Erreur&#xa0;: le fichier «&#xa0;%1&#xa0;» ne contient aucun son.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Erreur&#xa0;: impossible d’accéder au flux du fichier de sortie.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Erreur&#xa0;: impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en écriture.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Erreur&#xa0;: impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en lecture.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Erreur lors de l’écriture d’un fichier WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Seuls les fichiers WAV à échantillons de 8 ou 16 bits sont pris en charge. Impossible d’ouvrir un fichier WAV à échantillons de %1 bits. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Le fichier d’entrée est endommagé ou n’est pas un fichier WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Erreur&#xa0;: WavInFile::read(char*, int) ne fonctionne qu’avec des échantillons de 8 bits.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Erreur&#xa0;: WavOutFile::write(const char*, int) n’accepte que des échantillons de 8 bits.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymétrie</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Énergie moyenne</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Informations sur le centre nerveux</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Informations sur le chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Tourné vers les autres</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vie sociale</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extraverti</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Tourné vers soi</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Émotions intérieures</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introverti</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dynamique des chakras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asymétrie du chakra %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>En comparant trois mesures consécutives, vous obtenez des informations supplémentaires grâce à une analyse de l&apos;état psycho-émotionnel.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Retirer de la comparaison&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créée (durée)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Tracés</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodynamique</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue en couleur</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Énergie gauche</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Énergie de face</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Énergie droite</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alignement des chakras</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alignement des centres nerveux</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparaison %1 – courbes</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparaison %1 – graphiques</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparaison %1 – nuage</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparaison %1 – statistiques</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparaison %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparer le champ énergétique</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Comparer le diagramme</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Équilibre %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparer les champs</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparer les paramètres</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Chargement… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>doigt</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve énergétique</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Le fichier ne contient aucune mesure.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Le fichier ne contient aucune information sur la mesure.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n image du fichier n&apos;a pas pu être lue&#xa0;:</numerusform>
            <numerusform>%n images du fichier n&apos;ont pas pu être lues&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>et %n autre.</numerusform>
            <numerusform>et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>N° %1 %2</translation>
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
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Le fichier fait %1 octets&#xa0;; les fichiers de plus de %2 octets ne sont pas ouverts (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>JJ</translation>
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
        <translation>Filtre de dates</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Contrôle qualité</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Image non filtrée</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Afficher le centre de l&apos;image</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centre de l&apos;image (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la luminescence</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur supérieur, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur inférieur, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur gauche, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur droit, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Différence haut/bas, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Différence gauche/droite, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Afficher le spectre filtré</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Ellipse intérieure</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Contrôle de charge</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Connexion… Veuillez patienter.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtre de bruit</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Acquérir l&apos;image</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Lire les paramètres</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série de mesures</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Veuillez retirer l&apos;insert cylindrique métallique, aérer la zone autour de l&apos;électrode en verre et remettre l&apos;insert cylindrique métallique en place.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le prochain cycle commencera dans %n seconde</numerusform>
            <numerusform>Le prochain cycle commencera dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Rayon intérieur incorrect&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Mauvais équilibre énergétique entre les parties haute et basse de l&apos;image %1&#xa0;% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Mauvais équilibre énergétique entre les parties gauche et droite de l&apos;image %1&#xa0;% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nouvelle valeur définie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Les paramètres n&apos;existent pas</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Contrôle qualité réussi.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Veuillez arrêter le contrôle qualité.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Chargement des informations sur l&apos;appareil…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Erreur lors du chargement des données</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Date de mise en service</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Date de la dernière capture</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Date du dernier étalonnage</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Nombre total de mesures</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Nombre total de captures</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Un préréglage portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Supprimer le préréglage&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oreille droite, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mâchoire, dents côté droit</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glande thyroïde, gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mâchoire, dents côté gauche</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oreille gauche, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale – zone cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale – zone thoracique</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale – zone lombaire</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccyx, zone du petit bassin, prostate</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, zone du petit bassin</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Côlon ascendant</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Côlon transverse</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zone thoracique, système respiratoire</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glande surrénale</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Côlon descendant</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Côlon sigmoïde</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rectum, prostate</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partie gauche du cœur</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partie droite du cœur</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Afficher les libellés</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Afficher le titre</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Associé aux éléments</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Gouverne</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Lié aux organes suivants</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Signes possibles d&apos;un déséquilibre</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pour rééquilibrer, l&apos;Ayurveda recommande</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>air et éther (espace)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>le mouvement, notamment la respiration, la circulation et l&apos;influx nerveux</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>côlon, cerveau, cuisses, os, rein, vessie, pancréas</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>anxiété, peau sèche, constipation, sommeil agité</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>des aliments chauds, humides et nourrissants, une routine quotidienne régulière, des massages à l&apos;huile et suffisamment de repos</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>feu et eau</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>la digestion, le métabolisme et la production d&apos;énergie</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestin grêle, foie, rate, vésicule biliaire, rein, cœur, pancréas</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>irritabilité, inflammation, brûlures d&apos;estomac, échauffement</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>des aliments rafraîchissants comme les fruits sucrés et les légumes verts à feuilles, de la modération dans le travail, du temps dans la nature et une activité physique calme</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>terre et eau</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>la structure et la lubrification du corps</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estomac, poumons, péricarde, triple réchauffeur, vessie, pancréas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>léthargie, prise de poids, congestion, attachement, digestion lente</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>des aliments légers, chauds et épicés, une activité physique soutenue et régulière, de la variété et un lever matinal</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>L&apos;Ayurveda distingue trois énergies fondamentales, les doshas, qui gouvernent les fonctions physiologiques et psychologiques du corps&#xa0;: Vata, Pitta et Kapha. Chaque personne en possède une combinaison unique, fixée à la naissance, que l&apos;Ayurveda appelle la constitution ou Prakriti. Elle façonne la morphologie, le métabolisme et le tempérament. Le mode de vie, l&apos;alimentation, la saison, l&apos;âge et le stress éloignent les doshas de cet équilibre naturel, et l&apos;Ayurveda voit dans ces déséquilibres l&apos;origine de la plupart des problèmes de santé. Les valeurs ci-dessous montrent à quel point chaque dosha s&apos;écarte de son état d&apos;équilibre.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Écart énergétique</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Informations sur le dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Le fichier téléchargé n&apos;a pas pu être enregistré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Le téléchargement de cette mesure a été interrompu. Veuillez vérifier la connexion Internet et réessayer.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Modifier le document</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Il n&apos;y a aucun dossier où écrire le document.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Modifier l&apos;image du doigt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Modifier l&apos;ellipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Réinitialiser l&apos;ellipse</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Modifier la mesure hors ligne</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>énergie</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS gauche</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS droite</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve énergétique</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Niveau d&apos;énergie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organes</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Méridiens</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Conclusions et recommandations sur le mode de vie&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Préparées par l&apos;équipe bien-être de Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Les domaines suivants de votre vie doivent être corrigés&#xa0;:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Votre mode de vie est idéal&#xa0;! Comment y êtes-vous parvenu&#xa0;?!? Partagez vos secrets avec les autres.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Votre mode de vie est presque idéal. Nous sommes très impressionnés&#xa0;!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Votre mode de vie est normal, mais il reste une marge de progression. Vous pouvez faire encore mieux.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Votre mode de vie est dans la moyenne, mais vous pouvez faire mieux&#xa0;!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Un faible niveau d&apos;énergie est souvent dû au mode de vie&#xa0;: sommeil court ou interrompu, repas irréguliers, trop peu de mouvement et tension prolongée. De petits changements réguliers suffisent généralement à le rétablir.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Privilégiez un sommeil de qualité&#xa0;: sept à neuf heures à heures régulières.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Restez hydraté en buvant suffisamment d&apos;eau tout au long de la journée.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Adoptez une alimentation équilibrée, centrée sur les aliments non transformés, les légumes, les fruits et les protéines.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Pratiquez une activité physique régulière, ne serait-ce qu&apos;une courte marche quotidienne.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Gérez le stress par des techniques de relaxation comme la respiration lente ou la méditation.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Utilisez l&apos;appareil Tunari chaque soir avant de vous coucher.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Évitez les repas lourds et les sucres ajoutés qui provoquent des coups de fatigue.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Buvez 1 à 2 litres d&apos;eau par jour.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrompez les longues périodes assises par du mouvement ou des étirements.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Un faible niveau d&apos;énergie et un stress élevé se renforcent souvent mutuellement&#xa0;: la tension perturbe le sommeil et la récupération, et la fatigue rend chaque sollicitation plus pesante.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>L&apos;approche la plus adaptée consiste à rétablir d&apos;abord la récupération, puis à réduire la charge pas à pas&#xa0;:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Faites du sommeil la première cible de la récupération</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Levez-vous toujours à la même heure, y compris le week-end.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Aménagez une chambre calme, sombre et fraîche, sans écrans.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Évitez les repas lourds tardifs, l&apos;alcool et la caféine avant le coucher.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>En cas de ronflements forts, de pauses respiratoires ou de sommeil non réparateur, faites-vous examiner par un médecin.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Misez sur une activité douce et dosée</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Commencez par un mouvement facile à tenir, comme dix minutes de marche, et augmentez un peu chaque semaine.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Évitez le schéma &amp;laquo;tout ou rien&amp;raquo; qui consiste à en faire trop les bons jours et à s&apos;effondrer ensuite.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Une activité régulière peut favoriser le sommeil, l&apos;humeur, la concentration et la tolérance au stress.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Stabilisez l&apos;alimentation et l&apos;hydratation</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Prenez des repas réguliers contenant des protéines, des légumes ou des fruits et des céréales complètes.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Évitez de recourir sans cesse à la caféine ou aux aliments très sucrés pour lutter contre la fatigue.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Buvez suffisamment tout au long de la journée.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Réduisez la charge de stress, pas seulement la réaction au stress</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Repérez les deux ou trois principales sources de stress et choisissez une mesure concrète pour chacune.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Pratiquez chaque jour de brefs exercices d&apos;apaisement, comme la respiration lente ou une promenade au calme.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Si l&apos;anxiété, la déprime, l&apos;irritabilité ou les troubles de la concentration durent des semaines, parlez-en à un professionnel.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Commencez à noter vos activités quotidiennes</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Notez les heures et la qualité du sommeil, les repas, l&apos;activité, les sources de stress et le niveau d&apos;énergie pour repérer des tendances.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consultez un professionnel</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Demandez une aide urgente</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Consultez en urgence si la fatigue s&apos;accompagne de douleurs thoraciques, d&apos;essoufflement, d&apos;évanouissements, d&apos;une faiblesse soudaine ou de pensées d&apos;automutilation.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Un premier objectif réaliste n&apos;est pas d&apos;atteindre tout de suite une énergie maximale, mais de rendre les journées plus stables et plus prévisibles.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Vous êtes dans la zone optimale. Continuez ainsi.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Un stress élevé doit être pris comme un signal de santé important&#xa0;: il n&apos;est pas encore nocif, mais il indique que la charge dépasse la récupération.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Mesures immédiates</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Pratiquez la respiration lente pendant 3 à 5 minutes&#xa0;: inspirez pendant quatre secondes et expirez pendant six.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Faites une courte pause loin des écrans toutes les heures.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Sortez marcher à la lumière du jour une fois par jour.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Limitez la caféine après midi.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Ne gardez pas votre téléphone près du lit la nuit.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Bases quotidiennes</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Un bon sommeil est l&apos;essentiel&#xa0;: gardez des heures de coucher et de lever régulières.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Prenez des repas réguliers et ne sautez pas le petit-déjeuner.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Bougez au moins vingt minutes la plupart des jours.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Prévoyez chaque jour un court moment rien que pour vous.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Gardez le contact avec au moins une personne qui vous soutient.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Stratégies psychologiques</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Tenez un bref journal du stress pendant 1 à 2 semaines&#xa0;: ce qui s&apos;est passé, ce que vous avez ressenti, ce qui vous a aidé.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Distinguez ce que vous pouvez changer de ce que vous ne pouvez pas changer, et agissez sur le premier.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Fixez des priorités quotidiennes réalistes et refusez les tâches qui peuvent attendre.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Si le travail y contribue fortement, parlez de la charge de travail et des attentes avec les personnes concernées.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Pendant les deux prochaines semaines, privilégiez la régularité plutôt que l&apos;intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Des heures de coucher et de lever fixes.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Vingt minutes de mouvement doux à modéré la plupart des jours.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinq minutes de respiration lente ou d&apos;ancrage deux fois par jour.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contact social qui compte, chaque jour ou plusieurs fois par semaine.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Une action clairement définie et réalisable sur la principale source de stress.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Un bref bilan à la fin de chaque semaine de ce qui a aidé et de ce qui n&apos;a pas aidé.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Un stress élevé n&apos;est pas seulement une impression d&apos;être débordé&#xa0;: il maintient le corps en alerte, perturbe le sommeil et la digestion et épuise les réserves avec le temps.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Priorités immédiates</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Pratiquez la respiration lente pendant 2 à 3 minutes plusieurs fois par jour.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Limitez les tâches des prochains jours à l&apos;essentiel.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Protégez vos heures de sommeil avant toute autre chose.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Dites à une personne de confiance comment vous allez.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Évitez de recourir à l&apos;alcool, à la nicotine ou aux sédatifs comme principal moyen de faire face.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recommandations quotidiennes</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Gardez un rythme de sommeil et de réveil régulier.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Prenez des repas simples et réguliers.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Marchez ou bougez doucement chaque jour, de préférence en plein air.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Limitez le soir les informations, les réseaux sociaux et les écrans.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Prévoyez de courtes pauses entre les tâches exigeantes.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Limitez la caféine et évitez-la après midi.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Notez chaque jour brièvement les déclencheurs de stress, le sommeil, la caféine, les symptômes et la récupération.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Signes d&apos;alerte urgents</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Consultez en urgence en cas de douleurs thoraciques, de palpitations avec vertiges, d&apos;essoufflement, de panique qui ne se calme pas ou de pensées de vous faire du mal.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusion pratique</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un plan de départ raisonnable consiste à&#xa0;:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Stabiliser les heures de sommeil et de repas.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Ajouter chaque jour un mouvement léger et de brefs exercices respiratoires.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Réduire la caféine et les stimulations inutiles.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Repérer et modifier les principales sources de stress.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Demander un avis professionnel si les symptômes persistent, sont sévères ou s&apos;aggravent.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Le but n&apos;est pas d&apos;éliminer tout stress, mais de retrouver la capacité de récupérer entre les périodes stressantes.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Équilibre sympathique/parasympathique</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Système nerveux autonome (SNA) instable</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Un dysfonctionnement ou une instabilité du SNA est souvent lié à un stress prolongé, à un mauvais sommeil ou à l&apos;épuisement.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Il peut entraîner des symptômes comme une hypotension orthostatique, des palpitations, des sueurs, des troubles digestifs et de la fatigue.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>On observe souvent un déséquilibre entre les systèmes sympathique et parasympathique, qui bascule rapidement d&apos;un côté à l&apos;autre.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recommandations en cas de SNA instable</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consultez des professionnels.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Une dominance du système nerveux sympathique (SNS) signifie que le corps reste plus longtemps que nécessaire en état d&apos;activation et d&apos;alerte.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>La dominance sympathique provoque des symptômes comme un pouls accéléré, des muscles tendus et de l&apos;agitation.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Elle maintient les hormones du stress à un niveau élevé et ralentit la digestion.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Elle rend plus difficile la détente et la déconnexion après le travail.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>La dominance sympathique nuit à la qualité du sommeil et à la récupération.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Gérez le stress par la pleine conscience, des exercices respiratoires ou la méditation.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Prévoyez des pauses régulières au cours de la journée.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Limitez la caféine et les autres stimulants.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Passez du temps dans la nature.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Gardez des soirées calmes et libres de tâches exigeantes.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Intégrez des loisirs et des activités agréables à votre semaine.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Changements de mode de vie pour favoriser le tonus parasympathique nocturne</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Gardez des horaires de sommeil réguliers et un rituel du soir calme qui signale au corps que la journée est finie.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Techniques de respiration et de relaxation</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Pratiquez la respiration diaphragmatique (respiration abdominale profonde) quelques minutes plusieurs fois par jour.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Pratiquez la méditation de pleine conscience ou des exercices de relaxation guidée avant le coucher.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Utilisez l&apos;appareil &lt;b&gt;Tunari&lt;/b&gt; chaque soir au lit avant de vous endormir.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Essayez des pratiques d&apos;ancrage, comme marcher pieds nus dans l&apos;herbe.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Utilisez des senteurs apaisantes comme la lavande ou la camomille (aromathérapie) pour favoriser la détente.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Activité physique</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Préférez des exercices doux comme le yoga, le tai-chi ou la méditation à des entraînements intenses le soir.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Marchez au moins 20 minutes chaque soir après le dîner.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Une dominance du système nerveux parasympathique (SNP) signifie que le corps est surtout en état de repos, de digestion et de récupération.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>La dominance parasympathique favorise le bien-être physique et mental, mais lorsqu&apos;elle est forte, elle peut s&apos;accompagner d&apos;un manque d&apos;élan, d&apos;une lenteur et d&apos;une tension artérielle basse.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Équilibrer la dominance parasympathique par des réponses sympathiques adaptées, comme une activité physique régulière et des objectifs quotidiens clairs, vous permet de rester à la fois calme et alerte.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Votre équilibre autonome est dans un état optimal. Continuez ainsi.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Résilience</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Vous êtes en bon équilibre (homéostasie) avec votre environnement. Vos problèmes physiques sont compensés par la force de votre corps et de votre esprit. Continuez ainsi.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Votre équilibre (homéostasie) avec l&apos;environnement est faible. Vos problèmes physiques sont à peine compensés par la force de votre corps et de votre esprit. Réduisez votre charge, rétablissez votre sommeil et consultez un professionnel.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Votre équilibre (homéostasie) avec l&apos;environnement est diminué. Vos problèmes physiques ne sont pas entièrement compensés par la force de votre corps et de votre esprit. Vérifiez vos niveaux de stress et d&apos;énergie.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Réserve énergétique</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>La réserve de vos mitochondries est optimale. Vous pouvez utiliser toute la force de votre corps et de votre esprit. Continuez ainsi.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>La réserve de vos mitochondries est moyenne. Essayez d&apos;éviter un stress élevé et des charges physiques importantes. Soyez attentif à votre sommeil et à votre alimentation.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>La réserve de vos mitochondries est basse. Pour éviter des conséquences néfastes, il faut en trouver la cause. Réduisez vos charges, protégez votre sommeil et consultez un professionnel.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>La réserve de vos mitochondries est diminuée. Essayez d&apos;éviter un stress élevé et des charges physiques importantes. Soyez attentif à votre sommeil et à votre alimentation. Vérifiez vos niveaux de stress et d&apos;énergie.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Survolez pour voir la description</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Enregistrer la musique</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(musique)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Création d&apos;une musique fondée sur l&apos;alignement de ce centre</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Création d&apos;une musique fondée sur l&apos;alignement de ce chakra</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cliquez sur un doigt pour ouvrir une fenêtre montrant la disposition des secteurs de ce doigt.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Le bouton de palette, en haut à gauche de cette fenêtre, affiche l&apos;image brute en niveaux de gris&#xa0;: elle compte 256 niveaux de luminosité, contre 10 dans le mode en couleur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cet onglet sert à l&apos;évaluation visuelle de la luminescence, pour repérer des émissions anormales.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La lumière autour du modèle du corps est une projection des secteurs des doigts, et non une aura. Ses couleurs sont artificielles&#xa0;: la luminescence réelle est en niveaux de gris et peut être vue dans l&apos;onglet Doigts.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Les images servent à une analyse structurelle à l&apos;aide du manuel des types d&apos;images, que vous pouvez obtenir auprès de votre distributeur Lumivex local.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Cet onglet couvre les 12 méridiens de la médecine traditionnelle chinoise (MTC). Seuls 6 d&apos;entre eux ont des points sur les mains.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Le schéma des secteurs suit le Su-Jok&#xa0;; l&apos;onglet fait donc le lien entre les secteurs Su-Jok et les méridiens de la MTC. Un méridien qui n&apos;a qu&apos;un seul secteur sur les mains n&apos;a pas d&apos;équilibre.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Deux valeurs sont affichées&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;l&apos;énergie du méridien&#xa0;: l&apos;énergie moyenne de ses secteurs&#xa0;;&lt;/li&gt;&lt;li&gt;son équilibre&#xa0;: la différence entre ses secteurs gauche et droit, en pour cent.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;ennéagramme classe la personnalité en neuf types répartis en trois centres&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;types du cœur 2, 3 et 4&#xa0;;&lt;/li&gt;&lt;li&gt;types de la tête 5, 6 et 7&#xa0;;&lt;/li&gt;&lt;li&gt;types du corps 8, 9 et 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;L&apos;analyse porte sur les sept types 1 à 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le tableau dents-organes (méridiens) relie chaque dent à des organes et au système nerveux.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ces tableaux ne sont pas un outil de diagnostic, mais ils peuvent refléter l&apos;état énergétique des dents et du corps tout entier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les vertèbres, les segments des nerfs rachidiens et les points d&apos;acupuncture sont liés&#xa0;; chaque vertèbre se rapporte donc à des organes.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Cet onglet relie les énergies des organes aux vertèbres. Les normes énergétiques sont les mêmes que dans tous les autres onglets.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;La valeur de chaque organe provient de la surface de luminescence&#xa0;: le rapport entre le cylindre d&apos;étalonnage et la luminescence du doigt.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Un déséquilibre entre le côté gauche et le côté droit peut se lire de quatre façons&#xa0;: les deux côtés bas, les deux élevés, l&apos;un bas et l&apos;autre élevé, ou un côté normal et l&apos;autre non.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La surface intégrale (le paramètre HS) est la moyenne du diagramme. Ses zones&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;très basse [-2,0 &amp;gt; -3,0]&#xa0;: épuisement, états chroniques&#xa0;;&lt;/li&gt;&lt;li&gt;basse [-0,6 &amp;gt; -2,0]&#xa0;: fatigue, ressources diminuées&#xa0;;&lt;/li&gt;&lt;li&gt;normale [-0,6 &amp;gt; 1,0]&#xa0;: un état équilibré&#xa0;;&lt;/li&gt;&lt;li&gt;élevée [1,0 &amp;lt; 2,0]&#xa0;: activation, tension&#xa0;;&lt;/li&gt;&lt;li&gt;très élevée [2,0 &amp;lt; 3,0]&#xa0;: surexcitation, états aigus.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chaque valeur est l&apos;énergie de l&apos;organe (surface &amp;times; intensité &amp;times; coefficient de correction), les mêmes valeurs que dans les onglets Équilibre et Énergie des organes.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Un déséquilibre entre le côté gauche et le côté droit se lit comme sur le diagramme de surface.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Le bouton qui affiche le diagramme de surface superpose les deux courbes, afin de trouver les écarts les plus grands et les plus petits entre elles.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La réserve énergétique en pour cent est expérimentale et n&apos;a pas de normes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les organes et systèmes qui ont des secteurs sur les deux mains.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Les colonnes estompées diffèrent de moins de 20&#xa0;% entre les mains (normal)&#xa0;; les colonnes mises en évidence, de plus de 20&#xa0;%. Un déséquilibre supérieur à 40&#xa0;% est considéré comme significatif même sur une seule mesure.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Jugez sur plusieurs mesures. Conseil&#xa0;: concentrez-vous sur au plus les 3 organes les plus déséquilibrés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La liste complète des organes et systèmes avec leur énergie et leur équilibre.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Le carré de gauche indique l&apos;énergie, celui de droite l&apos;équilibre&#xa0;; les valeurs suivent le nom entre parenthèses, dans le même ordre.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La plupart des organes digestifs n&apos;ont de secteurs que sur une main et n&apos;ont donc pas d&apos;équilibre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Indice de stress&lt;/b&gt;&#xa0;: calme [0,0 &amp;gt; 2,0]&#xa0;; optimal [2,0 &amp;gt; 3,0]&#xa0;; augmenté [3,0 &amp;gt; 4,0]&#xa0;; élevé [4,0 &amp;gt; 6,0]&#xa0;; très élevé [6,0 &amp;gt; 8,0]&#xa0;; excessif [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Énergie&lt;/b&gt;&#xa0;: basse [0 - 20]&#xa0;; diminuée [20 - 40]&#xa0;; optimale [40 - 60]&#xa0;; augmentée [60 - 80]&#xa0;; élevée [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Équilibre sympathique / parasympathique&lt;/b&gt;, en unités de 10&lt;sup&gt;-2&lt;/sup&gt; joules&#xa0;: optimal [0 - 1,5]&#xa0;; moyen [1,5 - 2,3]&#xa0;; élevé [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Résilience&lt;/b&gt;&#xa0;: optimale [&amp;gt; 50&#xa0;%]&#xa0;; basse [&amp;lt; 50&#xa0;%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Réserve énergétique&lt;/b&gt;&#xa0;: basse [&amp;lt; 20&#xa0;%]&#xa0;; diminuée [20 - 40&#xa0;%]&#xa0;; moyenne [41 - 60&#xa0;%]&#xa0;; normale [61 - 80&#xa0;%]&#xa0;; élevée [&amp;gt; 80&#xa0;%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les trois cycles (physique, émotionnel et intellectuel) commencent à la date de naissance&#xa0;; sans date de naissance sur la fiche, l&apos;onglet n&apos;est pas affiché.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Chaque cycle a sa propre durée. Les jours où les trois sont au plus bas demandent de la prudence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Six domaines de la vie influent le plus sur l&apos;état énergétique&#xa0;: l&apos;alimentation, le rythme de sommeil, l&apos;activité hormonale (sexuelle), l&apos;environnement, l&apos;activité physique et la psychologie (l&apos;état de conscience).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Chacun est lié à des organes, des systèmes et des paramètres intégraux. Cliquez sur un domaine pour lire sa description&#xa0;; le tableau ci-dessous donne les normes.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pour utiliser une musique personnalisée, il vous faut Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Comment interpréter&#xa0;?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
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
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(produits)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Réserve énergétique</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Organes</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagramme de surface)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagramme énergétique)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(équilibre %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorythmes)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(énergie des organes)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Choisir un dossier pour enregistrer les images</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(équilibre des organes)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Des images de cette mesure se trouvent déjà dans le dossier %1. Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Ces images n&apos;ont pas pu être écrites dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusions)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Bas&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Diminué&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Augmenté&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Énergie des organes</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Musique des chakras</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue en couleur</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Équilibre yin – yang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Méridien</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Voir le diagramme de surface optimal</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Voir le diagramme énergétique optimal</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Afficher le diagramme de surface</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse de la mesure énergétique</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recommandations</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Produits nutritionnels</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Réformateur</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Altruiste</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Battant</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualiste</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Épicurien</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Médiateur</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Loyaliste</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Chef</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Type 1 – Le Réformateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Intègre, résolu et maître de lui, le Réformateur s&apos;efforce de bien faire les choses et d&apos;améliorer le monde qui l&apos;entoure. Des exigences élevées et un sens aigu du devoir donnent à ce type intégrité et clarté, mais peuvent tourner à la critique de soi et des autres lorsque la vie ne correspond pas à l&apos;idéal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Type 2 – L&apos;Altruiste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Chaleureux, généreux et soucieux de plaire, l&apos;Altruiste ne se sent jamais aussi vivant que lorsque les autres ont besoin de lui. Empathie et sollicitude font de ce type un soutien naturel pour sa famille et ses amis, tandis que ses propres besoins sont vite oubliés ou exprimés seulement de façon indirecte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Type 3 – Le Battant&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, ambitieux et soucieux de son image, le Battant se fixe des objectifs et les atteint. L&apos;énergie, l&apos;efficacité et la capacité d&apos;inspirer les autres sont ses forces&#xa0;; le risque est de placer le succès et la reconnaissance au-dessus des vrais sentiments qui les sous-tendent.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Type 4 – L&apos;Individualiste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressif, sensible et introspectif, l&apos;Individualiste recherche son identité et un sens. La profondeur des sentiments et la créativité rendent ce type original et authentique, mais il peut s&apos;attarder sur ce qui manque et se sentir différent de tous les autres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Type 5 – L&apos;Observateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perspicace, inventif et discret, l&apos;Observateur veut comprendre comment fonctionnent les choses. Le savoir et la pensée indépendante sont ses ressources&#xa0;; sous pression, il se retire dans sa tête et garde pour lui son énergie et ses sentiments.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Type 6 – Le Loyaliste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsable, engagé et en quête de sécurité, le Loyaliste est un ami et un coéquipier fiable. Il anticipe les problèmes et s&apos;y prépare, mais le doute et l&apos;anxiété peuvent le pousser à chercher conseil auprès des autres au lieu de se fier à son propre jugement.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Type 7 – L&apos;Épicurien&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontané, polyvalent et optimiste, l&apos;Épicurien aime les expériences et les possibilités nouvelles. La joie de vivre et la vivacité d&apos;esprit rendent ce type stimulant, mais il peut fuir la douleur et l&apos;ennui en restant constamment occupé et dispersé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Type 8 – Le Chef&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sûr de lui, décidé et protecteur, le Chef prend les choses en main et défend les plus faibles. La force et la franchise sont ses atouts&#xa0;; sa part d&apos;ombre est un besoin de contrôle et une difficulté à montrer sa vulnérabilité.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Type 9 – Le Médiateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Réceptif, rassurant et accommodant, le Médiateur recherche l&apos;harmonie intérieure et extérieure. Il comprend chaque point de vue et rapproche les gens, mais peut éviter les conflits au point que ses propres souhaits et priorités passent au second plan.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>En déséquilibre, le Réformateur devient rigide et plein de ressentiment. Le perfectionnisme se change en autocritique permanente et en irritation face aux erreurs des autres&#xa0;; la tension s&apos;accumule dans le corps, le repos semble immérité et de petits détails gâchent la journée. Il est utile d&apos;accepter que le bien est souvent suffisant et de s&apos;autoriser plaisir et repos sans devoir d&apos;abord les mériter.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>En déséquilibre, l&apos;Altruiste donne plus qu&apos;il n&apos;a. La sollicitude devient un moyen d&apos;être aimé, et les efforts passés inaperçus mènent à la déception, à l&apos;épuisement et à des reproches muets. Le corps et les besoins personnels sont négligés jusqu&apos;à ce que la fatigue ou la maladie imposent une pause. Il est utile de demander directement ce dont on a besoin et de donner sans attendre de retour.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>En déséquilibre, le Battant vit pour les résultats. Le travail et l&apos;image de la réussite évincent le repos, les relations et les sentiments&#xa0;; le stress se cache derrière l&apos;efficacité jusqu&apos;à ce que le corps proteste par de la fatigue ou des troubles du sommeil. Il est utile de ralentir, de privilégier l&apos;être sur le faire et de laisser voir la personne derrière les réussites.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>En déséquilibre, l&apos;Individualiste se replie dans ses humeurs. La mélancolie, l&apos;envie et le sentiment d&apos;être incompris épuisent l&apos;énergie, et les routines quotidiennes semblent dénuées de sens. Il est utile d&apos;ancrer les sentiments dans une activité régulière, de remarquer ce qui est déjà là et de partager sa créativité avec les autres.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>En déséquilibre, l&apos;Observateur s&apos;isole. Il économise son énergie en évitant les contacts, vit dans ses pensées plutôt que dans son corps et néglige le sommeil, l&apos;alimentation et le mouvement. Il est utile de s&apos;ouvrir au monde pas à pas, de partager connaissances et sentiments et de prendre soin des besoins simples du corps.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>En déséquilibre, le Loyaliste est gouverné par l&apos;inquiétude. La méfiance et la peur de ce qui pourrait mal tourner maintiennent le système nerveux en alerte, et les décisions sont repoussées. Il est utile de prendre confiance en son propre jugement, d&apos;apaiser le corps par la respiration et le mouvement et d&apos;opposer des faits à ses peurs.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>En déséquilibre, l&apos;Épicurien court d&apos;une stimulation à l&apos;autre. L&apos;agitation et les excès dispersent son énergie, et les projets inachevés s&apos;accumulent. Il est utile de se consacrer à une seule chose à la fois, d&apos;affronter les sentiments désagréables au lieu de les fuir et de trouver de la joie dans les moments simples.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>En déséquilibre, le Chef se bat pour le contrôle. La colère, l&apos;impatience et le refus de montrer sa faiblesse mettent à rude épreuve les relations et le cœur. Il est utile de laisser les autres contribuer, d&apos;accepter la tendresse et d&apos;utiliser sa force pour protéger plutôt que pour dominer.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>En déséquilibre, le Médiateur s&apos;endort à lui-même. L&apos;inertie et l&apos;évitement des conflits laissent les objectifs non atteints et les sentiments non exprimés&#xa0;; l&apos;énergie baisse et les jours passent dans la routine. Il est utile de fixer des priorités claires, de dire ce que l&apos;on veut et de commencer la journée par du mouvement.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>En équilibre, le Réformateur est sage, lucide et tolérant. Son sens de la justice sert les autres avec douceur, et il allie exigence, sérénité et humour.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>En équilibre, l&apos;Altruiste est attentionné et désintéressé tout en respectant ses propres limites. L&apos;amour circule librement, sans besoin de gratitude, et inclut le soin de soi.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>En équilibre, le Battant est authentique et inspirant. Il poursuit des objectifs qui comptent vraiment et met sa réussite au service des autres, en gardant du temps pour le repos et la proximité.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>En équilibre, l&apos;Individualiste est créatif et émotionnellement sincère. Il transforme la profondeur de ses sentiments en beauté et en sens et se sent chez lui dans le monde ordinaire.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>En équilibre, l&apos;Observateur est un visionnaire lucide et ouvert d&apos;esprit. Il partage généreusement ses connaissances et reste en lien avec les autres et avec son propre corps.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>En équilibre, le Loyaliste est courageux et digne de confiance. Il se fie à lui-même et aux autres, agit malgré le doute et apporte stabilité et coopération à chaque groupe.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>En équilibre, l&apos;Épicurien est joyeux et reconnaissant. Ses nombreux centres d&apos;intérêt se rejoignent dans des réalisations ciblées et satisfaisantes, et il savoure pleinement chaque expérience.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>En équilibre, le Chef est magnanime et héroïque. Il met sa force au service de la protection et de l&apos;autonomie des autres et montre sa chaleur aussi ouvertement que sa détermination.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>En équilibre, le Médiateur est présent, conscient de lui-même et dynamique. Il apporte la paix sans s&apos;oublier et agit selon ses propres priorités avec une énergie calme.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créée (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Dernières mesures</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Envoyer…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Envoyer à un utilisateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrer par date</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrer par type</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Couper pour coller dans une autre fiche</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Coller la mesure</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Saisissez du texte…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Supprimer la mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Veuillez saisir l&apos;IDENTIFIANT de l&apos;utilisateur %1 à qui envoyer la mesure.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Erreur lors de l&apos;envoi de la mesure.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Identifiant non valide.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Mesure déjà envoyée.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>La mesure a été envoyée.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Console de scripts…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Exécuter un script sur les mesures sélectionnées</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Créée (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Erreur lors du chargement du fichier de mesure.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Mesures énergétiques</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>De l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Créée (durée)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Mesures reçues</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Mesure complète</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mesure du stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Mesure d&apos;un doigt</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Avant-après</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Mesure de méditation</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valeur de retour non valide.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Veuillez sélectionner au moins un paramètre et un secteur</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Chargement des images…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Redimensionner l&apos;image…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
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
        <translation>le flux dépasse %1 octets</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>aucune réponse complète en %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Tout marquer comme lu</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Capture vidéo</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oreille droite, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mâchoire, dents côté droit</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glande thyroïde, gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mâchoire, dents côté gauche</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oreille gauche, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale – zone cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale – zone thoracique</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale – zone lombaire</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccyx, zone du petit bassin, prostate</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, zone du petit bassin</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Côlon ascendant</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Côlon transverse</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zone thoracique, système respiratoire</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glande surrénale</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Côlon descendant</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Côlon sigmoïde</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rectum, prostate</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Partie gauche du cœur</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partie droite du cœur</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Le dossier d&apos;images %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Retirer l&apos;image du doigt</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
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
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Doigt %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Niveau de bruit</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Angle de début</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Angle de fin</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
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
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Indice de début du contour</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Indice de fin du contour</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pouce droit</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Index droit</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Majeur droit</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Annulaire droit</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Auriculaire droit</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pouce gauche</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Index gauche</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Majeur gauche</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Annulaire gauche</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Auriculaire gauche</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Pouce droit</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Index droit</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Majeur droit</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Annulaire droit</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Auriculaire droit</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Pouce gauche</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Index gauche</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Majeur gauche</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Annulaire gauche</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Auriculaire gauche</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>À propos de Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagramme de surface</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagramme énergétique</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Méridiens yin – yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>État fonctionnel des organes et systèmes</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Options du rapport</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Veuillez ouvrir cette adresse dans un navigateur web&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contour extérieur</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Largeur de la luminescence</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valeur de retour non valide</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Les données sont imbriquées trop profondément pour être enregistrées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit comme nom de balise.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Des éléments sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Le fichier est incomplet&#xa0;: il s&apos;arrête à la ligne %1 avant sa fin. Seul son contenu jusqu&apos;à ce point a été lu.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Un fichier de données contient une seule balise la plus extérieure.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Le fichier n&apos;est pas lu&#xa0;: sa ligne %1 dépasse %2 Mio, plus que toute valeur d&apos;un fichier de données.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sans étiquette</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Modifier les étiquettes…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Ajouter des étiquettes</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Étiquettes [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette&#xa0;?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalle des étiquettes</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Musique des chakras en MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 a besoin de la bibliothèque %2, qui n&apos;a pas pu être chargée&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 a besoin de la fonction %2 de %3, qui en est dépourvue</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>aucune bibliothèque indiquée</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Activité physique</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Rythme de la journée</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Activité hormonale</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>L&apos;activité physique reflète dans quelle mesure le corps est maintenu en mouvement et en tonus. Elle porte sur la colonne lombaire, le sacrum, le coccyx et la zone pelvienne ainsi que l&apos;hypothalamus, qui réagissent les premiers à un manque ou à un excès de mouvement.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>L&apos;alimentation montre comment le tube digestif fait face à ce que vous mangez et à votre façon de manger. Elle porte sur le côlon, l&apos;intestin grêle, l&apos;appendice et la zone abdominale, l&apos;équilibre entre leurs côtés gauche et droit, ainsi que le pancréas, le foie, la vésicule biliaire et les reins.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>L&apos;environnement décrit à quel point votre entourage sollicite le corps&#xa0;: air, bruit, contraintes électromagnétiques et chimiques. Il porte sur la gorge, le larynx et la trachée, et sur le bruit de la luminescence à l&apos;intérieur du majeur et de l&apos;annulaire.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>La psychologie reflète l&apos;équilibre émotionnel et la résistance au stress. Elle combine l&apos;alignement des chakras, l&apos;équilibre entre les côtés gauche et droit du corps, l&apos;indice de stress et l&apos;état des glandes surrénales.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Le rythme de la journée montre si le repos et l&apos;activité alternent bien et si le sommeil est réparateur. Il porte sur les vaisseaux coronaires, l&apos;épiphyse, le cortex cérébral, les yeux et le système cardiovasculaire.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>L&apos;activité hormonale reflète l&apos;équilibre des rythmes internes du corps et du système urogénital. Elle porte sur la zone urogénitale et, chez l&apos;homme, sur la prostate.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Mode de vie global pour renforcer la vitalité physique et le mouvement</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Le mouvement est le langage par lequel le corps reste jeune.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Mouvement quotidien</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Marchez au moins 30 minutes par jour, de préférence en plein air et d&apos;un pas soutenu.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Interrompez toutes les heures les longues périodes assises par quelques minutes d&apos;étirements.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Prenez l&apos;escalier et faites de courts trajets à pied dès que la journée le permet.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Force et souplesse</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Entraînez les muscles du dos, de l&apos;abdomen et du bassin deux ou trois fois par semaine.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Ajoutez des étirements doux, du yoga ou du Pilates pour garder la colonne souple.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Accordez-vous des jours de repos après un entraînement intense et soyez attentif aux signes de surcharge.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Les bains chauds, les massages et un sommeil suffisant aident les muscles à récupérer.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Mode de vie global pour raviver le feu digestif et l&apos;harmonie alimentaire</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Nous ne sommes pas seulement ce que nous mangeons, mais ce que nous digérons.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Rythme des repas</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Mangez à heures régulières et laissez trois à quatre heures entre les repas.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Faites du déjeuner le repas principal et prenez un dîner léger et tôt.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Choix des aliments</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Privilégiez des aliments frais, de saison et peu transformés, avec beaucoup de légumes et de fibres.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Limitez le sucre, les fritures, l&apos;alcool et les produits très raffinés.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Buvez suffisamment d&apos;eau tout au long de la journée, de préférence chaude.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Manger en pleine conscience</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Mangez au calme, mâchez soigneusement et évitez les écrans à table.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Arrêtez-vous avant de vous sentir complètement rassasié.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Mode de vie global pour vivre en harmonie avec votre environnement</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Un logement sain est le premier des remèdes.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Air et lumière</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Aérez les pièces plusieurs fois par jour et maintenez une humidité modérée.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Passez du temps à la lumière du jour et dans la nature chaque jour.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Moins de nuisances</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Réduisez le bruit, la fumée et les produits ménagers chimiques agressifs à la maison.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>La nuit, éloignez du lit les téléphones et les autres appareils.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Pratiquez une respiration calme et profonde, surtout après un séjour dans des lieux pollués.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Protégez la gorge et les voies respiratoires par temps froid et poussiéreux.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Mode de vie global pour renforcer la clarté mentale et l&apos;équilibre émotionnel</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Le calme n&apos;est pas l&apos;absence de tempêtes, mais la paix au milieu d&apos;elles.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Prévoyez de courtes pauses dans la journée et remarquez les premiers signes de tension.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Recourez aux exercices respiratoires, à la méditation ou à la prière pour apaiser l&apos;esprit.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relations</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Passez du temps avec des personnes qui vous soutiennent et parlez de ce qui vous préoccupe.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Apprenez à dire non aux sollicitations qui vous épuisent.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Joie</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Gardez de la place pour les loisirs, la créativité et le jeu.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Demandez l&apos;aide d&apos;un spécialiste si la déprime ou l&apos;anxiété persistent.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Mode de vie global pour retrouver un sommeil profond et réparateur</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>La journée commence la veille au soir.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Régularité</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Couchez-vous et levez-vous aux mêmes heures, y compris le week-end.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Visez sept à neuf heures de sommeil.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soirée</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Tamisez les lumières et rangez les écrans une heure avant le coucher.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Évitez le café l&apos;après-midi et les repas lourds tard le soir.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Gardez la chambre sombre, calme et fraîche.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Réservez le lit au sommeil et au repos.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Mode de vie global pour équilibrer les hormones et les rythmes internes</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>L&apos;équilibre est le rythme dans lequel le corps se renouvelle.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Gardez des heures régulières pour le sommeil, les repas et l&apos;activité.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Exposez-vous à la lumière du jour le matin pour régler l&apos;horloge interne.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Mangez suffisamment de bonnes graisses, de protéines et de légumes&#xa0;; limitez le sucre et l&apos;alcool.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Maintenez un poids corporel stable.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Soins</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Bougez régulièrement et réduisez le stress chronique.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Faites contrôler régulièrement le système urogénital.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Domaine du mode de vie</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Inférieur</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Idéal</translation>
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
        <translation>Milieu</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Pas besoin de vous connecter&#xa0;?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Pas encore de compte&#xa0;?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Supprimer mon compte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Veuillez saisir votre identifiant et votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Vous utilisez une ancienne version du logiciel %1. Veuillez mettre à jour %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Le serveur n&apos;a pas pu vous connecter (erreur %1). Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Impossible d&apos;initialiser la source de données.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Le serveur a envoyé une réponse illisible. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Le trousseau de clés du système n&apos;a pas répondu&#xa0;: seul votre identifiant est mémorisé, le mot de passe devra être saisi au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Échelle manuelle</translation>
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
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Mesure complète</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mesure du stress</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçues</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Envoyer les mesures hors ligne</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vidéos enregistrées</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Afficher les informations de débogage…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Enregistrer les informations de débogage…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Fichiers %1 (*.lvd);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Le fichier %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter la mesure.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Impossible de fermer pendant l&apos;envoi.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Enregistrer les informations de débogage</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Enregistrement des informations de débogage</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Veuillez patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Une nouvelle version de %1 est disponible (&lt;b&gt;%2&lt;/b&gt;). Voulez-vous la télécharger et l&apos;installer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Mesure</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Compte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Placez des étiquettes au début et à la fin des zones d&apos;influence et des zones de fond. Le calcul évaluera ensuite la différence statistique entre ces zones. Utilisez le bouton droit de la souris pour ajouter une étiquette.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Écart S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Test t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Test U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Niveau d&apos;activité de l&apos;environnement</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Type d&apos;environnement</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influence sur la personne</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Niveau d&apos;activité de l&apos;environnement, u. rel.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactif / stress géopathogène</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Aucun usage</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Ralentit fortement, absorbe l&apos;énergie</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Activité faible</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Méditation</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentit le métabolisme, apaise</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Activité normale</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sommeil, récupération de l&apos;énergie, loisirs</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Maintient une activité fonctionnelle normale</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Activité élevée</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Travail, activités sportives</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activation du métabolisme</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hyperactif</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Suractivation, épuisement rapide</translation>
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
        <translation>Variations chaotiques du niveau de stress</translation>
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
        <translation>Nuage</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Écart de surface</translation>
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
        <translation>Surface moyenne</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Le niveau de réalisation de soi de la personne.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Une personne sûre d&apos;elle n&apos;a pas besoin de prouver sa valeur, ni à elle-même ni à personne. Elle connaît sa valeur et agit avec calme.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>La personne a besoin de se réaliser ou de se montrer dans la société et dans son entourage proche&#xa0;; la reconnaissance compte en ce moment.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>La personne manque beaucoup d&apos;assurance et se soucie de la façon dont les autres la perçoivent.&lt;br&gt;Chaque jugement extérieur est vivement ressenti.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La personne est déprimée ou si fatiguée qu&apos;il lui est égal de savoir qui pense quoi d&apos;elle.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>La personne a besoin de se montrer comme spécialiste ou comme meneur dans la sphère sociale.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Ou besoin de se prouver quelque chose&#xa0;: un objectif ou une exigence personnelle anime la personne.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilité de la perception sociale de soi, confort de l&apos;environnement social.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>La personne est détendue. L&apos;entourage social lui paraît confortable et sûr.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>La personne a plusieurs tâches différentes, aussi essentielles les unes que les autres, et passe de l&apos;une à l&apos;autre, ce qui lui coûte un peu de confort.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>La personne subit un stress lié&#xa0;:&lt;br&gt;- à l&apos;environnement social&#xa0;;&lt;br&gt;- aux relations avec ses proches&#xa0;;&lt;br&gt;- à l&apos;absence d&apos;un lieu à elle.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>La personne est fatiguée, peut-être épuisée sur le plan psycho-émotionnel, et n&apos;a ni la force ni l&apos;envie de prendre soin de son entourage.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>le besoin d&apos;une ambiance extérieure active et amicale, de compagnie et d&apos;activités partagées.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>le besoin de créer du confort pour soi et ses proches, ou le besoin d&apos;être seul avec soi-même, ou le besoin de contact physique avec ses proches (câlins, etc.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Contrôle de la situation.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>La personne est en paix avec elle-même et avec le monde. La situation est sous contrôle.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Soit la vie de la personne connaît trop de changements à la fois, soit elle essaie de contrôler plus que ce qui est possible.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>La personne est en état de panique&#xa0;:&lt;br&gt;les événements semblent échapper à tout contrôle.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La personne est fatiguée, peut-être épuisée sur le plan psycho-émotionnel. Le contrôle de la situation est impossible.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Le besoin de diriger et de contrôler en société&#xa0;: au travail ou dans un groupe.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Le besoin de diriger et de contrôler dans la famille et dans les affaires personnelles.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilité émotionnelle.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>La personne est satisfaite de ses contacts émotionnels et se sent soutenue.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Soit la personne a un caractère mobile, soit ses émotions changent vite en raison d&apos;événements récents.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>La personne est en état de stress sévère, de panique et d&apos;instabilité psycho-émotionnelle&#xa0;; les émotions sont difficiles à contenir.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>La personne est fatiguée, peut-être déprimée, et de ce fait incapable de manifester ses émotions&#xa0;; elle ne cherche ni le soutien ni l&apos;attention des autres.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Soit le domaine d&apos;activité de la personne est lié au soin, à l&apos;amour et à l&apos;empathie, soit elle donne beaucoup de sentiments à de nombreuses personnes.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Il existe des proches précis envers qui la personne éprouve tous ses sentiments et dont elle attend en retour des sentiments chaleureux.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposition à communiquer.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>La personne est dans un bon état harmonieux. Elle est ouverte à la communication.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Soit la personne vit un conflit entre le besoin de communiquer et le fait de ne pas y être prête.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Soit la personne vit un fort conflit entre le besoin de communiquer et l&apos;envie de se retirer, soit il lui semble impossible de s&apos;exprimer.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La personne est très fatiguée, peut-être épuisée sur le plan psycho-émotionnel, et n&apos;est pas prête à communiquer.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Le besoin de communiquer avec la société&#xa0;: être entendu et s&apos;exprimer publiquement.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Soit le besoin de ne communiquer qu&apos;avec ses proches, soit le besoin de dire quelque chose d&apos;important à l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Équilibre entre conscient et subconscient.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>La personne est en harmonie, dans un état calme, et fait confiance à son intuition.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Soit la personne est anxieuse parce qu&apos;elle pressent un danger, soit une décision importante est en attente.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>La personne peut être sujette aux crises de panique.&lt;br&gt;Des peurs diffuses lui prennent beaucoup de forces.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Soit la personne éprouve une peur irrationnelle d&apos;un objet précis, soit elle est trop fatiguée pour écouter sa voix intérieure.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>concentration sur le besoin d&apos;anticiper l&apos;évolution des choses ou de décider dans l&apos;incertitude, en lien avec la société ou le travail.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>concentration sur le besoin d&apos;anticiper l&apos;évolution des choses ou de décider dans l&apos;incertitude, en lien avec des objectifs personnels.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Le niveau de concentration intellectuelle.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>La personne a une tâche ou une activité précise qui demande de la concentration intellectuelle et parvient à la maintenir.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Soit la personne est de nature très mobile, soit son attention est partagée entre plusieurs tâches.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>La personne est dans un état de déconcentration, de distraction&#xa0;; ses pensées sautent d&apos;un sujet à l&apos;autre.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La personne est très fatiguée et incapable de se livrer à des activités intellectuelles.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Le besoin de concentration intellectuelle sur une tâche à des fins professionnelles ou socialement importantes.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Le besoin de concentration intellectuelle sur une tâche à des fins personnelles, ou bien la mission passionne la personne.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Le niveau de psychodynamique</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>La psychodynamique est stable&#xa0;: système nerveux solide. La personne garde son état malgré les changements de conditions.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>La psychodynamique est instable. Forte labilité. Système nerveux faible. L&apos;état change fortement d&apos;une mesure à l&apos;autre.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>La psychodynamique est mobile. La personne s&apos;adapte vite, mais son état dépend des circonstances.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>La personne est dans un état équilibré. Elle se réalise facilement dans toute tâche qui lui est familière. Elle est capable aussi bien d&apos;activité soutenue que d&apos;activité demandant de la concentration.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Prédominance des processus d&apos;excitation</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>La personne est en état d&apos;hyperactivité et de forte excitation émotionnelle. Il lui est difficile de s&apos;arrêter et de se reposer.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>La personne se mobilise facilement&#xa0;: elle se met vite à agir, mais peut avoir du mal à terminer ce qu&apos;elle a commencé.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Prédominance des processus d&apos;inhibition</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>La personne est dans un état de forte inhibition. Commencer une activité, quelle qu&apos;elle soit, lui demande beaucoup d&apos;efforts.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>La personne est portée vers les activités sédentaires qui demandent une concentration et une assiduité accrues.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Impossible de trouver votre appareil %1&#xa0;!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Veuillez maintenant connecter l&apos;appareil à votre ordinateur.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>L&apos;étalonnage a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Vérifiez la position du cylindre métallique et les deux extrémités de contact du câble d&apos;étalonnage, puis réessayez. Si ce message réapparaît, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Préparation de vos résultats</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Veuillez patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalcul des doigts</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Mesure terminée. Cliquez sur &lt;b&gt;Analyser&lt;/b&gt; pour la transmettre.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Veuillez patienter %1 secondes…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Choisir le dossier contenant les images des doigts</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez votre &lt;b&gt;%1&lt;/b&gt; sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Mesurer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Veuillez retirer l&apos;insert cylindrique métallique, aérer la zone autour de l&apos;électrode en verre et remettre l&apos;insert cylindrique métallique en place.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le prochain cycle commencera dans %n seconde</numerusform>
            <numerusform>Le prochain cycle commencera dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Étalonnage terminé.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>L&apos;appareil a été réinitialisé.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilateur (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Les données d&apos;étalonnage n&apos;existent pas ou sont périmées. Veuillez procéder à l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veuillez patienter. Évaluation en arrière-plan.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Mesure complète</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Posez votre &lt;b&gt;pouce droit (1R)&lt;/b&gt; sur l&apos;électrode.&lt;br /&gt;&lt;br /&gt;Appuyez ensuite sur le bouton &lt;b&gt;MESURER&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Nettoyage automatique</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Ellipse vers le haut</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mesure du stress</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez votre &lt;b&gt;pouce droit&lt;/b&gt; sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Mesurer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Mesure d&apos;un doigt</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Veuillez choisir le doigt à mesurer</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez votre doigt sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Mesurer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Série de mesures</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insérez le cylindre métallique dans la fenêtre de la lentille de l&apos;appareil et cliquez sur &lt;b&gt;Démarrer&lt;/b&gt;. Avant l&apos;étalonnage, nettoyez les surfaces en verre avec un chiffon sec.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Le calcul et la visualisation ne sont pas disponibles en mode hors ligne. Effectuez la mesure Varnik hors ligne, puis connectez-vous au logiciel %1 pour voir les résultats.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Arrêter la mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Placez l&apos;objet sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Mesurer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Changer le doigt actuel et recalculer&#xa0;?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Retirer l&apos;image du doigt&#xa0;?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Pour essayer le programme sans caméra, choisissez le type d&apos;appareil «&#xa0;Emulator&#xa0;» dans le choix de l&apos;appareil (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Choisir l&apos;appareil…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Annuler la mesure&#xa0;? Tout ce qui a été capturé jusqu’ici sera perdu.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>L’analyse nécessite au moins %n image&#xa0;; déjà prises&#xa0;: %1.</numerusform>
            <numerusform>L’analyse nécessite au moins %n images&#xa0;; déjà prises&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Mesure complète</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mesure du stress</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Mesure d&apos;un doigt</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Saisissez le nom de la personne ou de l&apos;environnement&#xa0;:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Saisissez le nom, la date de naissance et le sexe d&apos;un utilisateur existant exactement tels qu&apos;ils figurent dans votre compte. Si les champs «&#xa0;Travailler hors ligne&#xa0;» sont remplis pour un nouvel utilisateur, un nouveau profil sera créé automatiquement à la prochaine connexion.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Commencez à saisir du texte…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Choisissez le type de mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importer d&apos;anciennes données</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Veuillez saisir une date de naissance complète</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>La mesure a été enregistrée. Pour voir les résultats, connectez-vous au logiciel et cliquez sur &lt;b&gt;Envoyer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter la mesure.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>doigt</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(statistiques)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Choisir un dossier pour enregistrer les images</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Côlon – descendant</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Côlon – sigmoïde</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Côlon – ascendant</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Côlon – transverse</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glandes surrénales</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale – zone cervicale</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale – zone thoracique</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale – zone lombaire</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, zone du petit bassin</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Reins</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oreilles, nez, sinus maxillaire</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zone thoracique</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mâchoire, dents</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Yeux</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Prostate</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Système urogénital (gauche)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Système urogénital (droit)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Système respiratoire (gauche)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Système respiratoire (droit)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zone thoracique (gauche)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zone thoracique (droite)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Système endocrinien</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Appareil locomoteur</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Système digestif</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin du cœur</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin des poumons</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin du foie</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin de la rate</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin des reins</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin du péricarde</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;intestin grêle</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang du gros intestin</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la vésicule biliaire</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;estomac</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang du triple réchauffeur</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la vessie</translation>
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
        <translation>Coccyx</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Incisive centrale supérieure droite</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Incisive latérale supérieure droite</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canine supérieure droite</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Première prémolaire supérieure droite</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Deuxième prémolaire supérieure droite</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Première molaire supérieure droite</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Deuxième molaire supérieure droite</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Troisième molaire (dent de sagesse)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Incisive centrale supérieure gauche</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Incisive latérale supérieure gauche</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canine</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Première prémolaire supérieure gauche</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Deuxième prémolaire supérieure gauche</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Première molaire supérieure gauche</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Deuxième molaire supérieure gauche</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisive centrale inférieure gauche</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisive latérale inférieure gauche</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canine inférieure gauche</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Première prémolaire inférieure gauche</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Deuxième prémolaire inférieure gauche</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Première molaire inférieure gauche</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Deuxième molaire inférieure gauche</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisive centrale inférieure droite</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Incisive latérale inférieure droite</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canine inférieure droite</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Première prémolaire inférieure droite</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Deuxième prémolaire inférieure droite</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Première molaire inférieure droite</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Deuxième molaire inférieure droite</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin du cœur</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- circulation sanguine&lt;br /&gt;- rythme cardiaque&lt;br /&gt;- conscience et sommeil&lt;br /&gt;Activité maximale&#xa0;: 11 h – 13 h&lt;br /&gt;Activité minimale&#xa0;: 23 h – 1 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du cœur gouverne le sang et les vaisseaux et est le siège de l&apos;esprit. Un déséquilibre se manifeste par des palpitations, une oppression thoracique, un mauvais sommeil, de l&apos;agitation et de l&apos;excitabilité, ou par de la tristesse et un manque de joie. En équilibre, il apporte chaleur, clarté de pensée et joie sereine dans le contact avec les autres.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin des poumons</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Métal&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- respiration&lt;br /&gt;- peau et pilosité&lt;br /&gt;- défense contre les influences extérieures&lt;br /&gt;Activité maximale&#xa0;: 3 h – 5 h&lt;br /&gt;Activité minimale&#xa0;: 15 h – 17 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du poumon gouverne le souffle et l&apos;énergie tirée de l&apos;air, et répand l&apos;énergie protectrice sur la peau. Un déséquilibre se manifeste par de la toux, un essoufflement, des rhumes fréquents, une peau sèche, du chagrin et du repli sur soi. En équilibre, il apporte une respiration profonde, une bonne résistance et la capacité de lâcher prise.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin du foie</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Bois&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- stockage du sang&lt;br /&gt;- libre circulation de l&apos;énergie&lt;br /&gt;- tendons et yeux&lt;br /&gt;Activité maximale&#xa0;: 1 h – 3 h&lt;br /&gt;Activité minimale&#xa0;: 13 h – 15 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du foie assure la libre circulation de l&apos;énergie dans tout le corps et stocke le sang au repos. Un déséquilibre se manifeste par de l&apos;irritabilité et de la colère, des maux de tête, des tensions musculaires, des yeux fatigués et une digestion irrégulière. En équilibre, il apporte souplesse, des projets menés à bien et une humeur égale.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin de la rate</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Terre&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- digestion et assimilation&lt;br /&gt;- muscles et membres&lt;br /&gt;- maintien du sang dans les vaisseaux&lt;br /&gt;Activité maximale&#xa0;: 9 h – 11 h&lt;br /&gt;Activité minimale&#xa0;: 21 h – 23 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien de la rate transforme la nourriture en énergie et en sang et les distribue dans le corps. Un déséquilibre se manifeste par des ballonnements, de la fatigue après les repas, des membres lourds, des ecchymoses et des pensées soucieuses qui tournent en rond. En équilibre, il apporte un bon appétit, des muscles fermes et un esprit clair et concentré.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin des reins</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Eau&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- équilibre hydrique&lt;br /&gt;- os, dents et audition&lt;br /&gt;- croissance et reproduction&lt;br /&gt;Activité maximale&#xa0;: 17 h – 19 h&lt;br /&gt;Activité minimale&#xa0;: 5 h – 7 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du rein garde la réserve d&apos;énergie innée dans laquelle puisent tous les autres organes. Un déséquilibre se manifeste par une faiblesse du bas du dos et des genoux, des pieds froids, des bourdonnements d&apos;oreilles, des mictions fréquentes et de la peur. En équilibre, il apporte endurance, volonté et une force qui dure jusque dans la vieillesse.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin du péricarde</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- protection du cœur&lt;br /&gt;- circulation&lt;br /&gt;- relations affectives&lt;br /&gt;Activité maximale&#xa0;: 19 h – 21 h&lt;br /&gt;Activité minimale&#xa0;: 7 h – 9 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du péricarde protège le cœur des chocs extérieurs et intérieurs et gouverne la proximité avec les autres. Un déséquilibre se manifeste par une oppression dans la poitrine, des palpitations sous le stress, des sentiments blessés et une difficulté à s&apos;ouvrir. En équilibre, il apporte des relations chaleureuses et confiantes et une protection émotionnelle.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;intestin grêle</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- séparation du pur et de l&apos;impur&lt;br /&gt;- absorption de la nourriture&lt;br /&gt;- clarté du jugement&lt;br /&gt;Activité maximale&#xa0;: 13 h – 15 h&lt;br /&gt;Activité minimale&#xa0;: 1 h – 3 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien de l&apos;intestin grêle trie ce que le corps absorbe, nourriture comme impressions. Un déséquilibre se manifeste par des douleurs abdominales, une mauvaise absorption, des douleurs à l&apos;épaule et au cou et une difficulté à distinguer l&apos;essentiel. En équilibre, il apporte un jugement sûr et une bonne digestion.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang du gros intestin</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Métal&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- élimination&lt;br /&gt;- absorption de l&apos;eau dans le côlon&lt;br /&gt;- lâcher-prise&lt;br /&gt;Activité maximale&#xa0;: 5 h – 7 h&lt;br /&gt;Activité minimale&#xa0;: 17 h – 19 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du gros intestin élimine ce dont le corps n&apos;a plus besoin. Un déséquilibre se manifeste par de la constipation ou de la diarrhée, des problèmes de peau, des maux de dents, un nez bouché et un attachement au passé. En équilibre, il apporte légèreté et ouverture à la nouveauté.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la vésicule biliaire</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Bois&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- sécrétion de la bile&lt;br /&gt;- décisions&lt;br /&gt;- côtés du corps&lt;br /&gt;Activité maximale&#xa0;: 23 h – 1 h&lt;br /&gt;Activité minimale&#xa0;: 11 h – 13 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien de la vésicule biliaire soutient le foie et donne le courage de décider. Un déséquilibre se manifeste par un goût amer, une mauvaise digestion des graisses, des migraines aux tempes, des douleurs le long des flancs et de l&apos;indécision. En équilibre, il apporte courage et décisions rapides et justes.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;estomac</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Terre&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- réception et maturation des aliments&lt;br /&gt;- appétit&lt;br /&gt;- descente des aliments&lt;br /&gt;Activité maximale&#xa0;: 7 h – 9 h&lt;br /&gt;Activité minimale&#xa0;: 19 h – 21 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien de l&apos;estomac reçoit la nourriture et la prépare pour la rate. Un déséquilibre se manifeste par des brûlures d&apos;estomac, des nausées, des éructations, un appétit excessif ou insuffisant et des douleurs à l&apos;avant des jambes. En équilibre, il apporte un appétit sain et le sentiment d&apos;être bien nourri.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang du triple réchauffeur</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- température corporelle&lt;br /&gt;- voies de l&apos;eau&lt;br /&gt;- coordination des trois cavités du corps&lt;br /&gt;Activité maximale&#xa0;: 21 h – 23 h&lt;br /&gt;Activité minimale&#xa0;: 9 h – 11 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du triple réchauffeur relie le thorax, le haut et le bas de l&apos;abdomen et maintient l&apos;équilibre de leur chaleur et de leurs liquides. Un déséquilibre se manifeste par une sensation de froid ou de chaleur dans certaines parties du corps, des gonflements, une tendance à s&apos;enrhumer et une faible adaptation au changement. En équilibre, il apporte une température corporelle égale et une bonne capacité d&apos;adaptation.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la vessie</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Phase&#xa0;: Eau&lt;br /&gt;Contrôle&#xa0;:&lt;br /&gt;- stockage et évacuation de l&apos;urine&lt;br /&gt;- dos et colonne vertébrale&lt;br /&gt;- système nerveux&lt;br /&gt;Activité maximale&#xa0;: 15 h – 17 h&lt;br /&gt;Activité minimale&#xa0;: 3 h – 5 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien de la vessie parcourt tout le dos et touche les points de chaque organe. Un déséquilibre se manifeste par des douleurs dorsales, une raideur de la nuque, des mictions fréquentes ou douloureuses, de la tension et de la crainte. En équilibre, il apporte un dos détendu, des nerfs solides et de la résilience.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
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
        <translation>Format de page</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Afficher les numéros de page</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Position verticale</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Position horizontale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1 × %2 mm (%3 × %4 pouces)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pouces</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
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
        <translation>Doigts</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse de la mesure énergétique</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(analyse de la mesure énergétique)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Veuillez cocher au moins une option</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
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
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>L&apos;image ne peut pas être convertie en niveaux de gris.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Il n&apos;y a aucune image à lire.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>L&apos;image ne peut pas être lue&#xa0;: son format ou sa taille n&apos;est pas reconnu.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>L&apos;image indique une taille de %1 × %2 pixels&#xa0;; les images de plus de %3 × %3 ne sont pas lues.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>L&apos;image de %1 × %2 pixels n&apos;est pas lue&#xa0;: avec les images lues avant elle, elle dépasserait les %3 Mio que peuvent occuper, une fois décodées, les images d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>L&apos;image ne peut pas être décodée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Le fichier image ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Il n&apos;y a aucune image à écrire.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>L&apos;image n&apos;est pas lue&#xa0;: ses données ne correspondent pas à la taille de %1 × %2 pixels qu&apos;indique son en-tête.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>À la fin</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Liste vide</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Général&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Créé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modifié&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informations sur l&apos;utilisateur&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Date de naissance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajouter une note&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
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
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 a besoin d&apos;espace libre supplémentaire. Veuillez libérer de l&apos;espace disque en supprimant des fichiers anciens ou inutiles.

Espace libre %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter au format CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Liste vide</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Choisir…</translation>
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
        <translation>Plus…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Connexion à l&apos;hôte</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Connexion distante établie</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Connexion distante fermée</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Lecture d&apos;octets… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Écriture d&apos;octets… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Définition des paramètres de traitement d&apos;image…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Cette mesure est introuvable sur le service web.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Cette mesure n&apos;a pas encore été calculée.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Le service web n&apos;a pas pu calculer cette mesure.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Le service web n&apos;a pas pu calculer cette mesure&#xa0;: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Cette mesure n&apos;a pas encore été calculée ou le service web est occupé. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Le service web a refusé le téléchargement. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Le service web n&apos;a pas pu envoyer cette mesure (erreur %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Le service web n&apos;a pas répondu à temps. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Le service web est injoignable. Veuillez vérifier la connexion Internet.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_fr.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_fr.html</translation>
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
        <translation>Redimensionner l&apos;image</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>G</translation>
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
        <translation>Impossible de créer la mesure sur le serveur, veuillez contacter l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Le serveur a refusé de créer la mesure (erreur %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erreur de connexion au serveur.
Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Le serveur n&apos;a pas accepté l&apos;image du doigt (erreur %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Toutes les secondes</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Toutes les 2 secondes</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Toutes les 3 secondes</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Toutes les 4 secondes</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Toutes les 5 secondes</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Toutes les 10 secondes</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Toutes les 20 secondes</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Toutes les 30 secondes</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Toutes les 60 secondes</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>L&apos;image du doigt n&apos;a pas pu être enregistrée sur le disque&#xa0;: %1
Elle est conservée en mémoire et sera enregistrée avec l&apos;image suivante. Veuillez libérer de l&apos;espace disque.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>La mesure s&apos;est terminée avant la fin de son temps de préparation de %n seconde&#xa0;: rien n&apos;a été capturé, donc rien n&apos;a été enregistré.</numerusform>
            <numerusform>La mesure s&apos;est terminée avant la fin de son temps de préparation de %n secondes&#xa0;: rien n&apos;a été capturé, donc rien n&apos;a été enregistré.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>il n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>il s&apos;est terminé par le signal %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>il s&apos;est terminé avec le code de sortie %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Choisir dans la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Appareil choisi&#xa0;:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Veuillez choisir un appareil adapté</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Saisissez le nom du dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Veuillez choisir un dossier valide</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Grandes icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vue en couleur</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vue simplifiée</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Paramètres des courbes</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduation</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Onglets principaux</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Onglets de comparaison</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Couleur des étiquettes</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur de sélection</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Partager l&apos;image</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Veuillez saisir une adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Veuillez saisir l&apos;adresse e-mail du destinataire.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Erreur lors du partage.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Message envoyé.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Petit éditeur</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Musique des chakras</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <source>: %1%</source>
        <translation>&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>SphereDialogForm</name>
    <message>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Les échantillons sélectionnés ne peuvent pas remplacer la mesure dont ils proviennent. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Couper la sélection&#xa0;?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Le fichier a été modifié.
Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Le programme de mise à jour %1 n&apos;a pas pu être démarré&#xa0;: %2. Lumivex continue de fonctionner.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Non envoyée</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyée</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi en cours…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Mesures hors ligne</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Erreur lors du chargement du fichier %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Les données de la mesure étaient erronées et ne peuvent pas être calculées.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Supprimer la mesure&#xa0;?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Mesure complète</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Mesure du stress</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Mode tension</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Analyse de la mesure énergétique</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Nom de fichier vidéo, fréquence d&apos;images ou taille d&apos;image non valide</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Le fichier vidéo %1 n&apos;a pas pu être préparé</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 n&apos;est pas une vidéo lisible</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Nombre total de fichiers 100 / Taille 400 Mo / Espace libre 10 Go</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Veuillez patienter pendant l&apos;exportation des images</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Nombre total de fichiers&#xa0;: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espace libre&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Choisir un dossier pour enregistrer la vidéo</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Ces vidéos n&apos;ont pas été enregistrées (un fichier du même nom existe peut-être déjà)&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erreur lors de l&apos;exportation des images du fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Supprimer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Ces vidéos n&apos;ont pas pu être supprimées&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Fichiers %1 (*.lvd);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Enregistrer la mesure sous un autre nom</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Voir le doigt</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la luminescence</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Énergie de décharge</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Tous les secteurs</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>doigt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Enregistrer l&apos;image du doigt</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Surface&lt;/b&gt; – quantité de quanta de lumière produits par le sujet, en unités informatiques (pixels).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Surface (C)&lt;/b&gt; – rapport entre la surface de luminescence du LUMIVEX-gramme et la surface de luminescence du cylindre d&apos;étalonnage (pour un secteur ou l&apos;image entière).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Surface normalisée &lt;/b&gt;– rapport entre la surface du LUMIVEX-gramme et la surface de l&apos;ovale intérieur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensité&lt;/b&gt; – énergie moyenne de l&apos;émission lumineuse, en unités informatiques.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Bruit intérieur&lt;/b&gt; – quantité de lumière à l&apos;intérieur du contour intérieur du LUMIVEX-gramme, caractéristique de l&apos;activité de l&apos;organisme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Énergie&lt;/b&gt; – énergie de la lumière en 10&lt;sup&gt;-2&lt;/sup&gt; joules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Énergie (C)&lt;/b&gt; – énergie corrigée selon la taille angulaire des secteurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coefficient d&apos;entropie)&lt;/b&gt; – rapport entre le contour extérieur et le contour intérieur du LUMIVEX-gramme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;CF (coefficient de forme)&lt;/b&gt; – calculé selon la formule CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, où L est la longueur du contour extérieur du LUMIVEX-gramme et S la surface du LUMIVEX-gramme.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normes des paramètres calculés pour un secteur ou l&apos;image entière.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Rechercher vers l&apos;avant</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Rechercher vers l&apos;arrière</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Le fichier journal %1 n&apos;a pas pu être vidé.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Les fenêtres du programme (le module %1 à côté du programme) n&apos;ont pas pu être chargées&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Tableaux XLSX</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilateur en marche</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Délai du ventilateur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Niveau de noir [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Gain [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Énergie de décharge [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Fréquence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Niveau de puissance [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilateur en marche</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Délai du ventilateur</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Coupe gauche</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Veuillez saisir la date de naissance complète (jour, mois et année) ou laisser le champ vide</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>La date de naissance ne peut pas être dans le futur</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Le nom peut comporter au plus %1 caractères</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>La note peut comporter au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette&#xa0;?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>joules</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Vérifiez que les doigts %1 et %2 sont appuyés avec la même force et dans la bonne position&#xa0;: les tailles des images sont trop différentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Vérifiez la pression et la position des doigts sur l&apos;électrode (%1). L&apos;ellipse inscrite du pouce ne doit pas être plus petite que celle des autres doigts.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Vérifiez la pression et la position de l&apos;index, du majeur et de l&apos;annulaire sur l&apos;électrode (%1). Les ellipses inscrites doivent être presque de même taille.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Vérifiez la pression et la position des doigts sur l&apos;électrode (%1). L&apos;ellipse inscrite de l&apos;auriculaire ne doit pas être plus grande que celle des autres doigts.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>gauche et droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Vérifiez la position verticale de la ligne bleue pour les doigts suivants&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Une partie de la luminescence du doigt est coupée&#xa0;! Rapprochez les doigts suivants du centre de l&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Vérifiez que les deux doigts sont correctement placés&#xa0;: les tailles des images sont trop différentes.</translation>
    </message>
</context>
</TS>
