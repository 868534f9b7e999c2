<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> hora</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> minuto</translation>
    </message>
    <message>
        <source> second</source>
        <translation> segundo</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Energía I</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Energía D</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Factor de forma I</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Factor de forma D</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Predominio de la energía izquierda</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Predominio de la energía derecha</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliencia</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpático/parasimpático</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Número de órganos en desequilibrio (izquierda)</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Número de órganos en desequilibrio (derecha)</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Disminuida</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Elevada</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesivo</translation>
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
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Disminuida</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Disminuida</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Elevado</translation>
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
        <translation>Mostrar información de depuración</translation>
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
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Inicio</translation>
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
        <translation>Detalles de la vista energética</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Pase el ratón sobre cada imagen de la vista energética para seleccionar un órgano o sistema.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, imagen en color</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, imagen en blanco y negro</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Antes - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>Después - %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Pase el ratón sobre cada chakra para ver su descripción</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar campo energético</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Todos los sistemas</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Mostrar desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Escriba para buscar un parámetro…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Ejecutar todo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Exportar imágenes de los dedos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>El documento ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>El script se ha detenido: se ejecutó durante más de %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepción no capturada en la línea %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultados de %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>No se han podido escribir las imágenes:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[%n párrafo de la salida omitido]</numerusform>
            <numerusform>[%n párrafos de la salida omitidos]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>No se ha podido iniciar el motor de scripts: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Excepción no capturada: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>El script se ha detenido.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>El script se ha terminado: necesitaba más de los %1 MiB de memoria que puede ocupar el motor de scripts (ajuste &quot;calcscript/memoryLimit&quot;).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>El motor de scripts ha fallado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n ventana de imagen no abierta: una ejecución abre como máximo %1.</numerusform>
            <numerusform>%n ventanas de imagen no abiertas: una ejecución abre como máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>El motor de scripts ha terminado con el script: lo que guardaban las ejecuciones anteriores se ha perdido.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>La calibración ha fallado. Compruebe la conexión del cable de calibración e inténtelo de nuevo. Si el problema persiste, póngase en contacto con su representante local.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>No se puede calibrar el dispositivo.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Error al calcular los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Posición incorrecta del cilindro de titanio.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruido interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Radio del área de análisis</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Ajustes de captura</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Posición de la elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar sectores</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Restablecer la posición de la elipse</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Ninguna ficha coincide con «%1».</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Ninguna ficha tiene las etiquetas elegidas.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Lista de fichas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Añadir ficha</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Filtrar por etiqueta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Pegar medición</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>¿Eliminar el usuario &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Conclusiones</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Número del chakra</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Nombre del chakra</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Nombre del centro</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Proyección en el plano físico</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Sentido asociado</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Aspectos psicológicos</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Aspectos físicos</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Manifestaciones funcionales</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Efecto del trabajo con el chakra</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Color alternativo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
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
        <translation>Centro del sistema nervioso 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extremo de la columna entre el ano y los genitales, zona del perineo</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>fuerza vital, poder, resistencia</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>energía de la Tierra</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>olfato</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>instinto de supervivencia, sensación de seguridad, arraigo, paciencia, confianza en la vida</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>columna vertebral, huesos, piernas y pies, intestino grueso, recto, riñones</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>aporta energía vital al cuerpo, sostiene la resistencia, la inmunidad, la fortaleza de los huesos y la eliminación de los desechos</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>refuerza la sensación de estabilidad y seguridad, aumenta la resistencia física y ayuda a mantener la calma bajo presión</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>glándulas suprarrenales, riñones, recto, intestino grueso, columna vertebral, extremidades inferiores y todo el esqueleto</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>miedo, inseguridad, falta de energía, sensación de desarraigo</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>codicia, terquedad, apego a las cosas materiales</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Centro del sistema nervioso 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm por debajo del ombligo, a la altura del pubis</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>atractivo, creatividad material</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>energía de la vida</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>gusto</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>emociones, sensualidad, creatividad, alegría de vivir, capacidad de aceptar el cambio y el placer</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>órganos reproductores, vejiga, riñones, linfa</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>regula los líquidos corporales, la reproducción y la energía sexual</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>abre el acceso a las emociones y a los impulsos creativos, aumenta el atractivo y ayuda a disfrutar de la vida sin culpa</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>aparato reproductor, vejiga urinaria, riñones, sistema linfático, equilibrio de los líquidos corporales</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>frialdad emocional, culpa, pérdida del deseo</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>dependencia emocional, inquietud, exceso de placeres</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Centro del sistema nervioso 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm por encima del ombligo, plexo solar</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>voluntad, perseverancia, poder, determinación</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>moralidad</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>fuerza de voluntad, autoestima, poder personal, ambición, autodisciplina, responsabilidad</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>estómago, hígado, vesícula biliar, páncreas, bazo, intestino delgado</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>rige la digestión y el metabolismo, distribuye la energía por el cuerpo y mantiene estable la temperatura corporal</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>desarrolla la confianza y la determinación, facilita fijarse metas y alcanzarlas, decir que no cuando hace falta y actuar en lugar de esperar; también favorece la digestión, un peso estable y la fuerza interior que permite a la persona mantener su propio rumbo bajo la presión de los demás</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>estómago, hígado, vesícula biliar, páncreas, bazo, intestino delgado, todo el tubo digestivo</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>baja autoestima, indecisión, dependencia de la opinión de los demás</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>necesidad de control, ira, perfeccionismo, exceso de trabajo</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Centro del sistema nervioso 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>centro del tórax</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>amor, bondad, compasión, armonía</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>love</source>
        <translation>amor</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>órganos del tacto</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>amor, compasión, perdón, aceptación de uno mismo y de los demás, equilibrio emocional</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>corazón, pulmones, timo, sistema circulatorio, mamas, brazos y manos, parte superior de la espalda, hombros</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>controla el corazón y la circulación sanguínea, la respiración y las defensas inmunitarias, y une los chakras inferiores con los superiores para que trabajen en equilibrio</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>abre el corazón a las demás personas, ayuda a perdonar viejas heridas y a aceptarse tal como uno es; las relaciones se vuelven más cálidas y sinceras, la soledad y los celos pierden su fuerza, y la persona se siente parte del mundo que la rodea; en el plano físico facilita la respiración, calma el ritmo cardíaco y favorece el sistema inmunitario y la circulación sanguínea</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>soledad, miedo a ser herido, incapacidad de aceptar el amor</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>celos, amor posesivo, sacrificio de uno mismo por los demás</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Centro del sistema nervioso 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>base del cuello, timo</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creatividad, armonía, serenidad, autorrealización</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>creatividad</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>oído</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>autoexpresión, comunicación, veracidad, palabra creativa, capacidad de escuchar</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>garganta, glándula tiroides, cuerdas vocales, cuello, boca, oídos</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>rige el habla y el oído, la glándula tiroides y el ritmo del metabolismo, las vías respiratorias superiores y la capacidad de expresar pensamientos y sentimientos</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>libera la voz, ayuda a decir la propia verdad con calma y a ser escuchado y comprendido por los demás</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>glándulas tiroides y paratiroides, garganta, laringe, cuello, oídos, vías respiratorias superiores</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>timidez, dificultad para hablar, miedo a ser juzgado</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>locuacidad, arrogancia, no escuchar a los demás</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Centro del sistema nervioso 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>el centro del cerebro, epífisis</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>sabiduría, voluntad</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>mente, intuición</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>intuición</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>intuición, imaginación, perspicacia, claridad de pensamiento, memoria, concentración y sabiduría</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>cerebro, ojos, hipófisis y glándula pineal, sistema nervioso</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>rige el pensamiento, la memoria y la concentración, la vista y la regulación hormonal a través de la hipófisis; permite a la persona ver las conexiones entre los acontecimientos, prever su curso y tomar decisiones a tiempo</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>agudiza la atención y la memoria, desarrolla la intuición y la imaginación y ayuda a ver una situación en su conjunto; los pensamientos se vuelven más claros, el sueño más profundo, y las decisiones se toman con menos dudas</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>cerebro, ojos, nariz, hipófisis y glándula pineal, el sistema hormonal y la regulación central del sueño y la vigilia</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>confusión, mala memoria, falta de imaginación</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>vivir en fantasías, dolores de cabeza, exceso de pensamiento</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Centro del sistema nervioso 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>coronilla, vértice de la cabeza</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepción cósmica, supraconciencia, unidad</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>voluntad, conciencia, creatividad</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>mente colectiva</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>espiritualidad, sentimiento de unidad, conciencia superior, paz interior, sentido de la vida</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>corteza cerebral, sistema nervioso central, glándula pineal, piel</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>une a la persona con el todo, da sentido y propósito, regula los ritmos del cuerpo a través de la glándula pineal y coordina el trabajo de todos los demás centros y del sistema nervioso</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>aporta paz interior y la sensación de formar parte de algo mayor; la persona encuentra sentido en lo que hace, las preocupaciones pierden su dominio, y la energía de todos los demás chakras se reúne y se orienta hacia el crecimiento y la creación</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>corteza cerebral, sistema nervioso central y periférico, glándula pineal, piel, los ritmos diarios de sueño y actividad y la coordinación del cuerpo en su conjunto</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>apatía, pérdida de sentido, aislamiento</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>desapego de la vida cotidiana, orgullo espiritual</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centros del sistema nervioso autónomo</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Órganos y sistemas que controla:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Aspectos psicológicos:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>El enfoque psicosomático</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>El software Lumivex muestra la energía del cuerpo en forma de siete centros situados a lo largo de la columna vertebral: los chakras de la medicina ayurvédica. Los sectores de los chakras difieren de los sectores de los dedos utilizados para los órganos y sistemas: cada chakra reúne los sectores de varios dedos que la tradición ayurvédica le asigna.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>El tamaño de un centro muestra la energía de sus sectores. El equilibrio de un centro es la diferencia entre la mano izquierda y la derecha: un centro desplazado hacia un lado recibe más energía de esa mano.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Los corredores alrededor del eje muestran cuánto se desvía un centro de la norma: dentro del corredor gris o verde la desviación es normal, en el corredor amarillo es media y en el corredor rojo es alta.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Una desviación hacia el lado izquierdo de la imagen indica introversión, un repliegue hacia dentro de la energía del centro; una desviación hacia el lado derecho indica extraversión, una expresión hacia fuera de esa energía. Ambos extremos se describen a continuación para cada chakra.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Chakra %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Introversión extrema:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Extraversión extrema:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Error: no se puede iniciar el cambio de tono.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Error: no se puede acceder al flujo de entrada para leer</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>El archivo de entrada usa una codificación no compatible.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Error: la muestra de sonido dura más de cuatro minutos.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Error: el archivo «%1» no contiene sonido.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Error: no se puede acceder al flujo del archivo de salida.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Error: no se puede abrir el archivo «%1» para escribir.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Error: no se puede abrir el archivo «%1» para leer.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Error al escribir un archivo WAV.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Solo se admiten archivos WAV con muestras de 8 o 16 bits. No se puede abrir un archivo WAV con muestras de %1 bits. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>El archivo de entrada está dañado o no es un archivo WAV</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Error: WavInFile::read(char*, int) solo funciona con muestras de 8 bits.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Error: WavOutFile::write(const char*, int) solo acepta muestras de 8 bits.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asimetría</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Energía media</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Información del centro nervioso</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Información del chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Hacia los demás</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Vida social</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Extravertido</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Hacia uno mismo</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Emociones internas</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Introvertido</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Dinámica de los chakras</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Asimetría del chakra %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Al comparar tres mediciones consecutivas se obtiene información adicional con un análisis del estado psicoemocional.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>¿Quitar de la comparación?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinámicas</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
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
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de áreas</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Neurodinámica</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Energía izquierda</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Energía frontal</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Energía derecha</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Alineación de los chakras</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Alineación de los centros nerviosos</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Comparar %1 - gráficos</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Comparar %1 - diagramas</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Comparar %1 - nube</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Comparar %1 - estadísticas</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparar %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Comparar campo energético</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Comparar diagrama</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Equilibrio %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Comparar campos</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Comparar parámetros</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Cargando… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>El archivo no contiene ninguna medición.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>El archivo no contiene información de la medición.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>No se ha podido leer %n imagen del archivo:</numerusform>
            <numerusform>No se han podido leer %n imágenes del archivo:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>y %n más.</numerusform>
            <numerusform>y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación de la energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>N.º %1 %2</translation>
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
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgano</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>El archivo ocupa %1 bytes; los archivos de más de %2 bytes no se abren (data/maxFileSize).</translation>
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
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Filtro de fecha</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolínea</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Control de calidad</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Imagen sin filtrar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Mostrar el centro de la imagen</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Centro de la imagen (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector superior, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector inferior, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector izquierdo, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía del sector derecho, 10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Diferencia superior/inferior, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Diferencia izquierda/derecha, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Mostrar espectro filtrado</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Elipse interior</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Balance energético</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Control de carga</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Conectando… Espere, por favor.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Filtro de ruido</translation>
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
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Obtener imagen</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie de mediciones</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire el inserto del cilindro metálico, ventile la zona alrededor del electrodo de vidrio y vuelva a colocar el inserto del cilindro metálico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>El siguiente ciclo comenzará dentro de %n segundo</numerusform>
            <numerusform>El siguiente ciclo comenzará dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Radio interior incorrecto: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Balance energético incorrecto entre la parte superior y la inferior de la imagen: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Balance energético incorrecto entre la parte izquierda y la derecha de la imagen: %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Nuevo valor establecido: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Los parámetros no existen</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Control de calidad superado.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Detenga el control de calidad.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Cargando la información del dispositivo…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Error al cargar los datos</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID del chip</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Fecha de puesta en marcha</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Fecha de la última captura</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Fecha de la última calibración</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Número total de mediciones</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Número total de capturas</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Ya existe un preajuste con este nombre.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>¿Eliminar el preajuste?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Ojo derecho</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oído derecho, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandíbula, dientes del lado derecho</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glándula tiroides, garganta, laringe, tráquea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandíbula, dientes del lado izquierdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oído izquierdo, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ojo izquierdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (corteza)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Columna - zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Columna - zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Columna - zona lumbar</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacro, próstata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Cóccix, zona de la pelvis menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, zona de la pelvis menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ciego</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apéndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona torácica, aparato respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Riñón derecho</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófisis</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glándula tiroides</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Páncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glándula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparato urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Bazo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífisis</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparato respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glándulas mamarias, aparato respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronarios</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Recto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Riñón izquierdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte izquierda del corazón</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Yeyuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte derecha del corazón</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Mostrar título</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Asociado a los elementos</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Rige</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Relacionado con los siguientes órganos</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Los signos de desequilibrio pueden incluir</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Para equilibrarlo, el Ayurveda recomienda</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación de la energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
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
        <translation>aire y éter (espacio)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>el movimiento, incluidos la respiración, la circulación y los impulsos nerviosos</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, cerebro, muslos, huesos, riñón, vejiga urinaria, páncreas</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>ansiedad, piel seca, estreñimiento, sueño inquieto</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>alimentos calientes, húmedos y que asientan, una rutina diaria regular, masajes con aceite y suficiente descanso</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>fuego y agua</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>la digestión, el metabolismo y la producción de energía</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestino delgado, hígado, bazo, vesícula biliar, riñón, corazón, páncreas</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>irritabilidad, inflamación, ardor de estómago, sobrecalentamiento</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>alimentos refrescantes como la fruta dulce y las verduras de hoja, moderación en el trabajo, tiempo en la naturaleza y ejercicio tranquilo</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>tierra y agua</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>la estructura y la lubricación del cuerpo</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estómago, pulmones, pericardio, triple calentador, vejiga urinaria, páncreas</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>letargo, aumento de peso, congestión, apego, digestión lenta</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>alimentos ligeros, calientes y especiados, ejercicio intenso y regular, variedad y madrugar</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>El Ayurveda reconoce tres energías fundamentales, los doshas, que rigen las funciones fisiológicas y psicológicas del cuerpo: Vata, Pitta y Kapha. Cada persona tiene una combinación única de ellos, fijada al nacer, que el Ayurveda llama constitución o Prakriti. Esta determina la complexión del cuerpo, el metabolismo y el temperamento. El estilo de vida, la alimentación, la estación del año, la edad y el estrés alejan los doshas de este equilibrio natural, y el Ayurveda considera que estos desequilibrios son la raíz de la mayoría de los problemas de salud. Los valores siguientes muestran cuánto se desvía cada dosha de su estado de equilibrio.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Desviación de la energía</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Información del dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>No se ha podido guardar el archivo descargado en este ordenador.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>La descarga de esta medición se ha interrumpido. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Editar documento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>No hay ninguna carpeta en la que escribir el documento.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Editar imagen del dedo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Editar elipse</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Restablecer elipse</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Editar medición sin conexión</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Órgano</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energía</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS izquierda</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS derecha</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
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
        <translation>Nivel de energía: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órganos</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianos</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Conclusiones y recomendaciones sobre el estilo de vida&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Elaborado por el equipo de bienestar de Lumivex&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Las siguientes esferas de su vida necesitan corrección:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>¡Su estilo de vida es ideal! ¿Cómo lo ha conseguido? Comparta sus secretos con los demás.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Su estilo de vida es casi ideal. ¡Estamos realmente impresionados!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Su estilo de vida es normal, pero hay margen de mejora. Puede hacerlo aún mejor.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Su estilo de vida es estándar, pero puede hacerlo mejor.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>La falta de energía se debe con frecuencia a factores del estilo de vida, como un sueño corto o interrumpido, comidas irregulares, poco movimiento y una tensión prolongada. Cambios pequeños y constantes suelen devolverla.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Dé prioridad a un sueño de calidad: de siete a nueve horas, a horas regulares.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Manténgase hidratado bebiendo suficiente agua a lo largo del día.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Siga una alimentación equilibrada basada en alimentos no procesados, verduras, fruta y proteínas.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Realice actividad física con regularidad, aunque sea un breve paseo diario.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Controle el estrés con técnicas de relajación, como la respiración lenta o la meditación.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Utilice el dispositivo Tunari todas las noches antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Evite las comidas copiosas y los azúcares añadidos que provocan bajones de energía.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Beba de 1 a 2 litros de agua al día.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Interrumpa los periodos largos sentado con movimiento o estiramientos.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>La falta de energía y el estrés elevado suelen reforzarse mutuamente: la tensión altera el sueño y la recuperación, y el cansancio hace que cada exigencia parezca más pesada.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Lo más adecuado es restablecer primero la recuperación y reducir la carga paso a paso:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Haga del sueño el primer objetivo de recuperación</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Mantenga una hora de despertar constante, también los fines de semana.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Procure que el dormitorio sea tranquilo, oscuro y fresco, y deje las pantallas fuera de él.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Evite las cenas copiosas, el alcohol y la cafeína cerca de la hora de acostarse.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Si hay ronquidos fuertes, pausas respiratorias o un sueño que no descansa, consúltelo con un médico.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Practique una actividad suave y dosificada</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Empiece con un movimiento asumible, como diez minutos de paseo, y añada un poco cada semana.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Evite el patrón de &amp;laquo;todo o nada&amp;raquo;: hacer demasiado en los días buenos y derrumbarse después.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>La actividad regular puede favorecer el sueño, el estado de ánimo, la concentración y la tolerancia al estrés.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Estabilice la alimentación y la hidratación</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Haga comidas regulares con proteínas, verduras o fruta y cereales integrales.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>No recurra una y otra vez a la cafeína ni a alimentos muy azucarados para superar el cansancio.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Asegure una ingesta suficiente de líquidos a lo largo del día.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Reduzca la carga de estrés, no solo la respuesta al estrés</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Identifique los dos o tres principales factores de estrés y elija un paso práctico para cada uno.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Practique a diario breves ejercicios de relajación, como la respiración lenta o un paseo tranquilo.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Si la ansiedad, el bajo estado de ánimo, la irritabilidad o la falta de concentración duran semanas, hable con un profesional.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Empiece a anotar su actividad diaria</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Anote el horario y la calidad del sueño, las comidas, la actividad, los factores de estrés y el nivel de energía para descubrir patrones.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Consulte a un profesional</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Busque ayuda urgente</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Acuda urgentemente al médico si el cansancio se acompaña de dolor en el pecho, falta de aire, desmayos, debilidad repentina o pensamientos de autolesión.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Un primer objetivo práctico no es alcanzar de inmediato la máxima energía, sino lograr que los días sean más estables y previsibles.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Se encuentra en la zona óptima. Siga así.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>El estrés elevado debe tomarse como una señal de salud importante: todavía no es perjudicial, pero indica que la carga es mayor que la recuperación.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Medidas inmediatas</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Respire lentamente durante 3 a 5 minutos: inspire durante cuatro segundos y espire durante seis.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Haga pausas breves lejos de las pantallas cada hora.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Salga a pasear a la luz del día una vez al día.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Limite la cafeína después del mediodía.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>No tenga el teléfono cerca de la cama por la noche.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Bases diarias</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Dormir bien es lo principal: mantenga horarios regulares para acostarse y levantarse.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Haga comidas regulares y no se salte el desayuno.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Muévase al menos veinte minutos casi todos los días.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Reserve cada día un breve momento solo para usted.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Mantenga el contacto con al menos una persona que le apoye.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Estrategias psicológicas</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Lleve un breve diario de estrés durante 1 o 2 semanas: qué ocurrió, cómo se sintió, qué le ayudó.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Separe lo que puede cambiar de lo que no, y actúe sobre lo primero.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Fije prioridades diarias realistas y diga no a las tareas que pueden esperar.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Si el trabajo contribuye en gran medida, hable de la carga de trabajo y de las expectativas con las personas implicadas.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Durante las dos próximas semanas, dé prioridad a la constancia sobre la intensidad:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Horarios fijos para dormir y despertarse.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Veinte minutos de movimiento suave a moderado casi todos los días.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Cinco minutos de respiración lenta o de ejercicios de anclaje dos veces al día.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Un contacto social significativo cada día o varias veces por semana.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Una acción clara y asumible sobre el principal factor de estrés.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Un breve repaso al final de cada semana de lo que ayudó y lo que no.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>El estrés elevado no es simplemente sentirse ocupado: mantiene el cuerpo en alerta, altera el sueño y la digestión y agota las reservas con el tiempo.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Prioridades inmediatas</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Respire lentamente durante 2 a 3 minutos varias veces al día.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Reduzca las tareas de los próximos días a lo realmente necesario.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Proteja las horas de sueño por encima de todo.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Cuente a alguien de confianza cómo se encuentra.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>No recurra al alcohol, la nicotina ni los sedantes como principal forma de afrontarlo.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Recomendaciones diarias</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Mantenga un horario constante para dormir y despertarse.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Haga comidas regulares y sencillas.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Camine o muévase suavemente cada día, preferiblemente al aire libre.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Limite las noticias, las redes sociales y las pantallas por la noche.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Planifique pausas breves entre las tareas exigentes.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Consuma poca cafeína y evítela después del mediodía.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>Registre en una breve nota diaria los desencadenantes del estrés, el sueño, la cafeína, los síntomas y la recuperación.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Señales de alarma urgentes</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Busque ayuda médica urgente en caso de dolor en el pecho, palpitaciones con mareo, falta de aire, pánico que no cede o pensamientos de hacerse daño.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Conclusión práctica</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Un plan inicial razonable es:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Estabilizar los horarios de sueño y de comidas.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Añadir movimiento ligero diario y breves ejercicios de respiración.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Reducir la cafeína y la estimulación innecesaria.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Identificar y modificar los principales factores de estrés.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Solicitar una evaluación profesional si los síntomas persisten, son graves o empeoran.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>El objetivo no es eliminar todo el estrés, sino recuperar la capacidad de recuperarse entre los periodos de estrés.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Equilibrio simpático/parasimpático</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Sistema nervioso autónomo (SNA) inestable</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>La disfunción o inestabilidad del SNA suele estar relacionada con el estrés prolongado, la falta de sueño o el agotamiento.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Puede provocar síntomas como hipotensión ortostática, palpitaciones, sudoración, trastornos digestivos y cansancio.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Con frecuencia hay un desequilibrio entre el sistema simpático y el parasimpático que cambia rápidamente de un lado a otro.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Recomendaciones para controlar un SNA inestable</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Consulte a profesionales.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>El predominio del sistema nervioso simpático (SNS) significa que el cuerpo permanece en un estado de activación y alerta más tiempo del necesario.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>El predominio simpático provoca síntomas como pulso acelerado, tensión muscular e inquietud.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Mantiene elevadas las hormonas del estrés y ralentiza la digestión.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Dificulta relajarse y desconectar después del trabajo.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>El predominio simpático afecta negativamente a la calidad del sueño y a la recuperación.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Controle el estrés con atención plena, ejercicios de respiración o meditación.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Planifique pausas regulares a lo largo del día.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Limite la cafeína y otros estimulantes.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Pase tiempo en la naturaleza.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Mantenga las tardes y noches tranquilas y libres de tareas exigentes.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Incluya en su semana aficiones y actividades placenteras.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Cambios en el estilo de vida para favorecer el tono parasimpático nocturno</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Mantenga un horario de sueño constante y una rutina vespertina tranquila que indique al cuerpo que el día ha terminado.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Técnicas de respiración y relajación</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Practique la respiración diafragmática (abdominal profunda) durante unos minutos varias veces al día.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Practique la meditación de atención plena o ejercicios de relajación guiada antes de acostarse.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Utilice el dispositivo &lt;b&gt;Tunari&lt;/b&gt; todas las noches en la cama antes de dormir.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Considere prácticas de conexión con la tierra, como caminar descalzo sobre la hierba.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Utilice aromas relajantes como la lavanda o la manzanilla (aromaterapia) para favorecer la relajación.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Actividad física</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Practique ejercicios suaves como yoga, taichí o meditación en lugar de entrenamientos intensos por la noche.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Camine al menos 20 minutos cada tarde después de cenar.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>El predominio del sistema nervioso parasimpático (SNP) significa que el cuerpo se encuentra sobre todo en un estado de reposo, digestión y recuperación.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>El predominio parasimpático favorece el bienestar físico y mental, pero cuando es fuerte puede acompañarse de falta de impulso, pesadez y tensión arterial baja.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Compensar el predominio parasimpático con respuestas simpáticas adecuadas, como el ejercicio activo regular y objetivos diarios claros, le mantiene tranquilo y despierto a la vez.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Su equilibrio autónomo se encuentra en un estado óptimo. Siga así.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Resiliencia</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Se encuentra en un estado de buen equilibrio (homeostasis) con el entorno. Sus problemas físicos se compensan con la fuerza de su cuerpo y de su mente. Siga así.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Se encuentra en un estado de equilibrio (homeostasis) bajo con el entorno. Sus problemas físicos apenas se compensan con la fuerza de su cuerpo y de su mente. Reduzca su carga, recupere el sueño y consulte a un profesional.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Se encuentra en un estado de equilibrio (homeostasis) disminuido con el entorno. Sus problemas físicos no se compensan del todo con la fuerza de su cuerpo y de su mente. Compruebe sus niveles de estrés y de energía.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>La reserva de sus mitocondrias es óptima. Puede aprovechar toda la fuerza de su cuerpo y de su mente. Siga así.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>La reserva de sus mitocondrias es media. Intente evitar el estrés elevado y las cargas físicas excesivas. Preste atención a su sueño y a su alimentación.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>La reserva de sus mitocondrias es baja. Para evitar consecuencias negativas, debe encontrar la causa. Reduzca sus cargas, proteja su sueño y consulte a un profesional.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>La reserva de sus mitocondrias está disminuida. Intente evitar el estrés elevado y las cargas físicas excesivas. Preste atención a su sueño y a su alimentación. Compruebe sus niveles de estrés y de energía.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Pase el ratón por encima para ver la descripción</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Guardar música</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(música)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Crear música a partir de la alineación de este centro</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Crear música a partir de la alineación de este chakra</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haga clic en un dedo para abrir una ventana emergente con la disposición de los sectores de ese dedo.&lt;/p&gt;&lt;br&gt;&lt;p&gt;El botón de paleta de la esquina superior izquierda de la ventana emergente muestra la imagen original en escala de grises: tiene 256 niveles de brillo, frente a los 10 niveles del modo en color.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta pestaña sirve para una evaluación visual del resplandor, con el fin de detectar emisiones anómalas.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La luz alrededor del modelo del cuerpo es una proyección de los sectores de los dedos, no un aura. Sus colores son artificiales: el resplandor real está en escala de grises y puede verse en la pestaña Dedos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Las imágenes sirven para un análisis estructural según el manual de tipos de imagen, que puede obtener de su distribuidor local de Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Esta pestaña abarca los 12 meridianos de la medicina tradicional china (MTC). Solo 6 de ellos tienen puntos en las manos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;El diagrama de sectores sigue el Su-Jok, por lo que la pestaña relaciona los sectores Su-Jok con los meridianos de la MTC. Un meridiano con un solo sector en las manos no tiene equilibrio.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Se muestran dos valores:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;la energía del meridiano: la energía media de sus sectores;&lt;/li&gt;&lt;li&gt;su equilibrio: la diferencia entre sus sectores izquierdo y derecho, en porcentaje.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El eneagrama clasifica la personalidad en nueve tipos agrupados en tres centros:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;tipos del corazón 2, 3 y 4;&lt;/li&gt;&lt;li&gt;tipos de la cabeza 5, 6 y 7;&lt;/li&gt;&lt;li&gt;tipos del cuerpo 8, 9 y 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;El análisis se centra en los siete tipos del 1 al 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El esquema diente-órgano (meridiano) relaciona cada diente con órganos y con el sistema nervioso.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Estos esquemas no son una herramienta de diagnóstico, pero pueden reflejar el estado energético de los dientes y de todo el cuerpo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las vértebras, los segmentos nerviosos espinales y los puntos de acupuntura están relacionados, de modo que cada vértebra se vincula con órganos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Esta pestaña relaciona las energías de los órganos con las vértebras. Las normas de energía son las mismas que en todas las demás pestañas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;El valor de cada órgano procede del área del resplandor: la relación entre el cilindro de calibración y el resplandor del dedo.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Un desequilibrio entre el lado izquierdo y el derecho puede interpretarse de cuatro maneras: ambos lados bajos, ambos altos, uno bajo y otro alto, o un lado normal y el otro no.&lt;/p&gt;&lt;br&gt;&lt;p&gt;El área integral (el parámetro HS) es la media del diagrama. Sus zonas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;muy baja [-2,0 &amp;gt; -3,0]: agotamiento, estados crónicos;&lt;/li&gt;&lt;li&gt;baja [-0,6 &amp;gt; -2,0]: cansancio, recursos disminuidos;&lt;/li&gt;&lt;li&gt;normal [-0,6 &amp;gt; 1,0]: un estado equilibrado;&lt;/li&gt;&lt;li&gt;alta [1,0 &amp;lt; 2,0]: activación, tensión;&lt;/li&gt;&lt;li&gt;muy alta [2,0 &amp;lt; 3,0]: sobreexcitación, estados agudos.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cada valor es la energía del órgano (área &amp;times; intensidad &amp;times; coeficiente de corrección), los mismos valores que en las pestañas Equilibrio y Energía de los órganos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Un desequilibrio entre el lado izquierdo y el derecho se interpreta como en el diagrama de áreas.&lt;/p&gt;&lt;br&gt;&lt;p&gt;El botón que muestra el diagrama de áreas superpone ambas curvas, de modo que pueden encontrarse las diferencias mayores y menores entre ellas.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La reserva de energía en porcentaje es experimental y no tiene normas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los órganos y sistemas con sectores en ambas manos.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Las columnas atenuadas difieren menos de un 20 % entre las manos (normal); las columnas resaltadas, más de un 20 %. Un desequilibrio superior al 40 % se considera significativo incluso en una sola medición.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Valore los resultados a lo largo de varias mediciones. Consejo: céntrese como máximo en los 3 órganos más desequilibrados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La lista completa de órganos y sistemas con su energía y su equilibrio.&lt;/p&gt;&lt;br&gt;&lt;p&gt;El cuadrado izquierdo muestra la energía y el derecho el equilibrio; los valores siguen al nombre entre paréntesis, en el mismo orden.&lt;/p&gt;&lt;br&gt;&lt;p&gt;La mayoría de los órganos digestivos solo tienen sectores en una mano y, por tanto, no tienen equilibrio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Índice de estrés&lt;/b&gt;: tranquilo [0,0 &amp;gt; 2,0]; óptimo [2,0 &amp;gt; 3,0]; aumentado [3,0 &amp;gt; 4,0]; alto [4,0 &amp;gt; 6,0]; muy alto [6,0 &amp;gt; 8,0]; excesivo [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energía&lt;/b&gt;: baja [0 - 20]; disminuida [20 - 40]; óptima [40 - 60]; elevada [60 - 80]; alta [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Equilibrio simpático/parasimpático&lt;/b&gt;, en unidades de 10&lt;sup&gt;-2&lt;/sup&gt; julios: óptimo [0 - 1,5]; medio [1,5 - 2,3]; alto [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resiliencia&lt;/b&gt;: óptima [&amp;gt; 50 %]; baja [&amp;lt; 50 %].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Reserva de energía&lt;/b&gt;: baja [&amp;lt; 20 %]; disminuida [20 - 40 %]; media [41 - 60 %]; normal [61 - 80 %]; alta [&amp;gt; 80 %].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los tres ciclos (físico, emocional e intelectual) comienzan en la fecha de nacimiento; si la ficha no tiene fecha de nacimiento, la pestaña no se muestra.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Cada ciclo tiene su propia duración. Los días en que los tres están en su punto más bajo requieren atención.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Seis esferas de la vida son las que más influyen en el estado energético: la alimentación, el régimen de sueño, la actividad hormonal (sexual), el entorno, la actividad física y la psicología (el estado de conciencia).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Cada una está relacionada con órganos, sistemas y parámetros integrales. Haga clic en una esfera para leer su descripción; la tabla siguiente indica las normas.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Para utilizar música individual necesita Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>¿Cómo interpretarlo?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(productos)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Reserva de energía</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órganos</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(campo energético)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(diagrama de áreas)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(diagrama de energía)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(equilibrio %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(biorritmos)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(energía de los órganos)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(yin-yang)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Guardar campo energético</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(equilibrio de los órganos)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Las imágenes de esta medición ya están en la carpeta %1. ¿Desea sustituirlas?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>No se han podido escribir estas imágenes en %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Conclusiones)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Baja&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Disminuida&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Óptima&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Aumentada&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Alta&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Energía de los órganos</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Música de los chakras</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Ver vista equilibrada</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Equilibrio yin-yang</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de áreas</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Ver diagrama de áreas óptimo</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Ver diagrama de energía óptimo</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Mostrar diagrama de áreas</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Balance energético</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis de la medición energética</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Recomendaciones</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Productos nutricionales</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Reformador</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Ayudador</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Triunfador</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Pacificador</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Leal</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Desafiador</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Tipo 1 – El Reformador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Con principios, decidido y dueño de sí mismo, el Reformador se esfuerza por hacer las cosas bien y por mejorar el mundo que le rodea. Unos criterios exigentes y un fuerte sentido del deber dan a este tipo integridad y claridad, pero pueden convertirse en crítica hacia sí mismo y hacia los demás cuando la vida no se ajusta al ideal.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Tipo 2 – El Ayudador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Cálido, generoso y deseoso de agradar, el Ayudador se siente más vivo cuando los demás lo necesitan. La empatía y el cuidado hacen de este tipo un apoyo natural para la familia y los amigos, mientras que sus propias necesidades se olvidan con facilidad o solo se expresan de forma indirecta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Tipo 3 – El Triunfador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, ambicioso y pendiente de su imagen, el Triunfador se fija metas y las alcanza. La energía, la eficacia y la capacidad de inspirar a otros son sus fortalezas; el riesgo es valorar el éxito y el reconocimiento por encima de los verdaderos sentimientos que hay detrás.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Tipo 4 – El Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expresivo, sensible e introspectivo, el Individualista busca identidad y sentido. La profundidad de sentimientos y la creatividad hacen a este tipo original y auténtico, pero puede detenerse en lo que le falta y sentirse distinto de todos los demás.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Tipo 5 – El Investigador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perspicaz, innovador y reservado, el Investigador quiere entender cómo funcionan las cosas. El conocimiento y el pensamiento independiente son sus recursos; bajo presión se retira a su mente y guarda para sí su energía y sus sentimientos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Tipo 6 – El Leal&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsable, comprometido y orientado a la seguridad, el Leal es un amigo y un compañero de equipo fiable. Anticipa los problemas y se prepara para ellos, pero la duda y la ansiedad pueden llevarle a buscar la orientación de otros en lugar de confiar en su propio juicio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Tipo 7 – El Entusiasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Espontáneo, polifacético y optimista, el Entusiasta disfruta de las nuevas experiencias y posibilidades. La alegría de vivir y la rapidez de pensamiento hacen a este tipo inspirador, pero puede evitar el dolor y el aburrimiento manteniéndose siempre ocupado y disperso.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Tipo 8 – El Desafiador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Seguro de sí mismo, decidido y protector, el Desafiador toma las riendas y defiende a los débiles. La fuerza y la franqueza son sus dones; su lado oscuro es la necesidad de control y la dificultad para mostrarse vulnerable.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Tipo 9 – El Pacificador&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptivo, tranquilizador y de trato fácil, el Pacificador busca la armonía interior y exterior. Ve todos los puntos de vista y une a las personas, pero puede evitar tanto el conflicto que sus propios deseos y prioridades quedan en segundo plano.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>En un estado de desequilibrio, el Reformador se vuelve rígido y resentido. El perfeccionismo se convierte en una autocrítica constante y en irritación ante los errores de los demás; la tensión se acumula en el cuerpo, el descanso parece inmerecido y los pequeños detalles le quitan la alegría al día. Le ayuda aceptar que lo bueno a menudo es suficiente y permitirse el placer y el descanso sin tener que ganárselos antes.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>En un estado de desequilibrio, el Ayudador da más de lo que tiene. El cuidado se convierte en una forma de ser querido, y los esfuerzos que nadie percibe llevan a la decepción, al agotamiento y a reproches silenciosos. El propio cuerpo y las propias necesidades se descuidan hasta que el cansancio o la enfermedad obligan a hacer una pausa. Le ayuda pedir directamente lo que necesita y dar sin esperar nada a cambio.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>En un estado de desequilibrio, el Triunfador vive para los resultados. El trabajo y la imagen de éxito desplazan el descanso, las relaciones y los sentimientos; el estrés se esconde tras la eficacia hasta que el cuerpo protesta con cansancio o problemas de sueño. Le ayuda bajar el ritmo, valorar el ser por encima del hacer y dejar que los demás vean a la persona que hay detrás de los logros.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>En un estado de desequilibrio, el Individualista se retira a sus estados de ánimo. La melancolía, la envidia y la sensación de no ser comprendido agotan la energía, y las rutinas cotidianas parecen carecer de sentido. Le ayuda anclar los sentimientos en una actividad regular, fijarse en lo que ya tiene y compartir su creatividad con los demás.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>En un estado de desequilibrio, el Investigador se aísla. Ahorra energía evitando el contacto, vive en el pensamiento más que en el cuerpo y descuida el sueño, la comida y el movimiento. Le ayuda abrirse al mundo paso a paso, compartir conocimientos y sentimientos y atender las necesidades sencillas del cuerpo.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>En un estado de desequilibrio, el Leal está dominado por la preocupación. La desconfianza y el miedo a lo que pueda salir mal mantienen el sistema nervioso en alerta, y las decisiones se aplazan. Le ayuda desarrollar la confianza en su propio juicio, calmar el cuerpo con la respiración y el movimiento y afrontar los miedos con hechos.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>En un estado de desequilibrio, el Entusiasta corre de un estímulo a otro. La inquietud y los excesos dispersan su energía, y los planes inacabados se acumulan. Le ayuda dedicarse a una sola cosa cada vez, afrontar los sentimientos desagradables en lugar de huir de ellos y encontrar alegría en los momentos sencillos.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>En un estado de desequilibrio, el Desafiador lucha por el control. La ira, la impaciencia y la negativa a mostrar debilidad tensan las relaciones y el corazón. Le ayuda dejar que los demás contribuyan, admitir la ternura y usar su fuerza para proteger en lugar de dominar.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>En un estado de desequilibrio, el Pacificador se adormece ante sí mismo. La inercia y la evitación del conflicto dejan metas sin cumplir y sentimientos sin expresar; la energía decae y los días pasan en la rutina. Le ayuda fijar prioridades claras, decir lo que quiere y empezar el día con movimiento.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>En equilibrio, el Reformador es sabio, perspicaz y tolerante. Su sentido de lo correcto sirve a los demás con suavidad, y combina criterios exigentes con serenidad y humor.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>En equilibrio, el Ayudador es atento y desinteresado, a la vez que respeta sus propios límites. El amor fluye libremente, sin necesidad de gratitud, e incluye el cuidado de sí mismo.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>En equilibrio, el Triunfador es auténtico e inspirador. Persigue metas que de verdad importan y pone su éxito al servicio de los demás, con tiempo para el descanso y la cercanía.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>En equilibrio, el Individualista es creativo y emocionalmente sincero. Convierte su profundidad de sentimientos en belleza y sentido, y se siente a gusto en el mundo cotidiano.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>En equilibrio, el Investigador es un visionario lúcido y de mente abierta. Comparte generosamente su conocimiento y se mantiene en contacto con las personas y con su propio cuerpo.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>En equilibrio, el Leal es valiente y digno de confianza. Confía en sí mismo y en los demás, actúa a pesar de las dudas y aporta estabilidad y cooperación a cualquier grupo.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>En equilibrio, el Entusiasta es alegre y agradecido. Sus múltiples intereses se unen en logros concretos y satisfactorios, y saborea plenamente cada experiencia.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>En equilibrio, el Desafiador es magnánimo y heroico. Usa su fuerza para proteger y fortalecer a los demás y muestra la calidez tan abiertamente como la determinación.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>En equilibrio, el Pacificador está presente, es consciente de sí mismo y dinámico. Aporta paz sin renunciar a sí mismo y actúa según sus propias prioridades con una energía serena.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u. r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Últimas mediciones</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Enviar…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Enviar a un usuario</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Filtrar por fecha</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Filtrar por tipo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Cortar para pegar en otra ficha</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Pegar medición</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Escriba para introducir texto…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>¿Eliminar la medición?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduzca el NOMBRE DE USUARIO del usuario de %1 al que desea enviar la medición.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Error al enviar la medición.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Nombre de usuario no válido.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> La medición ya se ha enviado.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>La medición se ha enviado.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Consola de scripts…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Ejecutar un script sobre las mediciones seleccionadas</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Error al cargar el archivo de la medición.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Mediciones energéticas</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Del usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Creado (duración)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Mediciones recibidas</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Medición completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medición de estrés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Medición de un dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Antes-después</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Medición de meditación</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Valor devuelto no válido.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Seleccione al menos un parámetro y un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Cargando imágenes…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Cambiar el tamaño de la imagen…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccione una imagen</translation>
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
        <translation>el canal de noticias ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>ninguna respuesta completa en %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leer todo</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Capturar vídeo</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Ojo derecho</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oído derecho, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mandíbula, dientes del lado derecho</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glándula tiroides, garganta, laringe, tráquea</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mandíbula, dientes del lado izquierdo</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oído izquierdo, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ojo izquierdo</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (corteza)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Columna - zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Columna - zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Columna - zona lumbar</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacro, próstata</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Cóccix, zona de la pelvis menor, próstata</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, zona de la pelvis menor</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ciego</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apéndice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transverso</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona torácica, aparato respiratorio</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Riñón derecho</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófisis</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glándula tiroides</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Páncreas</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Glándula suprarrenal</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparato urogenital</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Bazo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífisis</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleon</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparato respiratorio</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glándulas mamarias, aparato respiratorio</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronarios</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendente</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoide</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Recto, próstata</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Riñón izquierdo</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Parte izquierda del corazón</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Yeyuno</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Parte derecha del corazón</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de imágenes %1.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Quitar la imagen del dedo</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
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
        <translation>Dedo %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Área interior</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruido interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área normalizada</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área del contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Nivel de ruido</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Ángulo final</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Área interior</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Ruido interior (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Área normalizada</translation>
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
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Área del contorno exterior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Índice inicial del contorno</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Índice final del contorno</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Pulgar derecho</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Índice derecho</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio derecho</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anular derecho</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Meñique derecho</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Pulgar izquierdo</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Índice izquierdo</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio izquierdo</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anular izquierdo</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Meñique izquierdo</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>dedo pulgar derecho</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>dedo índice derecho</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>dedo medio derecho</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>dedo anular derecho</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>dedo meñique derecho</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>dedo pulgar izquierdo</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>dedo índice izquierdo</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>dedo medio izquierdo</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>dedo anular izquierdo</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>dedo meñique izquierdo</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>Acerca de Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Campo energético</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Diagrama de áreas</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Diagrama de energía</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Balance energético</translation>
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
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Meridianos yin-yang</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Estado funcional de órganos y sistemas</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Opciones del informe</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>No se ha podido iniciar ningún navegador web. Abra esta dirección en un navegador web:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Número de píxeles</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Contorno interior</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Contorno exterior</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Anchura del resplandor</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Valor devuelto no válido</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor…</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Los datos están anidados a demasiada profundidad para poder guardarse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>«%1» no puede escribirse como nombre de etiqueta.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Los elementos están anidados a más de %1 niveles de profundidad.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>El archivo está incompleto: termina en la línea %1 antes de su final. Solo se ha leído lo que contiene hasta ese punto.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Un archivo de datos contiene una sola etiqueta exterior.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>El archivo no se lee: su línea %1 supera los %2 MiB, más que cualquier valor de un archivo de datos.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Etiqueta vacía</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Editar etiquetas…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Añadir etiquetas</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Etiquetas [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>¿Eliminar la etiqueta?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Intervalo de etiquetas</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>Música de los chakras en MP3</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 necesita la biblioteca %2, que no se ha podido cargar: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 necesita la función %2 de %3, que esta no contiene</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>no se ha indicado ninguna biblioteca</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Actividad física</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Psicología</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Régimen diario</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Actividad hormonal</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>La actividad física refleja hasta qué punto el cuerpo se mantiene en movimiento y en forma. Observa la columna lumbar, el sacro, el cóccix y la zona pélvica, y el hipotálamo, que son los primeros en responder a un movimiento insuficiente o excesivo.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>La alimentación muestra cómo afronta el tubo digestivo lo que come y cómo lo come. Observa el colon, el intestino delgado, el apéndice y la zona abdominal, el equilibrio entre sus lados izquierdo y derecho, y el páncreas, el hígado, la vesícula biliar y los riñones.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>El entorno describe cuánto sobrecarga su entorno al cuerpo: el aire, el ruido y la carga electromagnética y química. Observa la garganta, la laringe y la tráquea y el ruido del resplandor en el interior de los dedos medio y anular.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>La psicología refleja el equilibrio emocional y la resistencia al estrés. Combina la alineación de los chakras, el equilibrio entre el lado izquierdo y el derecho del cuerpo, el índice de estrés y el estado de las glándulas suprarrenales.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>El régimen diario muestra cómo se alternan el descanso y la actividad y hasta qué punto es reparador el sueño. Observa los vasos coronarios, la epífisis, la corteza cerebral, los ojos y el sistema cardiovascular.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>La actividad hormonal refleja el equilibrio de los ritmos internos del cuerpo y del aparato urogenital. Observa la zona urogenital y, en los hombres, la próstata.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Estilo de vida holístico para aumentar la vitalidad física y el movimiento</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>El movimiento es el lenguaje que usa el cuerpo para mantenerse joven.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Movimiento diario</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Camine al menos 30 minutos al día, preferiblemente al aire libre y a paso ligero.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Interrumpa cada hora los periodos largos sentado con unos minutos de estiramientos.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Suba por las escaleras y dé paseos cortos siempre que el día lo permita.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Fuerza y flexibilidad</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Entrene los músculos de la espalda, el abdomen y la pelvis dos o tres veces por semana.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Añada estiramientos suaves, yoga o pilates para mantener flexible la columna.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>Deje días de descanso después de un entrenamiento intenso y preste atención a las señales de sobrecarga.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Los baños calientes, los masajes y dormir lo suficiente ayudan a los músculos a recuperarse.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Estilo de vida holístico para avivar el fuego digestivo y la armonía nutricional</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>No solo somos lo que comemos, sino lo que digerimos.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ritmo de las comidas</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Coma a horas regulares y deje de tres a cuatro horas entre comidas.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Haga del almuerzo la comida principal y cene ligero y temprano.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Elección de los alimentos</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Prefiera alimentos frescos, de temporada y poco procesados, con abundantes verduras y fibra.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Limite el azúcar, los fritos, el alcohol y los productos muy refinados.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Beba suficiente agua a lo largo del día, preferiblemente templada.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Comer con atención</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Coma con calma, mastique bien y evite las pantallas en la mesa.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Deje de comer antes de sentirse completamente lleno.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Estilo de vida holístico para vivir en armonía con su entorno</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Un hogar sano es la primera medicina.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Aire y luz</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Ventile las habitaciones varias veces al día y mantenga una humedad moderada.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Pase tiempo cada día a la luz del día y en la naturaleza.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Menos cargas</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Reduzca el ruido, el humo y los productos de limpieza químicos agresivos en casa.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Mantenga el teléfono y otros dispositivos lejos de la cama por la noche.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Practique una respiración tranquila y profunda, sobre todo después de estar en lugares contaminados.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Proteja la garganta y las vías respiratorias cuando haga frío o haya polvo.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Estilo de vida holístico para reforzar la claridad mental y el equilibrio emocional</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>La calma no es la ausencia de tormentas, sino la paz en medio de ellas.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Planifique pausas breves a lo largo del día y preste atención a las primeras señales de tensión.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Utilice ejercicios de respiración, meditación u oración para serenar la mente.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Relaciones</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Pase tiempo con personas que le apoyen y hable de lo que le preocupa.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Aprenda a decir no a las exigencias que le agotan.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Alegría</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Deje espacio para las aficiones, la creatividad y el juego.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Busque la ayuda de un especialista si el bajo estado de ánimo o la ansiedad persisten.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Estilo de vida holístico para recuperar un sueño profundo y reparador</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>El día empieza la noche anterior.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Regularidad</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Acuéstese y levántese a las mismas horas, también los fines de semana.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Procure dormir de siete a nueve horas.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Por la noche</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Atenúe las luces y aparte las pantallas una hora antes de dormir.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Evite el café por la tarde y las comidas copiosas a última hora de la noche.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Dormitorio</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Mantenga el dormitorio oscuro, silencioso y fresco.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Utilice la cama solo para dormir y descansar.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Estilo de vida holístico para equilibrar las hormonas y los ritmos internos</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>El equilibrio es el ritmo con el que el cuerpo se renueva.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Mantenga horarios regulares para el sueño, las comidas y la actividad.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Tome luz natural por la mañana para ajustar el reloj interno.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Consuma suficientes grasas saludables, proteínas y verduras; limite el azúcar y el alcohol.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Mantenga un peso corporal estable.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Cuidado</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Muévase con regularidad y reduzca el estrés crónico.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Hágase revisiones periódicas del aparato urogenital.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Esfera del estilo de vida</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Inferior</translation>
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
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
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
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>¿No necesita conectarse?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Trabajar sin conexión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tiene una cuenta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Eliminar mi cuenta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Introduzca su usuario y su contraseña.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Está utilizando una versión antigua del software %1. Actualice %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>El servidor no ha podido iniciar su sesión (error %1). Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>No se puede inicializar la fuente de datos.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>El servidor ha enviado una respuesta que no se ha podido leer. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>El llavero del sistema no ha respondido: solo se recuerda su nombre de usuario; tendrá que escribir la contraseña en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Escala manual</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Ajustar el dispositivo</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Medición completa</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medición de estrés</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Subir mediciones sin conexión</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Vídeos grabados</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Ver información de depuración…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Guardar información de depuración…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Archivos de %1 (*.lvd);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Detenga la medición.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>No se puede cerrar mientras se está subiendo.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Guardar información de depuración</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Guardando la información de depuración</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenga paciencia. Esto puede tardar unos instantes.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Hay una nueva versión de %1 disponible (&lt;b&gt;%2&lt;/b&gt;). ¿Desea descargarla e instalarla ahora?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Medición</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Cuenta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Coloque etiquetas al principio y al final de las zonas de influencia y de las zonas de fondo. El cálculo evaluará la diferencia estadística entre dichas zonas. Utilice el botón derecho del ratón para añadir una etiqueta.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Número de puntos</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Desviación S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Prueba t de Student</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Prueba U de Mann-Whitney</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Nivel de actividad del entorno</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>u. rel.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Tipo de entorno</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Influencia sobre la persona</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivel de actividad del entorno, u. rel.</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactivo / estrés geopatógeno</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>No utilizar</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Ralentiza drásticamente, absorbe la energía</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Actividad baja</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Meditación</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentiza el metabolismo, tranquiliza</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Actividad normal</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sueño, recuperación de la energía, ocio</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Mantiene la actividad funcional normal</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Actividad alta</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Trabajo, actividades deportivas</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Activación del metabolismo</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Hiperactivo</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivación, agotamiento rápido</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anómalo</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Cambios caóticos del nivel de estrés</translation>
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
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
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
        <translation>Área</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>u. r.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Desviación del área</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Área media</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>El nivel de autorrealización de la persona.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Una persona segura de sí misma no necesita demostrar su valía ni a sí misma ni a nadie. Conoce su valor y actúa con calma.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>La persona necesita realizarse o mostrarse en la sociedad y en su entorno cercano; ahora el reconocimiento es importante.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>La persona está muy insegura y le preocupa cómo la perciben los demás.&lt;br&gt;Cualquier juicio externo le afecta intensamente.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La persona está deprimida o tan cansada que no le importa quién piense qué de ella.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>La persona necesita mostrarse como especialista o líder en el ámbito social.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>O necesita demostrarse algo a sí misma: un objetivo o un criterio personal la impulsa.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Estabilidad de la autopercepción social, comodidad del entorno social.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>La persona está relajada. El entorno social le resulta cómodo y seguro.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>La persona tiene varias tareas distintas igual de importantes y alterna entre ellas, lo que le resta cierta comodidad.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>La persona experimenta estrés relacionado con:&lt;br&gt;- el entorno social;&lt;br&gt;- las relaciones con personas cercanas;&lt;br&gt;- la falta de un espacio propio.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>La persona está cansada, posiblemente agotada psicoemocionalmente, y no tiene fuerzas ni ganas de ocuparse de su entorno.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>la necesidad de un ambiente exterior activo y amistoso, de compañía y de actividades compartidas.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>la necesidad de crear comodidad para sí misma y para sus seres queridos, o la necesidad de estar a solas consigo misma, o la necesidad de contacto físico con sus seres queridos (abrazos, etc.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Control de la situación.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>La persona está en paz consigo misma y con el mundo. La situación está bajo control.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>O bien hay demasiados cambios a la vez en la vida de la persona, o bien intenta controlar más de lo posible.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>La persona se encuentra en un estado de pánico:&lt;br&gt;los acontecimientos parecen escapar a todo control.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La persona está cansada, posiblemente agotada psicoemocionalmente. El control de la situación es imposible.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>La necesidad de dirigir y controlar en la sociedad: en el trabajo o en un grupo.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>La necesidad de dirigir y controlar en la familia y en los asuntos personales.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Labilidad emocional.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>La persona se siente satisfecha con el contacto emocional y se siente apoyada.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>O bien la persona tiene un carácter de tipo cambiante, o bien las emociones cambian rápidamente a causa de acontecimientos recientes.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>La persona sufre un estrés intenso, pánico y un estado psicoemocional inestable; le cuesta contener las emociones.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>La persona está cansada, quizá en un estado de ánimo deprimido, y por ello no es capaz de mostrar emociones ni busca el apoyo o la atención de los demás.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>O bien el ámbito de actividad de la persona está relacionado con el cuidado, el amor y la empatía, o bien dedica muchos sentimientos a muchas personas.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Hay personas concretas y cercanas hacia las que la persona siente todos sus sentimientos y de las que espera a cambio sentimientos cálidos.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Disposición a comunicarse.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>La persona se encuentra en un estado bueno y armonioso. Está abierta a la comunicación.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>La persona vive un conflicto entre la necesidad de comunicarse y no estar preparada para hacerlo.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>O bien la persona vive un fuerte conflicto entre la necesidad de comunicarse y el deseo de retirarse, o bien expresarse le parece imposible.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La persona está muy cansada, posiblemente agotada psicoemocionalmente, y no está preparada para comunicarse.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>La necesidad de comunicarse con la sociedad: de ser escuchada y de expresarse en público.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>O bien la necesidad de comunicarse solo con personas cercanas, o bien la necesidad de decir algo importante a una de ellas.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Equilibrio entre lo consciente y lo subconsciente.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>La persona se encuentra en un estado de armonía y de calma, y confía en su intuición.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>O bien la persona está inquieta porque percibe un peligro, o bien tiene pendiente una decisión importante.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>La persona puede ser propensa a ataques de pánico.&lt;br&gt;Los miedos difusos le consumen muchas fuerzas.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>O bien la persona siente un miedo irracional a un objeto concreto, o bien está demasiado cansada para escuchar su voz interior.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>concentración en la necesidad de prever la evolución de los acontecimientos o de tomar decisiones en condiciones de incertidumbre relacionadas con la sociedad o con tareas laborales.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>concentración en la necesidad de prever la evolución de los acontecimientos o de tomar decisiones en condiciones de incertidumbre relacionadas con objetivos personales.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>El nivel de concentración intelectual.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>La persona tiene una tarea o actividad concreta que exige concentración intelectual y es capaz de mantenerla.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>O bien la persona es muy cambiante por naturaleza, o bien su atención está repartida entre varias tareas.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>La persona se encuentra en un estado de desconcentración y distracción; los pensamientos saltan de una cosa a otra.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La persona está muy cansada y no es capaz de realizar actividades intelectuales.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>La necesidad de concentración intelectual en una tarea con fines profesionales o socialmente importantes.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>La necesidad de concentración intelectual en una tarea con fines personales, o la misión entusiasma a la persona.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>El nivel de psicodinámica</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>La psicodinámica es estable: sistema nervioso fuerte. La persona mantiene su estado cuando cambian las condiciones.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>La psicodinámica es inestable. Labilidad elevada. Sistema nervioso débil. El estado cambia mucho de una medición a la siguiente.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>La psicodinámica es móvil. La persona se adapta con rapidez, pero su estado depende de las circunstancias.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Características neurodinámicas</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>La persona se encuentra en un estado equilibrado. Se realiza con facilidad en cualquier tarea que conoce. Es capaz tanto de una actividad dinámica como de una actividad que exige concentración.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Predominio de los procesos de excitación</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>La persona se encuentra en un estado de hiperactividad y de fuerte excitación emocional. Le cuesta detenerse y descansar.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>A la persona le resulta fácil arrancar: empieza a actuar con facilidad, pero puede costarle terminar lo que ha empezado.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Predominio de los procesos de inhibición</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>La persona se encuentra en un estado muy inhibido. Le cuesta mucho esfuerzo empezar cualquier actividad.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>La persona se inclina por una actividad sedentaria que exige mayor concentración y constancia.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>No se encuentra su dispositivo %1.</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Conecte ahora el dispositivo al ordenador.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>La calibración ha fallado.</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Compruebe la posición del cilindro metálico y los dos extremos de contacto del cable de calibración e inténtelo de nuevo. Si este mensaje vuelve a aparecer, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Preparando sus resultados</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Tenga paciencia. Esto puede tardar unos instantes.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Recalculando los dedos</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Medición completada. Haga clic en &lt;b&gt;Analizar&lt;/b&gt; para enviarla.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Espere %1 segundos…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Error al calcular los datos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Seleccione la carpeta que contiene las imágenes de los dedos</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el &lt;b&gt;%1&lt;/b&gt; sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Retire el inserto del cilindro metálico, ventile la zona alrededor del electrodo de vidrio y vuelva a colocar el inserto del cilindro metálico.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>El siguiente ciclo comenzará dentro de %n segundo</numerusform>
            <numerusform>El siguiente ciclo comenzará dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Calibración completada.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Se ha restablecido el dispositivo.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Ventilador (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Los datos de calibración no existen o están obsoletos. Proceda a la calibración.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Espere, por favor. Evaluación en segundo plano.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Medición completa</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Apoye el &lt;b&gt;pulgar derecho (1R)&lt;/b&gt; en el electrodo.&lt;br /&gt;&lt;br /&gt;A continuación, pulse el botón &lt;b&gt;ESCANEAR&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Subir la elipse</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medición de estrés</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el &lt;b&gt;pulgar derecho&lt;/b&gt; sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Medición de un dedo</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Seleccione el dedo que desea escanear</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el dedo sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Serie de mediciones</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Introduzca el cilindro metálico en la ventana de la lente del dispositivo y haga clic en &lt;b&gt;Iniciar&lt;/b&gt;. Antes de la calibración, limpie las superficies de vidrio con un paño seco.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>El cálculo y la visualización no están disponibles en el modo sin conexión. Realice la medición Varnik sin conexión e inicie sesión en el software %1 para ver los resultados.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>¿Detener la medición?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Introduzca una etiqueta</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Coloque el objeto sobre la lente del dispositivo y pulse la barra espaciadora o haga clic en &lt;b&gt;Escanear&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>¿Cambiar el dedo actual y recalcular?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>¿Quitar la imagen del dedo?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Para probar el programa sin cámara, elija el tipo de dispositivo &quot;Emulator&quot; en la selección de dispositivo (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Seleccionar dispositivo…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>¿Cancelar la medición? Se perderá todo lo capturado hasta ahora.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>El análisis necesita al menos %n imagen: tomadas hasta ahora, %1.</numerusform>
            <numerusform>El análisis necesita al menos %n imágenes: tomadas hasta ahora, %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Medición completa</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medición de estrés</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Medición de un dedo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Modo sin conexión</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduzca el nombre de la persona o del entorno:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduzca el nombre, la fecha de nacimiento y el sexo de un usuario existente exactamente como aparecen en su cuenta. Si introduce los datos de un usuario nuevo en los campos de «Trabajar sin conexión», se creará automáticamente un perfil nuevo en el siguiente inicio de sesión.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Empiece a escribir…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Elija el tipo de medición:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Importar antiguas</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Introduzca una fecha de nacimiento completa</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>La medición se ha guardado. Para ver los resultados, inicie sesión en el software y haga clic en &lt;b&gt;Subir&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Detenga la medición.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(estadísticas)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Seleccione una carpeta para guardar las imágenes</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Sistema cardiovascular</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Colon descendente</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Colon sigmoide</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Ciego</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Colon ascendente</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Colon transverso</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodeno</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Íleon</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Yeyuno</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Páncreas</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Hígado</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Vesícula biliar</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipófisis</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glándula tiroides</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Glándulas suprarrenales</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Columna - zona cervical</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Columna - zona torácica</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Columna - zona lumbar</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacro</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Cóccix, zona de la pelvis menor</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparato urogenital</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Riñones</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oídos, nariz, seno maxilar</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Garganta, laringe, tráquea</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Apéndice</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebral (vasos)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparato respiratorio</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vasos coronarios</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Zona torácica</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epífisis</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotálamo</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Bazo</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Ojo derecho</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Ojo izquierdo</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Mandíbula, dientes</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebral (corteza)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Zona abdominal</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Ojos</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Próstata</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Aparato urogenital (izquierdo)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Aparato urogenital (derecho)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Riñón izquierdo</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Riñón derecho</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Aparato respiratorio (izquierdo)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Aparato respiratorio (derecho)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Zona torácica (izquierda)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Zona torácica (derecha)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Sistema endocrino</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Aparato locomotor</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Aparato digestivo</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del corazón</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin de los pulmones</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del hígado</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin del bazo</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin de los riñones</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del pericardio</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang del intestino delgado</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang del intestino grueso</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la vesícula biliar</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang del estómago</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del triple calentador</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la vejiga</translation>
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
        <translation>Cóccix</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primer incisivo (central superior derecho)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Segundo incisivo (lateral superior derecho)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canino (superior derecho)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primer premolar (primer premolar superior derecho)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Segundo premolar (segundo premolar superior derecho)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Primer molar (superior derecho)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Segundo molar (superior derecho)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tercer molar (muela del juicio)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primer incisivo (central superior izquierdo)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Primer incisivo (lateral superior izquierdo)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Canino</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primer premolar (primer premolar superior izquierdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Segundo premolar (segundo premolar superior izquierdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Primer molar (superior izquierdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Segundo molar (superior izquierdo)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisivo (central inferior izquierdo)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisivo (lateral inferior izquierdo)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canino (inferior izquierdo)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primer premolar (premolar inferior izquierdo)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Segundo premolar (premolar inferior izquierdo)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Primer molar (inferior izquierdo)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Segundo molar (inferior izquierdo)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisivo (central inferior derecho)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Segundo incisivo (lateral inferior derecho)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canino (inferior derecho)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primer premolar (premolar inferior derecho)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Segundo premolar (premolar inferior derecho)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Primer molar (inferior derecho)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Segundo molar (inferior derecho)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glándulas mamarias, aparato respiratorio</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Yin del corazón</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Fase: Fuego&lt;br /&gt;Controla:&lt;br /&gt;- la circulación sanguínea&lt;br /&gt;- el ritmo cardíaco&lt;br /&gt;- la conciencia y el sueño&lt;br /&gt;Máxima actividad: 11-13 h&lt;br /&gt;Mínima actividad: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del corazón rige la sangre y los vasos y es la sede de la mente. El desequilibrio se manifiesta como palpitaciones, opresión en el pecho, mal sueño, inquietud y excitabilidad, o como tristeza y falta de alegría. En equilibrio aporta calidez, claridad de pensamiento y una alegría serena en el contacto con los demás.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Yin de los pulmones</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Fase: Metal&lt;br /&gt;Controla:&lt;br /&gt;- la respiración&lt;br /&gt;- la piel y el vello corporal&lt;br /&gt;- la defensa frente a las influencias externas&lt;br /&gt;Máxima actividad: 3-5 h&lt;br /&gt;Mínima actividad: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del pulmón rige la respiración y la energía que se toma del aire, y extiende la energía protectora sobre la piel. El desequilibrio se manifiesta como tos, falta de aire, resfriados frecuentes, piel seca, tristeza y retraimiento. En equilibrio aporta una respiración profunda, buena resistencia y la capacidad de soltar.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Yin del hígado</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Fase: Madera&lt;br /&gt;Controla:&lt;br /&gt;- el almacenamiento de la sangre&lt;br /&gt;- el libre flujo de la energía&lt;br /&gt;- los tendones y los ojos&lt;br /&gt;Máxima actividad: 1-3 h&lt;br /&gt;Mínima actividad: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del hígado mantiene en movimiento la energía de todo el cuerpo y almacena la sangre en reposo. El desequilibrio se manifiesta como irritabilidad e ira, dolores de cabeza, tensión muscular, ojos cansados y una digestión irregular. En equilibrio aporta flexibilidad, planes que se llevan a cabo y un estado de ánimo estable.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Yin del bazo</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Fase: Tierra&lt;br /&gt;Controla:&lt;br /&gt;- la digestión y la asimilación&lt;br /&gt;- los músculos y las extremidades&lt;br /&gt;- la retención de la sangre en los vasos&lt;br /&gt;Máxima actividad: 9-11 h&lt;br /&gt;Mínima actividad: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del bazo transforma los alimentos en energía y sangre y los distribuye por el cuerpo. El desequilibrio se manifiesta como hinchazón abdominal, cansancio después de las comidas, pesadez de las extremidades, hematomas y pensamientos preocupados que dan vueltas. En equilibrio aporta buen apetito, músculos firmes y una mente clara y concentrada.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Yin de los riñones</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Fase: Agua&lt;br /&gt;Controla:&lt;br /&gt;- el equilibrio hídrico&lt;br /&gt;- los huesos, los dientes y el oído&lt;br /&gt;- el crecimiento y la reproducción&lt;br /&gt;Máxima actividad: 17-19 h&lt;br /&gt;Mínima actividad: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del riñón guarda la reserva innata de energía de la que se nutren todos los demás órganos. El desequilibrio se manifiesta como debilidad en la zona lumbar y las rodillas, pies fríos, zumbidos en los oídos, micción frecuente y miedo. En equilibrio aporta resistencia, fuerza de voluntad y una fortaleza que dura hasta la vejez.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Yin del pericardio</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Fase: Fuego&lt;br /&gt;Controla:&lt;br /&gt;- la protección del corazón&lt;br /&gt;- la circulación&lt;br /&gt;- las relaciones emocionales&lt;br /&gt;Máxima actividad: 19-21 h&lt;br /&gt;Mínima actividad: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del pericardio protege el corazón de los golpes externos e internos y rige la cercanía con los demás. El desequilibrio se manifiesta como opresión en el pecho, palpitaciones bajo estrés, sentimientos heridos y dificultad para abrirse. En equilibrio aporta relaciones cálidas y de confianza y protección emocional.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Yang del intestino delgado</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Fase: Fuego&lt;br /&gt;Controla:&lt;br /&gt;- la separación de lo puro y lo impuro&lt;br /&gt;- la absorción de los alimentos&lt;br /&gt;- la claridad de juicio&lt;br /&gt;Máxima actividad: 13-15 h&lt;br /&gt;Mínima actividad: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del intestino delgado clasifica lo que el cuerpo recibe, tanto alimentos como impresiones. El desequilibrio se manifiesta como dolor abdominal, mala absorción, dolor en el hombro y el cuello y dificultad para distinguir lo importante. En equilibrio aporta un juicio sensato y una buena digestión.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Yang del intestino grueso</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Fase: Metal&lt;br /&gt;Controla:&lt;br /&gt;- la eliminación&lt;br /&gt;- la absorción de agua en el colon&lt;br /&gt;- el soltar&lt;br /&gt;Máxima actividad: 5-7 h&lt;br /&gt;Mínima actividad: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del intestino grueso elimina lo que el cuerpo ya no necesita. El desequilibrio se manifiesta como estreñimiento o diarrea, problemas de piel, dolor de muelas, nariz tapada y aferrarse al pasado. En equilibrio aporta ligereza y disposición para lo nuevo.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la vesícula biliar</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Fase: Madera&lt;br /&gt;Controla:&lt;br /&gt;- la secreción de bilis&lt;br /&gt;- las decisiones&lt;br /&gt;- los costados del cuerpo&lt;br /&gt;Máxima actividad: 23-1 h&lt;br /&gt;Mínima actividad: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano de la vesícula biliar apoya al hígado y da el valor para decidir. El desequilibrio se manifiesta como sabor amargo, mala digestión de las grasas, migraña en las sienes, dolor a lo largo de los costados del cuerpo e indecisión. En equilibrio aporta valor y decisiones rápidas y acertadas.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Yang del estómago</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Fase: Tierra&lt;br /&gt;Controla:&lt;br /&gt;- la recepción y maduración de los alimentos&lt;br /&gt;- el apetito&lt;br /&gt;- el descenso de los alimentos&lt;br /&gt;Máxima actividad: 7-9 h&lt;br /&gt;Mínima actividad: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del estómago recibe los alimentos y los prepara para el bazo. El desequilibrio se manifiesta como ardor de estómago, náuseas, eructos, exceso o falta de apetito y dolor en la parte delantera de las piernas. En equilibrio aporta un apetito sano y la sensación de estar bien nutrido.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Yang del triple calentador</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Fase: Fuego&lt;br /&gt;Controla:&lt;br /&gt;- la temperatura corporal&lt;br /&gt;- las vías del agua&lt;br /&gt;- la coordinación de las tres cavidades del cuerpo&lt;br /&gt;Máxima actividad: 21-23 h&lt;br /&gt;Mínima actividad: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano del triple calentador une el tórax, el abdomen superior y el inferior y mantiene en equilibrio su calor y sus líquidos. El desequilibrio se manifiesta como sensación de frío o calor en partes del cuerpo, hinchazón, tendencia a resfriarse y una adaptación deficiente a los cambios. En equilibrio aporta una temperatura corporal uniforme y una buena capacidad de adaptación.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Yang de la vejiga</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Fase: Agua&lt;br /&gt;Controla:&lt;br /&gt;- el almacenamiento y la expulsión de la orina&lt;br /&gt;- la espalda y la columna vertebral&lt;br /&gt;- el sistema nervioso&lt;br /&gt;Máxima actividad: 15-17 h&lt;br /&gt;Mínima actividad: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;El meridiano de la vejiga recorre toda la espalda y toca los puntos de todos los órganos. El desequilibrio se manifiesta como dolor de espalda, rigidez de nuca, micción frecuente o dolorosa, tensión y temor. En equilibrio aporta una espalda relajada, nervios templados y resiliencia.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Mostrar números de página</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posición vertical</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Posición horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pulgadas)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pulgadas</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleccione una imagen</translation>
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
        <translation>Dedos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis de la medición energética</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(parámetros)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(análisis de la medición energética)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(dedos)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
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
        <translation>Vértebras</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Marque al menos una opción</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Órganos y sistemas</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Dedos y sectores</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>La imagen no se puede convertir a escala de grises.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>No hay ninguna imagen que leer.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>La imagen no se puede leer: no se reconoce su formato o su tamaño.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>La imagen indica un tamaño de %1 x %2 píxeles; no se leen imágenes mayores de %3 x %3.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>La imagen de %1 x %2 píxeles no se lee: junto con las imágenes leídas antes, ocuparía más de los %3 MiB que pueden ocupar una vez descodificadas las imágenes de un archivo.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>La imagen no se puede descodificar: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>No se puede abrir el archivo de imagen: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>No hay ninguna imagen que escribir.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>La imagen no se lee: sus datos no corresponden al tamaño de %1 x %2 píxeles que indica su cabecera.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Aumentar la escala X</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Reducir la escala X</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Aumentar la escala Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Reducir la escala Y</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>Al final</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Lista vacía</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nombre del archivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Datos del usuario&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nombre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fecha de nacimiento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Añadir nota&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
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
        <translation>No hay suficiente espacio libre en el disco</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesita más espacio libre. Libere espacio en el disco eliminando archivos antiguos o innecesarios.

Espacio libre %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Archivos de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo %1.</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>No se ha podido abrir «%1»</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Lista vacía</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Seleccionar…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Conectando con el host</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Conexión remota establecida</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Conexión remota cerrada</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Leyendo bytes… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Escribiendo bytes… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Estableciendo los parámetros de procesamiento de imagen…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Esta medición no se ha encontrado en el servicio web.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Esta medición aún no se ha calculado.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>El servicio web no ha podido calcular esta medición.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>El servicio web no ha podido calcular esta medición: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Esta medición aún no se ha calculado o el servicio web está ocupado. Inténtelo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>El servicio web ha rechazado la descarga. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>El servicio web no ha podido enviar esta medición (error %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>El servicio web no ha respondido a tiempo. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>No se ha podido conectar con el servicio web. Compruebe la conexión a Internet.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_es.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_es.html</translation>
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
        <translation>qv_energy_full_es.html</translation>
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
        <translation>Cambiar el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Anchura de la imagen</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Altura de la imagen</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Mantener la proporción</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>I</translation>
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
        <translation>No se puede crear la medición en el servidor; póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>El servidor ha rechazado crear la medición (error %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Error al conectar con el servidor.
Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>El servidor no ha aceptado la imagen del dedo (error %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Cada segundo</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Cada 2 segundos</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Cada 3 segundos</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Cada 4 segundos</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Cada 5 segundos</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Cada 10 segundos</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Cada 20 segundos</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Cada 30 segundos</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Cada 60 segundos</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>No se ha podido guardar la imagen del dedo en el disco: %1
Se conserva en memoria y se guardará con la siguiente imagen. Libere algo de espacio en el disco.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>La ejecución terminó antes de que pasara su tiempo de preparación de %n segundo: no se ha registrado nada, por lo que no se ha guardado nada.</numerusform>
            <numerusform>La ejecución terminó antes de que pasara su tiempo de preparación de %n segundos: no se ha registrado nada, por lo que no se ha guardado nada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>Falta %1</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>no se ha podido iniciar</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>terminó con la señal %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>terminó con el código de salida %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Seleccionar de la lista:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispositivo seleccionado:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Seleccione un dispositivo adecuado</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Introduzca el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Seleccione una carpeta válida</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Iconos grandes en la barra de herramientas</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Centros nerviosos</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Vista en color</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Vista simple</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Parámetros de los gráficos</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduación</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar puntos</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Pestañas principales</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Pestañas de comparación</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Color de las etiquetas</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Color seleccionado</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Compartir imagen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Introduzca la dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Introduzca la dirección de correo electrónico del destinatario.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Dirección de correo electrónico no válida.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Error al compartir.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Mensaje enviado.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Seleccionar fuente</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Editor pequeño</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Música de los chakras</translation>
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
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Guardar la selección en un archivo nuevo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Imprimir selección</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Las muestras seleccionadas no pueden sustituir a la medición de la que proceden. Elija otro archivo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>¿Cortar la selección?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>El archivo ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Ciclo físico</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Ciclo emocional</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Ciclo intelectual</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de fechas:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Biorritmos</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Ajustar el dispositivo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>No se ha podido iniciar el programa de actualización %1: %2. Lumivex sigue en funcionamiento.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>No subida</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Mediciones sin conexión</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Error al cargar el archivo %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Contraseña incorrecta; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Los datos de la medición eran erróneos y no se pueden calcular.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Error al conectar con el servidor. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>¿Eliminar la medición?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Medición completa</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Un dedo</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Medición de estrés</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Modo de tensión</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Análisis de la medición energética</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Vértebras</translation>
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
        <translation>Nombre de archivo de vídeo, velocidad de fotogramas o tamaño de fotograma no válidos</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>No se ha podido preparar el archivo de vídeo %1</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 no es un vídeo legible</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Número total de archivos 100 / Tamaño 400 MB / Espacio libre 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Exportar fotogramas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Espere mientras se exportan los fotogramas</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Número total de archivos: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espacio libre: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Seleccione una carpeta para guardar el vídeo</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Estos vídeos no se han guardado (puede que ya exista un archivo con el mismo nombre):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Error al exportar los fotogramas del archivo «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>¿Eliminar el archivo?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>No se han podido eliminar estos vídeos:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>Archivos de %1 (*.lvd);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Guardar la medición con otro nombre</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Ver dedo</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Mostrar sectores</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Mostrar contornos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Dimensiones de la elipse</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Radio del círculo interior</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Área (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energía (C), ×10&lt;sup&gt;-2&lt;/sup&gt; julios</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Intensidad media del resplandor</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Ruido interior</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Ruido interior, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Longitud del contorno interior</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Radio del contorno interior</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Longitud del contorno exterior</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Radio del contorno exterior</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Coeficiente de entropía</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Coeficiente de forma</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Parámetros del espectro</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Intensidad media:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Intensidad de pico:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Anchura del espectro:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Posición del histograma</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Número de píxeles:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Energía de descarga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Isolínea</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Paleta de energía</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Paleta de contraste</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Todos los sectores</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>dedo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Guardar imagen del dedo</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Imagen completa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Área&lt;/b&gt;: cantidad de cuantos de luz generados por el sujeto en unidades informáticas (píxeles).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Área (C)&lt;/b&gt;: relación entre el área del resplandor del LUMIVEX-grama y el área del resplandor del cilindro de calibración (para un sector o para la imagen completa).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Área normalizada &lt;/b&gt;: relación entre el área del LUMIVEX-grama y el área del óvalo interior.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensidad&lt;/b&gt;: energía media de la emisión de luz en unidades informáticas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Ruido interior&lt;/b&gt;: cantidad de luz dentro del contorno interior del LUMIVEX-grama, característica de la actividad del organismo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energía&lt;/b&gt;: energía de la luz en 10&lt;sup&gt;-2&lt;/sup&gt; julios.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energía (C)&lt;/b&gt;: energía corregida según el tamaño angular de los sectores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coeficiente de entropía)&lt;/b&gt;: relación entre el contorno exterior y el contorno interior del LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;CF (coeficiente de forma)&lt;/b&gt;: se calcula con la fórmula CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, donde L es la longitud del contorno exterior del LUMIVEX-grama y S es el área del LUMIVEX-grama.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normas de los parámetros calculados para un sector o para la imagen completa.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Energía (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Elevada</translation>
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
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Escriba para buscar…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Buscar hacia delante</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Buscar hacia atrás</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>No se ha podido vaciar el archivo de registro %1.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>No se han podido cargar las ventanas del programa (el módulo %1 junto al programa): %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>Tablas XLSX</translation>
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
        <translation>Batería</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador encendido</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tiempo de espera del ventilador</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Nivel de negro [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Ganancia [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Energía de descarga [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Frecuencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Nivel de potencia [0..100]</translation>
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
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Ventilador encendido</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Tiempo de espera del ventilador</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Recorte izquierdo</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Añadir persona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Editar persona</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Introduzca la fecha de nacimiento completa (día, mes y año) o deje el campo vacío</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>La fecha de nacimiento no puede estar en el futuro</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>El nombre puede tener como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>La nota puede tener como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>¿Eliminar la etiqueta?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>julios</translation>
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
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Introduzca un nombre</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Compruebe que estos dedos se presionan con la misma fuerza y en la posición correcta: %1 y %2. Los tamaños de las imágenes son demasiado diferentes.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Compruebe la presión y la posición correcta de los dedos %1 sobre el electrodo. El tamaño de la elipse inscrita del pulgar no debe ser menor que el de los demás dedos.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Compruebe la presión y la posición correcta de los dedos índice, medio y anular %1 sobre el electrodo. Los tamaños de la elipse inscrita deben ser casi iguales.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Compruebe la presión y la posición correcta de los dedos %1 sobre el electrodo. El tamaño de la elipse inscrita del meñique no debe ser mayor que el de los demás dedos.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>de ambas manos</translation>
    </message>
    <message>
        <source>left</source>
        <translation>de la mano izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>de la mano derecha</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Compruebe la posición vertical de la línea azul en estos dedos: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Se ha cortado parte del resplandor del dedo. Acerque estos dedos al centro del marco de la imagen: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Compruebe que ambos dedos están colocados correctamente: los tamaños de las imágenes son demasiado diferentes.</translation>
    </message>
</context>
</TS>
