<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> сат</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> минут</translation>
    </message>
    <message>
        <source> second</source>
        <translation> секунд</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Измени ознаку</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Energy L</source>
        <translation>Енергија Л</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Енергија Д</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Фактор облика Л</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Фактор облика Д</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Доминација леве енергије</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Доминација десне енергије</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Отпорност</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Равнотежа симпатикус/парасимпатикус</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Број органа у неравнотежи лево</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Број органа у неравнотежи десно</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Снижено</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптимално</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Повишено</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повећан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Веома висок</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Прекомеран</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Средња</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптимална</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Resilience</comment>
        <translation>Веома ниска</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Ниска</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Resilience</comment>
        <translation>Снижена</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Оптимална</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Resilience</comment>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Ниска</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Снижена</translation>
    </message>
    <message>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Просечна</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Нормална</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Снижено</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптимално</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Повишено</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Високо</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Прикажи податке за отклањање грешака</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>AreaStatistics</name>
    <message>
        <source>Begin</source>
        <translation>Почетак</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Крај</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Детаљи енергетског приказа</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Пређите показивачем преко сваке слике енергетског приказа да бисте изабрали орган или систем.</translation>
    </message>
</context>
<context>
    <name>AuraParam</name>
    <message>
        <source>%1, colour picture</source>
        <translation>%1, слика у боји</translation>
    </message>
    <message>
        <source>%1, black-and-white picture</source>
        <translation>%1, црно-бела слика</translation>
    </message>
</context>
<context>
    <name>AuraParams</name>
    <message>
        <source>Left view</source>
        <translation>Поглед слева</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Поглед спреда</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Поглед здесна</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Поређење</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Уравнотежени приказ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Пре – %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>После – %1</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Пређите показивачем преко сваке чакре да бисте видели опис</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сачувај енергетско поље</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(енергетско поље)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(чакре)</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Упореди поља</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Сви системи</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Физички циклус</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Емоционални циклус</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интелектуални циклус</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Прикажи од</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Дан</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Insert</source>
        <translation>Уметни</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Уређивач скрипти</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Изворни код</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Унесите параметар за претрагу…</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Трака са алаткама</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ново</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Покрени</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Покрени све</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Export finger images</source>
        <translation>Извези слике прстију</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ је измењен.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Отвори скрипту</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Скрипте (*.js)</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сачувај скрипту</translation>
    </message>
    <message>
        <source>The script was stopped: it ran longer than %1 s.</source>
        <translation>Скрипта је заустављена: радила је дуже од %1 s.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Необрађени изузетак у реду %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Резултати за %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>Could not write the pictures:
%1</source>
        <translation>Слике није могуће уписати:
%1</translation>
    </message>
    <message numerus="yes">
        <source>[%n paragraph(s) of output left out]</source>
        <translation>
            <numerusform>[изостављен је %n пасус излаза]</numerusform>
            <numerusform>[изостављена су %n пасуса излаза]</numerusform>
            <numerusform>[изостављено је %n пасуса излаза]</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine could not be started: %1</source>
        <translation>Механизам за скрипте није могуће покренути: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Uncaught exception: %1</source>
        <translation>Необрађени изузетак: %1</translation>
    </message>
    <message>
        <source>The script was stopped.</source>
        <translation>Скрипта је заустављена.</translation>
    </message>
    <message>
        <source>The script was ended: it needed more than the %1 MiB of memory that the script engine may take (setting &quot;calcscript/memoryLimit&quot;).</source>
        <translation>Скрипта је прекинута: требало јој је више од %1 MiB меморије, колико механизам за скрипте сме да заузме (подешавање „calcscript/memoryLimit”).</translation>
    </message>
    <message>
        <source>The script engine failed: %1</source>
        <translation>Механизам за скрипте није успео: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture window(s) not opened: one run opens at most %1.</source>
        <translation>
            <numerusform>%n прозор са сликом није отворен: једно покретање отвара највише %1.</numerusform>
            <numerusform>%n прозора са сликама нису отворена: једно покретање отвара највише %1.</numerusform>
            <numerusform>%n прозора са сликама није отворено: једно покретање отвара највише %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script engine ended with the script: what earlier runs kept is gone.</source>
        <translation>Механизам за скрипте се угасио заједно са скриптом: оно што су сачувала претходна покретања је изгубљено.</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибрација није успела. Проверите прикључак кабла за калибрацију и покушајте поново. Ако се проблем настави, обратите се локалном представнику.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Уређај није могуће калибрисати.</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Грешка при израчунавању података. Покушајте поново.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Погрешан положај титанијумског цилиндра.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Device not connected</source>
        <translation>Уређај није повезан</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нема</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Унутрашњи шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Највећи интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Најмањи интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ИД чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Полупречник области анализе</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Capture settings</source>
        <translation>Подешавања снимања</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Положај елипсе</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Прикажи секторе</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Врати положај елипсе</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Преузми слику</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметри уређаја</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Снимај видео</translation>
    </message>
</context>
<context>
    <name>CardListJSONTable</name>
    <message>
        <source>No card matches &quot;%1&quot;.</source>
        <translation>Ниједан картон не одговара изразу „%1”.</translation>
    </message>
    <message>
        <source>No card has the chosen labels.</source>
        <translation>Ниједан картон нема изабране ознаке.</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Листа картона</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Додај картон</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Филтрирај по ознаци</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Налепи мерење</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Куцајте за претрагу…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Обрисати корисника &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Conclusions</source>
        <translation>Закључци</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ж</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Број чакре</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Назив чакре</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Назив центра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Пројекција на физички ниво</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Кључне речи</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation>Контролисано осећање</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Психолошки аспекти</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Физички аспекти</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Функционалне манифестације</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Ефекат рада са чакром</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Алтернативна боја</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнатост</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Муладхара</translation>
    </message>
    <message>
        <source>Nervous system center 1</source>
        <translation>Центар нервног система 1</translation>
    </message>
    <message>
        <source>red</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Крај кичме између ануса и гениталија, подручје међице</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>животна снага, моћ, издржљивост</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земља</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>енергија Земље</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>чуло мириса</translation>
    </message>
    <message>
        <source>survival instinct, sense of security, groundedness, patience, trust in life</source>
        <translation>нагон за опстанак, осећај сигурности, утемељеност, стрпљење, поверење у живот</translation>
    </message>
    <message>
        <source>spine, bones, legs and feet, large intestine, rectum, kidneys</source>
        <translation>кичма, кости, ноге и стопала, дебело црево, ректум, бубрези</translation>
    </message>
    <message>
        <source>supplies the body with vital energy, supports stamina, immunity, the strength of the bones and the elimination of waste</source>
        <translation>снабдева тело животном енергијом, подржава издржљивост, имунитет, снагу костију и излучивање отпадних материја</translation>
    </message>
    <message>
        <source>strengthens the feeling of stability and safety, raises physical endurance and helps to stay calm under pressure</source>
        <translation>јача осећај стабилности и сигурности, повећава физичку издржљивост и помаже да се остане смирен под притиском</translation>
    </message>
    <message>
        <source>adrenal glands, kidneys, rectum, large intestine, spine, lower limbs and the whole skeleton</source>
        <translation>надбубрежне жлезде, бубрези, ректум, дебело црево, кичма, доњи удови и цео скелет</translation>
    </message>
    <message>
        <source>fear, insecurity, lack of energy, feeling of being uprooted</source>
        <translation>страх, несигурност, недостатак енергије, осећај искорењености</translation>
    </message>
    <message>
        <source>greed, stubbornness, attachment to material things</source>
        <translation>похлепа, тврдоглавост, везаност за материјалне ствари</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Свадиштана</translation>
    </message>
    <message>
        <source>Nervous system center 2</source>
        <translation>Центар нервног система 2</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>наранџаста</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm испод пупка, у висини стидне кости</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>привлачност, материјална креативност</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>енергија живота</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>чуло укуса</translation>
    </message>
    <message>
        <source>emotions, sensuality, creativity, joy of life, ability to accept change and pleasure</source>
        <translation>емоције, чулност, креативност, радост живљења, способност прихватања промена и задовољства</translation>
    </message>
    <message>
        <source>reproductive organs, bladder, kidneys, lymph</source>
        <translation>репродуктивни органи, мокраћна бешика, бубрези, лимфа</translation>
    </message>
    <message>
        <source>regulates the body fluids, reproduction and sexual energy</source>
        <translation>регулише телесне течности, размножавање и сексуалну енергију</translation>
    </message>
    <message>
        <source>opens access to emotions and creative impulses, increases attractiveness and helps to enjoy life without guilt</source>
        <translation>отвара приступ емоцијама и стваралачким подстицајима, повећава привлачност и помаже да се живот ужива без осећаја кривице</translation>
    </message>
    <message>
        <source>reproductive system, urinary bladder, kidneys, lymphatic system, balance of body fluids</source>
        <translation>репродуктивни систем, мокраћна бешика, бубрези, лимфни систем, равнотежа телесних течности</translation>
    </message>
    <message>
        <source>emotional coldness, guilt, loss of desire</source>
        <translation>емоционална хладноћа, кривица, губитак жеље</translation>
    </message>
    <message>
        <source>emotional dependence, restlessness, excess of pleasures</source>
        <translation>емоционална зависност, немир, претеривање у задовољствима</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <source>Nervous system center 3</source>
        <translation>Центар нервног система 3</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm изнад пупка, соларни плексус</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>воља, истрајност, моћ, одлучност</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ватра</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>морал</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>will power, self-esteem, personal power, ambition, self-discipline, responsibility</source>
        <translation>снага воље, самопоштовање, лична моћ, амбиција, самодисциплина, одговорност</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine</source>
        <translation>желудац, јетра, жучна кеса, гуштерача, слезина, танко црево</translation>
    </message>
    <message>
        <source>governs digestion and metabolism, distributes energy through the body and keeps the body temperature steady</source>
        <translation>управља варењем и метаболизмом, распоређује енергију кроз тело и одржава сталну телесну температуру</translation>
    </message>
    <message>
        <source>develops confidence and determination, makes it easier to set goals and reach them, to say no when needed and to act instead of waiting; it also supports digestion, a stable weight and the inner strength that lets a person keep his own course under the pressure of others</source>
        <translation>развија самопоуздање и одлучност, олакшава постављање и постизање циљева, да се каже не када је потребно и да се делује уместо чекања; подржава и варење, стабилну телесну тежину и унутрашњу снагу која човеку омогућава да под притиском других задржи сопствени курс</translation>
    </message>
    <message>
        <source>stomach, liver, gallbladder, pancreas, spleen, small intestine, the whole digestive tract</source>
        <translation>желудац, јетра, жучна кеса, гуштерача, слезина, танко црево, цео пробавни тракт</translation>
    </message>
    <message>
        <source>low self-esteem, indecision, dependence on the opinion of others</source>
        <translation>ниско самопоштовање, неодлучност, зависност од туђег мишљења</translation>
    </message>
    <message>
        <source>need to control, anger, perfectionism, overwork</source>
        <translation>потреба за контролом, бес, перфекционизам, преоптерећеност</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <source>Nervous system center 4</source>
        <translation>Центар нервног система 4</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>средиште грудног коша</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>љубав, доброта, саосећање, хармонија</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ваздух</translation>
    </message>
    <message>
        <source>love</source>
        <translation>љубав</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>органи додира</translation>
    </message>
    <message>
        <source>love, compassion, forgiveness, acceptance of oneself and others, emotional balance</source>
        <translation>љубав, саосећање, праштање, прихватање себе и других, емоционална равнотежа</translation>
    </message>
    <message>
        <source>heart, lungs, thymus, circulatory system, breast, arms and hands, upper back, shoulders</source>
        <translation>срце, плућа, тимус, крвоток, груди, руке и шаке, горњи део леђа, рамена</translation>
    </message>
    <message>
        <source>controls the heart and the blood circulation, breathing and the immune defence, and connects the lower and the upper chakras so that they work in balance</source>
        <translation>управља срцем и крвотоком, дисањем и имунолошком одбраном и повезује доње и горње чакре како би радиле у равнотежи</translation>
    </message>
    <message>
        <source>opens the heart to other people, helps to forgive old hurts and to accept oneself as one is; relations become warmer and more sincere, loneliness and jealousy lose their power, and the person feels part of the world around him; on the physical level it eases breathing, calms the heart rhythm and supports the immune system and the circulation of the blood</source>
        <translation>отвара срце према другим људима, помаже да се опросте старе повреде и да се прихвати себе онаквим какав јесте; односи постају топлији и искренији, усамљеност и љубомора губе моћ, а човек се осећа делом света око себе; на физичком нивоу олакшава дисање, смирује срчани ритам и подржава имуни систем и крвоток</translation>
    </message>
    <message>
        <source>loneliness, fear of being hurt, inability to accept love</source>
        <translation>усамљеност, страх од повреде, неспособност да се прихвати љубав</translation>
    </message>
    <message>
        <source>jealousy, possessive love, sacrifice of oneself for others</source>
        <translation>љубомора, посесивна љубав, жртвовање себе за друге</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Вишудха</translation>
    </message>
    <message>
        <source>Nervous system center 5</source>
        <translation>Центар нервног система 5</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>плаветна</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>корен врата, тимус</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>креативност, хармонија, прибраност, самоостварење</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Етар</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>креативност</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <source>self-expression, communication, truthfulness, creative speech, ability to listen</source>
        <translation>самоизражавање, комуникација, искреност, стваралачки говор, способност слушања</translation>
    </message>
    <message>
        <source>throat, thyroid gland, vocal cords, neck, mouth, ears</source>
        <translation>грло, штитна жлезда, гласне жице, врат, уста, уши</translation>
    </message>
    <message>
        <source>governs speech and hearing, the thyroid gland and the rate of metabolism, the upper airways and the ability to express thoughts and feelings</source>
        <translation>управља говором и слухом, штитном жлездом и брзином метаболизма, горњим дисајним путевима и способношћу изражавања мисли и осећања</translation>
    </message>
    <message>
        <source>frees the voice, helps to speak one&apos;s truth calmly and to be heard and understood by others</source>
        <translation>ослобађа глас, помаже да се мирно изговори сопствена истина и да вас други чују и разумеју</translation>
    </message>
    <message>
        <source>thyroid and parathyroid glands, throat, larynx, neck, ears, upper respiratory tract</source>
        <translation>штитна и паратироидне жлезде, ждрело, гркљан, врат, уши, горњи дисајни путеви</translation>
    </message>
    <message>
        <source>shyness, difficulty to speak, fear of judgement</source>
        <translation>стидљивост, тешкоће у говору, страх од осуде</translation>
    </message>
    <message>
        <source>talkativeness, arrogance, not listening to others</source>
        <translation>брбљивост, ароганција, неслушање других</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Аџна</translation>
    </message>
    <message>
        <source>Nervous system center 6</source>
        <translation>Центар нервног система 6</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>средиште мозга, епифиза</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>мудрост, воља</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлост</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>ум, интуиција</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>интуиција</translation>
    </message>
    <message>
        <source>intuition, imagination, insight, clarity of thought, memory, concentration and wisdom</source>
        <translation>интуиција, машта, увид, јасноћа мисли, памћење, концентрација и мудрост</translation>
    </message>
    <message>
        <source>brain, eyes, pituitary and pineal glands, nervous system</source>
        <translation>мозак, очи, хипофиза и епифиза, нервни систем</translation>
    </message>
    <message>
        <source>governs thinking, memory and concentration, vision and the hormonal regulation through the pituitary gland; it lets a person see connections between events, foresee their course and take decisions in time</source>
        <translation>управља мишљењем, памћењем и концентрацијом, видом и хормонском регулацијом преко хипофизе; омогућава човеку да види везе између догађаја, предвиди њихов ток и благовремено донесе одлуке</translation>
    </message>
    <message>
        <source>sharpens attention and memory, develops intuition and imagination and helps to see a situation as a whole; thoughts become clearer, sleep deeper, and decisions are taken with less doubt</source>
        <translation>изоштрава пажњу и памћење, развија интуицију и машту и помаже да се ситуација сагледа у целини; мисли постају јасније, сан дубљи, а одлуке се доносе са мање сумње</translation>
    </message>
    <message>
        <source>brain, eyes, nose, pituitary and pineal glands, the hormonal system and the central regulation of sleep and waking</source>
        <translation>мозак, очи, нос, хипофиза и епифиза, хормонски систем и централна регулација сна и будности</translation>
    </message>
    <message>
        <source>confusion, poor memory, lack of imagination</source>
        <translation>збуњеност, слабо памћење, недостатак маште</translation>
    </message>
    <message>
        <source>living in fantasies, headaches, overthinking</source>
        <translation>живот у маштаријама, главобоље, претерано размишљање</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <source>Nervous system center 7</source>
        <translation>Центар нервног система 7</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>теме главе</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космичка перцепција, надсвест, јединство</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>воља, свест, креативност</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>колективни ум</translation>
    </message>
    <message>
        <source>spirituality, feeling of unity, higher consciousness, inner peace, meaning of life</source>
        <translation>духовност, осећај јединства, виша свест, унутрашњи мир, смисао живота</translation>
    </message>
    <message>
        <source>cerebral cortex, central nervous system, pineal gland, skin</source>
        <translation>мождана кора, централни нервни систем, епифиза, кожа</translation>
    </message>
    <message>
        <source>connects the person with the whole, gives the sense of meaning and purpose, regulates the rhythms of the body through the pineal gland and coordinates the work of all other centres and of the nervous system</source>
        <translation>повезује човека са целином, даје осећај смисла и сврхе, преко епифизе регулише ритмове тела и усклађује рад свих других центара и нервног система</translation>
    </message>
    <message>
        <source>brings inner peace and the feeling of being part of something greater; the person finds meaning in what he does, worries lose their hold, and the energy of all other chakras is gathered and directed towards growth and creation</source>
        <translation>доноси унутрашњи мир и осећај да смо део нечег већег; човек налази смисао у ономе што ради, бриге губе стисак, а енергија свих других чакри се сабира и усмерава ка расту и стварању</translation>
    </message>
    <message>
        <source>cerebral cortex, central and peripheral nervous system, pineal gland, skin, the daily rhythms of sleep and activity and the coordination of the body as a whole</source>
        <translation>мождана кора, централни и периферни нервни систем, епифиза, кожа, дневни ритмови сна и активности и усклађивање тела као целине</translation>
    </message>
    <message>
        <source>apathy, loss of meaning, isolation</source>
        <translation>апатија, губитак смисла, изолација</translation>
    </message>
    <message>
        <source>detachment from everyday life, spiritual pride</source>
        <translation>одвојеност од свакодневног живота, духовна охолост</translation>
    </message>
    <message>
        <source>Centers of the autonomic nervous system</source>
        <translation>Центри аутономног нервног система</translation>
    </message>
    <message>
        <source>Organs and Systems under control:</source>
        <translation>Органи и системи под контролом:</translation>
    </message>
    <message>
        <source>Psychological aspects:</source>
        <translation>Психолошки аспекти:</translation>
    </message>
    <message>
        <source>The psychosomatic approach</source>
        <translation>Психосоматски приступ</translation>
    </message>
    <message>
        <source>The Lumivex software shows the energy of the body in the form of seven centres placed along the spine, the chakras of Ayurvedic medicine. The chakra sectors differ from the finger sectors used for the organs and systems: each chakra gathers the sectors of several fingers that the Ayurvedic tradition assigns to it.</source>
        <translation>Софтвер Lumivex приказује енергију тела у облику седам центара дуж кичме, чакри ајурведске медицине. Сектори чакри разликују се од сектора прстију који се користе за органе и системе: свака чакра обједињује секторе више прстију које јој ајурведска традиција приписује.</translation>
    </message>
    <message>
        <source>The size of a centre shows the energy of its sectors. The balance of a centre is the difference between the left and the right hand: a centre shifted to one side receives more energy from that hand.</source>
        <translation>Величина центра показује енергију његових сектора. Равнотежа центра је разлика између леве и десне руке: центар померен на једну страну добија више енергије од те руке.</translation>
    </message>
    <message>
        <source>The corridors around the axis show how far a centre deviates from the norm: inside the grey or green corridor the deviation is normal, in the yellow corridor it is average, and in the red corridor it is high.</source>
        <translation>Појасеви око осе показују колико центар одступа од норме: унутар сивог или зеленог појаса одступање је нормално, у жутом појасу средње, а у црвеном појасу високо.</translation>
    </message>
    <message>
        <source>A deviation to the left side of the picture points to introversion, a turning inward of the energy of the centre; a deviation to the right side points to extraversion, an outward expression of it. Both extremes are described below for each chakra.</source>
        <translation>Одступање ка левој страни слике указује на интровертност, окретање енергије центра ка унутра; одступање ка десној страни указује на екстравертност, њено изражавање ка споља. Обе крајности су описане у наставку за сваку чакру.</translation>
    </message>
    <message>
        <source>Chakra %1 (%2)</source>
        <translation>Чакра %1 (%2)</translation>
    </message>
    <message>
        <source>Extreme introversion:</source>
        <translation>Крајња интровертност:</translation>
    </message>
    <message>
        <source>Extreme extraversion:</source>
        <translation>Крајња екстравертност:</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <source>Application</source>
        <translation>Примена</translation>
    </message>
</context>
<context>
    <name>ChakraMusicError</name>
    <message>
        <source>Error : Unable to start the pitch shifter.</source>
        <translation>Грешка: није могуће покренути промену висине тона.</translation>
    </message>
    <message>
        <source>Error : Unable to access input stream for reading</source>
        <translation>Грешка: није могуће приступити улазном току ради читања</translation>
    </message>
    <message>
        <source>Input file uses unsupported encoding.</source>
        <translation>Улазна датотека користи неподржано кодирање.</translation>
    </message>
    <message>
        <source>Error : The sound sample is longer than four minutes.</source>
        <translation>Грешка: звучни узорак траје дуже од четири минута.</translation>
    </message>
    <message>
        <source>Error : The file &quot;%1&quot; holds no sound.</source>
        <translation>Грешка: датотека „%1“ не садржи звук.</translation>
    </message>
    <message>
        <source>Error : Unable to access output file stream.</source>
        <translation>Грешка: није могуће приступити току излазне датотеке.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for writing.</source>
        <translation>Грешка: датотеку „%1“ није могуће отворити ради уписа.</translation>
    </message>
    <message>
        <source>Error : Unable to open file &quot;%1&quot; for reading.</source>
        <translation>Грешка: датотеку „%1“ није могуће отворити ради читања.</translation>
    </message>
    <message>
        <source>Error while writing to a wav file.</source>
        <translation>Грешка при упису WAV датотеке.</translation>
    </message>
    <message>
        <source>
Only 8/16 bit sample WAV files supported. Can&apos;t open WAV file with %1 bit sample format. </source>
        <translation>
Подржане су само WAV датотеке са узорцима од 8 или 16 бита. WAV датотеку са узорцима од %1 бита није могуће отворити. </translation>
    </message>
    <message>
        <source>Input file is corrupt or not a WAV file</source>
        <translation>Улазна датотека је оштећена или није WAV датотека</translation>
    </message>
    <message>
        <source>Error: WavInFile::read(char*, int) works only with 8bit samples.</source>
        <translation>Грешка: WavInFile::read(char*, int) ради само са узорцима од 8 бита.</translation>
    </message>
    <message>
        <source>Error: WavOutFile::write(const char*, int) accepts only 8bit samples.</source>
        <translation>Грешка: WavOutFile::write(const char*, int) прихвата само узорке од 8 бита.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнатост</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Асиметрија</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Поравнатост</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Просечна енергија</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Подаци о нервном центру</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Подаци о чакри</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Поравнатост</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Посао</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Према другима</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Друштвени живот</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Екстраверт</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Према себи</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Унутрашње емоције</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Интроверт</translation>
    </message>
</context>
<context>
    <name>ChakrasDynamicWindow</name>
    <message>
        <source>Dynamics of the chakras</source>
        <translation>Динамика чакри</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Chakra Asymmetry %1</source>
        <translation>Асиметрија чакре %1</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <source>Compare</source>
        <translation>Поређење</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Обриши све</translation>
    </message>
    <message>
        <source>By comparing three consecutive scans, you get additional information with an analysis of the psycho-emotional state.</source>
        <translation>Поређењем три узастопна мерења добијате додатне информације уз анализу психоемоционалног стања.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Уклонити из поређења?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Very low</source>
        <translation>Веома ниско</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимално</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Веома високо</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Поређење</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графикони</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Дијаграми</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облак</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Неуродинамичке карактеристике</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Равнотежа</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Криве</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Неуродинамика</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у бојама</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Лева енергија</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Предња енергија</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Десна енергија</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Поравнатост чакри</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Поравнатост нервних центара</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Поређење %1 – графикони</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Поређење %1 – дијаграми</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Поређење %1 – облак</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Поређење %1 – статистика</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Поређење %1</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Упореди енергетско поље</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Упореди дијаграм</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Равнотежа %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Упореди поља</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Упореди параметре</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Учитавање… (%1/%2)</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>прст</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Не приказуј више ову поруку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Преглед пре штампе</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF датотеке (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Датотеку није могуће отворити: %1</translation>
    </message>
    <message>
        <source>The file holds no experiment.</source>
        <translation>Датотека не садржи мерење.</translation>
    </message>
    <message>
        <source>The file holds no experiment information.</source>
        <translation>Датотека не садржи податке о мерењу.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of the file could not be read:</source>
        <translation>
            <numerusform>%n слику из датотеке није могуће прочитати:</numerusform>
            <numerusform>%n слике из датотеке није могуће прочитати:</numerusform>
            <numerusform>%n слика из датотеке није могуће прочитати:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>и још %n.</numerusform>
            <numerusform>и још %n.</numerusform>
            <numerusform>и још %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ж</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Енергетско одступање</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Равнотежа</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>#%1 %2</source>
        <translation>Бр. %1 %2</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин јанг</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Јин</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Систем</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Прст</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>The file is %1 bytes large; files larger than %2 bytes are not opened (data/maxFileSize).</source>
        <translation>Датотека има %1 бајтова; датотеке веће од %2 бајтова се не отварају (data/maxFileSize).</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Филтер датума</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Device config</source>
        <translation>Конфигурација уређаја</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолинија</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>QC Сheck</source>
        <translation>Провера квалитета</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Нефилтрирана слика</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Прикажи центар слике</translation>
    </message>
    <message>
        <source>Image center (X, Y)</source>
        <translation>Центар слике (X, Y)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија горњег сектора, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија доњег сектора, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија левог сектора, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија десног сектора, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Top/bottom difference, %</source>
        <translation>Разлика горе/доле, %</translation>
    </message>
    <message>
        <source>Left/right difference, %</source>
        <translation>Разлика лево/десно, %</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Највећи интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Најмањи интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нема</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Прикажи филтрирани спектар</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почни</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Inner ellipse</source>
        <translation>Унутрашња елипса</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетска равнотежа</translation>
    </message>
    <message>
        <source>Charge control</source>
        <translation>Контрола пуњења</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Повезивање… Сачекајте.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ИД чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Филтер шума</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Мерење</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Преузми слику</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Учитај параметре</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серија мерења</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Број слика</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> секунди</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметри уређаја</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Уређај није повезан</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>У току…</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извадите метални уметак цилиндра, проветрите простор око стаклене електроде и вратите метални уметак цилиндра.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следећи циклус почиње за %n секунду</numerusform>
            <numerusform>Следећи циклус почиње за %n секунде</numerusform>
            <numerusform>Следећи циклус почиње за %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Wrong inner radius: %1</source>
        <translation>Погрешан унутрашњи полупречник: %1</translation>
    </message>
    <message>
        <source>Wrong energy balance between the top and bottom parts of the image %1% (%2/%3)</source>
        <translation>Погрешна енергетска равнотежа између горњег и доњег дела слике %1% (%2/%3)</translation>
    </message>
    <message>
        <source>Wrong energy balance between the left and right parts of the image %1% (%2/%3)</source>
        <translation>Погрешна енергетска равнотежа између левог и десног дела слике %1% (%2/%3)</translation>
    </message>
    <message>
        <source>New value set: %1</source>
        <translation>Постављена нова вредност: %1</translation>
    </message>
    <message>
        <source>Parameters do not exist</source>
        <translation>Параметри не постоје</translation>
    </message>
    <message>
        <source>QC Check passed.</source>
        <translation>Провера квалитета је успешна.</translation>
    </message>
    <message>
        <source>Please stop the QC Check.</source>
        <translation>Зауставите проверу квалитета.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Учитавање података о уређају…</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Грешка при учитавању података</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ИД чипа</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Датум почетка рада</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Датум последњег снимања</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Датум последње калибрације</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Укупан број мерења</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Укупан број снимања</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Примени измене</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Унапред задата подешавања</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Учитај</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Врати подразумеване вредности</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Кориснички дефинисано</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Подешавање са тим именом већ постоји.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Обрисати подешавање?</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Right eye</source>
        <translation>Десно око</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Десно уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Вилица, зуби десне стране</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Штитна жлезда, ждрело, гркљан, душник</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Вилица, зуби леве стране</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Лево уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Лево око</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Мождана зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Кичма – вратни део</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Кичма – грудни део</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Кичма – слабински део</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крсна кост, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Тртична кост, зона мале карлице, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Тртична кост, зона мале карлице</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепо црево</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Црвуљак</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Узлазно дебело црево</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Попречно дебело црево</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудна зона, респираторни систем</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имуни систем</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Жучна кеса</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Десни бубрег</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Мождана зона (крвни судови)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Хипофиза</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Штитна жлезда</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Гуштерача</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надбубрежна жлезда</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Урогенитални систем</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Слезина</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Хипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Епифиза</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Дванаестопалачно црево</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Вито црево</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Респираторни систем</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Млечне жлезде, респираторни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарни судови</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Силазно дебело црево</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмоидно црево</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ректум, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ректум</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Леви бубрег</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Трбушна зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Леви део срца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Празно црево</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Десни део срца</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Прикажи ознаке</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Прикажи наслов</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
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
        <translation>Назив</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Повезана са елементима</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управља</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Повезана са следећим органима</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Обележја неравнотеже могу бити</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>За уравнотежење ајурведа препоручује</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Енергетско одступање</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>ваздух и етар (простор)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>кретање, укључујући дисање, крвоток и нервне импулсе</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>дебело црево, мозак, бутине, кости, бубрег, мокраћна бешика, гуштерача</translation>
    </message>
    <message>
        <source>anxiety, dry skin, constipation, restless sleep</source>
        <translation>анксиозност, сува кожа, затвор, немиран сан</translation>
    </message>
    <message>
        <source>warm, moist and grounding foods, a regular daily routine, oil massage and enough rest</source>
        <translation>топла, влажна и приземљујућа храна, редован дневни ритам, масажа уљем и довољно одмора</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Пита</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>ватра и вода</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>варење, метаболизам и стварање енергије</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>танко црево, јетра, слезина, жучна кеса, бубрег, срце, гуштерача</translation>
    </message>
    <message>
        <source>irritability, inflammation, heartburn, overheating</source>
        <translation>раздражљивост, упала, горушица, прегревање</translation>
    </message>
    <message>
        <source>cooling foods such as sweet fruit and leafy greens, moderation in work, time in nature and calm exercise</source>
        <translation>расхлађујућа храна као што су слатко воће и лиснато поврће, умереност у раду, време у природи и мирно вежбање</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>земља и вода</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>структура и подмазивање у телу</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудац, плућа, перикард, троструки грејач, мокраћна бешика, гуштерача</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, attachment, slow digestion</source>
        <translation>летаргија, гојење, загушење, везаност, споро варење</translation>
    </message>
    <message>
        <source>light, warm and spicy foods, regular vigorous exercise, variety and early rising</source>
        <translation>лака, топла и зачињена храна, редовно интензивно вежбање, разноврсност и рано устајање</translation>
    </message>
    <message>
        <source>Ayurveda recognises three fundamental energies, the doshas, that govern the physiological and psychological functions of the body: Vata, Pitta and Kapha. Every person has a unique combination of them, set at birth, which Ayurveda calls the constitution or Prakriti. It shapes the build of the body, the metabolism and the temperament. Life style, food, season, age and stress shift the doshas away from this natural balance, and Ayurveda holds such imbalances to be the root of most health issues. The values below show how far each dosha deviates from its balanced state.</source>
        <translation>Ајурведа познаје три основне енергије, доше, које управљају физиолошким и психолошким функцијама тела: вату, питу и капху. Свака особа има њихову јединствену комбинацију, одређену при рођењу, коју ајурведа назива конституцијом или пракрити. Она обликује грађу тела, метаболизам и темперамент. Начин живота, исхрана, годишње доба, старост и стрес померају доше из ове природне равнотеже, а ајурведа такве неравнотеже сматра кореном већине здравствених проблема. Вредности у наставку показују колико свака доша одступа од свог уравнотеженог стања.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Енергетско одступање</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Подаци о доши</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>The downloaded file could not be stored on this computer.</source>
        <translation>Преузету датотеку није могуће сачувати на овом рачунару.</translation>
    </message>
    <message>
        <source>The download of this experiment was cut short. Please check the internet connection and try again.</source>
        <translation>Преузимање овог мерења је прекинуто. Проверите интернет везу и покушајте поново.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Уреди документ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Подебљано</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курзив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подвучено</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Поравнај лево</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Поравнај по средини</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Поравнај десно</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Обострано поравнање</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Боја фонта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Позадина</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Уметни слику</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Штампај документ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Подели</translation>
    </message>
    <message>
        <source>There is no folder to write the document to.</source>
        <translation>Нема фасцикле у коју би се документ уписао.</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit image</source>
        <translation>Уреди слику</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Боја попуне</translation>
    </message>
    <message>
        <source>Edit finger image</source>
        <translation>Уреди слику прста</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Величина четкице</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Уреди елипсу</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Врати елипсу</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Уреди мерење ван мреже</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Very low</source>
        <translation>Веома ниско</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормално</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Веома високо</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>енергија</translation>
    </message>
    <message>
        <source>left</source>
        <translation>лево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>десно</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнатост</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>HS left</source>
        <translation>HS лево</translation>
    </message>
    <message>
        <source>HS right</source>
        <translation>HS десно</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <source>Recommendations</source>
        <translation>Препоруке</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Нормално</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Равнотежа</translation>
    </message>
    <message>
        <source>Level of energy: %1</source>
        <translation>Ниво енергије: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органи</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Меридијани</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Prepared by the Lumivex wellness team&lt;/i&gt;</source>
        <translation>Закључци и препоруке о начину живота&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Припремио Lumivex тим за добробит&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Следеће области вашег живота треба кориговати:</translation>
    </message>
    <message>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ваш начин живота је идеалан! Како сте то постигли?! Поделите своје тајне са другима.</translation>
    </message>
    <message>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ваш начин живота је скоро идеалан. Заиста смо импресионирани!</translation>
    </message>
    <message>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Имате нормалан начин живота, али има простора за побољшање. Можете још боље.</translation>
    </message>
    <message>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Имате уобичајен начин живота, али можете боље!</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Low energy is frequently caused by lifestyle factors such as short or broken sleep, irregular meals, too little movement and lasting strain. Small, steady changes usually bring it back.</source>
        <translation>Ниску енергију често узрокују чиниоци начина живота као што су кратак или испрекидан сан, нередовни оброци, премало кретања и дуготрајно оптерећење. Мале, доследне промене је обично враћају.</translation>
    </message>
    <message>
        <source>Prioritize high-quality sleep: seven to nine hours at regular times.</source>
        <translation>Дајте предност квалитетном сну: седам до девет сати у редовно време.</translation>
    </message>
    <message>
        <source>Maintain hydration by drinking sufficient water through the day.</source>
        <translation>Одржавајте хидратацију пијући довољно воде током дана.</translation>
    </message>
    <message>
        <source>Eat a balanced diet focused on unprocessed foods, vegetables, fruit and protein.</source>
        <translation>Храните се уравнотежено, са нагласком на непрерађеној храни, поврћу, воћу и протеинима.</translation>
    </message>
    <message>
        <source>Engage in regular physical activity, even a short daily walk.</source>
        <translation>Редовно се бавите физичком активношћу, макар и кратком дневном шетњом.</translation>
    </message>
    <message>
        <source>Manage stress through relaxation techniques such as slow breathing or meditation.</source>
        <translation>Управљајте стресом техникама опуштања као што су споро дисање или медитација.</translation>
    </message>
    <message>
        <source>Use Tunari device every night before going to sleep.</source>
        <translation>Користите уређај Tunari сваке вечери пре спавања.</translation>
    </message>
    <message>
        <source>Avoid heavy meals and added sugars that cause energy crashes.</source>
        <translation>Избегавајте тешке оброке и додати шећер који изазивају нагле падове енергије.</translation>
    </message>
    <message>
        <source>Drink 1-2 litters of water per day.</source>
        <translation>Пијте 1–2 литра воде дневно.</translation>
    </message>
    <message>
        <source>Break up long periods of sitting with movement or stretches.</source>
        <translation>Прекидајте дуго седење кретањем или истезањем.</translation>
    </message>
    <message>
        <source>Low energy and high stress often reinforce each other: strain disturbs sleep and recovery, and tiredness makes every demand feel heavier.</source>
        <translation>Ниска енергија и висок стрес често се међусобно појачавају: оптерећење ремети сан и опоравак, а умор чини да сваки захтев делује теже.</translation>
    </message>
    <message>
        <source>The most appropriate approach is to restore recovery first and to lower the load step by step:</source>
        <translation>Најприкладнији приступ је да прво обновите опоравак и постепено смањујете оптерећење:</translation>
    </message>
    <message>
        <source>Treat sleep as the first recovery target</source>
        <translation>Нека сан буде први циљ опоравка</translation>
    </message>
    <message>
        <source>Keep a consistent wake time, including weekends.</source>
        <translation>Устајте у исто време, и викендом.</translation>
    </message>
    <message>
        <source>Create a quiet, dark, cool bedroom and keep screens out of it.</source>
        <translation>Уредите тиху, мрачну и хладну спаваћу собу и држите екране ван ње.</translation>
    </message>
    <message>
        <source>Avoid late heavy meals, alcohol, and caffeine close to bedtime.</source>
        <translation>Избегавајте касне тешке оброке, алкохол и кофеин пред спавање.</translation>
    </message>
    <message>
        <source>If there is loud snoring, breathing pauses or unrefreshing sleep, have it checked by a doctor.</source>
        <translation>Ако постоји гласно хркање, паузе у дисању или сан који не освежава, нека то провери лекар.</translation>
    </message>
    <message>
        <source>Use gentle, paced activity</source>
        <translation>Упражњавајте благу, одмерену активност</translation>
    </message>
    <message>
        <source>Begin with manageable movement such as ten minutes of walking and add a little each week.</source>
        <translation>Почните са кретањем које можете да савладате, на пример десет минута хода, и сваке недеље додајте мало.</translation>
    </message>
    <message>
        <source>Avoid the &amp;laquo;boom-and-bust&amp;raquo; pattern of doing too much on good days and crashing afterwards.</source>
        <translation>Избегавајте образац &amp;laquo;успона и слома&amp;raquo;, када у добрим данима урадите превише, а затим се сломите.</translation>
    </message>
    <message>
        <source>Regular activity can support sleep, mood, concentration and stress tolerance.</source>
        <translation>Редовна активност може подржати сан, расположење, концентрацију и отпорност на стрес.</translation>
    </message>
    <message>
        <source>Stabilize nutrition and hydration</source>
        <translation>Стабилизујте исхрану и хидратацију</translation>
    </message>
    <message>
        <source>Eat regular meals containing protein, vegetables or fruit and whole grains.</source>
        <translation>Једите редовне оброке са протеинима, поврћем или воћем и интегралним житарицама.</translation>
    </message>
    <message>
        <source>Avoid using repeated caffeine or high-sugar foods to push through tiredness.</source>
        <translation>Избегавајте да умор савладавате поновљеним кофеином или веома слатком храном.</translation>
    </message>
    <message>
        <source>Ensure adequate fluid intake through the day.</source>
        <translation>Обезбедите довољан унос течности током дана.</translation>
    </message>
    <message>
        <source>Reduce the stress load, not only the stress response</source>
        <translation>Смањите оптерећење стресом, а не само реакцију на њега</translation>
    </message>
    <message>
        <source>Identify the two or three largest stressors and choose one practical step for each.</source>
        <translation>Препознајте два или три највећа извора стреса и за сваки изаберите један практичан корак.</translation>
    </message>
    <message>
        <source>Use brief daily down-regulation practices such as slow breathing or a quiet walk.</source>
        <translation>Користите кратке дневне вежбе смиривања као што су споро дисање или мирна шетња.</translation>
    </message>
    <message>
        <source>If anxiety, low mood, irritability or poor concentration last for weeks, talk to a professional.</source>
        <translation>Ако анксиозност, лоше расположење, раздражљивост или слаба концентрација трају недељама, разговарајте са стручњаком.</translation>
    </message>
    <message>
        <source>Start writing down your daily activity</source>
        <translation>Почните да записујете своје дневне активности</translation>
    </message>
    <message>
        <source>Record sleep timing and quality, meals, activity, stressors and energy levels to see patterns.</source>
        <translation>Бележите време и квалитет сна, оброке, активност, изворе стреса и ниво енергије да бисте уочили обрасце.</translation>
    </message>
    <message>
        <source>Consult with professional</source>
        <translation>Посаветујте се са стручњаком</translation>
    </message>
    <message>
        <source>Seek urgent help</source>
        <translation>Потражите хитну помоћ</translation>
    </message>
    <message>
        <source>Obtain urgent medical care for fatigue that comes with chest pain, shortness of breath, fainting, sudden weakness or thoughts of self-harm.</source>
        <translation>Хитно потражите медицинску помоћ ако умор прате бол у грудима, кратак дах, несвестица, изненадна слабост или мисли о самоповређивању.</translation>
    </message>
    <message>
        <source>A practical initial goal is not to achieve peak energy immediately, but to make the days more stable and predictable.</source>
        <translation>Практичан почетни циљ није да се одмах постигне врхунска енергија, већ да дани постану стабилнији и предвидљивији.</translation>
    </message>
    <message>
        <source>You are in optimal zone. Keep moving this way.</source>
        <translation>Налазите се у оптималној зони. Наставите тако.</translation>
    </message>
    <message>
        <source>Elevated stress should be treated as a meaningful health signal: it is not yet harmful, but it tells you that the load is larger than the recovery.</source>
        <translation>Повишен стрес треба схватити као значајан здравствени сигнал: још није штетан, али вам говори да је оптерећење веће од опоравка.</translation>
    </message>
    <message>
        <source>Immediate measures</source>
        <translation>Хитне мере</translation>
    </message>
    <message>
        <source>Use slow breathing for 3 to 5 minutes: breathe in for four seconds and out for six.</source>
        <translation>Дишите споро 3 до 5 минута: удах четири секунде, издах шест.</translation>
    </message>
    <message>
        <source>Take short breaks away from screens every hour.</source>
        <translation>Сваког сата направите кратку паузу даље од екрана.</translation>
    </message>
    <message>
        <source>Go outside for a walk in daylight once a day.</source>
        <translation>Једном дневно изађите у шетњу на дневној светлости.</translation>
    </message>
    <message>
        <source>Limit caffeine after noon.</source>
        <translation>Ограничите кофеин после поднева.</translation>
    </message>
    <message>
        <source>Do not keep your phone near the bed at night.</source>
        <translation>Не држите телефон ноћу близу кревета.</translation>
    </message>
    <message>
        <source>Daily foundations</source>
        <translation>Дневне основе</translation>
    </message>
    <message>
        <source>Good sleep is the main issue: keep regular bed and wake times.</source>
        <translation>Добар сан је најважнији: држите се редовног времена одласка на спавање и буђења.</translation>
    </message>
    <message>
        <source>Eat regular meals and do not skip breakfast.</source>
        <translation>Једите редовне оброке и не прескачите доручак.</translation>
    </message>
    <message>
        <source>Move for at least twenty minutes on most days.</source>
        <translation>Већину дана се крећите бар двадесет минута.</translation>
    </message>
    <message>
        <source>Plan a short time each day that is only for yourself.</source>
        <translation>Сваког дана испланирајте мало времена само за себе.</translation>
    </message>
    <message>
        <source>Maintain contact with at least one supportive person.</source>
        <translation>Одржавајте контакт са бар једном особом која вас подржава.</translation>
    </message>
    <message>
        <source>Psychological strategies</source>
        <translation>Психолошке стратегије</translation>
    </message>
    <message>
        <source>Keep a brief stress log for 1 to 2 weeks: what happened, how you felt, what helped.</source>
        <translation>Водите кратак дневник стреса 1 до 2 недеље: шта се догодило, како сте се осећали, шта је помогло.</translation>
    </message>
    <message>
        <source>Separate what you can change from what you cannot, and act on the first.</source>
        <translation>Одвојите оно што можете да промените од онога што не можете и деловајте на прво.</translation>
    </message>
    <message>
        <source>Set realistic daily priorities and say no to tasks that can wait.</source>
        <translation>Поставите реалне дневне приоритете и реците не задацима који могу да сачекају.</translation>
    </message>
    <message>
        <source>If work is a major contributor, talk about workload and expectations with the people involved.</source>
        <translation>Ако посао знатно доприноси, разговарајте о обиму посла и очекивањима са укљученим особама.</translation>
    </message>
    <message>
        <source>For the next two weeks, prioritize consistency over intensity:</source>
        <translation>Наредне две недеље дајте предност доследности у односу на интензитет:</translation>
    </message>
    <message>
        <source>Fixed sleep and wake times.</source>
        <translation>Стално време одласка на спавање и буђења.</translation>
    </message>
    <message>
        <source>Twenty minutes of gentle-to-moderate movement most days.</source>
        <translation>Већину дана двадесет минута благог до умереног кретања.</translation>
    </message>
    <message>
        <source>Five minutes of slow breathing or grounding twice daily.</source>
        <translation>Два пута дневно пет минута спорог дисања или приземљења.</translation>
    </message>
    <message>
        <source>One meaningful social contact daily or several times per week.</source>
        <translation>Један смислен друштвени контакт дневно или неколико пута недељно.</translation>
    </message>
    <message>
        <source>One clearly defined, manageable action on the main stressor.</source>
        <translation>Један јасно одређен, изводљив корак у вези са главним извором стреса.</translation>
    </message>
    <message>
        <source>A brief review at the end of each week of what helped and what did not.</source>
        <translation>Кратак преглед на крају сваке недеље: шта је помогло, а шта није.</translation>
    </message>
    <message>
        <source>High stress is not simply a matter of feeling busy: it keeps the body in alarm, disturbs sleep and digestion and wears down the reserves over time.</source>
        <translation>Висок стрес није само осећај заузетости: држи тело у стању узбуне, ремети сан и варење и временом исцрпљује резерве.</translation>
    </message>
    <message>
        <source>Immediate priorities</source>
        <translation>Хитни приоритети</translation>
    </message>
    <message>
        <source>Use slow breathing for 2 to 3 minutes several times a day.</source>
        <translation>Неколико пута дневно дишите споро 2 до 3 минута.</translation>
    </message>
    <message>
        <source>Reduce the tasks of the coming days to what is really necessary.</source>
        <translation>Сведите задатке наредних дана на оно што је заиста неопходно.</translation>
    </message>
    <message>
        <source>Protect the hours of sleep before anything else.</source>
        <translation>Пре свега заштитите сате сна.</translation>
    </message>
    <message>
        <source>Tell someone you trust how you are doing.</source>
        <translation>Реците некоме коме верујете како сте.</translation>
    </message>
    <message>
        <source>Avoid using alcohol, nicotine, or sedatives as the main method of coping.</source>
        <translation>Немојте користити алкохол, никотин или седативе као главни начин суочавања.</translation>
    </message>
    <message>
        <source>Daily recommendations</source>
        <translation>Дневне препоруке</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep and wake schedule.</source>
        <translation>Одржавајте сталан распоред спавања и буђења.</translation>
    </message>
    <message>
        <source>Eat regular, simple meals.</source>
        <translation>Једите редовне, једноставне оброке.</translation>
    </message>
    <message>
        <source>Walk or move gently every day, preferably outdoors.</source>
        <translation>Сваког дана шетајте или се благо крећите, по могућству напољу.</translation>
    </message>
    <message>
        <source>Limit news, social media and screens in the evening.</source>
        <translation>Увече ограничите вести, друштвене мреже и екране.</translation>
    </message>
    <message>
        <source>Plan short pauses between demanding tasks.</source>
        <translation>Планирајте кратке паузе између захтевних задатака.</translation>
    </message>
    <message>
        <source>Keep caffeine low and avoid it after noon.</source>
        <translation>Држите кофеин на ниском нивоу и избегавајте га после поднева.</translation>
    </message>
    <message>
        <source>Track stress triggers, sleep, caffeine, symptoms, and recovery in a short daily note.</source>
        <translation>У кратку дневну белешку уписујте окидаче стреса, сан, кофеин, симптоме и опоравак.</translation>
    </message>
    <message>
        <source>Urgent warning signs</source>
        <translation>Хитни знаци упозорења</translation>
    </message>
    <message>
        <source>Seek urgent medical help for chest pain, palpitations with dizziness, shortness of breath, panic that does not settle or thoughts of harming yourself.</source>
        <translation>Потражите хитну медицинску помоћ код бола у грудима, лупања срца са вртоглавицом, кратког даха, панике која не пролази или мисли о самоповређивању.</translation>
    </message>
    <message>
        <source>Practical conclusion</source>
        <translation>Практичан закључак</translation>
    </message>
    <message>
        <source>A reasonable starting plan is:</source>
        <translation>Разуман почетни план је:</translation>
    </message>
    <message>
        <source>Stabilize sleep and meal timing.</source>
        <translation>Стабилизујте време спавања и оброка.</translation>
    </message>
    <message>
        <source>Add daily light movement and brief breathing practice.</source>
        <translation>Додајте свакодневно лагано кретање и кратку вежбу дисања.</translation>
    </message>
    <message>
        <source>Reduce caffeine and unnecessary stimulation.</source>
        <translation>Смањите кофеин и непотребну стимулацију.</translation>
    </message>
    <message>
        <source>Identify and modify the main stressors.</source>
        <translation>Препознајте и измените главне изворе стреса.</translation>
    </message>
    <message>
        <source>Arrange professional assessment if symptoms are persistent, severe, or worsening.</source>
        <translation>Организујте стручну процену ако су симптоми упорни, тешки или се погоршавају.</translation>
    </message>
    <message>
        <source>The goal is not to eliminate all stress, but to restore the ability to recover between stressful periods.</source>
        <translation>Циљ није уклонити сваки стрес, већ обновити способност опоравка између стресних периода.</translation>
    </message>
    <message>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Равнотежа симпатикус/парасимпатикус</translation>
    </message>
    <message>
        <source>Unstable Autonomic Nervous System (ANS)</source>
        <translation>Нестабилан аутономни нервни систем (АНС)</translation>
    </message>
    <message>
        <source>ANS dysfunction or instability is often linked to long-lasting stress, poor sleep or exhaustion.</source>
        <translation>Поремећај или нестабилност АНС-а често су повезани са дуготрајним стресом, лошим сном или исцрпљеношћу.</translation>
    </message>
    <message>
        <source>It can lead to symptoms such as orthostatic hypotension, palpitations, sweating, digestive upsets and fatigue.</source>
        <translation>Могу довести до симптома као што су ортостатска хипотензија, лупање срца, знојење, тегобе са варењем и умор.</translation>
    </message>
    <message>
        <source>There is often an imbalance between the sympathetic and parasympathetic systems that changes quickly from one side to the other.</source>
        <translation>Често постоји неравнотежа између симпатичког и парасимпатичког система која се брзо мења са једне стране на другу.</translation>
    </message>
    <message>
        <source>Recommendations for Managing Unstable ANS</source>
        <translation>Препоруке за управљање нестабилним АНС-ом</translation>
    </message>
    <message>
        <source>Consult professionals.</source>
        <translation>Посаветујте се са стручњацима.</translation>
    </message>
    <message>
        <source>A dominance of the sympathetic nervous system (SNS) means that the body stays in a state of activation and readiness longer than it needs to.</source>
        <translation>Доминација симпатичког нервног система (СНС) значи да тело остаје у стању активације и приправности дуже него што је потребно.</translation>
    </message>
    <message>
        <source>Sympathetic dominance causes symptoms such as a raised pulse, tense muscles and restlessness.</source>
        <translation>Симпатичка доминација изазива симптоме као што су убрзан пулс, напети мишићи и немир.</translation>
    </message>
    <message>
        <source>It keeps stress hormones high and slows digestion.</source>
        <translation>Одржава високе нивое хормона стреса и успорава варење.</translation>
    </message>
    <message>
        <source>It makes it harder to relax and to switch off after work.</source>
        <translation>Отежава опуштање и искључивање после посла.</translation>
    </message>
    <message>
        <source>Sympathetic dominance negatively affects sleep quality and recovery.</source>
        <translation>Симпатичка доминација негативно утиче на квалитет сна и опоравак.</translation>
    </message>
    <message>
        <source>Manage stress through mindfulness, breathing exercises or meditation.</source>
        <translation>Управљајте стресом помоћу пуне свесности, вежби дисања или медитације.</translation>
    </message>
    <message>
        <source>Plan regular breaks during the day.</source>
        <translation>Планирајте редовне паузе током дана.</translation>
    </message>
    <message>
        <source>Limit caffeine and other stimulants.</source>
        <translation>Ограничите кофеин и друге стимулансе.</translation>
    </message>
    <message>
        <source>Spend time in nature.</source>
        <translation>Проводите време у природи.</translation>
    </message>
    <message>
        <source>Keep evenings calm and free of demanding tasks.</source>
        <translation>Нека вечери буду мирне и без захтевних задатака.</translation>
    </message>
    <message>
        <source>Incorporate hobbies and enjoyable activities into your week.</source>
        <translation>Уведите хобије и пријатне активности у своју недељу.</translation>
    </message>
    <message>
        <source>Lifestyle changes to shift toward parasympathetic nightly tone</source>
        <translation>Промене начина живота ка ноћном парасимпатичком тонусу</translation>
    </message>
    <message>
        <source>Maintain a consistent sleep schedule and a calm evening routine that tells the body the day is over.</source>
        <translation>Одржавајте сталан распоред спавања и мирну вечерњу рутину која телу говори да је дан завршен.</translation>
    </message>
    <message>
        <source>Breathing and Relaxation Techniques</source>
        <translation>Технике дисања и опуштања</translation>
    </message>
    <message>
        <source>Practice diaphragmatic (deep belly) breathing for a few minutes several times a day.</source>
        <translation>Неколико пута дневно по неколико минута вежбајте дијафрагмално (дубоко трбушно) дисање.</translation>
    </message>
    <message>
        <source>Use mindfulness meditation or guided relaxation exercises before bedtime.</source>
        <translation>Пре спавања користите медитацију пуне свесности или вођене вежбе опуштања.</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Tunari&lt;/b&gt; device every night in bad before sleep.</source>
        <translation>Користите уређај &lt;b&gt;Tunari&lt;/b&gt; сваке вечери у кревету пре спавања.</translation>
    </message>
    <message>
        <source>Consider grounding practices such as walking barefoot on grass.</source>
        <translation>Размотрите вежбе приземљења, као што је ходање босим ногама по трави.</translation>
    </message>
    <message>
        <source>Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.</source>
        <translation>Користите умирујуће мирисе попут лаванде или камилице (ароматерапија) као помоћ при опуштању.</translation>
    </message>
    <message>
        <source>Physical Activity</source>
        <translation>Физичка активност</translation>
    </message>
    <message>
        <source>Engage in gentle exercises like yoga, tai chi, or meditation rather than intense evening workouts.</source>
        <translation>Уместо интензивних вечерњих тренинга изаберите благе вежбе као што су јога, тај чи или медитација.</translation>
    </message>
    <message>
        <source>Take at least 20 minutes’ to walk every evening after dinner.</source>
        <translation>Сваке вечери после вечере шетајте бар 20 минута.</translation>
    </message>
    <message>
        <source>Dominance of the parasympathetic nervous system (PNS) means that the body is mostly in a state of rest, digestion and recovery.</source>
        <translation>Доминација парасимпатичког нервног система (ПНС) значи да је тело углавном у стању одмора, варења и опоравка.</translation>
    </message>
    <message>
        <source>Parasympathetic dominance promotes physical and mental well-being, but when it is strong it can come with low drive, sluggishness and low blood pressure.</source>
        <translation>Парасимпатичка доминација подстиче физичко и ментално благостање, али када је изражена, може бити праћена слабим нагоном, тромошћу и ниским крвним притиском.</translation>
    </message>
    <message>
        <source>Balancing parasympathetic dominance with appropriate sympathetic responses, such as regular active exercise and clear daily goals, keeps you both calm and alert.</source>
        <translation>Уравнотежавање парасимпатичке доминације одговарајућим симпатичким одговорима, као што су редовно активно вежбање и јасни дневни циљеви, одржава вас истовремено мирним и будним.</translation>
    </message>
    <message>
        <source>Your Autonomic balance is in optimal condition. Proceed this way.</source>
        <translation>Ваша аутономна равнотежа је у оптималном стању. Наставите тако.</translation>
    </message>
    <message>
        <source>Resilience</source>
        <translation>Отпорност</translation>
    </message>
    <message>
        <source>You are in a state of good balance (homeostasis) with environment. Your physical problems are compensated by the power of your body and mind. Proceed this way.</source>
        <translation>Налазите се у стању добре равнотеже (хомеостазе) са околином. Ваше физичке проблеме компензује снага вашег тела и ума. Наставите тако.</translation>
    </message>
    <message>
        <source>You are in a state of low balance (homeostasis) with environment. Your physical problems are hardly compensated by the power of your body and mind. Reduce your load, restore your sleep and consult a professional.</source>
        <translation>Налазите се у стању ниске равнотеже (хомеостазе) са околином. Ваше физичке проблеме снага вашег тела и ума једва компензује. Смањите оптерећење, обновите сан и посаветујте се са стручњаком.</translation>
    </message>
    <message>
        <source>You are in a state of lowered balance (homeostasis) with environment. Your physical problems are not fully compensated by the power of your body and mind. Check your stress and energy levels.</source>
        <translation>Налазите се у стању снижене равнотеже (хомеостазе) са околином. Ваше физичке проблеме снага вашег тела и ума не компензује у потпуности. Проверите ниво стреса и енергије.</translation>
    </message>
    <message>
        <source>Energy Reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep moving this way.</source>
        <translation>Резерва ваших митохондрија је оптимална. Можете користити пуну снагу свог тела и ума. Наставите тако.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is averaged. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition.</source>
        <translation>Резерва ваших митохондрија је просечна. Покушајте да избегавате висок стрес и прекомерна физичка оптерећења. Обратите пажњу на сан и исхрану.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. Lower your loads, protect your sleep and consult a professional.</source>
        <translation>Резерва ваших митохондрија је ниска. Да бисте избегли негативне последице, морате пронаћи узрок. Смањите оптерећења, заштитите сан и посаветујте се са стручњаком.</translation>
    </message>
    <message>
        <source>Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. Pay attention to your sleep and nutrition. Check your stress and energy levels.</source>
        <translation>Резерва ваших митохондрија је снижена. Покушајте да избегавате висок стрес и прекомерна физичка оптерећења. Обратите пажњу на сан и исхрану. Проверите ниво стреса и енергије.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Hover over to see description</source>
        <translation>Пређите показивачем да бисте видели опис</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Сачувај музику</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(музика)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 датотеке (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Стварање музике на основу поравнатости овог центра</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Стварање музике на основу поравнатости ове чакре</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click a finger to open a pop-up with the layout of that finger&apos;s sectors.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The palette button in the top left corner of the pop-up shows the raw image in grey scale: it has 256 grades of brightness, against the 10 grades of the coloured mode.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Кликните на прст да бисте отворили искачући прозор са распоредом сектора тог прста.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Дугме палете у горњем левом углу искачућег прозора приказује необрађену слику у нијансама сиве: она има 256 нивоа светлине, наспрам 10 нивоа у режиму у боји.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab is meant for a visual assessment of the glow, to find abnormal emissions.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The light around the body model is a projection of the finger sectors, not an aura. Its colours are artificial: the real glow is grey scale and can be seen on the Fingers tab.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The images serve a structural analysis against the manual of image types, which you can obtain from your local Lumivex distributor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ова картица служи за визуелну процену сјаја, ради проналажења абнормалних емисија.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Светлост око модела тела је пројекција сектора прстију, а не аура. Њене боје су вештачке: прави сјај је у нијансама сиве и види се на картици „Прсти”.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Слике служе за структурну анализу према приручнику типова слика, који можете добити од локалног дистрибутера Lumivex.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This tab covers the 12 meridians of Traditional Chinese Medicine (TCM). Only 6 of them have points on the hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The sector diagram follows Su-Jok, so the tab bridges the Su-Jok sectors and the TCM meridians. A meridian with only one sector on the hands has no balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Two values are shown:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the energy of the meridian: the mean energy of its sectors;&lt;/li&gt;&lt;li&gt;its balance: the difference between its left and right sectors, in percent.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Ова картица обухвата 12 меридијана традиционалне кинеске медицине (ТКМ). Само 6 од њих има тачке на рукама.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Дијаграм сектора прати су џок, па картица повезује секторе су џока и меридијане ТКМ. Меридијан са само једним сектором на рукама нема равнотежу.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Приказују се две вредности:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;енергија меридијана: просечна енергија његових сектора;&lt;/li&gt;&lt;li&gt;његова равнотежа: разлика између његових левих и десних сектора, у процентима.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The Enneagram sorts personality into nine types in three centres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;heart types 2, 3 and 4;&lt;/li&gt;&lt;li&gt;head types 5, 6 and 7;&lt;/li&gt;&lt;li&gt;body types 8, 9 and 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;The analysis concentrates on the seven types 1 to 7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Енеаграм разврстава личност у девет типова у три центра:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;типови срца 2, 3 и 4;&lt;/li&gt;&lt;li&gt;типови главе 5, 6 и 7;&lt;/li&gt;&lt;li&gt;типови тела 8, 9 и 1.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;&lt;p&gt;Анализа се усредсређује на седам типова од 1 до 7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tooth-organ (meridian) chart links each tooth to organs and to the nervous system.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Such charts are no diagnostic tool, but they may reflect the energy state of the teeth and of the whole body.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Табела зуба и органа (меридијана) повезује сваки зуб са органима и нервним системом.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Такве табеле нису дијагностичко средство, али могу одражавати енергетско стање зуба и целог тела.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vertebrae, spinal nerve segments and acupuncture points are linked, so each vertebra relates to organs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;This tab bridges the energies of the organs to the vertebrae. The energy norms are the same as on all other tabs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Пршљенови, сегменти кичмених нерава и акупунктурне тачке су повезани, па је сваки пршљен повезан са органима.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Ова картица повезује енергије органа са пршљеновима. Енергетске норме су исте као на свим другим картицама.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The value of each organ comes from the glow area: the ratio of the calibration cylinder to the finger glow.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side can be read in four ways: both sides low, both high, one low and one high, or one side normal and the other not.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The integral area (the HS parameter) is the mean of the diagram. Its zones:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;very low [-2.0 &amp;gt; -3.0]: exhaustion, chronic states;&lt;/li&gt;&lt;li&gt;low [-0.6 &amp;gt; -2.0]: fatigue, lowered resources;&lt;/li&gt;&lt;li&gt;normal [-0.6 &amp;gt; 1.0]: a balanced state;&lt;/li&gt;&lt;li&gt;high [1.0 &amp;lt; 2.0]: activation, tension;&lt;/li&gt;&lt;li&gt;very high [2.0 &amp;lt; 3.0]: overexcitement, acute states.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Вредност сваког органа потиче од површине сјаја: односа калибрационог цилиндра и сјаја прста.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Неравнотежа између леве и десне стране може се читати на четири начина: обе стране ниске, обе високе, једна ниска а друга висока, или једна страна нормална а друга не.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Интегрална површина (параметар HS) је средња вредност дијаграма. Њене зоне:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;веома ниско [-2,0 &amp;gt; -3,0]: исцрпљеност, хронична стања;&lt;/li&gt;&lt;li&gt;ниско [-0,6 &amp;gt; -2,0]: умор, смањени ресурси;&lt;/li&gt;&lt;li&gt;нормално [-0,6 &amp;gt; 1,0]: уравнотежено стање;&lt;/li&gt;&lt;li&gt;високо [1,0 &amp;lt; 2,0]: активација, напетост;&lt;/li&gt;&lt;li&gt;веома високо [2,0 &amp;lt; 3,0]: прекомерна узбуђеност, акутна стања.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Each value is the energy of the organ (area &amp;times; intensity &amp;times; correction coefficient), the same values as on the Balance and Organs energy tabs.&lt;/p&gt;&lt;br&gt;&lt;p&gt;A disbalance between the left and the right side is read as on the area diagram.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The button that shows the area diagram lays both curves over each other, so that the largest and the smallest gaps between them can be found.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The energy reserve in percent is experimental and has no norms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Свака вредност је енергија органа (површина &amp;times; интензитет &amp;times; корекциони коефицијент), исте вредности као на картицама „Равнотежа” и „Енергија органа”.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Неравнотежа између леве и десне стране чита се као на дијаграму површине.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Дугме које приказује дијаграм површине поставља обе криве једну преко друге, тако да се могу пронаћи највећа и најмања растојања између њих.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Енергетска резерва у процентима је експериментална и нема норме.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The organs and systems with sectors on both hands.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Dimmed columns differ by less than 20 % between the hands (normal); highlighted columns by more than 20 %. An imbalance above 40 % counts as significant even in a single scan.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Judge over several scans. Hint: concentrate on at most the 3 most imbalanced organs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Органи и системи са секторима на обе руке.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Затамњени стубићи разликују се између руку за мање од 20 % (нормално); истакнути стубићи за више од 20 %. Неравнотежа изнад 40 % сматра се значајном чак и у једном мерењу.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Процењујте на основу више мерења. Савет: усредсредите се на највише 3 органа са највећом неравнотежом.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The full list of organs and systems with their energy and balance.&lt;/p&gt;&lt;br&gt;&lt;p&gt;The left square shows the energy, the right one the balance; the values follow the name in brackets, in the same order.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Most digestive organs have sectors on one hand only and so have no balance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Потпуна листа органа и система са њиховом енергијом и равнотежом.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Леви квадрат показује енергију, десни равнотежу; вредности следе назив у загради, истим редоследом.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Већина органа за варење има секторе само на једној руци, па нема равнотежу.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Stress index&lt;/b&gt;: calm [0.0 &amp;gt; 2.0]; optimal [2.0 &amp;gt; 3.0]; increased [3.0 &amp;gt; 4.0]; high [4.0 &amp;gt; 6.0]; very high [6.0 &amp;gt; 8.0]; excessive [8.0 &amp;gt; 10.0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy&lt;/b&gt;: low [0 - 20]; decreased [20 - 40]; optimal [40 - 60]; heightened [60 - 80]; high [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Sympathetic / parasympathetic balance&lt;/b&gt;, in units of 10&lt;sup&gt;-2&lt;/sup&gt; Joules: optimal [0 - 1.5]; medium [1.5 - 2.3]; high [&amp;gt; 2.3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Resilience&lt;/b&gt;: optimal [&amp;gt; 50%]; low [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Energy reserve&lt;/b&gt;: low [&amp;lt; 20%]; lowered [20 - 40%]; averaged [41 - 60%]; normal [61 - 80%]; high [&amp;gt; 80%].&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Индекс стреса&lt;/b&gt;: миран [0,0 &amp;gt; 2,0]; оптималан [2,0 &amp;gt; 3,0]; повећан [3,0 &amp;gt; 4,0]; висок [4,0 &amp;gt; 6,0]; веома висок [6,0 &amp;gt; 8,0]; прекомеран [8,0 &amp;gt; 10,0].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Енергија&lt;/b&gt;: ниска [0 - 20]; снижена [20 - 40]; оптимална [40 - 60]; повишена [60 - 80]; висока [80 - 100].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Равнотежа симпатикус / парасимпатикус&lt;/b&gt;, у јединицама од 10&lt;sup&gt;-2&lt;/sup&gt; џула: оптимална [0 - 1,5]; средња [1,5 - 2,3]; висока [&amp;gt; 2,3].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Отпорност&lt;/b&gt;: оптимална [&amp;gt; 50%]; ниска [&amp;lt; 50%].&lt;/p&gt;&lt;br&gt;&lt;p&gt;&lt;b&gt;Енергетска резерва&lt;/b&gt;: ниска [&amp;lt; 20%]; снижена [20 - 40%]; просечна [41 - 60%]; нормална [61 - 80%]; висока [&amp;gt; 80%].&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The three cycles (physical, emotional and intellectual) start at the date of birth; without a birth date on the card the tab is not shown.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each cycle has its own length. Days on which all three are at the bottom deserve care.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Три циклуса (физички, емоционални и интелектуални) почињу датумом рођења; без датума рођења у картону картица се не приказује.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Сваки циклус има сопствену дужину. Дани у којима су сва три на дну захтевају опрез.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Six spheres of life affect the energy state most: nutrition, the sleeping regime, hormonal (sexual) activity, the environment, physical activity and psychology (the state of consciousness).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Each is linked to organs, systems and integral parameters. Click a sphere to read its description; the table below gives the norms.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;p&gt;Шест области живота највише утиче на енергетско стање: исхрана, режим спавања, хормонска (сексуална) активност, околина, физичка активност и психологија (стање свести).&lt;/p&gt;&lt;br&gt;&lt;p&gt;Свака је повезана са органима, системима и интегралним параметрима. Кликните на област да бисте прочитали њен опис; табела испод даје норме.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>За коришћење индивидуалне музике потребан вам је Tunari (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interpret?</source>
        <translation>Како тумачити?</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Прошири</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Учитавање…</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Преузимање није успело: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(производи)</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Енергетска резерва</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Скупи</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Органи</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(енергетско поље)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(дијаграм површине)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(енергетски дијаграм)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(равнотежа %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(биоритмови)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(енергија органа)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(јин јанг)</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сачувај енергетско поље</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(равнотежа органа)</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>Pictures of this experiment are already in the folder %1. Replace them?</source>
        <translation>Слике овог мерења већ постоје у фасцикли %1. Заменити их?</translation>
    </message>
    <message>
        <source>These pictures could not be written to %1:
%2</source>
        <translation>Ове слике није могуће уписати у %1:
%2</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation>(Закључци)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ниско&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap&gt;Снижено&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Оптимално&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Повећано&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Високо&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Равнотежа</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Дијаграми</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Енергија органа</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин јанг</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Производи</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Резиме</translation>
    </message>
    <message>
        <source>Chakra music</source>
        <translation>Музика чакри</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Уравнотежени приказ</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у бојама</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Равнотежа јин – јанг</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридијан</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Оптимални дијаграм површине</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Оптимални енергетски дијаграм</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Прикажи дијаграм површине</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетска равнотежа</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског мерења</translation>
    </message>
    <message>
        <source>Recommendations</source>
        <translation>Препоруке</translation>
    </message>
    <message>
        <source>Nutrition products</source>
        <translation>Прехрамбени производи</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <source>Reformer</source>
        <translation>Реформатор</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Помагач</translation>
    </message>
    <message>
        <source>Archiever</source>
        <translation>Постизач</translation>
    </message>
    <message>
        <source>Individualist</source>
        <translation>Индивидуалиста</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Истраживач</translation>
    </message>
    <message>
        <source>Enthusiast</source>
        <translation>Ентузијаста</translation>
    </message>
    <message>
        <source>Peacemaker</source>
        <translation>Миротворац</translation>
    </message>
    <message>
        <source>Loyalist</source>
        <translation>Лојалиста</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Изазивач</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 1 – The Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;Principled, purposeful and self-controlled, the Reformer strives to do things right and to improve the world around. High standards and a strong sense of duty give this type integrity and clarity, but can turn into criticism of self and others when life does not match the ideal.</source>
        <translation>&lt;b&gt;Тип 1 – Реформатор&lt;/b&gt;&lt;br&gt;&lt;br&gt;Принципијелан, сврсисходан и самоконтролисан, Реформатор тежи да ствари ради исправно и да побољша свет око себе. Високи стандарди и снажан осећај дужности дају овом типу интегритет и јасноћу, али се могу претворити у критичност према себи и другима када живот не одговара идеалу.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 2 – The Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;Warm, generous and people-pleasing, the Helper feels most alive when needed by others. Empathy and care make this type a natural support for family and friends, while the own needs are easily forgotten or expressed only indirectly.</source>
        <translation>&lt;b&gt;Тип 2 – Помагач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Топао, великодушан и спреман да угоди, Помагач се осећа најживље када је потребан другима. Емпатија и брига чине овај тип природним ослонцем породици и пријатељима, док се сопствене потребе лако заборављају или изражавају само посредно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 3 – The Achiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;Adaptable, driven and image-conscious, the Achiever sets goals and reaches them. Energy, efficiency and the ability to inspire others are its strengths; the risk is to value success and recognition above the true feelings behind them.</source>
        <translation>&lt;b&gt;Тип 3 – Постизач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Прилагодљив, амбициозан и свестан свог имиџа, Постизач поставља циљеве и остварује их. Енергија, ефикасност и способност да инспирише друге су његове снаге; ризик је да успех и признање цени више од правих осећања иза њих.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 4 – The Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Expressive, sensitive and introspective, the Individualist searches for identity and meaning. Depth of feeling and creativity make this type original and authentic, but it may dwell on what is missing and feel different from everyone else.</source>
        <translation>&lt;b&gt;Тип 4 – Индивидуалиста&lt;/b&gt;&lt;br&gt;&lt;br&gt;Изражајан, осетљив и окренут себи, Индивидуалиста трага за идентитетом и смислом. Дубина осећања и креативност чине овај тип оригиналним и аутентичним, али се може задржавати на ономе што недостаје и осећати се другачијим од свих осталих.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 5 – The Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Perceptive, innovative and private, the Investigator wants to understand how things work. Knowledge and independent thought are its resources; under pressure it withdraws into the mind and keeps its energy and feelings to itself.</source>
        <translation>&lt;b&gt;Тип 5 – Истраживач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Проницљив, иновативан и повучен, Истраживач жели да разуме како ствари функционишу. Знање и самостално мишљење су његови ресурси; под притиском се повлачи у свој ум и енергију и осећања задржава за себе.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 6 – The Loyalist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Responsible, committed and security-oriented, the Loyalist is a reliable friend and team member. It anticipates problems and prepares for them, yet doubt and anxiety can make it look for guidance from others instead of trusting its own judgement.</source>
        <translation>&lt;b&gt;Тип 6 – Лојалиста&lt;/b&gt;&lt;br&gt;&lt;br&gt;Одговоран, посвећен и окренут сигурности, Лојалиста је поуздан пријатељ и члан тима. Предвиђа проблеме и припрема се за њих, али сумња и анксиозност могу га навести да тражи вођство од других уместо да верује сопственом суду.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 7 – The Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;Spontaneous, versatile and optimistic, the Enthusiast loves new experiences and possibilities. Joy of life and quick thinking make this type inspiring, but it may avoid pain and boredom by staying constantly busy and scattered.</source>
        <translation>&lt;b&gt;Тип 7 – Ентузијаста&lt;/b&gt;&lt;br&gt;&lt;br&gt;Спонтан, свестран и оптимистичан, Ентузијаста воли нова искуства и могућности. Радост живљења и брзо размишљање чине овај тип инспиративним, али може избегавати бол и досаду тако што је стално заузет и расејан.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 8 – The Challenger&lt;/b&gt;&lt;br&gt;&lt;br&gt;Self-confident, decisive and protective, the Challenger takes charge and stands up for the weak. Strength and directness are its gifts; the shadow side is a need for control and difficulty in showing vulnerability.</source>
        <translation>&lt;b&gt;Тип 8 – Изазивач&lt;/b&gt;&lt;br&gt;&lt;br&gt;Самоуверен, одлучан и заштитнички настројен, Изазивач преузима вођство и стаје у одбрану слабијих. Снага и директност су његови дарови; тамна страна је потреба за контролом и тешкоћа да покаже рањивост.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type 9 – The Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;Receptive, reassuring and easy-going, the Peacemaker seeks inner and outer harmony. It sees every point of view and brings people together, but may avoid conflict so much that its own wishes and priorities fade into the background.</source>
        <translation>&lt;b&gt;Тип 9 – Миротворац&lt;/b&gt;&lt;br&gt;&lt;br&gt;Пријемчив, умирујући и опуштен, Миротворац тежи унутрашњој и спољашњој хармонији. Види свако гледиште и зближава људе, али може толико избегавати сукоб да његове сопствене жеље и приоритети бледе у позадини.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Reformer becomes rigid and resentful. Perfectionism turns into constant self-criticism and irritation at the mistakes of others; tension gathers in the body, rest feels undeserved and small details take the joy out of the day. It helps to accept that good is often good enough and to allow pleasure and rest without first earning them.</source>
        <translation>У неравнотежи Реформатор постаје крут и огорчен. Перфекционизам се претвара у сталну самокритику и иритираност туђим грешкама; напетост се гомила у телу, одмор делује незаслужено, а ситни детаљи одузимају радост дана. Помаже прихватити да је добро често довољно добро и дозволити себи задовољство и одмор без да их прво заслужи.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Helper gives more than it has. Care becomes a way to be loved, and unnoticed efforts lead to disappointment, exhaustion and quiet reproach. The own body and needs are neglected until tiredness or illness force a pause. It helps to ask directly for what is needed and to give without expecting a return.</source>
        <translation>У неравнотежи Помагач даје више него што има. Брига постаје начин да буде вољен, а незапажени напори воде у разочарање, исцрпљеност и тихо пребацивање. Сопствено тело и потребе занемарује док га умор или болест не натерају на паузу. Помаже директно тражити оно што му треба и давати без очекивања узвратног геста.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Achiever lives for results. Work and the image of success crowd out rest, relationships and feelings; stress is hidden behind efficiency until the body protests with fatigue or sleep problems. It helps to slow down, to value being over doing and to let people see the person behind the achievements.</source>
        <translation>У неравнотежи Постизач живи за резултате. Посао и слика успеха потискују одмор, односе и осећања; стрес се крије иза ефикасности док се тело не побуни умором или проблемима са сном. Помаже успорити, ценити бити више од чинити и дозволити људима да виде особу иза постигнућа.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Individualist withdraws into moods. Melancholy, envy and the sense of being misunderstood drain energy, and everyday routines feel meaningless. It helps to ground feelings in regular activity, to notice what is already there and to share creativity with others.</source>
        <translation>У неравнотежи Индивидуалиста се повлачи у своја расположења. Меланхолија, завист и осећај да је несхваћен исцрпљују енергију, а свакодневне рутине делују бесмислено. Помаже утемељити осећања у редовној активности, приметити оно што већ постоји и делити креативност са другима.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Investigator isolates itself. It saves energy by avoiding contact, lives in thought rather than in the body and neglects sleep, food and movement. It helps to engage with the world step by step, to share knowledge and feelings and to look after the body&apos;s simple needs.</source>
        <translation>У неравнотежи Истраживач се изолује. Штеди енергију избегавањем контаката, живи у мислима уместо у телу и занемарује сан, храну и кретање. Помаже корак по корак се укључивати у свет, делити знање и осећања и бринути о једноставним потребама тела.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Loyalist is ruled by worry. Suspicion and fear of what may go wrong keep the nervous system on alert, and decisions are postponed. It helps to build trust in one&apos;s own judgement, to calm the body with breathing and movement and to meet fears with facts.</source>
        <translation>У неравнотежи Лојалистом влада брига. Сумњичавост и страх од онога што може поћи наопако држе нервни систем у приправности, а одлуке се одлажу. Помаже градити поверење у сопствени суд, смиривати тело дисањем и кретањем и суочавати се са страховима уз чињенице.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Enthusiast runs from one stimulus to the next. Restlessness and overindulgence scatter its energy, and unfinished plans pile up. It helps to stay with one thing at a time, to face unpleasant feelings instead of escaping them and to find joy in simple moments.</source>
        <translation>У неравнотежи Ентузијаста јури од једног подстицаја до другог. Немир и неумереност расипају његову енергију, а недовршени планови се гомилају. Помаже остати при једној ствари у једном тренутку, суочити се са непријатним осећањима уместо бежања од њих и проналазити радост у једноставним тренуцима.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Challenger fights for control. Anger, impatience and the refusal to show weakness strain relationships and the heart. It helps to let others contribute, to admit tenderness and to use strength to protect rather than dominate.</source>
        <translation>У неравнотежи Изазивач се бори за контролу. Бес, нестрпљење и одбијање да покаже слабост оптерећују односе и срце. Помаже пустити друге да допринесу, признати нежност и користити снагу за заштиту уместо за доминацију.</translation>
    </message>
    <message>
        <source>In an imbalanced state the Peacemaker falls asleep to itself. Inertia and avoidance of conflict leave goals unmet and feelings unspoken; energy sinks and days pass in routine. It helps to set clear priorities, to say what one wants and to start the day with movement.</source>
        <translation>У неравнотежи Миротворац заборавља на себе. Инертност и избегавање сукоба остављају циљеве неоствареним, а осећања неизговореним; енергија опада, а дани пролазе у рутини. Помаже поставити јасне приоритете, рећи шта жели и дан почети кретањем.</translation>
    </message>
    <message>
        <source>In balance the Reformer is wise, discerning and tolerant. Its sense of right serves others gently, and it combines high standards with serenity and humour.</source>
        <translation>У равнотежи Реформатор је мудар, проницљив и толерантан. Његов осећај за исправно благо служи другима, а високе стандарде спаја са ведрином и хумором.</translation>
    </message>
    <message>
        <source>In balance the Helper is caring and unselfish while respecting its own limits. Love flows freely, without the need for gratitude, and includes care for itself.</source>
        <translation>У равнотежи Помагач је брижан и несебичан, уз поштовање сопствених граница. Љубав тече слободно, без потребе за захвалношћу, и обухвата и бригу о себи.</translation>
    </message>
    <message>
        <source>In balance the Achiever is authentic and inspiring. It pursues goals that truly matter and lets its success serve others, with time left for rest and closeness.</source>
        <translation>У равнотежи Постизач је аутентичан и инспиративан. Тежи циљевима који су заиста важни и допушта да његов успех служи другима, уз време за одмор и блискост.</translation>
    </message>
    <message>
        <source>In balance the Individualist is creative and emotionally honest. It turns its depth of feeling into beauty and meaning and feels at home in the ordinary world.</source>
        <translation>У равнотежи Индивидуалиста је креативан и емоционално искрен. Дубину својих осећања претвара у лепоту и смисао и осећа се као код куће у обичном свету.</translation>
    </message>
    <message>
        <source>In balance the Investigator is a clear and open-minded visionary. It shares its insight generously and stays connected with people and with its own body.</source>
        <translation>У равнотежи Истраживач је јасан визионар отвореног ума. Великодушно дели своје увиде и остаје повезан са људима и са сопственим телом.</translation>
    </message>
    <message>
        <source>In balance the Loyalist is courageous and trustworthy. It trusts itself and others, acts despite doubt and brings stability and cooperation to every group.</source>
        <translation>У равнотежи Лојалиста је храбар и поуздан. Верује себи и другима, делује упркос сумњи и доноси стабилност и сарадњу у сваку групу.</translation>
    </message>
    <message>
        <source>In balance the Enthusiast is joyful and grateful. Its many interests come together in focused, satisfying achievements, and it savours each experience fully.</source>
        <translation>У равнотежи Ентузијаста је радостан и захвалан. Његова бројна интересовања спајају се у усредсређена, испуњавајућа постигнућа, и свако искуство ужива у потпуности.</translation>
    </message>
    <message>
        <source>In balance the Challenger is magnanimous and heroic. It uses its strength to protect and empower others and shows warmth as openly as determination.</source>
        <translation>У равнотежи Изазивач је великодушан и херојски. Користи своју снагу да штити и оснажује друге и показује топлину једнако отворено као и одлучност.</translation>
    </message>
    <message>
        <source>In balance the Peacemaker is present, self-aware and dynamic. It brings peace without giving itself up and acts on its own priorities with calm energy.</source>
        <translation>У равнотежи Миротворац је присутан, свестан себе и динамичан. Доноси мир не одричући се себе и делује према сопственим приоритетима са мирном енергијом.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>р. ј.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Последња мерења</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Мерења</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Поређење</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Пошаљи…</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Пошаљи кориснику</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Филтрирај по датуму</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Филтрирај по типу</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Исеци ради лепљења у други картон</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Налепи мерење</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Куцајте за претрагу…</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Унесите текст…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Обрисати мерење?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Унесите КОРИСНИЧКО ИМЕ корисника програма %1 коме желите да пошаљете мерење.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Грешка при слању мерења.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Неважеће корисничко име.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Мерење је већ послато.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Мерење је послато.</translation>
    </message>
    <message>
        <source>Script console...</source>
        <translation>Конзола за скрипте…</translation>
    </message>
    <message>
        <source>Run a script over the selected experiments</source>
        <translation>Покрени скрипту над изабраним мерењима</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Учитавање…</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Грешка при учитавању датотеке мерења.</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Енергетска мерења</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Од корисника</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Примљена мерења</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно мерење</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Мерење стреса</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Мерење једног прста</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Околина</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Пре-после</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Мерење медитације</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid return value.</source>
        <translation>Неважећа повратна вредност.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Опције извоза</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Сектори</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Изабери све</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Поништи избор</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Изаберите бар један параметар и сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Учитавање слика…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Промени величину слике…</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копирај слику у оставу</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Изаберите слику</translation>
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
        <translation>фид вести је већи од %1 бајтова</translation>
    </message>
    <message>
        <source>no complete answer within %1 ms</source>
        <translation>потпун одговор није стигао у року од %1 ms</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <source>News</source>
        <translation>Вести</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Прочитај све</translation>
    </message>
</context>
<context>
    <name>FfmpegLibrary</name>
    <message>
        <source>Capture video</source>
        <translation>Снимање видеа</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Right eye</source>
        <translation>Десно око</translation>
    </message>
    <message>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Десно уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Вилица, зуби десне стране</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Штитна жлезда, ждрело, гркљан, душник</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Вилица, зуби леве стране</translation>
    </message>
    <message>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Лево уво, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Лево око</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Мождана зона (кора)</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Кичма – вратни део</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Кичма – грудни део</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Кичма – слабински део</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крсна кост, простата</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Тртична кост, зона мале карлице, простата</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Тртична кост, зона мале карлице</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепо црево</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Црвуљак</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Узлазно дебело црево</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Попречно дебело црево</translation>
    </message>
    <message>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудна зона, респираторни систем</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имуни систем</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Жучна кеса</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Десни бубрег</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Мождана зона (крвни судови)</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Хипофиза</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Штитна жлезда</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Гуштерача</translation>
    </message>
    <message>
        <source>Adrenal</source>
        <translation>Надбубрежна жлезда</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Урогенитални систем</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Слезина</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Хипоталамус</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Епифиза</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Дванаестопалачно црево</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Вито црево</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Респираторни систем</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Млечне жлезде, респираторни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарни судови</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Силазно дебело црево</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмоидно црево</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ректум, простата</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ректум</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Леви бубрег</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Трбушна зона</translation>
    </message>
    <message>
        <source>Left part of heart</source>
        <translation>Леви део срца</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Празно црево</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Десни део срца</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
</context>
<context>
    <name>FingerImageSet</name>
    <message>
        <source>The picture folder %1 cannot be made.</source>
        <translation>Фасциклу за слике %1 није могуће направити.</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Уреди слику</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Уклони слику прста</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>EC</source>
        <translation>КЕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КО</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Прст %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Прст</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Унутрашња површина</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Унутрашњи шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Површина спољашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Ниво шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Почетни угао</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Крајњи угао</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Унутрашња површина</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Унутрашњи шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КО</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Површина спољашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Почетни индекс контуре</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Крајњи индекс контуре</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Десни палац</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Десни кажипрст</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Десни средњи</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Десни домали</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Десни мали</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Леви палац</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Леви кажипрст</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Леви средњи</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Леви домали</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Леви мали</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Палац десне руке</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Кажипрст десне руке</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Средњи прст десне руке</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Домали прст десне руке</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Мали прст десне руке</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Палац леве руке</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Кажипрст леве руке</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Средњи прст леве руке</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Домали прст леве руке</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Мали прст леве руке</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>About Lumivex</source>
        <translation>О програму Lumivex</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Енергетски дијаграм</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетска равнотежа</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Меридијани јин – јанг</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Функционално стање органа и система</translation>
    </message>
    <message>
        <source>description</source>
        <translation>опис</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Report options</source>
        <translation>Опције извештаја</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Преглед слике</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>GuiHelpers</name>
    <message>
        <source>No web browser could be started. Please open this address in a web browser:
%1</source>
        <translation>Није могуће покренути веб-прегледач. Отворите ову адресу у веб-прегледачу:
%1</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Број пиксела</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <source>Angle (degree)</source>
        <translation>Угао (степени)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Растојање</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Унутрашња контура</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Спољашња контура</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Ширина сјаја</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Неважећа повратна вредност</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Сачекајте…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Претходна</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следећа</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
</context>
<context>
    <name>LVDDocument</name>
    <message>
        <source>The data is nested too deeply to be saved.</source>
        <translation>Подаци су преугнежђени да би се могли сачувати.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a tag name.</source>
        <translation>„%1” се не може уписати као назив ознаке.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Елементи су угнежђени дубље од %1 нивоа.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends at line %1 before its end. Only what it holds up to there was read.</source>
        <translation>Датотека је непотпуна: завршава се у реду %1 пре свог краја. Прочитано је само оно што садржи до тог места.</translation>
    </message>
    <message>
        <source>A data file holds one outermost tag.</source>
        <translation>Датотека података садржи једну спољашњу ознаку.</translation>
    </message>
    <message>
        <source>The file is not read: its line %1 is longer than %2 MiB, longer than any value of a data file.</source>
        <translation>Датотека се не чита: њен ред %1 дужи је од %2 MiB, дужи од било које вредности датотеке података.</translation>
    </message>
</context>
<context>
    <name>LVDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметар</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
</context>
<context>
    <name>LabelMenus</name>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без ознаке</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Празна ознака</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Уреди ознаке…</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Add labels</source>
        <translation>Додај ознаке</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Додај ознаку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Иди на</translation>
    </message>
    <message>
        <source>Labels [*]</source>
        <translation>Ознаке [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Обрисати ознаку?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Интервал ознака</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> минута</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфикс</translation>
    </message>
</context>
<context>
    <name>LameLibrary</name>
    <message>
        <source>MP3 chakra music</source>
        <translation>MP3 музика чакри</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Српски</translation>
    </message>
</context>
<context>
    <name>LazyLibrary</name>
    <message>
        <source>%1 needs the library %2, which could not be loaded: %3</source>
        <translation>%1 захтева библиотеку %2, коју није могуће учитати: %3</translation>
    </message>
    <message>
        <source>%1 needs the function %2 of %3, which it lacks</source>
        <translation>%1 захтева функцију %2 из %3, коју она нема</translation>
    </message>
    <message>
        <source>a library not given</source>
        <translation>библиотека која није наведена</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <source>Physical activity</source>
        <translation>Физичка активност</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Исхрана</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Околина</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>Психологија</translation>
    </message>
    <message>
        <source>Regime of the day</source>
        <translation>Дневни режим</translation>
    </message>
    <message>
        <source>Hormonal activity</source>
        <translation>Хормонска активност</translation>
    </message>
    <message>
        <source>Physical activity reflects how well the body is kept in motion and in tone. It looks at the lumbar spine, the sacrum, the coccyx and pelvic zone and the hypothalamus, which answer first to too little or too much movement.</source>
        <translation>Физичка активност показује колико је тело у покрету и тонусу. Посматра слабински део кичме, крсну кост, тртичну кост и карличну зону и хипоталамус, који први реагују на премало или превише кретања.</translation>
    </message>
    <message>
        <source>Nutrition shows how the digestive tract copes with what and how you eat. It looks at the colon, the small intestine, the appendix and the abdominal zone, the balance of their left and right sides, and the pancreas, liver, gallbladder and kidneys.</source>
        <translation>Исхрана показује како се пробавни тракт носи са оним што и како једете. Посматра дебело црево, танко црево, црвуљак и трбушну зону, равнотежу њихове леве и десне стране, као и гуштерачу, јетру, жучну кесу и бубреге.</translation>
    </message>
    <message>
        <source>Environment describes how strongly your surroundings load the body: air, noise, electromagnetic and chemical stress. It looks at the throat, larynx and trachea and at the noise of the glow inside the middle and ring fingers.</source>
        <translation>Околина описује колико ваше окружење оптерећује тело: ваздух, бука, електромагнетно и хемијско оптерећење. Посматра ждрело, гркљан и душник и шум сјаја унутар средњег и домалог прста.</translation>
    </message>
    <message>
        <source>Psychology reflects emotional balance and resistance to stress. It combines the alignment of the chakras, the balance of the left and right side of the body, the stress index and the state of the adrenals.</source>
        <translation>Психологија одражава емоционалну равнотежу и отпорност на стрес. Обједињује поравнатост чакри, равнотежу леве и десне стране тела, индекс стреса и стање надбубрежних жлезда.</translation>
    </message>
    <message>
        <source>The regime of the day shows how well rest and activity alternate and how restorative sleep is. It looks at the coronary vessels, the epiphysis, the cerebral cortex, the eyes and the cardiovascular system.</source>
        <translation>Дневни режим показује колико се добро смењују одмор и активност и колико је сан окрепљујући. Посматра коронарне судове, епифизу, мождану кору, очи и кардиоваскуларни систем.</translation>
    </message>
    <message>
        <source>Hormonal activity reflects the balance of the body&apos;s internal rhythms and of the urogenital system. It looks at the urogenital zone and, for men, at the prostate.</source>
        <translation>Хормонска активност одражава равнотежу унутрашњих ритмова тела и урогениталног система. Посматра урогениталну зону, а код мушкараца и простату.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</source>
        <translation>Холистички начин живота за јачање физичке виталности и кретања</translation>
    </message>
    <message>
        <source>Movement is the language the body uses to stay young.</source>
        <translation>Кретање је језик којим тело остаје младо.</translation>
    </message>
    <message>
        <source>Daily movement</source>
        <translation>Свакодневно кретање</translation>
    </message>
    <message>
        <source>Walk at least 30 minutes a day, preferably outdoors and at a brisk pace.</source>
        <translation>Шетајте најмање 30 минута дневно, по могућству напољу и брзим кораком.</translation>
    </message>
    <message>
        <source>Break long periods of sitting every hour with a few minutes of stretching.</source>
        <translation>Дуго седење прекидајте сваког сата са неколико минута истезања.</translation>
    </message>
    <message>
        <source>Take the stairs and short walks wherever the day allows.</source>
        <translation>Користите степенице и кратке шетње кад год дан то дозвољава.</translation>
    </message>
    <message>
        <source>Strength and flexibility</source>
        <translation>Снага и гипкост</translation>
    </message>
    <message>
        <source>Train the muscles of the back, abdomen and pelvis two or three times a week.</source>
        <translation>Вежбајте мишиће леђа, стомака и карлице два или три пута недељно.</translation>
    </message>
    <message>
        <source>Add gentle stretching, yoga or pilates to keep the spine supple.</source>
        <translation>Додајте благо истезање, јогу или пилатес да би кичма остала гипка.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Опоравак</translation>
    </message>
    <message>
        <source>Allow rest days after intense training and listen to signs of overload.</source>
        <translation>После интензивног тренинга оставите дане за одмор и пазите на знаке преоптерећења.</translation>
    </message>
    <message>
        <source>Warm baths, massage and enough sleep help the muscles recover.</source>
        <translation>Топле купке, масажа и довољно сна помажу мишићима да се опораве.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional Harmony</source>
        <translation>Холистички начин живота за распламсавање пробавне ватре и нутритивну хармонију</translation>
    </message>
    <message>
        <source>We are not only what we eat, but what we digest.</source>
        <translation>Нисмо само оно што једемо, већ оно што сваримо.</translation>
    </message>
    <message>
        <source>Rhythm of meals</source>
        <translation>Ритам оброка</translation>
    </message>
    <message>
        <source>Eat at regular times and leave three to four hours between meals.</source>
        <translation>Једите у редовно време и оставите три до четири сата између оброка.</translation>
    </message>
    <message>
        <source>Make lunch the main meal and keep dinner light and early.</source>
        <translation>Нека ручак буде главни оброк, а вечера лагана и рана.</translation>
    </message>
    <message>
        <source>Choice of food</source>
        <translation>Избор хране</translation>
    </message>
    <message>
        <source>Prefer fresh, seasonal and little processed food with plenty of vegetables and fibre.</source>
        <translation>Дајте предност свежој, сезонској и мало прерађеној храни са доста поврћа и влакана.</translation>
    </message>
    <message>
        <source>Limit sugar, fried food, alcohol and highly refined products.</source>
        <translation>Ограничите шећер, пржену храну, алкохол и веома рафинисане производе.</translation>
    </message>
    <message>
        <source>Drink enough water through the day, preferably warm.</source>
        <translation>Пијте довољно воде током дана, по могућству топле.</translation>
    </message>
    <message>
        <source>Mindful eating</source>
        <translation>Свесно једење</translation>
    </message>
    <message>
        <source>Eat calmly, chew thoroughly and avoid screens at the table.</source>
        <translation>Једите мирно, темељно жваћите и избегавајте екране за столом.</translation>
    </message>
    <message>
        <source>Stop before you feel completely full.</source>
        <translation>Престаните пре него што се осетите потпуно сити.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Harmonize with Your Living Environment</source>
        <translation>Холистички начин живота за склад са животним окружењем</translation>
    </message>
    <message>
        <source>A healthy home is the first medicine.</source>
        <translation>Здрав дом је први лек.</translation>
    </message>
    <message>
        <source>Air and light</source>
        <translation>Ваздух и светлост</translation>
    </message>
    <message>
        <source>Air the rooms several times a day and keep the humidity moderate.</source>
        <translation>Проветравајте просторије неколико пута дневно и одржавајте умерену влажност.</translation>
    </message>
    <message>
        <source>Spend time in daylight and in nature every day.</source>
        <translation>Сваког дана проводите време на дневној светлости и у природи.</translation>
    </message>
    <message>
        <source>Fewer burdens</source>
        <translation>Мање оптерећења</translation>
    </message>
    <message>
        <source>Reduce noise, smoke and strong chemical cleaners at home.</source>
        <translation>Смањите буку, дим и јака хемијска средства за чишћење у кући.</translation>
    </message>
    <message>
        <source>Keep phones and other devices away from the bed at night.</source>
        <translation>Ноћу држите телефоне и друге уређаје даље од кревета.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Дисање</translation>
    </message>
    <message>
        <source>Practise calm, deep breathing, especially after time in polluted places.</source>
        <translation>Вежбајте мирно, дубоко дисање, нарочито после боравка на загађеним местима.</translation>
    </message>
    <message>
        <source>Protect the throat and airways in cold and dusty weather.</source>
        <translation>Штитите грло и дисајне путеве по хладном и прашњавом времену.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional Balance</source>
        <translation>Холистички начин живота за јачање менталне јасноће и емоционалне равнотеже</translation>
    </message>
    <message>
        <source>Calm is not the absence of storms, but peace within them.</source>
        <translation>Мир није одсуство олуја, већ спокој усред њих.</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Plan short pauses in the day and notice the early signs of tension.</source>
        <translation>Планирајте кратке паузе током дана и примећујте ране знаке напетости.</translation>
    </message>
    <message>
        <source>Use breathing exercises, meditation or prayer to settle the mind.</source>
        <translation>Користите вежбе дисања, медитацију или молитву да смирите ум.</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>Односи</translation>
    </message>
    <message>
        <source>Spend time with people who support you and talk about what troubles you.</source>
        <translation>Проводите време са људима који вас подржавају и разговарајте о ономе што вас мучи.</translation>
    </message>
    <message>
        <source>Learn to say no to demands that exhaust you.</source>
        <translation>Научите да кажете не захтевима који вас исцрпљују.</translation>
    </message>
    <message>
        <source>Joy</source>
        <translation>Радост</translation>
    </message>
    <message>
        <source>Keep room for hobbies, creativity and play.</source>
        <translation>Оставите простора за хобије, креативност и игру.</translation>
    </message>
    <message>
        <source>Seek help from a specialist when low mood or anxiety persist.</source>
        <translation>Потражите помоћ стручњака када лоше расположење или анксиозност потрају.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Restore Deep, Restorative Sleep</source>
        <translation>Холистички начин живота за обнову дубоког, окрепљујућег сна</translation>
    </message>
    <message>
        <source>The day begins the evening before.</source>
        <translation>Дан почиње претходне вечери.</translation>
    </message>
    <message>
        <source>Regularity</source>
        <translation>Редовност</translation>
    </message>
    <message>
        <source>Go to bed and get up at the same times, also at weekends.</source>
        <translation>Лежите и устајте у исто време, и викендом.</translation>
    </message>
    <message>
        <source>Aim for seven to nine hours of sleep.</source>
        <translation>Тежите сну од седам до девет сати.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Вече</translation>
    </message>
    <message>
        <source>Dim the lights and put screens away an hour before sleep.</source>
        <translation>Сат пре спавања пригушите светла и склоните екране.</translation>
    </message>
    <message>
        <source>Avoid coffee in the afternoon and heavy meals late in the evening.</source>
        <translation>Избегавајте кафу поподне и тешке оброке касно увече.</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Спаваћа соба</translation>
    </message>
    <message>
        <source>Keep the bedroom dark, quiet and cool.</source>
        <translation>Нека спаваћа соба буде мрачна, тиха и хладна.</translation>
    </message>
    <message>
        <source>Use the bed for sleep and rest only.</source>
        <translation>Кревет користите само за спавање и одмор.</translation>
    </message>
    <message>
        <source>Holistic Lifestyle to Balance Hormones &amp; Internal Rhythms</source>
        <translation>Холистички начин живота за равнотежу хормона и унутрашњих ритмова</translation>
    </message>
    <message>
        <source>Balance is the rhythm in which the body renews itself.</source>
        <translation>Равнотежа је ритам у којем се тело обнавља.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ритам</translation>
    </message>
    <message>
        <source>Keep regular times for sleep, meals and activity.</source>
        <translation>Држите се редовног времена за сан, оброке и активност.</translation>
    </message>
    <message>
        <source>Get morning daylight to set the internal clock.</source>
        <translation>Изложите се јутарњој дневној светлости да бисте подесили унутрашњи сат.</translation>
    </message>
    <message>
        <source>Eat enough healthy fats, protein and vegetables; limit sugar and alcohol.</source>
        <translation>Једите довољно здравих масти, протеина и поврћа; ограничите шећер и алкохол.</translation>
    </message>
    <message>
        <source>Keep a stable body weight.</source>
        <translation>Одржавајте стабилну телесну тежину.</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Нега</translation>
    </message>
    <message>
        <source>Move regularly and reduce chronic stress.</source>
        <translation>Крећите се редовно и смањите хронични стрес.</translation>
    </message>
    <message>
        <source>Have regular check-ups of the urogenital system.</source>
        <translation>Редовно обављајте прегледе урогениталног система.</translation>
    </message>
    <message>
        <source>Sphere of the lifestyle</source>
        <translation>Област начина живота</translation>
    </message>
    <message>
        <source>Lower</source>
        <comment>Lifestyle</comment>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Lifestyle</comment>
        <translation>Нормално</translation>
    </message>
    <message>
        <source>Ideal</source>
        <comment>Lifestyle</comment>
        <translation>Идеално</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запамти ме</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Заборавили сте лозинку?</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Не треба вам веза?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Рад ван мреже</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Немате налог?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Региструјте се</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Обриши мој налог</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Заборављена лозинка?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the login name (field label)</comment>
        <translation>Корисничко име</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>log in (button)</comment>
        <translation>Пријава</translation>
    </message>
    <message>
        <source>Please enter your login and password.</source>
        <translation>Унесите корисничко име и лозинку.</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неважеће корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Користите стару верзију софтвера %1. Ажурирајте %1.</translation>
    </message>
    <message>
        <source>The server could not log you in (error %1). Please try again later.</source>
        <translation>Сервер није могао да вас пријави (грешка %1). Покушајте поново касније.</translation>
    </message>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation>Извор података није могуће иницијализовати.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>The server sent a reply that could not be read. Please try again later.</source>
        <translation>Сервер је послао одговор који није могуће прочитати. Покушајте поново касније.</translation>
    </message>
    <message>
        <source>The system keyring did not answer: only your login is remembered, the password has to be typed at the next start.</source>
        <translation>Системски привезак кључева није одговорио: запамћено је само ваше корисничко име, лозинку ћете морати да унесете при следећем покретању.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y оса</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ручна скала</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>News</source>
        <translation>Вести</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Подеси уређај</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно мерење</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Околина</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Мерење стреса</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Одјави се</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Отвори датотеку</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База података</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавно</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Поређење</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Примљено</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Отпреми мерења ван мреже</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Снимљени видео записи</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Праћење</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Прикажи податке за отклањање грешака…</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Мој налог</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Сачувај податке за отклањање грешака…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања…</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Отвори датотеку…</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 датотеке (*.lvd);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Датотеку %1 није могуће отворити.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Зауставите мерење.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Затварање није могуће током отпремања.</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Сачувај податке за отклањање грешака</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP датотеке (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Чување података за отклањање грешака</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Будите стрпљиви. Ово може потрајати неколико тренутака.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ажурирање софтвера</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна је нова верзија програма %1 (&lt;b&gt;%2&lt;/b&gt;). Да ли желите да је сада преузмете и инсталирате?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Датотека</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Приказ</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Мерење</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Налог</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Пом&amp;оћ</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Трака са алаткама</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Поставите ознаке на почетак и крај области утицаја и области позадине. Као резултат прорачуна биће процењена статистичка разлика између наведених области. Ознаку додајете десним тастером миша.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Израчунај</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Уреди ознаке</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Број тачака</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Дужина</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Одступање S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Студентов t-тест</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Ман-Витнијев U-тест</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Ниво активности околине</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>рел. јединице</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Тип околине</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Намена</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Утицај на човека</translation>
    </message>
    <message>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Ниво активности околине, рел. јединице</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Хипоактивна / геопатогени стрес</translation>
    </message>
    <message>
        <source>No use</source>
        <translation>Не користити</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Драстично успорава, исисава енергију</translation>
    </message>
    <message>
        <source>≤ 25</source>
        <translation>≤ 25</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Ниска активност</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Медитација</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Успоравање метаболизма, смиривање</translation>
    </message>
    <message>
        <source>25–40</source>
        <translation>25–40</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Нормална активност</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Сан, обнављање енергије, одмор</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Одржавање нормалне функционалне активности</translation>
    </message>
    <message>
        <source>40–55</source>
        <translation>40–55</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Висока активност</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Рад, спортске активности</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Активација метаболизма</translation>
    </message>
    <message>
        <source>55–75</source>
        <translation>55–75</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Хиперактивна</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Хиперактивација, брзо исцрпљивање</translation>
    </message>
    <message>
        <source>75–100</source>
        <translation>75–100</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Абнормална</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотичне промене нивоа стреса</translation>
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
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облак</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Пусти видео</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>јан</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>феб</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <source>May</source>
        <translation>мај</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>јун</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>јул</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>сеп</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>нов</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>дец</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>р. ј.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Одступање површине</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Ентропија</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Средња површина</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Ниво самоостварења појединца.</translation>
    </message>
    <message>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. He/she knows his/her value and acts calmly.</source>
        <translation>Самоуверена особа не мора да доказује своју вредност ни себи ни било коме. Зна колико вреди и делује мирно.</translation>
    </message>
    <message>
        <source>A person needs to realize or show himself/herself in society and the environment of close surroundings; recognition matters now.</source>
        <translation>Особа има потребу да се оствари или покаже у друштву и у ближем окружењу; признање јој је сада важно.</translation>
    </message>
    <message>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Every judgement from outside is felt strongly.</source>
        <translation>Особа је веома несигурна и брине како је други доживљавају.&lt;br&gt;Сваку спољну оцену снажно доживљава.</translation>
    </message>
    <message>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Особа је потиштена или толико уморна да јој није важно ко шта мисли о њој.</translation>
    </message>
    <message>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere.</source>
        <translation>Особа има потребу да се покаже као стручњак или вођа у друштвеној сфери.</translation>
    </message>
    <message>
        <source>Or need to prove something to oneself: a personal goal or standard drives the person.</source>
        <translation>Или има потребу да нешто докаже себи: покреће је лични циљ или мерило.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Стабилност друштвене самоперцепције, удобност друштвеног окружења.</translation>
    </message>
    <message>
        <source>The person is relaxed. The social surroundings feel comfortable and safe.</source>
        <translation>Особа је опуштена. Друштвено окружење доживљава као удобно и безбедно.</translation>
    </message>
    <message>
        <source>A person has several different equally essential tasks and switches between them, which costs some comfort.</source>
        <translation>Особа има неколико различитих, подједнако важних задатака и прелази са једног на други, што је кошта нешто удобности.</translation>
    </message>
    <message>
        <source>The person is experiencing stress related to:&lt;br&gt;- the social environment;&lt;br&gt;- relations with close people;&lt;br&gt;- the lack of a place of his/her own.</source>
        <translation>Особа доживљава стрес повезан са:&lt;br&gt;- друштвеним окружењем;&lt;br&gt;- односима са блиским људима;&lt;br&gt;- недостатком сопственог простора.</translation>
    </message>
    <message>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength and desire to take care of his/her surroundings.</source>
        <translation>Особа је уморна, можда психоемоционално исцрпљена, и нема снаге ни жеље да брине о свом окружењу.</translation>
    </message>
    <message>
        <source>the need for an active, friendly external atmosphere, for company and shared activities.</source>
        <translation>потреба за активном, пријатељском спољном атмосфером, за друштвом и заједничким активностима.</translation>
    </message>
    <message>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>потреба да створи удобност себи и вољенима, или потреба да буде насамо са собом, или потреба за телесним додиром са вољенима (загрљаји и сл.).</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Контрола ситуације.</translation>
    </message>
    <message>
        <source>The person is at peace with himself and the world. The situation is under control.</source>
        <translation>Особа је у миру са собом и светом. Ситуација је под контролом.</translation>
    </message>
    <message>
        <source>Either there are too many changes in a person&apos;s life at once, or he/she tries to control more than is possible.</source>
        <translation>Или се у животу особе одједном дешава превише промена, или покушава да контролише више него што је могуће.</translation>
    </message>
    <message>
        <source>The person is in a state of panic:&lt;br&gt;events seem to escape any control.</source>
        <translation>Особа је у стању панике:&lt;br&gt;чини се да догађаји измичу свакој контроли.</translation>
    </message>
    <message>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Особа је уморна, можда психоемоционално исцрпљена. Контрола ситуације није могућа.</translation>
    </message>
    <message>
        <source>The need for management and control in society: at work or in a group.</source>
        <translation>Потреба за управљањем и контролом у друштву: на послу или у групи.</translation>
    </message>
    <message>
        <source>The need for management and control in the family and in personal matters.</source>
        <translation>Потреба за управљањем и контролом у породици и у личним стварима.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Емоционална лабилност.</translation>
    </message>
    <message>
        <source>The person is in a state of satisfaction with emotional contact and feels supported.</source>
        <translation>Особа је задовољна емоционалним контактом и осећа подршку.</translation>
    </message>
    <message>
        <source>Either a person has a mobile type of character, or emotions change quickly because of recent events.</source>
        <translation>Или особа има покретљив карактер, или се емоције брзо мењају због недавних догађаја.</translation>
    </message>
    <message>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state; emotions are hard to hold.</source>
        <translation>Особа је у тешком стресу, паници и нестабилном психоемоционалном стању; емоције тешко обуздава.</translation>
    </message>
    <message>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Особа је уморна, можда потиштена, па због тога није у стању да показује емоције и не тражи подршку ни пажњу од других.</translation>
    </message>
    <message>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy, or he/she gives much feeling to many people.</source>
        <translation>Или је поље деловања особе повезано са бригом, љубављу и емпатијом, или даје много осећања многим људима.</translation>
    </message>
    <message>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Постоје одређени блиски људи према којима особа осећа сва осећања и од којих заузврат очекује топла осећања.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Спремност за комуникацију.</translation>
    </message>
    <message>
        <source>The person is in a harmonious, good state. He/she is open to communication.</source>
        <translation>Особа је у хармоничном, добром стању. Отворена је за комуникацију.</translation>
    </message>
    <message>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so.</source>
        <translation>Особа доживљава сукоб између потребе за комуникацијом и неспремности за њу.</translation>
    </message>
    <message>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and the wish to withdraw, or speaking out feels impossible.</source>
        <translation>Или особа доживљава снажан сукоб између потребе за комуникацијом и жеље за повлачењем, или јој се чини немогућим да проговори.</translation>
    </message>
    <message>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Особа је веома уморна, можда психоемоционално исцрпљена, и није спремна за комуникацију.</translation>
    </message>
    <message>
        <source>The need to communicate with society: to be heard and to express oneself publicly.</source>
        <translation>Потреба за комуникацијом са друштвом: да буде саслушана и да се јавно изрази.</translation>
    </message>
    <message>
        <source>Either the need to communicate only with close people, or the need to say something important to one of them.</source>
        <translation>Или потреба да комуницира само са блиским људима, или потреба да некоме од њих каже нешто важно.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Равнотежа свесног и подсвесног.</translation>
    </message>
    <message>
        <source>The person is in a state of harmony, in a calm state, and trusts his/her intuition.</source>
        <translation>Особа је у стању хармоније, мирна је и верује својој интуицији.</translation>
    </message>
    <message>
        <source>Either the person is anxious because he/she senses danger, or an important decision is pending.</source>
        <translation>Или је особа узнемирена јер осећа опасност, или је чека важна одлука.</translation>
    </message>
    <message>
        <source>The person may be prone to panic attacks.&lt;br&gt;Vague fears take much of his/her strength.</source>
        <translation>Особа може бити склона нападима панике.&lt;br&gt;Нејасни страхови јој одузимају много снаге.</translation>
    </message>
    <message>
        <source>Either a person experiences irrational fear of a particular object, or he/she is too tired to listen to his/her inner voice.</source>
        <translation>Или особа доживљава ирационалан страх од одређеног предмета, или је превише уморна да би ослушнула свој унутрашњи глас.</translation>
    </message>
    <message>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks.</source>
        <translation>усредсређеност на потребу да се предвиди развој догађаја или донесу одлуке у условима неизвесности повезане са друштвом или радним задацима.</translation>
    </message>
    <message>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals.</source>
        <translation>усредсређеност на потребу да се предвиди развој догађаја или донесу одлуке у неизвесности повезаној са личним циљевима.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Ниво интелектуалне концентрације.</translation>
    </message>
    <message>
        <source>The person has a specific task or activity that requires intellectual concentration and is able to keep it.</source>
        <translation>Особа има одређени задатак или активност који захтевају интелектуалну концентрацију и у стању је да је одржи.</translation>
    </message>
    <message>
        <source>Either a person is very mobile by nature, or attention is split between several tasks.</source>
        <translation>Или је особа по природи веома покретљива, или јој је пажња подељена између више задатака.</translation>
    </message>
    <message>
        <source>The person is in a state of deconcentration, absent-mindedness; thoughts jump from one thing to another.</source>
        <translation>Особа је у стању расејаности, одсутности; мисли скачу с једне ствари на другу.</translation>
    </message>
    <message>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Особа је веома уморна и није у стању да се бави интелектуалним активностима.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Потреба за интелектуалном концентрацијом на задатак у пословне или друштвено важне сврхе.</translation>
    </message>
    <message>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Потреба за интелектуалном концентрацијом на задатак у личне сврхе, или особу одушевљава мисија.</translation>
    </message>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Ниво психодинамике</translation>
    </message>
    <message>
        <source>Psychodynamics are stable—nervous solid system. The person keeps his/her state under changing conditions.</source>
        <translation>Психодинамика је стабилна – чврст нервни систем. Особа задржава своје стање у променљивим условима.</translation>
    </message>
    <message>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The state changes strongly from one scan to the next.</source>
        <translation>Психодинамика је нестабилна. Висока лабилност. Слаб нервни систем. Стање се снажно мења од мерења до мерења.</translation>
    </message>
    <message>
        <source>Psychodynamics is mobile. The person adapts quickly, but his/her state depends on the circumstances.</source>
        <translation>Психодинамика је покретљива. Особа се брзо прилагођава, али њено стање зависи од околности.</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Неуродинамичке карактеристике</translation>
    </message>
    <message>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Особа је у уравнотеженом стању. Лако се остварује у сваком задатку који јој је познат. Способна је и за активно деловање и за активност која захтева концентрацију.</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Доминација процеса ексцитације</translation>
    </message>
    <message>
        <source>A person is in a state of hyperactivity and emotional solid excitement. It is hard for him/her to stop and rest.</source>
        <translation>Особа је у стању хиперактивности и снажне емоционалне узбуђености. Тешко јој је да стане и одмори се.</translation>
    </message>
    <message>
        <source>The person is easy to rise - can easily start to act, but may find it hard to finish what he/she started.</source>
        <translation>Особа се лако покреће – лако почиње да делује, али јој може бити тешко да заврши оно што је започела.</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Доминација процеса инхибиције</translation>
    </message>
    <message>
        <source>A person in a highly inhibited state. It takes much effort for him/her to start any activity.</source>
        <translation>Особа је у веома инхибираном стању. Много труда јој је потребно да започне било коју активност.</translation>
    </message>
    <message>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity.</source>
        <translation>Особа је склона седентарној активности повезаној са појачаном концентрацијом и марљивошћу.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Уређај %1 није пронађен!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Сада повежите уређај са рачунаром.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Калибрација није успела!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверите положај металног цилиндра и оба контактна краја кабла за калибрацију и покушајте поново. Ако се ова порука поново појави, обратите се продавцу.</translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Припрема ваших резултата</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Будите стрпљиви. Ово може потрајати неколико тренутака.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Поновно израчунавање прстију</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибриши</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Мерење је завршено. Кликните на &lt;b&gt;Анализирај&lt;/b&gt; да бисте послали.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Сачекајте…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почни</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Сачекајте %1 s…</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Грешка при израчунавању података. Покушајте поново.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Изаберите фасциклу са сликама прстију</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите прст &lt;b&gt;%1&lt;/b&gt; на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Мери&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извадите метални уметак цилиндра, проветрите простор око стаклене електроде и вратите метални уметак цилиндра.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следећи циклус почиње за %n секунду</numerusform>
            <numerusform>Следећи циклус почиње за %n секунде</numerusform>
            <numerusform>Следећи циклус почиње за %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Калибрација је завршена.</translation>
    </message>
    <message>
        <source>The device has been reset.</source>
        <translation>Уређај је ресетован.</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Вентилатор (%1)</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилатор</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Мерење</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Подаци о калибрацији не постоје или су застарели. Извршите калибрацију.</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Изабери уређај</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Околина</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања…</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Додај ознаку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Сачекајте. Процена у позадини.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно мерење</translation>
    </message>
    <message>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Ставите &lt;b&gt;десни палац (1Д)&lt;/b&gt; на електроду.&lt;br /&gt;&lt;br /&gt;Затим притисните дугме &lt;b&gt;МЕРИ&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Мери</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Аутоматско чишћење</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Елипса нагоре</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализирај</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Мерење стреса</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите &lt;b&gt;десни палац&lt;/b&gt; на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Мери&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Мерење једног прста</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Изаберите прст за мерење</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите прст на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Мери&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Серија мерења</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетуј</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Уметните метални цилиндар у прозор сочива уређаја и кликните на &lt;b&gt;Почни&lt;/b&gt;. Пре калибрације очистите стаклене површине сувом крпом.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Преглед слике</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> секунди</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Varnik scan offline and log into the %1 software to view results.</source>
        <translation>Израчунавање и приказ нису доступни у режиму ван мреже. Обавите Varnik мерење ван мреже и пријавите се у софтвер %1 да бисте видели резултате.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Зауставити мерење?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Ставите предмет на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Мери&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Променити тренутни прст и поново израчунати?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Уклонити слику прста?</translation>
    </message>
    <message>
        <source>To try the program without a camera, choose the device type &quot;Emulator&quot; in the device choice (Ctrl+D).</source>
        <translation>Да бисте испробали програм без камере, изаберите тип уређаја „Emulator” у избору уређаја (Ctrl+D).</translation>
    </message>
    <message>
        <source>Select device...</source>
        <translation>Изабери уређај…</translation>
    </message>
    <message>
        <source>Cancel the experiment? Everything captured so far will be lost.</source>
        <translation>Отказати мерење? Све што је до сада снимљено биће изгубљено.</translation>
    </message>
    <message numerus="yes">
        <source>The analysis needs at least %n pictures: %1 taken so far.</source>
        <translation>
            <numerusform>За анализу је потребно најмање %n снимак: до сада снимљено %1.</numerusform>
            <numerusform>За анализу су потребна најмање %n снимка: до сада снимљено %1.</numerusform>
            <numerusform>За анализу је потребно најмање %n снимака: до сада снимљено %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно мерење</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Мерење стреса</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Мерење једног прста</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Околина</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>New experiment</source>
        <translation>Ново мерење</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Режим ван мреже</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Унесите име особе или околине:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Унесите име, датум рођења и пол постојећег корисника тачно онако како су подаци наведени у вашем налогу. Ако се у поља „Рад ван мреже” унесу подаци новог корисника, при следећем пријављивању аутоматски ће бити направљен нови профил.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Почните да куцате…</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Изаберите тип мерења:</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Увези старо</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Додатне информације</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
    <message>
        <source>Please enter a complete birthday</source>
        <translation>Унесите потпун датум рођења</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Мерење је сачувано. Да бисте видели резултате, пријавите се у софтвер и кликните на &lt;b&gt;Отпреми&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Зауставите мерење.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>прст</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Слика %1</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <source>Very low</source>
        <translation>Веома ниско</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормално</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Веома високо</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Colon - descending</source>
        <translation>Дебело црево – силазни део</translation>
    </message>
    <message>
        <source>Colon - sigmoid</source>
        <translation>Дебело црево – сигмоидни део</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ректум</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепо црево</translation>
    </message>
    <message>
        <source>Colon - ascending</source>
        <translation>Дебело црево – узлазни део</translation>
    </message>
    <message>
        <source>Colon - transverse</source>
        <translation>Дебело црево – попречни део</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Дванаестопалачно црево</translation>
    </message>
    <message>
        <source>Ileum</source>
        <translation>Вито црево</translation>
    </message>
    <message>
        <source>Jejunum</source>
        <translation>Празно црево</translation>
    </message>
    <message>
        <source>Pancreas</source>
        <translation>Гуштерача</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Жучна кеса</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Хипофиза</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Штитна жлезда</translation>
    </message>
    <message>
        <source>Adrenals</source>
        <translation>Надбубрежне жлезде</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Кичма – вратни део</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Кичма – грудни део</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Кичма – слабински део</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Тртична кост, зона мале карлице</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Урогенитални систем</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>Бубрези</translation>
    </message>
    <message>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Уши, нос, максиларни синус</translation>
    </message>
    <message>
        <source>Throat, larynx, trachea</source>
        <translation>Ждрело, гркљан, душник</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Црвуљак</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Мождана зона (крвни судови)</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Респираторни систем</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарни судови</translation>
    </message>
    <message>
        <source>Thorax zone</source>
        <translation>Грудна зона</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Епифиза</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Хипоталамус</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имуни систем</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Слезина</translation>
    </message>
    <message>
        <source>Right eye</source>
        <translation>Десно око</translation>
    </message>
    <message>
        <source>Left eye</source>
        <translation>Лево око</translation>
    </message>
    <message>
        <source>Jaw, Teeth</source>
        <translation>Вилица, зуби</translation>
    </message>
    <message>
        <source>Cerebral zone (cortex)</source>
        <translation>Мождана зона (кора)</translation>
    </message>
    <message>
        <source>Abdominal zone</source>
        <translation>Трбушна зона</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>Очи</translation>
    </message>
    <message>
        <source>Prostate</source>
        <translation>Простата</translation>
    </message>
    <message>
        <source>Urogenital system (left)</source>
        <translation>Урогенитални систем (лево)</translation>
    </message>
    <message>
        <source>Urogenital system (right)</source>
        <translation>Урогенитални систем (десно)</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Леви бубрег</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Десни бубрег</translation>
    </message>
    <message>
        <source>Respiratory system (left)</source>
        <translation>Респираторни систем (лево)</translation>
    </message>
    <message>
        <source>Respiratory system (right)</source>
        <translation>Респираторни систем (десно)</translation>
    </message>
    <message>
        <source>Thorax zone (left)</source>
        <translation>Грудна зона (лево)</translation>
    </message>
    <message>
        <source>Thorax zone (right)</source>
        <translation>Грудна зона (десно)</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Глава</translation>
    </message>
    <message>
        <source>Endocrine system</source>
        <translation>Ендокрини систем</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Мишићно-скелетни систем</translation>
    </message>
    <message>
        <source>Digestive system</source>
        <translation>Систем органа за варење</translation>
    </message>
    <message>
        <source>Yin of Heart</source>
        <translation>Јин срца</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Јин плућа</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Јин јетре</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Јин слезине</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Јин бубрега</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Јин перикарда</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Јанг танког црева</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Јанг дебелог црева</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Јанг жучне кесе</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Јанг желуца</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Јанг троструког грејача</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Јанг бешике</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Пита</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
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
        <translation>Тртична кост</translation>
    </message>
    <message>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Први секутић (десни горњи централни)</translation>
    </message>
    <message>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Други секутић (десни горњи бочни)</translation>
    </message>
    <message>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Очњак (десни горњи)</translation>
    </message>
    <message>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Први преткутњак (десни горњи 1.)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Други преткутњак (десни горњи 2.)</translation>
    </message>
    <message>
        <source>First Molar (Right Upper)</source>
        <translation>Први кутњак (десни горњи)</translation>
    </message>
    <message>
        <source>Second Molar (Right Upper)</source>
        <translation>Други кутњак (десни горњи)</translation>
    </message>
    <message>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Трећи кутњак (умњак)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Први секутић (леви горњи централни)</translation>
    </message>
    <message>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Први секутић (леви горњи бочни)</translation>
    </message>
    <message>
        <source>Canine (Cuspid)</source>
        <translation>Очњак</translation>
    </message>
    <message>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Први преткутњак (леви горњи 1.)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Други преткутњак (леви горњи 2.)</translation>
    </message>
    <message>
        <source>First Molar (Left Upper)</source>
        <translation>Први кутњак (леви горњи)</translation>
    </message>
    <message>
        <source>Second Molar (Left Upper)</source>
        <translation>Други кутњак (леви горњи)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Central)</source>
        <translation>Секутић (леви доњи централни)</translation>
    </message>
    <message>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Секутић (леви доњи бочни)</translation>
    </message>
    <message>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Очњак (леви доњи)</translation>
    </message>
    <message>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Први преткутњак (леви доњи)</translation>
    </message>
    <message>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Други преткутњак (леви доњи)</translation>
    </message>
    <message>
        <source>First Molar (Left Lower)</source>
        <translation>Први кутњак (леви доњи)</translation>
    </message>
    <message>
        <source>Second Molar (Left Lower)</source>
        <translation>Други кутњак (леви доњи)</translation>
    </message>
    <message>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Секутић (десни доњи централни)</translation>
    </message>
    <message>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Други секутић (десни доњи бочни)</translation>
    </message>
    <message>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Очњак (десни доњи)</translation>
    </message>
    <message>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Први преткутњак (десни доњи)</translation>
    </message>
    <message>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Други преткутњак (десни доњи)</translation>
    </message>
    <message>
        <source>First Molar (Right Lower)</source>
        <translation>Први кутњак (десни доњи)</translation>
    </message>
    <message>
        <source>Second Molar (Right Lower)</source>
        <translation>Други кутњак (десни доњи)</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Млечне жлезде, респираторни систем</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Јин срца</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- blood circulation&lt;br /&gt;- heart rhythm&lt;br /&gt;- consciousness and sleep&lt;br /&gt;Highest activity: 11-13 h&lt;br /&gt;Lowest activity: 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the seat of the mind. Imbalance shows as palpitations, chest tightness, poor sleep, restlessness and excitability, or as sadness and a lack of joy. In balance it gives warmth, clear thinking and calm joy in contact with other people.&lt;br /&gt;</source>
        <translation>Фаза: ватра&lt;br /&gt;Контрола:&lt;br /&gt;- крвоток&lt;br /&gt;- срчани ритам&lt;br /&gt;- свест и сан&lt;br /&gt;Највећа активност: 11–13 h&lt;br /&gt;Најмања активност: 23–1 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан срца влада крвљу и крвним судовима и седиште је ума. Неравнотежа се испољава као лупање срца, стезање у грудима, лош сан, немир и раздражљивост, или као туга и недостатак радости. У равнотежи даје топлину, јасно мишљење и мирну радост у контакту са другим људима.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Јин плућа</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- breathing&lt;br /&gt;- skin and body hair&lt;br /&gt;- defence against outer influences&lt;br /&gt;Highest activity: 3-5 h&lt;br /&gt;Lowest activity: 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;The lung meridian rules the breath and the energy taken in from the air, and spreads protective energy over the skin. Imbalance shows as cough, shortness of breath, frequent colds, dry skin, grief and withdrawal. In balance it gives deep breathing, good resistance and the ability to let go.&lt;br /&gt;</source>
        <translation>Фаза: метал&lt;br /&gt;Контрола:&lt;br /&gt;- дисање&lt;br /&gt;- кожа и длаке на телу&lt;br /&gt;- одбрана од спољних утицаја&lt;br /&gt;Највећа активност: 3–5 h&lt;br /&gt;Најмања активност: 15–17 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан плућа влада дахом и енергијом примљеном из ваздуха и шири заштитну енергију по кожи. Неравнотежа се испољава као кашаљ, кратак дах, честе прехладе, сува кожа, туга и повлачење. У равнотежи даје дубоко дисање, добру отпорност и способност да се пусти.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Јин јетре</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- storage of blood&lt;br /&gt;- free flow of energy&lt;br /&gt;- tendons and eyes&lt;br /&gt;Highest activity: 1-3 h&lt;br /&gt;Lowest activity: 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;The liver meridian keeps the energy of the whole body flowing and stores the blood at rest. Imbalance shows as irritability and anger, headaches, tension in the muscles, tired eyes and an irregular digestion. In balance it gives flexibility, plans that are carried out and an even mood.&lt;br /&gt;</source>
        <translation>Фаза: дрво&lt;br /&gt;Контрола:&lt;br /&gt;- складиштење крви&lt;br /&gt;- слободан ток енергије&lt;br /&gt;- тетиве и очи&lt;br /&gt;Највећа активност: 1–3 h&lt;br /&gt;Најмања активност: 13–15 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан јетре одржава проток енергије целог тела и у мировању складишти крв. Неравнотежа се испољава као раздражљивост и бес, главобоље, напетост у мишићима, уморне очи и неуредно варење. У равнотежи даје гипкост, планове који се остварују и уједначено расположење.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Јин слезине</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and assimilation&lt;br /&gt;- muscles and limbs&lt;br /&gt;- keeping the blood in the vessels&lt;br /&gt;Highest activity: 9-11 h&lt;br /&gt;Lowest activity: 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;The spleen meridian turns food into energy and blood and carries them through the body. Imbalance shows as bloating, tiredness after meals, heavy limbs, bruising and worrying thoughts that go round in circles. In balance it gives a good appetite, firm muscles and a clear, focused mind.&lt;br /&gt;</source>
        <translation>Фаза: земља&lt;br /&gt;Контрола:&lt;br /&gt;- варење и асимилација&lt;br /&gt;- мишићи и удови&lt;br /&gt;- задржавање крви у крвним судовима&lt;br /&gt;Највећа активност: 9–11 h&lt;br /&gt;Најмања активност: 21–23 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан слезине претвара храну у енергију и крв и разноси их по телу. Неравнотежа се испољава као надутост, умор после оброка, тешки удови, модрице и забринуте мисли које се врте у круг. У равнотежи даје добар апетит, чврсте мишиће и јасан, усредсређен ум.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Јин бубрега</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- water balance&lt;br /&gt;- bones, teeth and hearing&lt;br /&gt;- growth and reproduction&lt;br /&gt;Highest activity: 17-19 h&lt;br /&gt;Lowest activity: 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;The kidney meridian keeps the inborn reserve of energy on which all other organs draw. Imbalance shows as weakness of the lower back and knees, cold feet, ringing in the ears, frequent urination and fear. In balance it gives endurance, willpower and strength that lasts into old age.&lt;br /&gt;</source>
        <translation>Фаза: вода&lt;br /&gt;Контрола:&lt;br /&gt;- равнотежа воде&lt;br /&gt;- кости, зуби и слух&lt;br /&gt;- раст и размножавање&lt;br /&gt;Највећа активност: 17–19 h&lt;br /&gt;Најмања активност: 5–7 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан бубрега чува урођену резерву енергије из које црпе сви други органи. Неравнотежа се испољава као слабост крста и колена, хладна стопала, зујање у ушима, често мокрење и страх. У равнотежи даје издржљивост, снагу воље и снагу која траје до старости.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Јин перикарда</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- protection of the heart&lt;br /&gt;- circulation&lt;br /&gt;- emotional relations&lt;br /&gt;Highest activity: 19-21 h&lt;br /&gt;Lowest activity: 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;The pericardium meridian guards the heart against outer and inner shocks and governs the closeness to other people. Imbalance shows as oppression in the chest, palpitations under stress, hurt feelings and difficulty to open up. In balance it gives warm, trusting relations and emotional protection.&lt;br /&gt;</source>
        <translation>Фаза: ватра&lt;br /&gt;Контрола:&lt;br /&gt;- заштита срца&lt;br /&gt;- крвоток&lt;br /&gt;- емоционални односи&lt;br /&gt;Највећа активност: 19–21 h&lt;br /&gt;Најмања активност: 7–9 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан перикарда штити срце од спољних и унутрашњих потреса и управља блискошћу са другим људима. Неравнотежа се испољава као притисак у грудима, лупање срца под стресом, повређена осећања и тешкоћа да се човек отвори. У равнотежи даје топле односе пуне поверења и емоционалну заштиту.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Јанг танког црева</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- separation of the pure from the impure&lt;br /&gt;- absorption of food&lt;br /&gt;- clarity of judgement&lt;br /&gt;Highest activity: 13-15 h&lt;br /&gt;Lowest activity: 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;The small intestine meridian sorts what the body takes in, both food and impressions. Imbalance shows as abdominal pain, poor absorption, pain in the shoulder and neck and difficulty to tell what is important. In balance it gives sound judgement and good digestion.&lt;br /&gt;</source>
        <translation>Фаза: ватра&lt;br /&gt;Контрола:&lt;br /&gt;- одвајање чистог од нечистог&lt;br /&gt;- апсорпција хране&lt;br /&gt;- јасноћа расуђивања&lt;br /&gt;Највећа активност: 13–15 h&lt;br /&gt;Најмања активност: 1–3 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан танког црева разврстава оно што тело прима, и храну и утиске. Неравнотежа се испољава као бол у стомаку, слаба апсорпција, бол у рамену и врату и тешкоћа да се разазна шта је важно. У равнотежи даје здраво расуђивање и добро варење.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Јанг дебелог црева</translation>
    </message>
    <message>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination&lt;br /&gt;- water absorption in the colon&lt;br /&gt;- letting go&lt;br /&gt;Highest activity: 5-7 h&lt;br /&gt;Lowest activity: 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;The large intestine meridian removes what the body no longer needs. Imbalance shows as constipation or diarrhoea, skin problems, toothache, a blocked nose and holding on to the past. In balance it gives lightness and the readiness for something new.&lt;br /&gt;</source>
        <translation>Фаза: метал&lt;br /&gt;Контрола:&lt;br /&gt;- излучивање&lt;br /&gt;- апсорпција воде у дебелом цреву&lt;br /&gt;- отпуштање&lt;br /&gt;Највећа активност: 5–7 h&lt;br /&gt;Најмања активност: 17–19 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан дебелог црева уклања оно што телу више не треба. Неравнотежа се испољава као затвор или пролив, проблеми са кожом, зубобоља, запушен нос и држање за прошлост. У равнотежи даје лакоћу и спремност за ново.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Јанг жучне кесе</translation>
    </message>
    <message>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- secretion of bile&lt;br /&gt;- decisions&lt;br /&gt;- the sides of the body&lt;br /&gt;Highest activity: 23-1 h&lt;br /&gt;Lowest activity: 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;The gallbladder meridian supports the liver and gives the courage to decide. Imbalance shows as a bitter taste, poor digestion of fat, migraine at the temples, pain along the sides of the body and indecision. In balance it gives courage and quick, sound decisions.&lt;br /&gt;</source>
        <translation>Фаза: дрво&lt;br /&gt;Контрола:&lt;br /&gt;- лучење жучи&lt;br /&gt;- одлуке&lt;br /&gt;- бокови тела&lt;br /&gt;Највећа активност: 23–1 h&lt;br /&gt;Најмања активност: 11–13 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан жучне кесе подржава јетру и даје храброст за одлучивање. Неравнотежа се испољава као горак укус, лоше варење масти, мигрена у слепоочницама, бол дуж бокова тела и неодлучност. У равнотежи даје храброст и брзе, исправне одлуке.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Јанг желуца</translation>
    </message>
    <message>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- receiving and ripening food&lt;br /&gt;- appetite&lt;br /&gt;- moving food downward&lt;br /&gt;Highest activity: 7-9 h&lt;br /&gt;Lowest activity: 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;The stomach meridian receives food and prepares it for the spleen. Imbalance shows as heartburn, nausea, belching, too much or too little appetite and pain in the front of the legs. In balance it gives a healthy appetite and the feeling of being well nourished.&lt;br /&gt;</source>
        <translation>Фаза: земља&lt;br /&gt;Контрола:&lt;br /&gt;- пријем и сазревање хране&lt;br /&gt;- апетит&lt;br /&gt;- померање хране надоле&lt;br /&gt;Највећа активност: 7–9 h&lt;br /&gt;Најмања активност: 19–21 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан желуца прима храну и припрема је за слезину. Неравнотежа се испољава као горушица, мучнина, подригивање, превелик или премали апетит и бол на предњој страни ногу. У равнотежи даје здрав апетит и осећај добре ухрањености.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Јанг троструког грејача</translation>
    </message>
    <message>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- body temperature&lt;br /&gt;- water passages&lt;br /&gt;- coordination of the three body cavities&lt;br /&gt;Highest activity: 21-23 h&lt;br /&gt;Lowest activity: 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;The triple warmer meridian links the chest, the upper and the lower abdomen and keeps their warmth and fluids in balance. Imbalance shows as feeling cold or hot in parts of the body, swelling, a tendency to catch colds and a weak adaptation to change. In balance it gives an even body temperature and good adaptability.&lt;br /&gt;</source>
        <translation>Фаза: ватра&lt;br /&gt;Контрола:&lt;br /&gt;- телесна температура&lt;br /&gt;- водени путеви&lt;br /&gt;- усклађивање три телесне шупљине&lt;br /&gt;Највећа активност: 21–23 h&lt;br /&gt;Најмања активност: 9–11 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан троструког грејача повезује груди, горњи и доњи део трбуха и одржава равнотежу њихове топлоте и течности. Неравнотежа се испољава као осећај хладноће или топлоте у деловима тела, отоци, склоност прехладама и слабо прилагођавање променама. У равнотежи даје уједначену телесну температуру и добру прилагодљивост.&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Јанг бешике</translation>
    </message>
    <message>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- storage and release of urine&lt;br /&gt;- the back and the spine&lt;br /&gt;- the nervous system&lt;br /&gt;Highest activity: 15-17 h&lt;br /&gt;Lowest activity: 3-5 h&lt;br /&gt;&lt;!-- sep --&gt;The bladder meridian runs along the whole back and touches the points of every organ. Imbalance shows as back pain, stiffness of the neck, frequent or painful urination, tension and fearfulness. In balance it gives a relaxed back, steady nerves and resilience.&lt;br /&gt;</source>
        <translation>Фаза: вода&lt;br /&gt;Контрола:&lt;br /&gt;- складиштење и испуштање мокраће&lt;br /&gt;- леђа и кичма&lt;br /&gt;- нервни систем&lt;br /&gt;Највећа активност: 15–17 h&lt;br /&gt;Најмања активност: 3–5 h&lt;br /&gt;&lt;!-- sep --&gt;Меридијан бешике пролази дуж целих леђа и додирује тачке свих органа. Неравнотежа се испољава као бол у леђима, укоченост врата, често или болно мокрење, напетост и плашљивост. У равнотежи даје опуштена леђа, постојане живце и отпорност.&lt;br /&gt;</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Величина странице</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Маргине</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Доле</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Бројеви страница</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Прикажи бројеве страница</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Вертикални положај</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Хоризонтални положај</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Средина</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Величина фонта</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Заглавље и подножје</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заглавље</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Учитај</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висина</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Подножје</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Празно</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 инча)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 инча</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Изаберите слику</translation>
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
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског мерења</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(анализа енергетског мерења)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Опције</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Енеаграм</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Означите бар једну опцију</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The picture cannot be converted to grey.</source>
        <translation>Слику није могуће претворити у нијансе сиве.</translation>
    </message>
    <message>
        <source>There is no picture to read.</source>
        <translation>Нема слике за читање.</translation>
    </message>
    <message>
        <source>The picture cannot be read: its format or size is not recognised.</source>
        <translation>Слику није могуће прочитати: њен формат или величина нису препознати.</translation>
    </message>
    <message>
        <source>The picture states a size of %1 x %2 pixels; pictures larger than %3 x %3 are not read.</source>
        <translation>Слика наводи величину од %1 x %2 пиксела; слике веће од %3 x %3 се не читају.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is not read: with the pictures read before it, it would take more than the %3 MiB that the pictures of one file may take once decoded.</source>
        <translation>Слика од %1 x %2 пиксела се не чита: заједно са претходно прочитаним сликама после декодирања би заузела више од %3 MiB, колико смеју да заузму слике једне датотеке.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Слику није могуће декодирати: %1</translation>
    </message>
    <message>
        <source>The picture file cannot be opened: %1</source>
        <translation>Датотеку слике није могуће отворити: %1</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>Нема слике за уписивање.</translation>
    </message>
    <message>
        <source>The picture is not read: its data do not match the size of %1 x %2 pixels that its header states.</source>
        <translation>Слика се не чита: њени подаци не одговарају величини од %1 x %2 пиксела коју наводи њено заглавље.</translation>
    </message>
</context>
<context>
    <name>PlotNavigator</name>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај X скалу</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи X скалу</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај Y скалу</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи Y скалу</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходна</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следећа</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>List empty</source>
        <translation>Листа је празна</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Својства</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Опште&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Назив датотеке&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Направљено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Измењено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Подаци о кориснику&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Име&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Датум рођења&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Додај белешку&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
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
        <translation>Нема довољно слободног простора на диску</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 захтева додатни слободан простор. Ослободите простор на диску брисањем старих или непотребних датотека.

Слободан простор %2 (%3)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV датотеке (*.csv)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel датотеке (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Датотеку %1 није могуће уписати.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Bytes</source>
        <translation>бајтова</translation>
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
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Није могуће отворити „%1”</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
</context>
<context>
    <name>QVReport</name>
    <message>
        <source>List empty</source>
        <translation>Листа је празна</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Изабери…</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Стандардне</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Још…</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Уређај је повезан</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Уређај је искључен</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Повезивање са хостом</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Удаљена веза је успостављена</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Удаљена веза је затворена</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Грешка везе: %1</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Читање бајтова… %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Уписивање бајтова… %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Постављање параметара обраде слике…</translation>
    </message>
</context>
<context>
    <name>RemoteDownloadSource</name>
    <message>
        <source>This experiment was not found on the web service.</source>
        <translation>Ово мерење није пронађено на веб-сервису.</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet.</source>
        <translation>Ово мерење још није израчунато.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment.</source>
        <translation>Веб-сервис није могао да израчуна ово мерење.</translation>
    </message>
    <message>
        <source>The web service could not calculate this experiment: %1</source>
        <translation>Веб-сервис није могао да израчуна ово мерење: %1</translation>
    </message>
    <message>
        <source>This experiment has not been calculated yet, or the web service is busy. Please try again in a moment.</source>
        <translation>Ово мерење још није израчунато или је веб-сервис заузет. Покушајте поново за неколико тренутака.</translation>
    </message>
    <message>
        <source>The web service refused the download. Please log in again.</source>
        <translation>Веб-сервис је одбио преузимање. Пријавите се поново.</translation>
    </message>
    <message>
        <source>The web service could not send this experiment (error %1).</source>
        <translation>Веб-сервис није могао да пошаље ово мерење (грешка %1).</translation>
    </message>
    <message>
        <source>The web service did not answer in time. Please check the internet connection.</source>
        <translation>Веб-сервис није одговорио на време. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>The web service could not be reached. Please check the internet connection.</source>
        <translation>Веб-сервис није доступан. Проверите интернет везу.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>energy_compare.html</source>
        <translation>energy_compare_sr.html</translation>
    </message>
    <message>
        <source>energy_full.html</source>
        <translation>energy_full_sr.html</translation>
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
        <translation>Промени величину слике</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Ширина слике</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Висина слике</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Задржи размеру</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>Д</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Мерење није могуће направити на серверу, обратите се администратору.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неважеће корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Приступ је одбијен.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Сервер је одбио да направи мерење (грешка %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером.
Проверите интернет везу.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1).</source>
        <translation>Сервер није прихватио слику прста (грешка %1).</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Крај</translation>
    </message>
    <message>
        <source>Every 1 second</source>
        <translation>Сваке 1 секунде</translation>
    </message>
    <message>
        <source>Every 2 seconds</source>
        <translation>Сваке 2 секунде</translation>
    </message>
    <message>
        <source>Every 3 seconds</source>
        <translation>Сваке 3 секунде</translation>
    </message>
    <message>
        <source>Every 4 seconds</source>
        <translation>Сваке 4 секунде</translation>
    </message>
    <message>
        <source>Every 5 seconds</source>
        <translation>Сваких 5 секунди</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Сваких 10 секунди</translation>
    </message>
    <message>
        <source>Every 20 seconds</source>
        <translation>Сваких 20 секунди</translation>
    </message>
    <message>
        <source>Every 30 seconds</source>
        <translation>Сваких 30 секунди</translation>
    </message>
    <message>
        <source>Every 60 seconds</source>
        <translation>Сваких 60 секунди</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почни</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on the disk: %1
It is kept in memory and saved with the next picture. Please free some disk space.</source>
        <translation>Слику прста није могуће сачувати на диск: %1
Чува се у меморији и биће сачувана са следећом сликом. Ослободите мало простора на диску.</translation>
    </message>
    <message numerus="yes">
        <source>The run ended before its preparation time of %n second(s) was over: nothing was recorded, so nothing was saved.</source>
        <translation>
            <numerusform>Покретање се завршило пре истека времена припреме од %n секунде: ништа није снимљено, па ништа није ни сачувано.</numerusform>
            <numerusform>Покретање се завршило пре истека времена припреме од %n секунде: ништа није снимљено, па ништа није ни сачувано.</numerusform>
            <numerusform>Покретање се завршило пре истека времена припреме од %n секунди: ништа није снимљено, па ништа није ни сачувано.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScriptProcess</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 недостаје</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>није могуће покренути</translation>
    </message>
    <message>
        <source>it ended with signal %1</source>
        <translation>завршено сигналом %1</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>завршено излазним кодом %1</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Изабери уређај</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Изаберите са листе:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип уређаја</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Назив уређаја</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Изабрани уређај:
%1 (%2)</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Изаберите одговарајући уређај</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Унесите назив фасцикле</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Изаберите важећу фасциклу</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Велике иконе на траци са алаткама</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у бојама</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Једноставан приказ</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графикони</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Боје</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Параметри графикона</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Величина фонта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Подела скале</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Прецизност</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Прикажи секунде</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Прикажи тачке</translation>
    </message>
    <message>
        <source>Main tabs</source>
        <translation>Главне картице</translation>
    </message>
    <message>
        <source>Compare tabs</source>
        <translation>Картице поређења</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Боја ознака</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Боја избора</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>colour theme</comment>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>colour theme</comment>
        <translation>Тамна</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Подели слику</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Веза</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <source>Please enter email address</source>
        <translation>Унесите адресу е-поште</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Унесите адресу е-поште примаоца.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Неважећа адреса е-поште.</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Грешка при дељењу.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Порука је послата.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Дијалог</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информације</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Подебљано</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курзив</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Поравнај лево</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Поравнај по средини</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Поравнај десно</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Боја фонта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Позадина</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Фонт</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Изабери фонт</translation>
    </message>
    <message>
        <source>Small Editor Form</source>
        <translation>Образац малог уређивача</translation>
    </message>
</context>
<context>
    <name>SoundTouchLibrary</name>
    <message>
        <source>Chakra music</source>
        <translation>Музика чакри</translation>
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
        <translation>Начин живота</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Икона</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <source>Upper</source>
        <translation>Горњи</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Доњи</translation>
    </message>
</context>
<context>
    <name>TimeSeriesWindow</name>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Уреди ознаке</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Штампај све</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сачувај изабрано</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сачувај изабрано у нову датотеку</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Штампај изабрано</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>The selected samples cannot replace the experiment they come from. Please choose another file.</source>
        <translation>Изабрани узорци не могу заменити мерење из којег потичу. Изаберите другу датотеку.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Исећи изабрано?</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Датотека је измењена.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Physical cycle</source>
        <translation>Физички циклус</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Емоционални циклус</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интелектуални циклус</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметар</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Аутоматска скала</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Подеси уређај</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The update program %1 could not be started: %2. Lumivex keeps running.</source>
        <translation>Програм за ажурирање %1 није могуће покренути: %2. Lumivex наставља да ради.</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Није отпремљено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отпремљено</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Отпремање…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Мерења ван мреже</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Грешка при учитавању датотеке %1</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неважеће корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Подаци мерења су били погрешни и не могу се израчунати.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Приступ је одбијен.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Обрисати мерење?</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Environment</source>
        <translation>Околина</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно мерење</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Мерење стреса</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Режим напетости</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског мерења</translation>
    </message>
    <message>
        <source>Vertebrae</source>
        <translation>Пршљенови</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <source>Overall</source>
        <translation>Укупно</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>Invalid video file name, frame rate or frame size</source>
        <translation>Неважећи назив видео датотеке, брзина или величина кадра</translation>
    </message>
    <message>
        <source>The video file %1 could not be set up</source>
        <translation>Видео датотеку %1 није могуће припремити</translation>
    </message>
</context>
<context>
    <name>VideoFrameExporter</name>
    <message>
        <source>%1 is not a readable video</source>
        <translation>%1 није читљив видео</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Видео записи</translation>
    </message>
    <message>
        <source>Total number of files 100 / Size 400Mb / Free space 10Gb</source>
        <translation>Укупан број датотека 100 / Величина 400 MB / Слободан простор 10 GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Извези кадрове</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Сачекајте док се кадрови извозе</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Укупан број датотека: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Слободан простор: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Изаберите фасциклу за чување видео записа</translation>
    </message>
    <message>
        <source>These videos were not saved (a file of the same name may already be there):
%1</source>
        <translation>Ови видео записи нису сачувани (датотека са истим називом можда већ постоји):
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Грешка при извозу кадрова за датотеку „%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Обрисати датотеку?</translation>
    </message>
    <message>
        <source>These videos could not be deleted:
%1</source>
        <translation>Ове видео записе није могуће обрисати:
%1</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>%1 files (*.lvd);;All Files (*)</source>
        <translation>%1 датотеке (*.lvd);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save the experiment under another name</source>
        <translation>Сачувај мерење под другим називом</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Преглед прста</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Прикажи секторе</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија (К), ×10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Унутрашњи шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољашње контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Највећи интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Најмањи интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Уређај</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ИД чипа</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Ниво црне</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Појачање</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Енергија пражњења</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Фреквенција</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Ниво снаге</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Кашњење</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Претицање</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главно</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолинија</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Подаци о уређају</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Сви сектори</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>прст</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нема</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Сачувај слику прста</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Површина&lt;/b&gt; – количина светлосних кваната које ствара субјект, у рачунарским јединицама – пикселима.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or LUMIVEX-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Површина (К)&lt;/b&gt; – однос површине сјаја LUMIVEX-грама и површине сјаја калибрационог цилиндра (за сектор или целу слику).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of LUMIVEX-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормализована површина &lt;/b&gt;– однос површине LUMIVEX-грама и површине унутрашњег овала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интензитет&lt;/b&gt; – просечна енергија емисије светлости у рачунарским јединицама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the LUMIVEX-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Унутрашњи шум&lt;/b&gt; – количина светлости у унутрашњој контури LUMIVEX-грама – обележје активности организма.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Енергија&lt;/b&gt; – енергија светлости у 10&lt;sup&gt;-2&lt;/sup&gt; џула.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Енергија (К)&lt;/b&gt; – енергија коригована према угаоној величини сектора.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of LUMIVEX-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЕ (коефицијент ентропије)&lt;/b&gt; – однос спољашње и унутрашње контуре LUMIVEX-грама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the LUMIVEX-gram external contour and S is the LUMIVEX-gram area.</source>
        <translation>&lt;b&gt;КО (коефицијент облика)&lt;/b&gt; – израчунава се по формули: КО = aL&lt;sup&gt;2&lt;/sup&gt;/S, где је L дужина спољашње контуре LUMIVEX-грама, а S површина LUMIVEX-грама.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Норме израчунатих параметара за сектор или целу слику.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома ниско</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимално</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Повишено</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Преглед дневника</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Куцајте за претрагу…</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Тражи унапред</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Тражи уназад</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Разликуј велика и мала слова</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Целе речи</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Обриши све</translation>
    </message>
    <message>
        <source>The log file %1 could not be emptied.</source>
        <translation>Датотеку дневника %1 није могуће испразнити.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>The program&apos;s windows (the module %1 beside the program) could not be loaded: %2</source>
        <translation>Прозоре програма (модул %1 поред програма) није могуће учитати: %2</translation>
    </message>
</context>
<context>
    <name>XlsxWriterLibrary</name>
    <message>
        <source>XLSX tables</source>
        <translation>XLSX табеле</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <source>Yang</source>
        <translation>Јанг</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Јин</translation>
    </message>
</context>
<context>
    <name>ZovEmulator</name>
    <message>
        <source>Battery</source>
        <translation>Батерија</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилатор укључен</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Временско ограничење вентилатора</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Снага</translation>
    </message>
</context>
<context>
    <name>ZovLumivex</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Ниво црне [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Појачање [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Енергија пражњења [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Фреквенција, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZovLumivex2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Ниво снаге [0..100]</translation>
    </message>
</context>
<context>
    <name>ZovLumivex3</name>
    <message>
        <source>Chip ID</source>
        <translation>ИД чипа</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висина</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип уређаја</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Ниво снаге</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Претицање</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Ниво црне</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизација</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Фреквенција</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батерија</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабл</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилатор укључен</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Временско ограничење вентилатора</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Леви исечак</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Додај особу</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Измени особу</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
    <message>
        <source>Please enter the whole birthday (day, month and year) or leave it empty</source>
        <translation>Унесите цео датум рођења (дан, месец и годину) или оставите празно</translation>
    </message>
    <message>
        <source>The birthday cannot lie in the future</source>
        <translation>Датум рођења не може бити у будућности</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters</source>
        <translation>Име може имати највише %1 знакова</translation>
    </message>
    <message>
        <source>The note may have at most %1 characters</source>
        <translation>Белешка може имати највише %1 знакова</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Обрисати ознаку?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>џула</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Равнотежа</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Измени ознаку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите назив</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Проверите да ли су прсти %1 и %2 притиснути једнаком снагом и у исправном положају – величине слика се превише разликују.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверите притисак и исправан положај прстију на електроди (%1). Величина уписане елипсе палца не би требало да буде мања од оне код других прстију.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверите притисак и исправан положај кажипрста, средњег и домалог прста на електроди (%1). Величине уписаних елипси треба да буду скоро једнаке.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверите притисак и исправан положај прстију на електроди (%1). Величина уписане елипсе малог прста не би требало да буде већа од оне код других прстију.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>лева и десна рука</translation>
    </message>
    <message>
        <source>left</source>
        <translation>лева рука</translation>
    </message>
    <message>
        <source>right</source>
        <translation>десна рука</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Проверите вертикални положај плаве линије код ових прстију: %1.</translation>
    </message>
    <message>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <translation>Део сјаја прста је одсечен! Померите ове прсте ближе средини оквира слике: %1.</translation>
    </message>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Проверите да ли су оба прста исправно постављена – величине слика се превише разликују.</translation>
    </message>
</context>
</TS>
